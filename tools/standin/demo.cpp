// The demo: plays the main application for a real helper, shows what the
// helper does step by step and, with a screenshot folder, grabs the screen
// after each step.
#include "standinmain.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

namespace {
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

void step(const QString &text)
{
    out() << "* " << text << '\n';
    out().flush();
}

void screenshot(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return;
    StandInMain::pump(400);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        screen->grabWindow(0).save(path);
        out() << "  screenshot: " << path << '\n';
        out().flush();
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption helperOption(QStringLiteral("helper"), QStringLiteral("The helper binary."),
                                    QStringLiteral("path"), QStringLiteral(OSTREL_HELPER_BINARY));
    QCommandLineOption shotsOption(QStringLiteral("screenshots"), QStringLiteral("Folder for screenshots."),
                                   QStringLiteral("folder"));
    QCommandLineOption pauseOption(QStringLiteral("pause"), QStringLiteral("Milliseconds between steps."),
                                   QStringLiteral("ms"), QStringLiteral("1500"));
    parser.addOptions({helperOption, shotsOption, pauseOption});
    parser.process(app);
    const QString shots = parser.value(shotsOption);
    const int pause = parser.value(pauseOption).toInt();
    if (!shots.isEmpty())
        QDir().mkpath(shots);

    StandInMain standIn(QStringLiteral("demo channel secret"));
    if (!standIn.listen()) {
        step(QStringLiteral("cannot listen on 127.0.0.1"));
        return 1;
    }
    step(QStringLiteral("stand-in main application listening on 127.0.0.1:%1").arg(standIn.port()));
    if (!standIn.startHelper(parser.value(helperOption))) {
        step(QStringLiteral("cannot start the helper"));
        return 1;
    }
    if (standIn.waitForAction(QStringLiteral("ready"), 10000) < 0) {
        step(QStringLiteral("the helper did not announce itself"));
        return 1;
    }
    step(QStringLiteral("helper connected from origin %1 and sent \"ready\"").arg(standIn.clientOrigin()));

    standIn.send(QJsonObject{{QStringLiteral("type"), QStringLiteral("Settings")},
                             {QStringLiteral("action"), QStringLiteral("InitSettings")},
                             {QStringLiteral("data"), QJsonObject{{QStringLiteral("language"), QStringLiteral("default")}}}});
    step(QStringLiteral("sent the settings"));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("01-started"));

    standIn.send(QJsonObject{{QStringLiteral("action"), QStringLiteral("QuitHelper")}});
    step(QStringLiteral("sent \"QuitHelper\""));
    standIn.waitForHelperFinished(5000);
    step(QStringLiteral("helper ended with status %1").arg(standIn.process()->exitCode()));
    out() << "messages the helper sent: " << standIn.actions().join(QStringLiteral(", ")) << '\n';
    return standIn.process()->exitCode();
}
