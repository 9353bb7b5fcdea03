/*
 * Watches where a secret may escape: construction notes the clipboard, routes Qt messages into a
 * list and points stderr at a pipe. placesOf drains the pipe and searches messages, stderr and a
 * changed clipboard; destruction restores stderr and the previous handler.
 */
#include "secretwatch.h"

#include <QApplication>
#include <QClipboard>

#include <fcntl.h>
#include <unistd.h>

namespace {
QStringList *g_messages = nullptr;
QtMessageHandler g_previous = nullptr;

// The previous handler is not called, so messages stay out of normal output while a watch lives.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_messages)
        g_messages->append(message);
}
} // namespace

SecretWatch::SecretWatch()
{
    m_clipboardAtStart = QApplication::clipboard()->text();
    g_messages = &m_messages;
    g_previous = qInstallMessageHandler(recordMessage);
    int fds[2];
    if (::pipe(fds) == 0) {
        // Neither end may block the test: a full pipe drops output instead.
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
        ::fflush(stderr);
        m_savedStderr = ::dup(STDERR_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[1]);
        m_readEnd = fds[0];
    }
}

SecretWatch::~SecretWatch()
{
    drain();
    if (m_savedStderr >= 0) {
        ::fflush(stderr);
        ::dup2(m_savedStderr, STDERR_FILENO);
        ::close(m_savedStderr);
    }
    if (m_readEnd >= 0)
        ::close(m_readEnd);
    qInstallMessageHandler(g_previous);
    g_messages = nullptr;
}

void SecretWatch::drain()
{
    if (m_readEnd < 0)
        return;
    ::fflush(stderr);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_readEnd, buffer, sizeof buffer);
        // With the read end nonblocking, an empty pipe ends the loop instead of waiting.
        if (n <= 0)
            break;
        m_stderr.append(buffer, static_cast<int>(n));
    }
}

QStringList SecretWatch::placesOf(const QString &secret)
{
    drain();
    QStringList places;
    for (const QString &message : qAsConst(m_messages)) {
        if (message.contains(secret)) {
            places << QStringLiteral("log");
            break;
        }
    }
    if (m_stderr.contains(secret.toUtf8()))
        places << QStringLiteral("stderr");
    const QString clipboard = QApplication::clipboard()->text();
    // A clipboard unchanged since construction is not counted, so text already there is not
    // reported.
    if (clipboard != m_clipboardAtStart && clipboard.contains(secret))
        places << QStringLiteral("clipboard");
    return places;
}
