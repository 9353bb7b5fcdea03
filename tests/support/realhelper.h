#ifndef REALHELPER_H
#define REALHELPER_H

#include <QJsonObject>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

class StandInMain;

// The real helper binary, started through the stand-in main application the
// way the main application starts it (the port as its last argument, the
// secret on standard input), for the end-to-end tests.
class RealHelper
{
public:
    explicit RealHelper(const QString &secret = QStringLiteral("correct horse battery staple"));
    ~RealHelper();
    RealHelper(const RealHelper &) = delete;
    RealHelper &operator=(const RealHelper &) = delete;

    // Starts the helper in the environment (an XvfbServer's puts it on a
    // virtual display) and waits for its "ready"; then sends the settings
    // when there are any. False when it did not come up.
    bool start(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
               const QJsonObject &settings = {});

    StandInMain &standIn() const { return *m_standIn; }
    void send(const QJsonObject &message);

    // How many message objects the helper has sent so far.
    int sentCount() const;
    // Waits until at least `count` messages but idle notices arrived after
    // the first `from` (or the time ran out) and returns every message
    // since `from`, idle notices included. Says nothing of what may still
    // be on its way: see messagesToTheEnd().
    QList<QJsonObject> messagesSince(int from, int count = 0, int timeoutMs = 30000) const;
    QStringList actionsSince(int from, int count = 0, int timeoutMs = 30000) const;

    // Every message since `from` but the idle notices, up to the answer of
    // a marker sent now, which ends the test's use of the helper's windows:
    // "lockAppDialog" and "lockApp" in one frame open the unlock dialog in
    // place of whatever is shown and close it again, which the helper
    // reports as "ApplicationInactive" behind everything it sent before. So
    // what a step must not send is checked without a fixed wait. Not for a
    // test whose own unlock dialog may still report its closing. Holds
    // "(no answer to the marker)" alone when none came within the bound.
    QList<QJsonObject> messagesToTheEnd(int from, int timeoutMs = 30000);
    QStringList actionsToTheEnd(int from, int timeoutMs = 30000);

    // Sends "QuitHelper" and waits for the helper to end with status 0.
    bool quit(int timeoutMs = 60000);

    // A field of the helper's /proc status ("VmRSS", "VmHWM", "VmStk") in
    // kB; -1 when it cannot be read.
    qint64 statusKilobytes(const char *field) const;

private:
    std::unique_ptr<StandInMain> m_standIn;
};

#endif
