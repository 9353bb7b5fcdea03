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
    // Waits until at least `count` messages arrived after the first `from`
    // (or the time ran out), lets the channel settle, and returns every
    // message since `from`.
    QList<QJsonObject> messagesSince(int from, int count = 0, int timeoutMs = 5000) const;
    QStringList actionsSince(int from, int count = 0, int timeoutMs = 5000) const;

    // Sends "QuitHelper" and waits for the helper to end with status 0.
    bool quit(int timeoutMs = 5000);

    // A field of the helper's /proc status ("VmRSS", "VmHWM", "VmStk") in
    // kB; -1 when it cannot be read.
    qint64 statusKilobytes(const char *field) const;

private:
    std::unique_ptr<StandInMain> m_standIn;
};

#endif
