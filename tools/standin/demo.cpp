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
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {
// Set in the environment before the rerun, so the rerun process inherits it. It stops
// rerunOnVirtualDisplay from starting yet another xvfb-run, and it makes main choose the default
// screenshot folder.
const char kHeadlessVariable[] = "OSTREL_DEMO_HEADLESS";
// Relative to the current directory; used only when no screenshot folder is given and the headless
// variable is set.
const char kHeadlessFolder[] = "demo-screenshots";

// Without a display, runs the demo again under xvfb-run; returns only when
// that is not possible.
void rerunOnVirtualDisplay(int argc, char *argv[])
{
    // A non-empty DISPLAY or QT_QPA_PLATFORM means the toolkit has somewhere to show windows, and
    // a set headless variable means this process already is the rerun; in each case the demo
    // carries on as it is.
    const char *display = std::getenv("DISPLAY");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if ((display && *display) || (platform && *platform) || std::getenv(kHeadlessVariable))
        return;
    ::setenv(kHeadlessVariable, "1", 1);
    // The headless variable is set before exec so the rerun inherits it. If execvp fails, the
    // variable stays set, and main then still writes to the default screenshot folder.
    std::vector<char *> args;
    // execvp takes non-const char pointers, so the fixed arguments live in writable static arrays
    // rather than in string literals.
    static char xvfbRun[] = "xvfb-run";
    static char automatic[] = "-a";
    static char serverOption[] = "-s";
    // Passed to the X server as one argument: screen 0 at 1024 by 768 pixels with 24-bit colour.
    // The "-a" option lets xvfb-run pick a free server number.
    static char serverArgs[] = "-screen 0 1024x768x24";
    args.push_back(xvfbRun);
    args.push_back(automatic);
    args.push_back(serverOption);
    args.push_back(serverArgs);
    // The demo's own argv follows, program name first, so xvfb-run runs the same command with the
    // same options.
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    // execvp needs the array to end in a null pointer; on success it never returns.
    args.push_back(nullptr);
    ::execvp(xvfbRun, args.data());
    // No xvfb-run: go on and let the toolkit report the missing display.
}

// The counter is shared by every call in the process, so each item gets a distinct uuid: the first
// is "0f9c0001-demo", the second "0f9c0002-demo", the number padded to four digits. Two items
// built with the same title still differ.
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

// Wraps an item list as a "showItems" message of the given list type, with a fixed tab URL and the
// screen point sent as an object of x and y.
QJsonObject showItems(const QString &type, const QJsonArray &items, const QPoint &point)
{
    return QJsonObject{{QStringLiteral("type"), type},
                       {QStringLiteral("action"), QStringLiteral("showItems")},
                       {QStringLiteral("tabUrl"), QStringLiteral("login.example.com")},
                       {QStringLiteral("data"), items},
                       {QStringLiteral("point"), QJsonObject{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}}}};
}

// Copies the extra fields and then sets "action", so any "action" already among them is replaced.
QJsonObject message(const QString &action, const QJsonObject &more = {})
{
    QJsonObject object = more;
    object.insert(QStringLiteral("action"), action);
    return object;
}

// The main application's side of an unlock: waits for the helper's "unlock"
// after message `from`, decrypts its secret and answers with the verdict,
// type "unlock" and action "unlockApp" when it is the expected one, else the
// failure report (for the popup as type "unlock"). False when no unlock came.
bool answerUnlock(StandInMain &standIn, int from, const QString &expected, bool forDialog, bool *accepted)
{
    // A negative index means that no unlock arrived within 5 seconds; accepted is then left
    // untouched.
    const int index = standIn.waitForAction(QStringLiteral("unlock"), 5000, from);
    if (index < 0)
        return false;
    const QJsonObject unlock = standIn.messages().at(index);
    const QString secret = QString::fromUtf8(
        standIn.decrypt(unlock.value(QStringLiteral("data")).toObject().value(QStringLiteral("masterpassword")).toString()));
    *accepted = secret == expected;
    // The success reply is the same for popup and dialog; only the failure differs: the dialog
    // gets it without a "type", the popup with type "unlock".
    if (*accepted)
        standIn.send(QJsonObject{{QStringLiteral("type"), QStringLiteral("unlock")},
                                 {QStringLiteral("action"), QStringLiteral("unlockApp")}});
    else if (forDialog)
        standIn.send(message(QStringLiteral("PasswordMisMatch")));
    else
        standIn.send(QJsonObject{{QStringLiteral("type"), QStringLiteral("unlock")},
                                 {QStringLiteral("action"), QStringLiteral("PasswordMisMatch")}});
    return true;
}

// sensitive and isdeleted go out as the integers 0 or 1, not as JSON booleans; isdeleted is 0 for
// every field.
QJsonObject cardField(const QString &label, const QString &value, const QString &type, const QString &uid,
                      bool sensitive = false)
{
    return QJsonObject{{QStringLiteral("label"), label}, {QStringLiteral("value"), value},
                       {QStringLiteral("type"), type},   {QStringLiteral("uid"), uid},
                       {QStringLiteral("sensitive"), sensitive ? 1 : 0}, {QStringLiteral("isdeleted"), 0}};
}

// The record the main application answers "getCardWithUUID" with: the item
// as JSON text in "data".
QJsonObject bankCard(const QString &uuid)
{
    // Six fields of six different types, one of them marked sensitive, plus an icon and a long
    // note, so the detail view has a row per field and a note to scroll to.
    QJsonArray fields;
    fields.append(cardField(QStringLiteral("User name"), QStringLiteral("janedoe1984"), QStringLiteral("username"),
                            QStringLiteral("1")));
    fields.append(cardField(QStringLiteral("Password"), QStringLiteral("Tr0ub4dor&3xample!"), QStringLiteral("password"),
                            QStringLiteral("2"), true));
    fields.append(cardField(QStringLiteral("One-time code"),
                            QStringLiteral("otpauth://totp/Example%20Bank:janedoe1984?secret=JBFHX9CSUMMI2IFV"
                                           "&issuer=Example%20Bank"),
                            QStringLiteral("totp"), QStringLiteral("3")));
    fields.append(cardField(QStringLiteral("Website"), QStringLiteral("https://bank.example.com/login?lang=en"),
                            QStringLiteral("url"), QStringLiteral("4")));
    fields.append(cardField(QStringLiteral("E-mail"), QStringLiteral("jane.doe@example.com"), QStringLiteral("email"),
                            QStringLiteral("5")));
    fields.append(cardField(QStringLiteral("Account type"), QStringLiteral("2-Checking"),
                            QStringLiteral("account_options"), QStringLiteral("6")));
    const QJsonObject record{
        {QStringLiteral("uuid"), uuid},
        {QStringLiteral("iconid"), 5},
        {QStringLiteral("fields"), fields},
        {QStringLiteral("note"), QStringLiteral("Branch office at 12 Main Street, open Monday to Friday. The safe "
                                                "deposit box is number 1142; its second key is with the neighbour.")}};
    // The record is turned into compact JSON text and put into "data" as a string rather than as a
    // nested object, so the receiver has to parse it a second time.
    return QJsonObject{
        {QStringLiteral("action"), QStringLiteral("gotcardwithuuid")},
        {QStringLiteral("data"), QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact))}};
}

QTextStream &out()
{
    // One stream on stdout, created on first use and shared by step, screenshot and main, so their
    // lines keep their order.
    static QTextStream stream(stdout);
    return stream;
}

void step(const QString &text)
{
    // Flushed after every line, so progress shows at once even when stdout is a pipe.
    out() << "* " << text << '\n';
    out().flush();
}

// Where the helper's popup and its menus stand on the screen.
const QSize kPopupSize(300, 306);

// The popup is recognised only by its exact size of 300 by 306 pixels. The first viewable window
// of that size wins, and a null rectangle, which callers test with isNull, means none was found.
QRect popupRect(const XInput &input)
{
    for (const QRect &window : input.viewableWindows()) {
        if (window.size() == kPopupSize)
            return window;
    }
    return QRect();
}

// Grabs the screen into "NN-name.png", NN counting the screenshots in the
// order the steps take them.
void screenshot(const QString &folder, const QString &name)
{
    // Counts only screenshots actually saved, so steps without a folder or a screen leave no gap
    // in the numbers.
    static int taken = 0;
    if (folder.isEmpty())
        return;
    // The event loop runs for 400 ms first, so the helper has drawn its last change before the
    // grab.
    StandInMain::pump(400);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // The count is padded to two digits, so the first grab, "started", becomes
        // "01-started.png". Names must fit main's cleanup pattern of lower-case letters, digits
        // and hyphens, or the next run will not delete them.
        const QString file = QStringLiteral("%1-%2.png").arg(++taken, 2, 10, QLatin1Char('0')).arg(name);
        const QString path = QDir(folder).filePath(file);
        // grabWindow(0) grabs the whole screen. The result of save is not checked, and the path is
        // printed either way.
        screen->grabWindow(0).save(path);
        out() << "  screenshot: " << path << '\n';
        out().flush();
    }
}

// The password generator, pressed as the user would press it (with the X
// test extension): random characters, the recipe, a passphrase, the history
// page, and a password taken for the page.
void runGenerator(StandInMain &standIn, XInput &input, const QString &shots, int pause)
{
    // The popup's rectangle is the origin of every click below, so without it, or without the X
    // test extension, nothing is pressed at all.
    const QRect popup = popupRect(input);
    if (!input.isValid() || popup.isNull()) {
        step(QStringLiteral("no X test extension or no popup on the screen: the generator is left out"));
        return;
    }
    // Two history entries: one an hour old and one 40 days old, at 86400 seconds a day. Only the
    // first carries a domain, so the history page shows both kinds.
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
    // Clicks there and returns the menu in front once the helper has settled.
    const auto press = [&input, &popup, pause](const QPoint &at) {
        input.click(at);
        StandInMain::pump(qMax(600, pause / 2));
        return input.frontWindowBesides(popup);
    };

    // The generator button sits 24 pixels right of and 285 pixels below the popup's top-left
    // corner; the language loop clicks the same place.
    QRect menu = press(popup.topLeft() + QPoint(24, 285));
    step(QStringLiteral("pressed the generator button: a random-character password and its strength"));
    screenshot(shots, QStringLiteral("generator-characters"));

    menu = press(recipeButton(menu));
    step(QStringLiteral("pressed the recipe button: the options of random characters"));
    screenshot(shots, QStringLiteral("generator-recipe"));

    // The recipe closed, the mode switch is in the row above the bar.
    menu = press(recipeButton(menu));
    // After the press that closes the recipe, this one hits the mode switch 28 pixels in from the
    // right and 50 up from the bottom; the next one opens the recipe of the new mode.
    menu = press(QPoint(menu.right() - 28, menu.bottom() - 50));
    menu = press(recipeButton(menu));
    step(QStringLiteral("switched to \"Pronounceable\": a passphrase of Diceware words, with its options"));
    screenshot(shots, QStringLiteral("generator-passphrase"));

    menu = press(historyButton(menu));
    step(QStringLiteral("pressed the history button: the passwords taken last, newest first"));
    screenshot(shots, QStringLiteral("password-history"));

    menu = press(menu.topLeft() + QPoint(20, 20));
    // Messages are counted before the press, so only the actions this press causes are listed.
    const int from = standIn.messages().size();
    // Three quarters across the menu and 15 pixels below its top.
    press(QPoint(menu.left() + menu.width() * 3 / 4, menu.top() + 15));
    QStringList sent;
    for (const QJsonObject &message : standIn.messages().mid(from))
        sent << message.value(QStringLiteral("action")).toString();
    step(QStringLiteral("back, then \"Fill & Copy\": the helper sent %1").arg(sent.join(QStringLiteral(", "))));
    screenshot(shots, QStringLiteral("generator-filled"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the QApplication is built: without a display the application could not
    // start, and execvp replaces the process before that happens.
    rerunOnVirtualDisplay(argc, argv);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    // The default helper path comes from OSTREL_HELPER_BINARY, fixed when the demo is built.
    QCommandLineOption helperOption(QStringLiteral("helper"), QStringLiteral("The helper binary."),
                                    QStringLiteral("path"), QStringLiteral(OSTREL_HELPER_BINARY));
    QCommandLineOption shotsOption(QStringLiteral("screenshots"), QStringLiteral("Folder for screenshots."),
                                   QStringLiteral("folder"));
    QCommandLineOption pauseOption(QStringLiteral("pause"), QStringLiteral("Milliseconds between steps."),
                                   QStringLiteral("ms"), QStringLiteral("1500"));
    parser.addOptions({helperOption, shotsOption, pauseOption});
    parser.process(app);
    QString shots = parser.value(shotsOption);
    // An explicit --screenshots folder wins; the headless default applies only when none is given.
    if (shots.isEmpty() && qEnvironmentVariableIsSet(kHeadlessVariable))
        shots = QDir::current().filePath(QLatin1String(kHeadlessFolder));
    // A value that is not a number gives 0, so the steps follow each other without a pause, while
    // generator presses still wait 600 ms.
    const int pause = parser.value(pauseOption).toInt();
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        // The screenshots of an earlier run go, so that the numbers in the
        // folder are this run's steps only.
        const QRegularExpression numbered(QStringLiteral("^\\d\\d-[a-z0-9-]+\\.png$"));
        // Only files named like this demo's screenshots are deleted; other PNG files in the folder
        // are kept.
        QDir folder(shots);
        for (const QString &file : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
            if (numbered.match(file).hasMatch())
                folder.remove(file);
        }
    }

    StandInMain standIn(QStringLiteral("demo channel secret"));
    // Listening comes before the helper is started. The helper then has 10 seconds to send
    // "ready", and each failure on the way ends the demo with status 1.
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

    // The first settings message, with language "default", subtitles shown and four recent items;
    // later settings messages change only the language, through "UpdateSettings".
    standIn.send(QJsonObject{{QStringLiteral("type"), QStringLiteral("Settings")},
                             {QStringLiteral("action"), QStringLiteral("InitSettings")},
                             {QStringLiteral("data"), QJsonObject{{QStringLiteral("language"), QStringLiteral("default")},
                                                                  {QStringLiteral("SubtitleVisible"), true},
                                                                  {QStringLiteral("RecentItemsCount"), 4},
                                                                  {QStringLiteral("mac_touch_id"), false}}}});
    step(QStringLiteral("sent the settings"));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("started"));

    // Every showItems message places the popup at this same point.
    const QPoint pointer(360, 140);
    QJsonArray domainItems;
    domainItems.append(sampleItem(QStringLiteral("Example Mail"), QStringLiteral("jane.doe@example.com"), 3, QStringLiteral("login")));
    domainItems.append(sampleItem(QStringLiteral("Example Cloud Drive"), QStringLiteral("jane.doe"), 14, QStringLiteral("login")));
    domainItems.append(sampleItem(QStringLiteral("Example Bank - Checking"), QStringLiteral("janedoe1984"), 5, QStringLiteral("login")));
    domainItems.append(sampleItem(QStringLiteral("example.com admin"), QStringLiteral("admin"), 18, QStringLiteral("login")));
    domainItems.append(sampleItem(QStringLiteral("Example Shop"), QStringLiteral("jane@example.com"), 8, QStringLiteral("login")));
    domainItems.append(sampleItem(QStringLiteral("Example Forum"), QStringLiteral("jdoe"), 62, QStringLiteral("login")));
    // Kept after sending, because the language loop sends the same domain list again.
    QJsonObject domain = showItems(QStringLiteral("domain"), domainItems, pointer);
    domain.insert(QStringLiteral("isShowButtonShown"), true);
    domain.insert(QStringLiteral("url"), QStringLiteral("https://login.example.com/"));
    standIn.send(domain);
    step(QStringLiteral("sent \"showItems\" (domain) with %1 items for login.example.com").arg(domainItems.size()));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("popup-domain"));

    QJsonArray found;
    found.append(sampleItem(QStringLiteral("Example Bank - Savings"), QStringLiteral("janedoe1984"), 5, QStringLiteral("login")));
    found.append(sampleItem(QStringLiteral("Example Bank - Checking"), QStringLiteral("janedoe1984"), 5, QStringLiteral("login")));
    standIn.send(showItems(QStringLiteral("search"), found, pointer));
    step(QStringLiteral("sent \"showItems\" (search) with %1 items").arg(found.size()));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("popup-search"));

    // Unlocking from the popup. The demo types for the user; the stand-in
    // checks what arrives, as the main application does.
    const QString pin = QStringLiteral("2468");
    const QString masterPassword = QStringLiteral("correct horse");
    // The key sender uses the same display. When it is not valid, the user is asked to type, and
    // the wait for the first unlock grows from 5 to 60 seconds.
    XInput keys(qEnvironmentVariable("DISPLAY"));
    standIn.send(QJsonObject{{QStringLiteral("type"), QStringLiteral("LOCKTYPEQUICKUNLOCK")},
                             {QStringLiteral("action"), QStringLiteral("lockApp")}});
    step(QStringLiteral("sent \"lockApp\" (PIN): the popup shows its unlock page, asking for the PIN"));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("unlock-pin"));

    if (!keys.isValid()) {
        step(QStringLiteral("no X test extension: type the PIN %1 (a wrong one first, then the master password "
                            "\"%2\") yourself").arg(pin, masterPassword));
    }
    int from = standIn.messages().size();
    // A wrong PIN goes first, to show the failure and the switch to the master password.
    keys.type(QStringLiteral("1111"));
    keys.key("Return");
    bool accepted = false;
    if (standIn.waitForAction(QStringLiteral("unlock"), keys.isValid() ? 5000 : 60000, from) >= 0) {
        step(QStringLiteral("the helper sent \"unlock\" with the PIN encrypted inside: it shows \"Validating..\""));
        screenshot(shots, QStringLiteral("unlock-validating"));
        answerUnlock(standIn, from, pin, false, &accepted);
        step(accepted ? QStringLiteral("the PIN was right: sent \"unlockApp\"")
                      : QStringLiteral("the PIN was wrong: sent the failure; the popup shakes and now asks for the "
                                       "master password"));
        StandInMain::pump(pause);
        screenshot(shots, QStringLiteral("unlock-failed"));
    }
    // Reached when the PIN was refused or no unlock came; the master password is then typed and
    // checked.
    if (!accepted) {
        from = standIn.messages().size();
        keys.typeCharacters(masterPassword);
        keys.key("Return");
        if (answerUnlock(standIn, from, masterPassword, false, &accepted)) {
            step(accepted ? QStringLiteral("the master password was right: sent \"unlockApp\"; the popup shows "
                                           "\"Unlocked\" for a second")
                          : QStringLiteral("the master password was wrong: sent the failure"));
            screenshot(shots, QStringLiteral("unlocked"));
        }
    }
    StandInMain::pump(pause);

    QJsonArray recent;
    recent.append(sampleItem(QStringLiteral("Example Shop"), QStringLiteral("jane@example.com"), 8, QStringLiteral("login")));
    recent.append(sampleItem(QStringLiteral("Example Mail"), QStringLiteral("jane.doe@example.com"), 3, QStringLiteral("login")));
    recent.append(sampleItem(QStringLiteral("Home Wi-Fi"), QStringLiteral("router"), 15, QStringLiteral("password")));
    // If no unlock was accepted, unlockApp is sent anyway, so the recent items appear on an
    // unlocked popup.
    if (!accepted)
        standIn.send(QJsonObject{{QStringLiteral("action"), QStringLiteral("unlockApp")}});
    standIn.send(showItems(QStringLiteral("recent"), recent, pointer));
    step(QStringLiteral("sent the recent items"));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("popup-recent"));

    // The save dialog in each of its modes.
    const QString pageUrl = QStringLiteral("https://login.example.com/signin");
    QJsonArray cards;
    cards.append(QJsonObject{{QStringLiteral("title"), QStringLiteral("Example Mail")}, {QStringLiteral("uuid"), QStringLiteral("c1")}});
    cards.append(QJsonObject{{QStringLiteral("title"), QStringLiteral("Example Cloud Drive")},
                             {QStringLiteral("uuid"), QStringLiteral("c2")},
                             {QStringLiteral("isPasswordMatched"), true}});
    // Each pair holds a screenshot name and the message that opens the save dialog in one mode;
    // the loop shows them in this order.
    const QList<QPair<QString, QJsonObject>> dialogs{
        {QStringLiteral("dialog-save"),
         message(QStringLiteral("Save"), {{QStringLiteral("data"), QJsonObject{{QStringLiteral("url"), pageUrl}}}})},
        {QStringLiteral("dialog-update-or-new"),
         message(QStringLiteral("UpdateOrNew"), {{QStringLiteral("data"), QJsonObject{{QStringLiteral("url"), pageUrl},
                                                                                      {QStringLiteral("isUsernameExist"), true},
                                                                                      {QStringLiteral("existingCards"), cards}}}})},
        {QStringLiteral("dialog-update-password"),
         message(QStringLiteral("updatePassword"), {{QStringLiteral("data"), QJsonObject{{QStringLiteral("matchedCards"), cards}}}})},
        {QStringLiteral("dialog-ask-to-save-url"),
         message(QStringLiteral("askToSaveUrl"), {{QStringLiteral("data"), QJsonObject{{QStringLiteral("title"), QStringLiteral("Example Mail")},
                                                                                       {QStringLiteral("newUrlToAdd"), pageUrl},
                                                                                       {QStringLiteral("iconId"), 3}}}})}};
    for (const auto &dialog : dialogs) {
        standIn.send(dialog.second);
        step(QStringLiteral("sent \"%1\": the save dialog asks").arg(dialog.second.value(QStringLiteral("action")).toString()));
        StandInMain::pump(pause);
        screenshot(shots, dialog.first);
    }
    keys.key("Escape");
    StandInMain::pump(pause / 2);

    standIn.send(message(QStringLiteral("lockAppDialog"), {{QStringLiteral("type"), QStringLiteral("LOCKTYPEMASTERPASSWORD")}}));
    step(QStringLiteral("sent \"lockAppDialog\": the save dialog asks for the master password"));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("dialog-unlock"));
    from = standIn.messages().size();
    keys.type(QStringLiteral("wrong"));
    keys.key("Return");
    // The typed "wrong" never equals the master password, so the dialog's failure reply, the one
    // without a type, is expected.
    if (answerUnlock(standIn, from, masterPassword, true, &accepted) && !accepted) {
        step(QStringLiteral("the helper sent \"unlock\" from the dialog; the password was wrong: sent \"PasswordMisMatch\""));
        StandInMain::pump(pause);
        screenshot(shots, QStringLiteral("dialog-unlock-failed"));
    }
    // Messages are counted before Escape, so only an "ApplicationInactive" sent after it counts.
    from = standIn.messages().size();
    keys.key("Escape");
    if (standIn.waitForAction(QStringLiteral("ApplicationInactive"), 3000, from) >= 0)
        step(QStringLiteral("Escape closed the dialog: the helper sent \"ApplicationInactive\""));

    // The user opens an item's details (Down to the list, Right on the
    // item); the helper asks for the item and the main application answers.
    const QJsonObject bank = sampleItem(QStringLiteral("Example Bank - Checking"), QStringLiteral("janedoe1984"), 5,
                                        QStringLiteral("login"));
    // A fresh sampleItem takes a new uuid from the shared counter. Sending it as the only search
    // result puts the Down key on it.
    const QString bankUuid = bank.value(QStringLiteral("uuid")).toString();
    standIn.send(showItems(QStringLiteral("search"), QJsonArray{bank}, pointer));
    StandInMain::pump(pause / 2);
    int asked = -1;
    const int before = standIn.messages().size();
    if (keys.isValid()) {
        keys.key("Down");
        keys.key("Right");
        // The helper has 3 seconds to ask for the item after Down and Right.
        asked = standIn.waitForAction(QStringLiteral("getCardWithUUID"), 3000, before);
    }
    // The reply echoes the uuid the helper asked for; without keys, the item's own uuid is sent
    // instead.
    if (asked >= 0) {
        const QString uuid = standIn.messages().at(asked).value(QStringLiteral("data")).toObject()
                                 .value(QStringLiteral("CardUUID")).toString();
        step(QStringLiteral("pressed Down and Right: the helper sent \"getCardWithUUID\" for %1").arg(uuid));
        standIn.send(bankCard(uuid));
    } else {
        step(QStringLiteral("no keys could be pressed: sending the item's details unasked"));
        standIn.send(bankCard(bankUuid));
    }
    step(QStringLiteral("sent \"gotcardwithuuid\": user name, password, one-time code, URL, e-mail, option, note"));
    StandInMain::pump(pause);
    screenshot(shots, QStringLiteral("detail"));
    if (keys.isValid()) {
        // Six presses of Down reach the last field.
        for (int i = 0; i < 6; ++i)
            keys.key("Down");
        step(QStringLiteral("pressed Down six times: the last field is highlighted, the note in view"));
        StandInMain::pump(pause / 2);
        screenshot(shots, QStringLiteral("detail-note"));
        keys.key("Left");
        step(QStringLiteral("pressed Left: back to the list"));
        StandInMain::pump(pause / 2);
    }

    runGenerator(standIn, keys, shots, pause);

    // The same popup in other languages: a settings message that carries
    // "language" loads its catalogues and retranslates the popup, and the
    // next list reply shows its result text in that language (Arabic lays
    // the popup out right to left).
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("ja"), QStringLiteral("ar"), QStringLiteral("ru")}) {
        // For each of four languages: switch the language, resend the domain list, show and lift
        // the lock, then open and close the generator.
        standIn.send(QJsonObject{{QStringLiteral("type"), QStringLiteral("Settings")},
                                 {QStringLiteral("action"), QStringLiteral("UpdateSettings")},
                                 {QStringLiteral("data"), QJsonObject{{QStringLiteral("language"), language}}}});
        standIn.send(domain);
        step(QStringLiteral("sent the language \"%1\" and the domain items again").arg(language));
        StandInMain::pump(pause);
        screenshot(shots, QStringLiteral("popup-%1").arg(language));

        // The unlock page in the same language; the main application then
        // reports the vault unlocked and the list comes back.
        standIn.send(QJsonObject{{QStringLiteral("type"), QStringLiteral("LOCKTYPEMASTERPASSWORD")},
                                 {QStringLiteral("action"), QStringLiteral("lockApp")}});
        step(QStringLiteral("sent \"lockApp\" (master password)"));
        StandInMain::pump(pause);
        screenshot(shots, QStringLiteral("unlock-%1").arg(language));
        standIn.send(QJsonObject{{QStringLiteral("type"), QStringLiteral("unlock")},
                                 {QStringLiteral("action"), QStringLiteral("unlockApp")}});
        // The page shows its success for a second, then the list again.
        StandInMain::pump(1500);

        // The generator in the same language, and closed again.
        const QRect popup = popupRect(keys);
        // The popup is looked up again on each pass, since its rectangle may change with the
        // language.
        if (keys.isValid() && !popup.isNull()) {
            // Right to left, the toolbar starts at the right edge.
            const bool rightToLeft = language == QLatin1String("ar");
            // For Arabic the button is found from the top-right corner, 24 pixels in, mirroring
            // the left-to-right offset.
            keys.click(rightToLeft ? popup.topRight() + QPoint(-24, 285) : popup.topLeft() + QPoint(24, 285));
            StandInMain::pump(qMax(600, pause / 2));
            step(QStringLiteral("pressed the generator button"));
            screenshot(shots, QStringLiteral("generator-%1").arg(language));
            keys.key("Escape");
            StandInMain::pump(pause / 2);
        }
    }

    standIn.send(QJsonObject{{QStringLiteral("action"), QStringLiteral("hideWindow")}});
    step(QStringLiteral("sent \"hideWindow\""));
    StandInMain::pump(pause / 2);

    // The helper gets 5 seconds to end; its exit code is printed and becomes the demo's exit
    // status.
    standIn.send(QJsonObject{{QStringLiteral("action"), QStringLiteral("QuitHelper")}});
    step(QStringLiteral("sent \"QuitHelper\""));
    standIn.waitForHelperFinished(5000);
    step(QStringLiteral("helper ended with status %1").arg(standIn.process()->exitCode()));
    // actions() lists the action of every message the helper sent during the run.
    out() << "messages the helper sent: " << standIn.actions().join(QStringLiteral(", ")) << '\n';
    return standIn.process()->exitCode();
}
