#include "xvfbserver.h"

#include <QElapsedTimer>
#include <QStandardPaths>

XvfbServer::~XvfbServer()
{
    stop();
}

bool XvfbServer::startServer(QProcess &server, const QString &name, const QStringList &arguments,
                             const QProcessEnvironment &environment, QString &display)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) {
        m_error = QStringLiteral("%1 is not installed").arg(name);
        return false;
    }
    // -displayfd: the server picks a free display and writes its number.
    // -noreset: a server resets itself when its last client goes, which
    // puts the pointer back and refuses connections for a moment; between
    // two test functions there may be no client at all.
    server.setProcessEnvironment(environment);
    server.start(program, QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset")}
                     + arguments + QStringList{QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(30000)) {
        m_error = QStringLiteral("%1 did not start").arg(name);
        return false;
    }
    // Generous: a busy machine may take long to bring a server up.
    QElapsedTimer timer;
    timer.start();
    QByteArray number;
    while (!number.contains('\n') && timer.elapsed() < 60000 && server.state() != QProcess::NotRunning) {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        m_error = QStringLiteral("%1 did not report its display: %2")
                      .arg(name, QString::fromLocal8Bit(server.readAllStandardError().right(2000)));
        return false;
    }
    display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return true;
}

bool XvfbServer::start(int width, int height)
{
    return startServer(m_server, QStringLiteral("Xvfb"),
                       {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height)},
                       QProcessEnvironment::systemEnvironment(), m_display);
}

bool XvfbServer::startTwoScreens(const QSize &first, const QSize &second)
{
    // The host only has to hold the nested server's two windows.
    QString host;
    const QSize hostSize(first.width() + second.width(), qMax(first.height(), second.height()));
    if (!startServer(m_server, QStringLiteral("Xvfb"),
                     {QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("%1x%2x24").arg(hostSize.width()).arg(hostSize.height())},
                     QProcessEnvironment::systemEnvironment(), host))
        return false;
    // Xvfb's own Xinerama stacks its screens at one origin, and the toolkit
    // asks RandR before Xinerama: Xephyr with Xinerama and RandR left out
    // lays its screens side by side and offers them through Xinerama alone.
    const auto size = [](const QSize &s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); };
    return startServer(m_nested, QStringLiteral("Xephyr"),
                       {QStringLiteral("-screen"), size(first), QStringLiteral("-screen"), size(second),
                        QStringLiteral("+xinerama"), QStringLiteral("-extension"), QStringLiteral("RANDR")},
                       environmentFor(host), m_display);
}

void XvfbServer::stop()
{
    for (QProcess *server : {&m_nested, &m_server}) {
        if (server->state() == QProcess::NotRunning)
            continue;
        server->terminate();
        if (!server->waitForFinished(5000))
            server->kill();
        server->waitForFinished(1000);
    }
}

QProcessEnvironment XvfbServer::environment() const
{
    return environmentFor(m_display);
}

QProcessEnvironment XvfbServer::environmentFor(const QString &display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    // The helper draws nothing with OpenGL. Where a software OpenGL driver is
    // installed the X platform would load it, and unloaded at exit it leaves
    // an allocation behind that the sanitizer build reports as a leak.
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    return environment;
}
