// Sends the real helper, on an X display, what the main application sends
// for a heavy vault (a record with thousands of fields, a long password
// history, a big item list, long titles, a long language name) and measures
// what each costs the helper. Every case runs in two passes, each with a
// helper of its own started through the stand-in main application:
//
// - The busy pass: right after the heavy message (for the history, right
//   after the click that opens its page), the marker "lockAppDialog" +
//   "lockApp" is sent as one frame. The helper dispatches its messages one
//   after another on its GUI thread, and only once it gets to the marker
//   does it open the unlock dialog and close it again, which it reports as
//   "ApplicationInactive". "busy" is the time from sending the marker to
//   that report: how long a message sent right behind the heavy one waits
//   before it is obeyed. Meanwhile the helper is sent a WebSocket ping every
//   25 ms, from when the heavy frame has been handed to the system; its
//   socket lives on the GUI thread, so the longest wait for a pong ("GUI
//   thread answers within") is how long the GUI thread was kept from
//   handling events (with what of the heavy frame was still on its way). On an idle helper the marker itself takes a few
//   tens of milliseconds (the case "idle"). The marker hides the popup,
//   which closes a menu over it: for the history page, the page's teardown
//   is part of the wait.
// - The sitting pass: the heavy message alone. Where the question is when
//   a window comes up (the popup for "showItems", the history page), "shown
//   after" is the time until that window is mapped on the display. Then the
//   helper is given time to catch up: "caught up after" is the start of the
//   first second over which it used less than a tenth of a core
//   (--idle-share). From then on, its share of one core over a few seconds
//   of wall time (--sit) is the "CPU while shown", taken from its processor
//   time (/proc/<pid>/stat). The resident memory it added is VmRSS at the
//   end minus VmRSS before the heavy step; the peak is VmHWM at the end,
//   since the helper started.
//
// Both passes end with "QuitHelper" and the time until the helper ended.
// A third pass, for the cases whose heavy step is a message, sends
// "QuitHelper" right behind the heavy message: "QuitHelper right behind" is
// the time from when the stand-in has handed its last byte to the system
// until the helper ended.
// Every wait is cut off by a bound (--bound, --quit-bound); a case that
// hits one is reported as such, and a helper that does not end is killed.
//
//   ostrel-measure-heavy --display :N [--runs 3] [case...]
//
// Cases: idle, totp-N and plain-N (a detail record with N one-time-code or
// plain fields, opened from the list with the arrow keys), history-N
// ("passwordhistoryitems" with N entries, then the history page opened
// through the generator button and its menu; the click waits until the
// helper has taken the history, which is printed as "history taken in"),
// items-N ("showItems" with N
// items, to a hidden popup), long-titles-N ("showItems" with N items whose
// titles and subtitles are 1 MB each), language-underscores-N (N "_"),
// language-de-N ("de_" N times) and language-letters-N (N letters).
#include "processortime.h"
#include "residentmemory.h"
#include "standinmain.h"
#include "xinput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPair>
#include <QProcessEnvironment>
#include <QRect>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const QPoint kPopupAt(120, 80);
const QSize kPopupSize(300, 306);
// The generator button inside the popup's toolbar, and the history button
// of the generator's menu from its lower left corner.
const QPoint kGeneratorButton(24, 285);
const QPoint kHistoryButtonFromBottomLeft(46, -15);
const QString kItemUuid = QStringLiteral("c0ffee00-heavy");
const QString kMaster = QStringLiteral("LOCKTYPEMASTERPASSWORD");
// A one-time-code secret (base32).
const QString kTotpSecret = QStringLiteral("JBSWY3DPEHPK3PXPJBSWY3DPEHPK3PXP");

enum class Kind { Idle, Totp, Plain, History, Items, LongTitles, LanguageUnderscores, LanguageDe, LanguageLetters };

struct KindName
{
    const char *prefix;
    Kind kind;
};

const KindName kKindNames[] = {
    {"idle", Kind::Idle},
    {"totp", Kind::Totp},
    {"plain", Kind::Plain},
    {"history", Kind::History},
    {"items", Kind::Items},
    {"long-titles", Kind::LongTitles},
    {"language-underscores", Kind::LanguageUnderscores},
    {"language-de", Kind::LanguageDe},
    {"language-letters", Kind::LanguageLetters},
};

const char *const kDefaultCases[] = {
    "idle",
    "totp-250",
    "totp-5000",
    "history-1000",
    "history-3000",
    "history-10000",
    "history-100000",
    "plain-5000",
    "items-100000",
    "long-titles-50",
    "language-underscores-30000",
    "language-de-10000",
    "language-letters-200000",
};

struct Case
{
    QString name;
    Kind kind = Kind::Idle;
    int size = 0;
};

bool parseCase(const QString &name, Case &out)
{
    for (const KindName &entry : kKindNames) {
        const QString prefix = QLatin1String(entry.prefix);
        if (entry.kind == Kind::Idle) {
            if (name == prefix) {
                out = Case{name, entry.kind, 0};
                return true;
            }
            continue;
        }
        if (!name.startsWith(prefix + QLatin1Char('-')))
            continue;
        bool ok = false;
        const int size = name.mid(prefix.size() + 1).toInt(&ok);
        if (ok && size > 0) {
            out = Case{name, entry.kind, size};
            return true;
        }
    }
    return false;
}

QString number(int n)
{
    return QLocale(QLocale::English).toString(n);
}

// What the main application sends in the case, for the table.
QString describe(const Case &c)
{
    switch (c.kind) {
    case Kind::Idle:
        return QStringLiteral("nothing heavy: the popup with one item");
    case Kind::Totp:
        return QStringLiteral("a detail record (\"gotcardwithuuid\") with %1 one-time-code fields").arg(number(c.size));
    case Kind::Plain:
        return QStringLiteral("a detail record with %1 plain fields").arg(number(c.size));
    case Kind::History:
        return QStringLiteral("\"passwordhistoryitems\" with %1 entries, then the history page opened")
            .arg(number(c.size));
    case Kind::Items:
        return QStringLiteral("\"showItems\" with %1 items").arg(number(c.size));
    case Kind::LongTitles:
        return QStringLiteral("\"showItems\" with %1 items whose titles and subtitles are 1 MB each")
            .arg(number(c.size));
    case Kind::LanguageUnderscores:
        return QStringLiteral("a \"language\" setting of %1 underscores").arg(number(c.size));
    case Kind::LanguageDe:
        return QStringLiteral("a \"language\" setting of \"de_\" %1 times").arg(number(c.size));
    case Kind::LanguageLetters:
        return QStringLiteral("a \"language\" setting of %1 letters").arg(number(c.size));
    }
    return c.name;
}

// Whether the heavy step is a message that "QuitHelper" can follow at once.
bool quitsRightBehind(Kind kind)
{
    return kind != Kind::Idle && kind != Kind::History;
}

// Whether the case asks when a window comes up.
bool asksWhenShown(Kind kind)
{
    return kind == Kind::History || kind == Kind::Items || kind == Kind::LongTitles;
}

// -- the messages --------------------------------------------------------------

QJsonObject message(const QString &action, const QJsonObject &more = {})
{
    QJsonObject out = more;
    out.insert(QStringLiteral("action"), action);
    return out;
}

QJsonObject item(const QString &title, const QString &uuid, const QString &subTitle, int iconId)
{
    return QJsonObject{{QStringLiteral("title"), title},
                       {QStringLiteral("uuid"), uuid},
                       {QStringLiteral("subTitle"), subTitle},
                       {QStringLiteral("category"), QStringLiteral("login")},
                       {QStringLiteral("iconId"), iconId}};
}

QJsonObject showItems(const QJsonArray &items)
{
    return message(QStringLiteral("showItems"),
                   {{QStringLiteral("type"), QStringLiteral("domain")},
                    {QStringLiteral("tabUrl"), QStringLiteral("https://example.org/")},
                    {QStringLiteral("data"), items},
                    {QStringLiteral("point"),
                     QJsonObject{{QStringLiteral("x"), kPopupAt.x()}, {QStringLiteral("y"), kPopupAt.y()}}}});
}

QJsonObject oneItemList()
{
    return showItems(QJsonArray{item(QStringLiteral("Example Bank"), kItemUuid, QStringLiteral("jane"), 5)});
}

QJsonObject settings(const QJsonObject &values)
{
    return message(QStringLiteral("InitSettings"),
                   {{QStringLiteral("type"), QStringLiteral("Settings")}, {QStringLiteral("data"), values}});
}

// The marker of the busy pass: the unlock dialog opened and closed again.
QJsonArray marker()
{
    return QJsonArray{message(QStringLiteral("lockAppDialog"), {{QStringLiteral("type"), kMaster}}),
                      message(QStringLiteral("lockApp"), {{QStringLiteral("type"), kMaster}})};
}

// A text of the length made of words, as a long title would be.
QString longText(int length, int seed)
{
    const QString unit = QStringLiteral("Title %1 of a very long item name ").arg(seed);
    QString out;
    out.reserve(length);
    while (out.size() < length)
        out += unit;
    out.truncate(length);
    return out;
}

QJsonObject cardRecord(Kind kind, int fieldCount)
{
    QJsonArray fields;
    for (int i = 0; i < fieldCount; ++i) {
        const bool totp = kind == Kind::Totp;
        fields.append(QJsonObject{
            {QStringLiteral("label"), totp ? QStringLiteral("One-time code %1").arg(i) : QStringLiteral("Field %1").arg(i)},
            {QStringLiteral("value"), totp ? kTotpSecret : QStringLiteral("value of field %1").arg(i)},
            {QStringLiteral("type"), totp ? QStringLiteral("totp") : QStringLiteral("text")},
            {QStringLiteral("uid"), QString::number(i + 1)},
            {QStringLiteral("sensitive"), 0},
            {QStringLiteral("isdeleted"), 0}});
    }
    const QJsonObject record{{QStringLiteral("uuid"), kItemUuid},
                             {QStringLiteral("iconid"), 5},
                             {QStringLiteral("fields"), fields}};
    // The record travels as JSON text in "data".
    return message(QStringLiteral("gotcardwithuuid"),
                   {{QStringLiteral("data"), QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact))}});
}

QJsonObject historyMessage(int entries)
{
    QJsonArray list;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < entries; ++i)
        list.append(QJsonObject{{QStringLiteral("password"), QStringLiteral("Gen3rated-%1-pass!").arg(i)},
                                {QStringLiteral("updatetime"), now - qint64(i) * 600},
                                {QStringLiteral("domain"), QStringLiteral("site%1.example.com").arg(i % 500)}});
    return message(QStringLiteral("passwordhistoryitems"), {{QStringLiteral("data"), list}});
}

QJsonObject languageMessage(Kind kind, int size)
{
    QString language;
    if (kind == Kind::LanguageUnderscores) {
        language = QString(size, QLatin1Char('_'));
    } else if (kind == Kind::LanguageDe) {
        language = QStringLiteral("de_").repeated(size);
    } else {
        language.reserve(size);
        for (int i = 0; i < size; ++i)
            language += QLatin1Char(char('a' + i % 26));
    }
    return settings(QJsonObject{{QStringLiteral("language"), language}});
}

// The heavy message of the case, built once before any helper starts.
QJsonObject heavyMessage(const Case &c)
{
    switch (c.kind) {
    case Kind::Idle:
        return {};
    case Kind::Totp:
    case Kind::Plain:
        return cardRecord(c.kind, c.size);
    case Kind::History:
        return historyMessage(c.size);
    case Kind::Items: {
        QJsonArray items;
        for (int i = 0; i < c.size; ++i)
            items.append(item(QStringLiteral("Item %1").arg(i), QStringLiteral("uuid-%1").arg(i),
                              QStringLiteral("user%1@example.com").arg(i), i % 150));
        return showItems(items);
    }
    case Kind::LongTitles: {
        QJsonArray items;
        for (int i = 0; i < c.size; ++i)
            items.append(item(longText(1000 * 1000, i), QStringLiteral("uuid-%1").arg(i),
                              longText(1000 * 1000, i + 1000), i % 150));
        return showItems(items);
    }
    case Kind::LanguageUnderscores:
    case Kind::LanguageDe:
    case Kind::LanguageLetters:
        return languageMessage(c.kind, c.size);
    }
    return {};
}

// -- one helper on the display -------------------------------------------------

struct Options
{
    QString helper;
    QString display;
    int boundMs = 30000;
    int quitBoundMs = 10000;
    int sitMs = 5000;
    double idleShare = 0.1;
};

class HelperRun
{
public:
    HelperRun(const Options &options, XInput &input)
        : m_options(options)
        , m_input(input)
    {
    }

    bool start(QString *error)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_options.display);
        // Nothing is drawn with OpenGL; a software driver would only be
        // loaded for nothing.
        environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
        // Without a window manager the display refuses some focus requests;
        // the toolkit's report of each would only fill the output.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.xcb.warning=false"));
        m_standIn.process()->setProcessEnvironment(environment);
        if (!m_standIn.listen() || !m_standIn.startHelper(m_options.helper)
            || waitForAction(QStringLiteral("ready"), 20000) < 0) {
            *error = QStringLiteral("the helper did not come up");
            return false;
        }
        m_standIn.send(settings(QJsonObject{{QStringLiteral("language"), QStringLiteral("default")},
                                            {QStringLiteral("IsHidePassword"), true}}));
        return true;
    }

    StandInMain &standIn() { return m_standIn; }
    qint64 pid() { return m_standIn.process()->processId(); }
    bool alive() { return m_standIn.process()->state() != QProcess::NotRunning; }

    // Lets the event loop run until the condition holds; false when the
    // time ran out or the helper ended first.
    bool waitUntil(const std::function<bool()> &done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        forever {
            if (done())
                return true;
            if (clock.elapsed() >= timeoutMs || !alive())
                return false;
            StandInMain::pump(5);
        }
    }

    // The index of the first message with the action after the first
    // `from`, or -1.
    int waitForAction(const QString &action, int timeoutMs, int from = 0)
    {
        int found = -1;
        int checked = from;
        waitUntil([&] {
            const QList<QJsonObject> all = m_standIn.messages();
            for (; checked < all.size(); ++checked) {
                if (all.at(checked).value(QStringLiteral("action")).toString() == action) {
                    found = checked;
                    return true;
                }
            }
            return false;
        }, timeoutMs);
        return found;
    }

    // The popup's window while it is on the screen; an empty rectangle when
    // it is not.
    QRect popup() const
    {
        for (const QRect &window : m_input.viewableWindows()) {
            if (window.size() == kPopupSize)
                return window;
        }
        return QRect();
    }

    // The popup shown with one item at its place.
    bool showPopup(QString *error)
    {
        m_standIn.send(oneItemList());
        if (!waitUntil([this] { return popup().topLeft() == kPopupAt; }, 20000)) {
            *error = QStringLiteral("the popup did not come up");
            return false;
        }
        StandInMain::pump(300);
        return true;
    }

    // "QuitHelper": the time until the helper ended with status 0; -1 when
    // it was still running at the bound (it is killed then), -2 when it
    // ended otherwise.
    // With `rightBehind`, the time starts once the stand-in has handed the
    // order, and so whatever was sent before it, to the system.
    qint64 quit(bool rightBehind = false)
    {
        if (!alive())
            return -2;
        QElapsedTimer clock;
        clock.start();
        m_standIn.send(message(QStringLiteral("QuitHelper")));
        if (rightBehind) {
            waitUntil([this] { return m_standIn.bytesToWrite() == 0; }, m_options.boundMs);
            clock.start();
        }
        if (!m_standIn.waitForHelperFinished(m_options.quitBoundMs)) {
            m_standIn.process()->kill();
            m_standIn.process()->waitForFinished(5000);
            return -1;
        }
        const qint64 ms = clock.elapsed();
        const bool clean = m_standIn.process()->exitStatus() == QProcess::NormalExit
            && m_standIn.process()->exitCode() == 0;
        return clean ? ms : -2;
    }

private:
    const Options &m_options;
    XInput &m_input;
    StandInMain m_standIn;
};

// -- one case --------------------------------------------------------------------

struct Result
{
    QString error;
    qint64 busyMs = -1;
    // The longest wait for a pong during the busy pass.
    qint64 pongMs = -1;
    qint64 shownMs = -1;
    // How long the history message took, before the page is opened.
    qint64 historyTakenMs = -1;
    qint64 caughtUpMs = -1;
    double cpuShare = -1;
    double rssBefore = -1;
    double rssAfter = -1;
    double peak = -1;
    // After the busy pass, after sitting and right behind the heavy message
    // (for the cases that have that pass), as HelperRun::quit gives them.
    qint64 quitMs[3] = {-1, -1, -1};

    bool hitABound(const Case &c) const
    {
        return !error.isEmpty() || busyMs < 0 || caughtUpMs < 0 || (asksWhenShown(c.kind) && shownMs < 0)
            || quitMs[0] < 0 || quitMs[1] < 0 || (quitsRightBehind(c.kind) && quitMs[2] < 0);
    }
};

// Prepares the helper for the heavy step: the popup up with one item, or,
// for a list that is to bring the popup up, shown once and hidden again.
bool setUp(HelperRun &run, const Case &c, QString *error)
{
    if (!run.showPopup(error))
        return false;
    if (c.kind == Kind::Items || c.kind == Kind::LongTitles) {
        run.standIn().send(message(QStringLiteral("hideWindow")));
        if (!run.waitUntil([&run] { return run.popup().isNull(); }, 10000)) {
            *error = QStringLiteral("the popup did not go for \"hideWindow\"");
            return false;
        }
    }
    StandInMain::pump(500);
    return true;
}

// Carries out the heavy step: sends the heavy message, and for a record or
// the history the user's part with it. Starts `clock` at the heavy moment:
// when the record, list or setting has been sent, or when the click that
// opens the history page is made. `generatorMenu` is the generator's menu
// that the click leaves.
bool heavyStep(HelperRun &run, XInput &input, const Case &c, const QJsonObject &heavy, const Options &options,
               QElapsedTimer &clock, QRect &generatorMenu, Result &result, QString *error)
{
    StandInMain &standIn = run.standIn();
    if (c.kind == Kind::Totp || c.kind == Kind::Plain) {
        // Opened from the list as the user does: Down onto the item, Right
        // for its details; the popup asks for the record.
        if (!input.waitForFocus(0, 10000)) {
            *error = QStringLiteral("the popup did not take the keyboard focus");
            return false;
        }
        bool asked = false;
        for (int attempt = 0; attempt < 8 && !asked; ++attempt) {
            const int from = standIn.messages().size();
            input.key("Down");
            input.key("Right");
            asked = run.waitForAction(QStringLiteral("getCardWithUUID"), 1500, from) >= 0;
        }
        if (!asked) {
            *error = QStringLiteral("the list did not ask for the item's record");
            return false;
        }
        standIn.send(heavy);
        clock.start();
        return true;
    }
    if (c.kind == Kind::History) {
        // The history is read when the generator's menu is built, and a big
        // one takes longer to arrive than a click: "hideWindow" behind it
        // shows when the helper has it, and the popup comes up again.
        standIn.send(heavy);
        standIn.send(message(QStringLiteral("hideWindow")));
        QElapsedTimer taken;
        taken.start();
        if (!run.waitUntil([&run] { return run.popup().isNull(); }, options.boundMs)) {
            *error = QStringLiteral("the history was not taken within the bound");
            return false;
        }
        result.historyTakenMs = taken.elapsed();
        if (!run.showPopup(error))
            return false;
        const QRect popup = run.popup();
        // The generator's menu, through its button; the click is repeated
        // when a busy helper missed it.
        for (int attempt = 0; attempt < 3 && generatorMenu.isNull(); ++attempt) {
            input.click(popup.topLeft() + kGeneratorButton);
            run.waitUntil([&] { return !input.frontWindowBesides(popup).isNull(); },
                          attempt == 0 ? options.boundMs : 5000);
            StandInMain::pump(300);
            generatorMenu = input.frontWindowBesides(popup);
        }
        if (generatorMenu.isNull()) {
            *error = QStringLiteral("the generator's menu did not come up");
            return false;
        }
        // The history button. The helper reports the click ("updateSettings")
        // only once it gets back to its event loop, after the page is built,
        // so the clock starts with the click (the pointer moves there 60 ms
        // before the press).
        clock.start();
        input.click(generatorMenu.bottomLeft() + kHistoryButtonFromBottomLeft);
        return true;
    }
    if (c.kind != Kind::Idle)
        standIn.send(heavy);
    clock.start();
    return true;
}

// Starts the pass's helper and carries out the heavy step; when either
// fails, notes why and ends the helper, and gives false.
bool startWithHeavyStep(HelperRun &run, const Case &c, const QJsonObject &heavy, const Options &options,
                        XInput &input, const QString &pass, int quitIndex, Result &result)
{
    QString error;
    QElapsedTimer clock;
    QRect generatorMenu;
    if (run.start(&error) && setUp(run, c, &error)
        && heavyStep(run, input, c, heavy, options, clock, generatorMenu, result, &error))
        return true;
    result.error = pass + QStringLiteral(": ") + error;
    result.quitMs[quitIndex] = run.quit();
    return false;
}

void busyPass(const Case &c, const QJsonObject &heavy, const Options &options, XInput &input, Result &result)
{
    HelperRun run(options, input);
    if (!startWithHeavyStep(run, c, heavy, options, input, QStringLiteral("busy pass"), 0, result))
        return;
    const int from = run.standIn().messages().size();
    QElapsedTimer waited;
    waited.start();
    // Pings, each numbered, every 25 ms until the marker is answered, once
    // nothing waits to be written before them; a ping not answered by then
    // counts with its wait so far.
    QHash<QByteArray, qint64> sentAt;
    qint64 longest = 0;
    int counter = 0;
    const QMetaObject::Connection pongs
        = QObject::connect(&run.standIn(), &StandInMain::pongArrived, [&](const QByteArray &payload) {
              const auto found = sentAt.constFind(payload);
              if (found == sentAt.constEnd())
                  return;
              longest = qMax(longest, waited.elapsed() - found.value());
              sentAt.erase(found);
          });
    QTimer pinger;
    QObject::connect(&pinger, &QTimer::timeout, [&] {
        if (counter == 0 && run.standIn().bytesToWrite() > 0)
            return;
        const QByteArray payload = QByteArray::number(++counter);
        sentAt.insert(payload, waited.elapsed());
        run.standIn().ping(payload);
    });
    pinger.start(25);
    run.standIn().send(marker());
    const bool answered = run.waitForAction(QStringLiteral("ApplicationInactive"), options.boundMs, from) >= 0;
    const qint64 answeredAt = waited.elapsed();
    pinger.stop();
    QObject::disconnect(pongs);
    for (const qint64 at : qAsConst(sentAt))
        longest = qMax(longest, answeredAt - at);
    if (answered) {
        result.busyMs = answeredAt;
        result.pongMs = longest;
    }
    else if (!run.alive())
        result.error = QStringLiteral("busy pass: the helper ended before it answered");
    result.quitMs[0] = run.quit();
}

void sittingPass(const Case &c, const QJsonObject &heavy, const Options &options, XInput &input, Result &result)
{
    HelperRun run(options, input);
    QString error;
    QElapsedTimer clock;
    QRect generatorMenu;
    if (!run.start(&error) || !setUp(run, c, &error)) {
        result.error = QStringLiteral("sitting pass: ") + error;
        result.quitMs[1] = run.quit();
        return;
    }
    const QString pid = QString::number(run.pid());
    result.rssBefore = residentMegabytes(pid);
    if (!heavyStep(run, input, c, heavy, options, clock, generatorMenu, result, &error)) {
        result.error = QStringLiteral("sitting pass: ") + error;
        result.quitMs[1] = run.quit();
        return;
    }
    if (asksWhenShown(c.kind)) {
        const QRect popupBefore = run.popup();
        const auto shown = [&] {
            if (c.kind != Kind::History)
                return !run.popup().isNull();
            const QRect front = input.frontWindowBesides(popupBefore);
            return !front.isNull() && front != generatorMenu;
        };
        if (run.waitUntil(shown, options.boundMs))
            result.shownMs = clock.elapsed();
    }

    // Caught up at the start of the first second over which it used less
    // than the share of a core.
    std::vector<QPair<qint64, double>> samples;
    const qint64 pidNumber = run.pid();
    run.waitUntil([&] {
        const qint64 now = clock.elapsed();
        if (!samples.empty() && now - samples.back().first < 250)
            return false;
        samples.emplace_back(now, processorSeconds(pidNumber));
        for (auto it = samples.rbegin(); it != samples.rend(); ++it) {
            const qint64 span = now - it->first;
            if (span >= 1000) {
                if (samples.back().second - it->second < options.idleShare * span / 1000.0) {
                    result.caughtUpMs = it->first;
                    return true;
                }
                break;
            }
        }
        return false;
    }, qMax<qint64>(0, options.boundMs - clock.elapsed()));

    if (run.alive()) {
        const double cpuBefore = processorSeconds(pidNumber);
        QElapsedTimer sitting;
        sitting.start();
        run.waitUntil([] { return false; }, options.sitMs);
        const double cpu = processorSeconds(pidNumber) - cpuBefore;
        if (run.alive() && cpuBefore >= 0)
            result.cpuShare = 100.0 * cpu / (sitting.elapsed() / 1000.0);
        result.rssAfter = residentMegabytes(pid);
        result.peak = statusMegabytes(pid, "VmHWM:");
    }
    if (!run.alive())
        result.error = QStringLiteral("sitting pass: the helper ended by itself");
    result.quitMs[1] = run.quit();
}

void quitBehindPass(const Case &c, const QJsonObject &heavy, const Options &options, XInput &input, Result &result)
{
    HelperRun run(options, input);
    if (startWithHeavyStep(run, c, heavy, options, input, QStringLiteral("quit pass"), 2, result))
        result.quitMs[2] = run.quit(true);
}

// -- the report ------------------------------------------------------------------

QString seconds(qint64 ms)
{
    return ms < 10000 ? QString::number(ms / 1000.0, 'f', 2) : QString::number(ms / 1000.0, 'f', 1);
}

QString megabytes(double mb)
{
    return QString::number(mb, 'f', 0);
}

// "a" or "a - b" over the runs, with the unit.
template<typename T, typename F>
QString range(std::vector<T> values, F format, const QString &unit)
{
    if (values.empty())
        return QStringLiteral("-");
    std::sort(values.begin(), values.end());
    const QString low = format(values.front());
    const QString high = format(values.back());
    return (low == high ? low : low + QStringLiteral(" - ") + high) + unit;
}

QString bound(int ms)
{
    return QString::number(ms / 1000);
}

QString quitText(qint64 ms, const Options &options)
{
    if (ms == -2)
        return QStringLiteral("- (the helper did not end with status 0)");
    return ms < 0 ? QStringLiteral("not obeyed within %1 s").arg(bound(options.quitBoundMs))
                  : QStringLiteral("%1 ms").arg(ms);
}

void printRun(QTextStream &out, const Case &c, int runIndex, const Result &r, const Options &options)
{
    out << c.name << " (run " << runIndex + 1 << "): ";
    if (!r.error.isEmpty())
        out << "[" << r.error << "] ";
    if (r.historyTakenMs >= 0)
        out << "history taken in " << seconds(r.historyTakenMs) << " s, ";
    out << "busy " << (r.busyMs >= 0 ? seconds(r.busyMs) + QStringLiteral(" s")
                                     : QStringLiteral("> %1 s (no answer)").arg(bound(options.boundMs)));
    if (r.pongMs >= 0)
        out << ", GUI thread answers within " << seconds(r.pongMs) << " s";
    if (asksWhenShown(c.kind))
        out << ", shown after "
            << (r.shownMs >= 0 ? seconds(r.shownMs) + QStringLiteral(" s")
                               : QStringLiteral("- (not within %1 s)").arg(bound(options.boundMs)));
    out << ", caught up after "
        << (r.caughtUpMs >= 0 ? seconds(r.caughtUpMs) + QStringLiteral(" s")
                          : QStringLiteral("- (not within %1 s)").arg(bound(options.boundMs)));
    if (r.rssAfter >= 0)
        out << ", VmRSS " << megabytes(r.rssBefore) << " -> " << megabytes(r.rssAfter) << " MB (+"
            << megabytes(r.rssAfter - r.rssBefore) << "), VmHWM " << megabytes(r.peak) << " MB";
    if (r.cpuShare >= 0)
        out << ", CPU " << QString::number(r.cpuShare, 'f', 1) << " % of a core while shown";
    out << ", QuitHelper " << quitText(r.quitMs[0], options) << " after the busy pass, "
        << quitText(r.quitMs[1], options) << " after sitting";
    if (quitsRightBehind(c.kind))
        out << ", " << quitText(r.quitMs[2], options) << " right behind the heavy message";
    out << "\n";
    out.flush();
}

// The figures of one column over the runs of a case; a run without one
// (it hit a bound) is counted apart.
template<typename T>
struct Column
{
    std::vector<T> values;
    bool missed = false;

    void add(T value, bool got)
    {
        if (got)
            values.push_back(value);
        else
            missed = true;
    }

    template<typename F>
    QString text(F format, const QString &unit, const QString &missedText) const
    {
        if (!missed)
            return range(values, format, unit);
        return values.empty() ? missedText : range(values, format, unit) + QStringLiteral(", once ") + missedText;
    }
};

void printSummary(QTextStream &out, const std::vector<Case> &cases, const std::vector<std::vector<Result>> &results,
                  const Options &options)
{
    out << "\n| what the main application sends | case | busy | GUI thread answers within | shown after | caught up after | resident memory "
           "added | peak (VmHWM) | CPU while shown | QuitHelper after the busy pass | QuitHelper with the page "
           "shown | QuitHelper right behind |\n";
    out << "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    const auto ms = [](qint64 v) { return QString::number(v); };
    const auto s = [](qint64 v) { return seconds(v); };
    const auto mb = [](double v) { return megabytes(v); };
    const auto percent = [](double v) { return QString::number(v, 'f', v < 10 ? 1 : 0); };
    const QString notWithin = QStringLiteral("not within %1 s").arg(bound(options.boundMs));
    const QString noAnswer = QStringLiteral("no answer within %1 s").arg(bound(options.boundMs));
    const QString notObeyed = QStringLiteral("not obeyed within %1 s").arg(bound(options.quitBoundMs));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        Column<qint64> busy, pong, shown, caughtUp, quitBusy, quitShown, quitBehind;
        Column<double> added, peak, cpu;
        QStringList errors;
        for (const Result &r : results[i]) {
            if (!r.error.isEmpty())
                errors << r.error;
            busy.add(r.busyMs, r.busyMs >= 0);
            pong.add(r.pongMs, r.pongMs >= 0);
            shown.add(r.shownMs, r.shownMs >= 0);
            caughtUp.add(r.caughtUpMs, r.caughtUpMs >= 0);
            added.add(r.rssAfter - r.rssBefore, r.rssAfter >= 0);
            peak.add(r.peak, r.rssAfter >= 0);
            cpu.add(r.cpuShare, r.cpuShare >= 0);
            quitBusy.add(r.quitMs[0], r.quitMs[0] >= 0);
            quitShown.add(r.quitMs[1], r.quitMs[1] >= 0);
            quitBehind.add(r.quitMs[2], r.quitMs[2] >= 0);
        }
        out << "| " << describe(c) << " | " << c.name << " | " << busy.text(s, QStringLiteral(" s"), noAnswer) << " | "
            << pong.text(s, QStringLiteral(" s"), noAnswer) << " | "
            << (asksWhenShown(c.kind) ? shown.text(s, QStringLiteral(" s"), notWithin) : QStringLiteral("-"))
            << " | " << caughtUp.text(s, QStringLiteral(" s"), notWithin) << " | "
            << added.text(mb, QStringLiteral(" MB"), QStringLiteral("-")) << " | "
            << peak.text(mb, QStringLiteral(" MB"), QStringLiteral("-")) << " | "
            << cpu.text(percent, QStringLiteral(" %"), QStringLiteral("-")) << " | "
            << quitBusy.text(ms, QStringLiteral(" ms"), notObeyed) << " | "
            << quitShown.text(ms, QStringLiteral(" ms"), notObeyed) << " | "
            << (quitsRightBehind(c.kind) ? quitBehind.text(ms, QStringLiteral(" ms"), notObeyed) : QStringLiteral("-"))
            << " |";
        if (!errors.isEmpty())
            out << " " << errors.join(QStringLiteral("; "));
        out << "\n";
    }
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures what heavy records, long lists and long values cost the helper on an X display."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("cases"), QStringLiteral("The cases to run (default: all)."),
                                 QStringLiteral("[case...]"));
    QCommandLineOption helperOption(QStringLiteral("helper"), QStringLiteral("The helper binary."),
                                    QStringLiteral("path"), QStringLiteral(OSTREL_HELPER_BINARY));
    QCommandLineOption displayOption(QStringLiteral("display"), QStringLiteral("The X display (default: $DISPLAY)."),
                                     QStringLiteral("display"), qEnvironmentVariable("DISPLAY"));
    QCommandLineOption runsOption(QStringLiteral("runs"),
                                  QStringLiteral("Runs of each case; a case that hits a bound runs once."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption boundOption(QStringLiteral("bound"),
                                   QStringLiteral("Seconds to wait for an answer, a window or the helper to idle."),
                                   QStringLiteral("s"), QStringLiteral("30"));
    QCommandLineOption quitBoundOption(QStringLiteral("quit-bound"),
                                       QStringLiteral("Seconds to wait for the helper to end after QuitHelper."),
                                       QStringLiteral("s"), QStringLiteral("10"));
    QCommandLineOption sitOption(QStringLiteral("sit"), QStringLiteral("Seconds over which the CPU share is taken."),
                                 QStringLiteral("s"), QStringLiteral("5"));
    QCommandLineOption idleOption(QStringLiteral("idle-share"),
                                  QStringLiteral("Percent of a core below which the helper counts as idle."),
                                  QStringLiteral("percent"), QStringLiteral("10"));
    parser.addOptions({helperOption, displayOption, runsOption, boundOption, quitBoundOption, sitOption, idleOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    Options options;
    options.helper = parser.value(helperOption);
    options.display = parser.value(displayOption);
    options.boundMs = qMax(1, parser.value(boundOption).toInt()) * 1000;
    options.quitBoundMs = qMax(1, parser.value(quitBoundOption).toInt()) * 1000;
    options.sitMs = qMax(1, parser.value(sitOption).toInt()) * 1000;
    options.idleShare = qMax(0.0, parser.value(idleOption).toDouble()) / 100.0;
    const int runs = qMax(1, parser.value(runsOption).toInt());

    std::vector<Case> cases;
    QStringList names = parser.positionalArguments();
    if (names.isEmpty()) {
        for (const char *name : kDefaultCases)
            names << QLatin1String(name);
    }
    for (const QString &name : qAsConst(names)) {
        Case c;
        if (!parseCase(name, c)) {
            err << "unknown case " << name
                << " (idle, totp-N, plain-N, history-N, items-N, long-titles-N, language-underscores-N, "
                   "language-de-N, language-letters-N)\n";
            return 2;
        }
        cases.push_back(c);
    }
    if (options.display.isEmpty()) {
        err << "no X display: give --display or set DISPLAY\n";
        return 2;
    }
    XInput input(options.display);
    if (!input.isValid()) {
        err << "cannot open the X display " << options.display
            << " with the X test extension (libX11.so.6, libXtst.so.6)\n";
        return 2;
    }

    std::vector<std::vector<Result>> results(cases.size());
    bool allWithinBounds = true;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        const QJsonObject heavy = heavyMessage(c);
        for (int run = 0; run < runs; ++run) {
            Result result;
            busyPass(c, heavy, options, input, result);
            if (result.error.isEmpty())
                sittingPass(c, heavy, options, input, result);
            if (result.error.isEmpty() && quitsRightBehind(c.kind))
                quitBehindPass(c, heavy, options, input, result);
            printRun(out, c, run, result, options);
            results[i].push_back(result);
            if (result.hitABound(c)) {
                allWithinBounds = false;
                break;
            }
        }
    }
    printSummary(out, cases, results, options);
    return allWithinBounds ? 0 : 1;
}
