/*
 * Reads the virtual display by starting the grab tool in the XvfbServer's environment, one process
 * per read, and loads its PNG. readScreen retries failed reads; waitForScreen reads at most every
 * 200 ms while qWaitFor handles events, and waitForScreenChange builds on it.
 */
#include "screengrab.h"

#include "xvfbserver.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// How often the screen is read while a change is awaited: each read is a
// process of its own.
const int kReadEveryMs = 200;
} // namespace

QImage grabScreen(const XvfbServer &display, const QRect &area)
{
    // The folder and its PNG are removed on return, after the image has been loaded from the file.
    QTemporaryDir folder;
    if (!folder.isValid())
        return QImage();
    const QString file = folder.filePath(QStringLiteral("grab.png"));
    QProcess grabber;
    grabber.setProcessEnvironment(display.environment());
    grabber.start(QStringLiteral(OSTREL_SCREENGRAB_BINARY),
                  {QString::number(area.x()), QString::number(area.y()), QString::number(area.width()),
                   QString::number(area.height()), file});
    // A tool that runs past 10 s, crashes or exits nonzero gives a null image.
    if (!grabber.waitForFinished(10000) || grabber.exitStatus() != QProcess::NormalExit || grabber.exitCode() != 0)
        return QImage();
    return QImage(file);
}

QImage readScreen(const XvfbServer &display, const QRect &area, int timeoutMs)
{
    QImage image;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            image = grabScreen(display, area);
            return !image.isNull();
        },
        timeoutMs));
    return image;
}

bool waitForScreen(const XvfbServer &display, const QRect &area, const std::function<bool(const QImage &)> &passes,
                   int timeoutMs, QImage *shown)
{
    // The stand-in's channel runs while the events are handled between the
    // reads, not while the screen is read.
    QElapsedTimer sinceRead;
    return QTest::qWaitFor(
        [&] {
            // Checks within the interval answer false without a read, so event handling goes on;
            // the first check reads at once, the timer not yet being started.
            if (sinceRead.isValid() && sinceRead.elapsed() < kReadEveryMs)
                return false;
            sinceRead.start();
            const QImage now = grabScreen(display, area);
            if (now.isNull() || !passes(now))
                return false;
            if (shown)
                *shown = now;
            return true;
        },
        timeoutMs);
}

bool waitForScreenChange(const XvfbServer &display, const QRect &area, const QImage &before, int timeoutMs)
{
    return waitForScreen(
        display, area, [&before](const QImage &now) { return now != before; }, timeoutMs);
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
        // Lines not of exactly four words, such as the empty one after the last newline, are
        // skipped.
        if (numbers.size() == 4)
            screens << QRect(numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(), numbers.at(3).toInt());
    }
    return screens;
}
