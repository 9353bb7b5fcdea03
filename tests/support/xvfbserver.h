#ifndef XVFBSERVER_H
#define XVFBSERVER_H

#include <QProcess>
#include <QSize>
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
    // Starts a display of two screens side by side, the first (the primary
    // one) at the origin and the second to its right, top edges aligned:
    // a nested Xephyr server with Xinerama and without RandR, inside an
    // Xvfb of its own, so that the toolkit reads the two screens from
    // Xinerama. display() is then the nested server's.
    bool startTwoScreens(const QSize &first, const QSize &second);
    void stop();

    // ":N", once started.
    QString display() const { return m_display; }
    QString errorString() const { return m_error; }
    // A process environment that puts a program on this display.
    QProcessEnvironment environment() const;
    static QProcessEnvironment environmentFor(const QString &display);

private:
    // Starts the program, which writes its display number to standard
    // output (-displayfd 1), and waits for the number.
    bool startServer(QProcess &server, const QString &name, const QStringList &arguments,
                     const QProcessEnvironment &environment, QString &display);

    QProcess m_server;
    QProcess m_nested;
    QString m_display;
    QString m_error;
};

#endif
