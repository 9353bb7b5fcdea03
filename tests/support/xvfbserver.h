#ifndef XVFBSERVER_H
#define XVFBSERVER_H

#include <QProcess>
#include <QString>

// A virtual X display of its own for a test: there, as on a desktop, the
// helper's windows are mapped, take the focus and lose the activation. The
// server picks a free display number itself.
class XvfbServer
{
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // Starts the server with one screen of the size; false when Xvfb is
    // missing or did not report its display. errorString() says why.
    bool start(int width = 1024, int height = 768);
    void stop();

    // ":N", once started.
    QString display() const { return m_display; }
    QString errorString() const { return m_error; }
    // A process environment that puts a program on this display.
    QProcessEnvironment environment() const;

private:
    QProcess m_server;
    QString m_display;
    QString m_error;
};

#endif
