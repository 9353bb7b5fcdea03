// The demo: plays the main application for a real helper, shows what the
// helper does step by step and, with a screenshot folder, grabs the screen
// after each step. Without a display it runs itself again on a virtual one
// (xvfb-run) and writes its screenshots to demo-screenshots/.
#include "standinmain.h"
#include "xinput.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {
const char kHeadlessVariable[] = "OSTREL_DEMO_HEADLESS";
const char kHeadlessFolder[] = "demo-screenshots";

// Without a display, runs the demo again under xvfb-run; returns only when
// that is not possible.
void rerunOnVirtualDisplay(int argc, char *argv[])
{
    const char *display = std::getenv("DISPLAY");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if ((display && *display) || (platform && *platform) || std::getenv(kHeadlessVariable))
        return;
    ::setenv(kHeadlessVariable, "1", 1);
    std::vector<char *> args;
    static char xvfbRun[] = "xvfb-run";
    static char automatic[] = "-a";
    static char serverOption[] = "-s";
    static char serverArgs[] = "-screen 0 1024x768x24";
    args.push_back(xvfbRun);
    args.push_back(automatic);
    args.push_back(serverOption);
    args.push_back(serverArgs);
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execvp(xvfbRun, args.data());
    // No xvfb-run: go on and let the toolkit report the missing display.
}

QJsonObject sampleItem(const QString &title, const QString &subTitle, int iconId, const QString &category)
{
    static int counter = 0;
    ++counter;
    return QJsonObject{{QStringLiteral("title"), title},
                       {QStringLiteral("subTitle"), subTitle},
                       {QStringLiteral("uuid"), QStringLiteral("0f9c%1-demo").arg(counter, 4, 10, QLatin1Char('0'))},
                       {QStringLiteral("category"), category},
                       {QStringLiteral("iconId"), iconId}};
}

QJsonObject showItems(const QString &type, const QJsonArray &items, const QPoint &point)
{
    return QJsonObject{{QStringLiteral("type"), type},
                       {QStringLiteral("action"), QStringLiteral("showItems")},
                       {QStringLiteral("tabUrl"), QStringLiteral("login.example.com")},
                       {QStringLiteral("data"), items},
                       {QStringLiteral("point"), QJsonObject{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}}}};
}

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

// Where the helper's popup and its menus stand on the screen.
const QSize kPopupSize(300, 306);

QRect popupRect(const XInput &input)
{
    for (const QRect &window : input.viewableWindows()) {
        if (window.size() == kPopupSize)
            return window;
    }
    return QRect();
}

// The window in front that is not the popup: a menu just opened.
QRect frontMenu(const XInput &input, const QRect &popup)
{
    const QList<QRect> windows = input.viewableWindows();
    for (int i = windows.size() - 1; i >= 0; --i) {
        if (windows.at(i) != popup)
            return windows.at(i);
    }
    return QRect();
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
// The password generator, pressed as the user would press it (with the X
// test extension): random characters, the recipe, a passphrase, the history
// page, and a password taken for the page.
void runGenerator(StandInMain &standIn, const QString &shots, int pause)
{
    XInput input(qEnvironmentVariable("DISPLAY"));
    const QRect popup = popupRect(input);
    if (!input.isValid() || popup.isNull()) {
        step(QStringLiteral("no X test extension or no popup on the screen: the generator is left out"));
        return;
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    standIn.send(QJsonObject{
        {QStringLiteral("action"), QStringLiteral("passwordhistoryitems")},
        {QStringLiteral("data"),
         QJsonArray{QJsonObject{{QStringLiteral("password"), QStringLiteral("Tq7#mZ2!vKp9xL4@")},
                                {QStringLiteral("updatetime"), now - 3600},
                                {QStringLiteral("domain"), QStringLiteral("login.example.com")}},
                    QJsonObject{{QStringLiteral("password"), QStringLiteral("Olive5-crane-Moss-ridge")},
                                {QStringLiteral("updatetime"), now - 40 * 86400},
                                {QStringLiteral("domain"), QString()}}}}});
    step(QStringLiteral("sent \"passwordhistoryitems\" with two passwords taken earlier"));

    // Places in the generator's menus, from the edges that do not move with
    // the fonts: the header row at the top, the bar at the bottom.
    const auto recipeButton = [](const QRect &menu) { return menu.bottomLeft() + QPoint(19, -15); };
    const auto historyButton = [](const QRect &menu) { return menu.bottomLeft() + QPoint(46, -15); };
    const auto settle = [pause] { StandInMain::pump(qMax(600, pause / 2)); };

    input.click(popup.topLeft() + QPoint(24, 285));
    settle();
    QRect menu = frontMenu(input, popup);
    step(QStringLiteral("pressed the generator button: a random-character password and its strength"));
    screenshot(shots, QStringLiteral("06-generator-characters"));

    input.click(recipeButton(menu));
    settle();
    menu = frontMenu(input, popup);
    step(QStringLiteral("pressed the recipe button: the options of random characters"));
    screenshot(shots, QStringLiteral("07-generator-recipe"));

    // The recipe closed, the mode switch is in the row above the bar.
    input.click(recipeButton(menu));
    settle();
    menu = frontMenu(input, popup);
    input.click(QPoint(menu.right() - 28, menu.bottom() - 50));
    settle();
    menu = frontMenu(input, popup);
    input.click(recipeButton(menu));
    settle();
    menu = frontMenu(input, popup);
    step(QStringLiteral("switched to \"Pronounceable\": a passphrase of Diceware words, with its options"));
    screenshot(shots, QStringLiteral("08-generator-passphrase"));

    input.click(historyButton(menu));
    settle();
    menu = frontMenu(input, popup);
    step(QStringLiteral("pressed the history button: the passwords taken last, newest first"));
    screenshot(shots, QStringLiteral("09-password-history"));

    input.click(menu.topLeft() + QPoint(20, 20));
    settle();
    menu = frontMenu(input, popup);
    const int from = standIn.messages().size();
    input.click(QPoint(menu.left() + menu.width() * 3 / 4, menu.top() + 15));
    settle();
    QStringList sent;
    for (const QJsonObject &message : standIn.messages().mid(from))
        sent << message.value(QStringLiteral("action")).toString();
    step(QStringLiteral("back, then \"Fill & Copy\": the helper sent %1").arg(sent.join(QStringLiteral(", "))));
    screenshot(shots, QStringLiteral("10-generator-filled"));
}

} // namespace

int main(int argc, char *argv[])
{
    rerunOnVirtualDisplay(argc, argv);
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
    QString shots = parser.value(shotsOption);
    if (shots.isEmpty() && qEnvironmentVariableIsSet(kHeadlessVariable))
        shots = QDir::current().filePath(QLatin1String(kHeadlessFolder));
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
                             {QStringLiteral("data"), QJsonObject{{QStringLiteral("language"), QStringLiteral("default")},
                                                                  {QStringLiteral("SubtitleVisible"), true},
                                                                  {QStringLiteral("RecentItemsCount"), 4},
                                                                  {QStringLiteral("mac_touch_id"), false}}}});
    step(QStringLiteral("sent the settings"));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("01-started"));

    const QPoint pointer(360, 140);
    QJsonArray domainItems;
    domainItems.append(sampleItem(QStringLiteral("Example Mail"), QStringLiteral("jane.doe@example.com"), 3, QStringLiteral("login")));
    domainItems.append(sampleItem(QStringLiteral("Example Cloud Drive"), QStringLiteral("jane.doe"), 14, QStringLiteral("login")));
    domainItems.append(sampleItem(QStringLiteral("Example Bank - Checking"), QStringLiteral("janedoe1984"), 5, QStringLiteral("login")));
    domainItems.append(sampleItem(QStringLiteral("example.com admin"), QStringLiteral("admin"), 18, QStringLiteral("login")));
    domainItems.append(sampleItem(QStringLiteral("Example Shop"), QStringLiteral("jane@example.com"), 8, QStringLiteral("login")));
    domainItems.append(sampleItem(QStringLiteral("Example Forum"), QStringLiteral("jdoe"), 62, QStringLiteral("login")));
    QJsonObject domain = showItems(QStringLiteral("domain"), domainItems, pointer);
    domain.insert(QStringLiteral("isShowButtonShown"), true);
    domain.insert(QStringLiteral("url"), QStringLiteral("https://login.example.com/"));
    standIn.send(domain);
    step(QStringLiteral("sent \"showItems\" (domain) with %1 items for login.example.com").arg(domainItems.size()));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("02-popup-domain"));

    QJsonArray found;
    found.append(sampleItem(QStringLiteral("Example Bank - Savings"), QStringLiteral("janedoe1984"), 5, QStringLiteral("login")));
    found.append(sampleItem(QStringLiteral("Example Bank - Checking"), QStringLiteral("janedoe1984"), 5, QStringLiteral("login")));
    standIn.send(showItems(QStringLiteral("search"), found, pointer));
    step(QStringLiteral("sent \"showItems\" (search) with %1 items").arg(found.size()));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("03-popup-search"));

    standIn.send(QJsonObject{{QStringLiteral("type"), QStringLiteral("LOCKTYPEMASTERPASSWORD")},
                             {QStringLiteral("action"), QStringLiteral("lockApp")}});
    step(QStringLiteral("sent \"lockApp\": the popup shows its unlock page"));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("04-popup-locked"));

    QJsonArray recent;
    recent.append(sampleItem(QStringLiteral("Example Shop"), QStringLiteral("jane@example.com"), 8, QStringLiteral("login")));
    recent.append(sampleItem(QStringLiteral("Example Mail"), QStringLiteral("jane.doe@example.com"), 3, QStringLiteral("login")));
    recent.append(sampleItem(QStringLiteral("Home Wi-Fi"), QStringLiteral("router"), 15, QStringLiteral("password")));
    standIn.send(QJsonObject{{QStringLiteral("action"), QStringLiteral("unlockApp")}});
    standIn.send(showItems(QStringLiteral("recent"), recent, pointer));
    step(QStringLiteral("sent \"unlockApp\" and the recent items"));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("05-popup-recent"));

    runGenerator(standIn, shots, pause);

    standIn.send(QJsonObject{{QStringLiteral("action"), QStringLiteral("hideWindow")}});
    step(QStringLiteral("sent \"hideWindow\""));
    StandInMain::pump(pause / 2);

    standIn.send(QJsonObject{{QStringLiteral("action"), QStringLiteral("QuitHelper")}});
    step(QStringLiteral("sent \"QuitHelper\""));
    standIn.waitForHelperFinished(5000);
    step(QStringLiteral("helper ended with status %1").arg(standIn.process()->exitCode()));
    out() << "messages the helper sent: " << standIn.actions().join(QStringLiteral(", ")) << '\n';
    return standIn.process()->exitCode();
}
