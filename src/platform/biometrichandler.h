#ifndef BIOMETRICHANDLER_H
#define BIOMETRICHANDLER_H

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// The outcome of one fingerprint check.
enum BioAuthResult {
    // The check ended otherwise: cancelled by the user or the system, the
    // fallback chosen, biometrics locked out or not enrolled, and the like.
    BioAuthError = 0,
    // The fingerprint was accepted.
    BioAuthSuccess = 1,
    // The fingerprint was not accepted, or no biometric check is possible
    // on this machine.
    BioAuthFailed = 2,
};
Q_DECLARE_METATYPE(BioAuthResult)

// The system's biometric service, as Biometrichandler drives it.
class BiometricBackend
{
public:
    // The service's error code for a fingerprint that was not accepted.
    static constexpr int AuthenticationFailed = -1;

    // success, and the service's error code when there was none.
    using Reply = std::function<void(bool success, int errorCode)>;

    virtual ~BiometricBackend() = default;

    // Whether a fingerprint check can be run now: the hardware is there and
    // a fingerprint is enrolled.
    virtual bool canEvaluate() = 0;

    // Starts one check that shows the reason to the user and returns at
    // once; the reply comes exactly once, on a thread of the service's
    // choosing.
    virtual void evaluate(const QString &reason, Reply reply) = 0;
};

// The process-wide fingerprint authenticator: asks the system to check the
// user's fingerprint and reports the outcome with authenticateResult, which
// is emitted on the service's reply thread (receivers on the GUI thread get
// it queued). It unlocks nothing itself.
//
// This platform has no biometric service: isAvailable() is false and
// authenticate() reports BioAuthFailed at once.
class Biometrichandler : public QObject
{
    Q_OBJECT
public:
    // Created on first use; lives until the process ends, so that replies of
    // checks still running always find it.
    static Biometrichandler *instance();

    explicit Biometrichandler(QObject *parent = nullptr);
    ~Biometrichandler() override;

    // The system is recent enough and a fingerprint check can be run now.
    bool isAvailable() const;
    // True from the start of a check until its reply has arrived; read on
    // the GUI thread while the reply thread clears it.
    bool isBusy() const;

    // Replaces the biometric service; null puts the system's back. The
    // helper itself never calls it: tests install a scripted service.
    void setBackend(std::unique_ptr<BiometricBackend> backend);

public slots:
    // Starts one check. It does not consult isBusy(): a second call during a
    // check starts another one.
    void authenticate();

signals:
    // data is always empty.
    void authenticateResult(BioAuthResult result, QByteArray data);
    // Declared for enrolment, which the helper does not do: never emitted.
    void registerResult(bool succes, QByteArray data);

private:
    // Fingerprint checks need macOS 10.12.3 or later.
    static bool systemIsRecentEnough();

    std::unique_ptr<BiometricBackend> m_backend;
    // Shared with the task that clears it, which may run after a reply.
    std::shared_ptr<std::atomic<bool>> m_busy;
};

#endif
