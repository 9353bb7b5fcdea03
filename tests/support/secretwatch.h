#ifndef SECRETWATCH_H
#define SECRETWATCH_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Watches where a secret could leak while it lives: every log message of
// the process, everything written to standard error, and the clipboard.
// Only one watch at a time.
class SecretWatch
{
public:
    SecretWatch();
    ~SecretWatch();
    SecretWatch(const SecretWatch &) = delete;
    SecretWatch &operator=(const SecretWatch &) = delete;

    // Where the text was seen since the watch began: "log", "stderr" and
    // "clipboard", or nothing.
    QStringList placesOf(const QString &secret);

private:
    void drain();

    QStringList m_messages;
    QByteArray m_stderr;
    QString m_clipboardAtStart;
    int m_savedStderr = -1;
    int m_readEnd = -1;
};

#endif
