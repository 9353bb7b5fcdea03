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
