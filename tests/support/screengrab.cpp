#include "screengrab.h"

#include "xvfbserver.h"

#include <QProcess>
#include <QTemporaryDir>

QImage grabScreen(const XvfbServer &display, const QRect &area)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QImage();
    const QString file = folder.filePath(QStringLiteral("grab.png"));
    QProcess grabber;
    grabber.setProcessEnvironment(display.environment());
    grabber.start(QStringLiteral(OSTREL_SCREENGRAB_BINARY),
                  {QString::number(area.x()), QString::number(area.y()), QString::number(area.width()),
                   QString::number(area.height()), file});
    if (!grabber.waitForFinished(10000) || grabber.exitStatus() != QProcess::NormalExit || grabber.exitCode() != 0)
        return QImage();
    return QImage(file);
}

QList<QRect> displayScreens(const XvfbServer &display)
{
    QProcess lister;
    lister.setProcessEnvironment(display.environment());
    lister.start(QStringLiteral(OSTREL_SCREENGRAB_BINARY), {QStringLiteral("screens")});
    if (!lister.waitForFinished(30000) || lister.exitStatus() != QProcess::NormalExit || lister.exitCode() != 0)
        return {};
    QList<QRect> screens;
    for (const QByteArray &line : lister.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> numbers = line.simplified().split(' ');
        if (numbers.size() == 4)
            screens << QRect(numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(), numbers.at(3).toInt());
    }
    return screens;
}
