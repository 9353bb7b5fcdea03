/*
 * Implements the fingerprint handler over a replaceable backend that starts as one unable to
 * check. authenticate raises the shared busy flag, asks the backend and turns its reply into a
 * BioAuthResult emitted on the reply's thread.
 */
#include "biometrichandler.h"

#include "systemversion.h"

#include <QThreadPool>
#include <QVersionNumber>

namespace {

// Linux offers no fingerprint service that the helper can use.
class NoBiometrics : public BiometricBackend
{
public:
    bool canEvaluate() override { return false; }
    // authenticate stops at canEvaluate first; if called anyway, this replies at once on the
    // caller's thread.
    void evaluate(const QString &, Reply reply) override { reply(false, AuthenticationFailed); }
};

void registerResultType()
{
    // The registered name lets the enum cross threads in queued connections.
    qRegisterMetaType<BioAuthResult>("BioAuthResult");
}

} // namespace

Biometrichandler *Biometrichandler::instance()
{
    // Built once, thread-safely, on the first call and never deleted.
    static Biometrichandler *handler = [] {
        registerResultType();
        return new Biometrichandler();
    }();
    return handler;
}

Biometrichandler::Biometrichandler(QObject *parent)
    : QObject(parent)
    , m_backend(std::make_unique<NoBiometrics>())
    , m_busy(std::make_shared<std::atomic<bool>>(false))
{
    registerResultType();
}

Biometrichandler::~Biometrichandler() = default;

bool Biometrichandler::systemIsRecentEnough()
{
    return SystemVersion::operatingSystemVersion() >= QVersionNumber(10, 12, 3);
}

bool Biometrichandler::isAvailable() const
{
    return systemIsRecentEnough() && m_backend->canEvaluate();
}

bool Biometrichandler::isBusy() const
{
    return m_busy->load();
}

void Biometrichandler::setBackend(std::unique_ptr<BiometricBackend> backend)
{
    m_backend = backend ? std::move(backend) : std::make_unique<NoBiometrics>();
}

void Biometrichandler::authenticate()
{
    // On an older system nothing is emitted and the flag is never raised.
    if (!systemIsRecentEnough())
        return;
    const QString reason = tr("Unlock using your fingerprint");
    m_busy->store(true);
    // With no check possible the flag drops again and BioAuthFailed is emitted before authenticate
    // returns.
    if (!m_backend->canEvaluate()) {
        m_busy->store(false);
        emit authenticateResult(BioAuthFailed, QByteArray());
        return;
    }
    const std::shared_ptr<std::atomic<bool>> busy = m_busy;
    m_backend->evaluate(reason, [this, busy](bool success, int errorCode) {
        // Cleared from a pool thread, unordered with the delivery below, as
        // the system's reply queue does it.
        QThreadPool::globalInstance()->start([busy] { busy->store(false); });
        // Success gives BioAuthSuccess, error code -1 BioAuthFailed, any other code BioAuthError.
        BioAuthResult result = BioAuthError;
        if (success)
            result = BioAuthSuccess;
        else if (errorCode == BiometricBackend::AuthenticationFailed)
            result = BioAuthFailed;
        emit authenticateResult(result, QByteArray());
    });
}
