// Values from the main application as the real helper shows and uses them,
// driven through the stand-in main application on a virtual display: values
// of millions of characters, and addresses of a million, leave the helper
// answering at once and are copied and sent whole; a point anywhere in the integer range puts the
// popup wholly on the screen; characters that reorder text cannot turn the
// text around them, on the list, in the save dialog and on the detail page.
#include "displaytest.h"
#include "popupscreen.h"
#include "processortime.h"
#include "realhelper.h"
#include "screengrab.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <functional>
#include <limits>

using namespace TestMessages;

namespace {

const QPoint kPopupAt(120, 80);
const QSize kPopupSize(300, 306);
const QRect kScreen(0, 0, 1024, 768);
// Inside the popup: the copy button of the first detail row, the generator
// button of the toolbar, and a place beside the generator's menu.
const QPoint kFirstRowCopy(280, 85);
const QPoint kGeneratorButton(24, 285);
const QPoint kBesideTheMenu(150, 20);
// The list page's result line, across the popup.
const QRect kResultLine(0, 40, 300, 26);
const QString kItemUuid = QStringLiteral("c0ffee00-long");
// The processor time the helper may spend from a long value to its answer
// (a page up, a dialog focused, a copy sent, its end after "QuitHelper"). It
// once took 18 s for a value of one million characters; a sanitizer build
// takes a second or two. Processor time, unlike the wall time, does not grow
// with the load beside the helper.
const double kAnswerSeconds = 10;
// How long any of those, and any step, may take at all, with the load
// beside it: a thread that is ready to run was seen to wait most of a
// minute for a processor on a loaded machine.
const int kTimeoutMs = 120000;
// Values far longer than anything the helper can show.
const int kLong = 2000000;

const QString kBankUrl = QStringLiteral("https://online.bank.example.com/start");

// The save dialog has its key in the accent colour (about 3,000 pixels).
const int kDialogKeyPixels = 2000;

QJsonObject askToSaveUrl(const QString &title, const QString &url = kBankUrl)
{
    return action("askToSaveUrl", {{"data", QJsonObject{{"title", title}, {"newUrlToAdd", url}, {"iconId", 4}}}});
}

// An address of about a million characters whose host is made of labels
// of 60 letters, each a valid DNS label, with a registrable domain at its
// end: the host is far longer than any DNS name can be.
QString hugeUrl()
{
    QString host = QStringLiteral("www.");
    while (host.size() < 1000000)
        host += QString(60, QLatin1Char('w')) + QLatin1Char('.');
    return QStringLiteral("https://") + host + QStringLiteral("example.com/login");
}

} // namespace

class TestValuesE2E : public DisplayTest
{
    Q_OBJECT
public:
    TestValuesE2E()
        : DisplayTest(QJsonObject{{"language", "default"}}, InputRequired)
    {
    }

private slots:
    void longPasswordOnTheDetailPage();
    void longTitleInTheSaveDialog();
    void longStoredSeparator();
    void longLanguageName_data();
    void longLanguageName();
    void hugeUrlInTheSaveDialog_data();
    void hugeUrlInTheSaveDialog();
    void pointsAnywhereShowThePopupOnTheScreen_data();
    void pointsAnywhereShowThePopupOnTheScreen();
    void resultLineReadsAsWritten();
    void titleCannotReorderTheSaveDialogsSentence();
    void detailPageReadsAsWritten_data();
    void detailPageReadsAsWritten();

private:
    // Shows the popup with one item and waits until it stands at its place
    // with the keys, its list drawn; returns where it is.
    QRect showPopup(bool tray = false, const QString &site = QStringLiteral("example.org"));
    // The helper's window in front that is not the one given, once one has
    // come up.
    QRect windowBesides(const QRect &other);
    // Whether the area, as the display shows it, passes the test within the
    // bound; the image it passed with goes to `shown`.
    bool waitForImage(const QRect &area, const std::function<bool(const QImage &)> &passes, QImage *shown = nullptr);
    // The helper's processor time so far, in seconds.
    double processorTime() const;
    // Checks that the helper spent at most kAnswerSeconds of processor time
    // since `since` on what it did.
    void spentLittleSince(double since, const char *what);
    // Sends "QuitHelper" and checks that the helper ends at once: within the
    // bound, having spent little processor time since `since` (a reading
    // taken before the quit; now when none is given).
    void quitsAtOnce(double since = -1);
};

QRect TestValuesE2E::showPopup(bool tray, const QString &site)
{
    QJsonObject message = showItems(QStringLiteral("domain"),
                                    QJsonArray{item(QStringLiteral("Bank"), kItemUuid, 5, QStringLiteral("jane"))}, site,
                                    kPopupAt);
    message.insert(QStringLiteral("isWindowOnTrayIcon"), tray);
    m_standIn->send(message);
    // The popup is shown, then moved to its place, and made key there: a
    // slow helper may be seen between the steps.
    QRect popup;
    const auto placed = [this, &popup] {
        popup = QRect();
        for (const QRect &window : m_input->viewableWindows()) {
            if (window.size() == kPopupSize)
                popup = window;
        }
        return popup.topLeft() == kPopupAt && m_input->focusedWindow() == m_input->viewableWindowId(popup);
    };
    if (!QTest::qWaitFor(placed, kTimeoutMs) || !waitForImage(popup, PopupScreen::listShown))
        return QRect();
    return popup;
}

QRect TestValuesE2E::windowBesides(const QRect &other)
{
    static_cast<void>(QTest::qWaitFor([&] { return !m_input->frontWindowBesides(other).isNull(); }, kTimeoutMs));
    return m_input->frontWindowBesides(other);
}

bool TestValuesE2E::waitForImage(const QRect &area, const std::function<bool(const QImage &)> &passes, QImage *shown)
{
    return waitForScreen(m_xserver, area, passes, kTimeoutMs, shown);
}

double TestValuesE2E::processorTime() const
{
    return processorSeconds(m_standIn->process()->processId());
}

void TestValuesE2E::spentLittleSince(double since, const char *what)
{
    const double spent = processorTime() - since;
    qInfo("%s with %.2f s of processor time", what, spent);
    QVERIFY2(since >= 0 && spent >= 0, "the helper's processor time could not be read");
    QVERIFY2(spent < kAnswerSeconds, qPrintable(QStringLiteral("%1 s of processor time").arg(spent)));
}

void TestValuesE2E::quitsAtOnce(double since)
{
    QProcess *process = m_standIn->process();
    const qint64 pid = process->processId();
    double last = processorSeconds(pid);
    if (since < 0)
        since = last;
    QVERIFY2(since >= 0, "the helper's processor time could not be read");
    QElapsedTimer clock;
    clock.start();
    m_standIn->send(action(QStringLiteral("QuitHelper")));
    // The time is read until the process is gone: the last reading falls
    // short of the whole by at most one turn.
    while (process->state() != QProcess::NotRunning && clock.elapsed() < kTimeoutMs) {
        last = qMax(last, processorSeconds(pid));
        StandInMain::pump(5);
    }
    QVERIFY2(process->state() == QProcess::NotRunning,
             qPrintable(QStringLiteral("still running %1 ms after QuitHelper").arg(clock.elapsed())));
    qInfo("the helper ended %lld ms after it was told to quit, with %.2f s of processor time", clock.elapsed(),
          last - since);
    QVERIFY2(last - since < kAnswerSeconds, qPrintable(QStringLiteral("%1 s of processor time").arg(last - since)));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
}

void TestValuesE2E::longPasswordOnTheDetailPage()
{
    // An unmasked password of two million characters: the page comes up at
    // once, and its copy button sends the whole password.
    m_standIn->send(settings(QJsonObject{{"IsHidePassword", false}}));
    const QRect popup = showPopup();
    QCOMPARE(popup.topLeft(), kPopupAt);
    QString password(kLong, QLatin1Char('p'));
    password.replace(0, 10, QStringLiteral("Tr0ub4dor&"));
    const QJsonObject record = gotCard(cardRecord(kItemUuid, QJsonArray{cardField("Password", password, "password", "9", 1)},
                                       QString(kLong, QLatin1Char('n')), 5));
    double since = processorTime();
    m_standIn->send(record);
    // The detail page, made whole as the record is handled, replaces the
    // list.
    QVERIFY2(waitForImage(popup, [](const QImage &shown) { return !PopupScreen::listShown(shown); }), "the page did not come up");
    spentLittleSince(since, "the page was up");
    const int from = m_standIn->messages().size();
    since = processorTime();
    m_input->click(popup.topLeft() + kFirstRowCopy);
    const int copied = m_standIn->waitForAction(QStringLiteral("textCopy"), kTimeoutMs, from);
    QVERIFY2(copied >= 0, qPrintable(m_standIn->actions().mid(from).join(',')));
    spentLittleSince(since, "the copy came");
    QVERIFY(m_standIn->messages().at(copied).value("data").toString() == password);
    quitsAtOnce();
}

void TestValuesE2E::longTitleInTheSaveDialog()
{
    // A save dialog for an item whose title has two million characters
    // comes up at once and answers Return with its reply.
    const unsigned long before = m_input->focusedWindow();
    double since = processorTime();
    m_standIn->send(askToSaveUrl(QString(kLong, QLatin1Char('t'))));
    QVERIFY(m_input->waitForFocus(before, kTimeoutMs));
    spentLittleSince(since, "the dialog had the focus");
    const QRect dialog = windowBesides(QRect());
    QVERIFY(dialog.isValid());
    const int from = m_standIn->messages().size();
    since = processorTime();
    m_input->key("Return");
    const int replied = m_standIn->waitForAction(QStringLiteral("appendURLToCard"), kTimeoutMs, from);
    QVERIFY2(replied >= 0, qPrintable(m_standIn->actions().mid(from).join(',')));
    spentLittleSince(since, "the reply came");
    const QJsonObject data = m_standIn->messages().at(replied).value("data").toObject();
    QVERIFY(data.value("isUrlAddIntoCard").toBool());
    QCOMPARE(data.value("newUrlToAdd").toString(), kBankUrl);
    quitsAtOnce();
}

void TestValuesE2E::hugeUrlInTheSaveDialog_data()
{
    // The save dialog's modes that read a page address, each with the
    // address of a million characters; the reply to Return, the key in it
    // that carries the address, and the title it proposes ("" where there
    // is none). A host that long has no registrable domain: the title is
    // its first label.
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("urlKey");
    QTest::addColumn<QString>("title");
    const QString url = hugeUrl();
    QTest::newRow("askToSaveUrl") << askToSaveUrl(QStringLiteral("Bank"), url) << "appendURLToCard"
                                  << "newUrlToAdd" << "";
    QTest::newRow("Save") << action("Save", {{"type", "login"}, {"data", QJsonObject{{"url", url}}}}) << "Save"
                          << "url" << "Www";
    QTest::newRow("UpdateOrNew")
        << action("UpdateOrNew",
                  {{"data", QJsonObject{{"url", url}, {"isUsernameExist", false}, {"existingCards", QJsonArray()}}}})
        << "save" << "url" << "Www";
}

void TestValuesE2E::hugeUrlInTheSaveDialog()
{
    // The dialog comes up at once and its reply carries the whole address;
    // brought up again, "QuitHelper" 300 ms behind it ends the helper at
    // once.
    QFETCH(QJsonObject, message);
    QFETCH(QString, reply);
    QFETCH(QString, urlKey);
    QFETCH(QString, title);
    const QString url = message.value("data").toObject().value(urlKey).toString();
    QVERIFY(url.size() > 1000000);
    const unsigned long before = m_input->focusedWindow();
    double since = processorTime();
    m_standIn->send(message);
    QVERIFY(m_input->waitForFocus(before, kTimeoutMs));
    spentLittleSince(since, "the dialog had the focus");
    QVERIFY(windowBesides(QRect()).isValid());
    const int from = m_standIn->messages().size();
    since = processorTime();
    m_input->key("Return");
    const int replied = m_standIn->waitForAction(reply, kTimeoutMs, from);
    QVERIFY2(replied >= 0, qPrintable(m_standIn->actions().mid(from).join(',')));
    spentLittleSince(since, "the reply came");
    const QJsonObject data = m_standIn->messages().at(replied).value("data").toObject();
    QVERIFY(data.value(urlKey).toString() == url);
    QCOMPARE(data.value("title").toString(), title);

    since = processorTime();
    m_standIn->send(message);
    // So that the quit comes while the helper makes the dialog, as it does
    // on a quiet machine. A slow one may not have got to the dialog yet: it
    // is then dropped with the rest.
    StandInMain::pump(300);
    quitsAtOnce(since);
}

void TestValuesE2E::longStoredSeparator()
{
    // A stored separator of 3.1 million characters is out of range: the
    // generator opens, joins ten words with "-", and the copy is that whole
    // password; the stored separator goes back as it came.
    const QString separator(3100000, QLatin1Char('='));
    m_standIn->send(settings(QJsonObject{{"IsPronounceable", true}, {"PasswordWordsCount", 10},
                                         {"PasswordSeparator", separator}}));
    const QRect popup = showPopup(true);
    QVERIFY(popup.isValid());
    for (int opening = 0; opening < 2; ++opening) {
        int from = m_standIn->messages().size();
        m_input->click(popup.topLeft() + kGeneratorButton);
        const QRect menu = windowBesides(popup);
        QVERIFY(menu.isValid());
        m_input->click(QPoint(menu.left() + menu.width() * 3 / 4, menu.top() + 15));
        const int copied = m_standIn->waitForAction(QStringLiteral("textCopy"), kTimeoutMs, from);
        QVERIFY2(copied >= 0, qPrintable(m_standIn->actions().mid(from).join(',')));
        const QString password = m_standIn->messages().at(copied).value("data").toString();
        QCOMPARE(password.split(QLatin1Char('-')).size(), 10);
        QVERIFY(password.size() < 100);

        from = m_standIn->messages().size();
        m_input->click(popup.topLeft() + kBesideTheMenu);
        const int reported = m_standIn->waitForAction(QStringLiteral("updateSettings"), kTimeoutMs, from);
        QVERIFY(reported >= 0);
        QVERIFY(m_standIn->messages().at(reported).value("data").toObject().value("PasswordSeparator").toString()
                == separator);
        const int taken = m_standIn->waitForAction(QStringLiteral("copypassword"), kTimeoutMs, from);
        QVERIFY(taken >= 0);
        QCOMPARE(m_standIn->messages().at(taken).value("data").toObject().value("password").toString(), password);
        // The menu gone and the popup left, before the next opening.
        QVERIFY(QTest::qWaitFor([&] { return m_input->frontWindowBesides(popup).isNull(); }, kTimeoutMs));
        QVERIFY(m_input->viewableWindows().contains(popup));
    }
    quitsAtOnce();
}

void TestValuesE2E::longLanguageName_data()
{
    // Names of a language that no catalogue has in full. The catalogue
    // search once tried every name left by cutting one part off, which
    // takes minutes for these.
    QTest::addColumn<QString>("language");
    QTest::newRow("60,000 underscores") << QString(60000, QLatin1Char('_'));
    QTest::newRow("200,000 underscores") << QString(200000, QLatin1Char('_'));
    QTest::newRow("\"de_\" 70,000 times") << QStringLiteral("de_").repeated(70000);
    QTest::newRow("200,000 letters") << QString(200000, QLatin1Char('x'));
    QTest::newRow("\"de.\" 70,000 times") << QStringLiteral("de.").repeated(70000);
}

void TestValuesE2E::longLanguageName()
{
    // The language comes to a helper that has had none yet, as the main
    // application starts it, once its popup's pages are made: "QuitHelper"
    // right behind the settings is obeyed at once.
    QFETCH(QString, language);
    QVERIFY(m_helper->quit(kTimeoutMs));
    m_helper = std::make_unique<RealHelper>();
    QVERIFY(m_helper->start(m_xserver.environment()));
    m_standIn = &m_helper->standIn();
    QVERIFY(showPopup().isValid());
    const double since = processorTime();
    m_standIn->send(settings(QJsonObject{{QStringLiteral("language"), language}}));
    quitsAtOnce(since);
}

void TestValuesE2E::pointsAnywhereShowThePopupOnTheScreen_data()
{
    // Points from every end of the integer range, and beyond it, for the
    // popup's top-left corner: it comes up wholly on the screen.
    QTest::addColumn<QJsonValue>("x");
    QTest::addColumn<QJsonValue>("y");
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    QTest::newRow("largest x") << QJsonValue(most) << QJsonValue(100);
    QTest::newRow("smallest x") << QJsonValue(least) << QJsonValue(100);
    QTest::newRow("largest y") << QJsonValue(100) << QJsonValue(most);
    QTest::newRow("smallest y") << QJsonValue(100) << QJsonValue(least);
    QTest::newRow("largest x, smallest y") << QJsonValue(most) << QJsonValue(least);
    QTest::newRow("smallest x, largest y") << QJsonValue(least) << QJsonValue(most);
    QTest::newRow("both largest") << QJsonValue(most) << QJsonValue(most);
    QTest::newRow("just off the right and bottom") << QJsonValue(1024) << QJsonValue(768);
    QTest::newRow("beyond the integer range") << QJsonValue(4294967296.0) << QJsonValue(-1e300);
}

void TestValuesE2E::pointsAnywhereShowThePopupOnTheScreen()
{
    QFETCH(QJsonValue, x);
    QFETCH(QJsonValue, y);
    const auto listFor = [&](const QString &site) {
        QJsonObject message = showItems(QStringLiteral("domain"), QJsonArray{item(QStringLiteral("Bank"), kItemUuid, 5)}, site);
        message.insert(QStringLiteral("point"), QJsonObject{{"x", x}, {"y", y}});
        return message;
    };
    // The popup drawn where the display shows it now, and its result line;
    // none when it moved while it was read.
    QRect popup;
    const auto drawnLine = [this, &popup] {
        popup = QRect();
        for (const QRect &window : m_input->viewableWindows()) {
            if (window.size() == kPopupSize)
                popup = window;
        }
        if (!popup.isValid())
            return QImage();
        const QRect read = popup;
        const QImage shown = grabScreen(m_xserver, read);
        if (shown.isNull() || !PopupScreen::listShown(shown) || m_input->viewableWindowId(read) == 0)
            return QImage();
        return shown.copy(kResultLine);
    };
    m_standIn->send(listFor(QStringLiteral("example.org")));
    QImage first;
    QVERIFY(QTest::qWaitFor(
        [&] {
            first = drawnLine();
            return !first.isNull() && m_input->focusedWindow() == m_input->viewableWindowId(popup);
        },
        kTimeoutMs));
    // The popup is made key where it is shown first, and moved to its place
    // after that. The list for another site, sent once it has the keys, is
    // drawn behind the move: once the display shows the new line, the popup
    // stands where it stays.
    m_standIn->send(listFor(QStringLiteral("example.net")));
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QImage line = drawnLine();
            return !line.isNull() && line != first;
        },
        kTimeoutMs));
    QVERIFY2(kScreen.contains(popup), qPrintable(QStringLiteral("at %1, %2").arg(popup.x()).arg(popup.y())));
    quitsAtOnce();
}

void TestValuesE2E::resultLineReadsAsWritten()
{
    // A site whose address holds a right-to-left override is shown as the
    // same address without it: the line reads the same, count and all.
    // Another address looks different, so the line is really seen.
    const QRect popup = showPopup(false, QStringLiteral("photo\u202Egnp.exe"));
    QCOMPARE(popup.topLeft(), kPopupAt);
    const QRect line = kResultLine.translated(popup.topLeft());
    const QImage withOverride = grabScreen(m_xserver, line);
    QVERIFY(!withOverride.isNull());
    // The list again for another site, the popup staying up: each line is
    // read once it differs from the one before, so that it is the new one.
    const auto lineFor = [this, &line](const QString &site, const QImage &before) {
        m_standIn->send(showItems(QStringLiteral("domain"),
                                  QJsonArray{item(QStringLiteral("Bank"), kItemUuid, 5, QStringLiteral("jane"))}, site,
                                  kPopupAt));
        QImage shown;
        static_cast<void>(waitForImage(line, [&before](const QImage &now) { return now != before; }, &shown));
        return shown;
    };
    const QImage other = lineFor(QStringLiteral("photognp.exf"), withOverride);
    QVERIFY2(!other.isNull(), "another address looks the same");
    const QImage plain = lineFor(QStringLiteral("photognp.exe"), other);
    QVERIFY2(!plain.isNull(), "the address without the override looks as another address does");
    QVERIFY(withOverride == plain);
    quitsAtOnce();
}

void TestValuesE2E::titleCannotReorderTheSaveDialogsSentence()
{
    // The item's title ends its own override: a title whose override is left
    // open is shown exactly as the same title with the override closed; a
    // title with other letters looks different.
    unsigned long previous = 0;
    // Each dialog takes the place of the one before. It is read once it has
    // the focus and the display shows it drawn: the first in front of
    // nothing, with its key; each later one unlike the one before.
    const auto dialogShowing = [this, &previous](const QString &title, const QImage &before) {
        m_standIn->send(askToSaveUrl(title));
        QImage shown;
        const bool drawn = QTest::qWaitFor(
            [&] {
                const unsigned long focused = m_input->focusedWindow();
                const QRect dialog = m_input->frontWindowBesides(QRect());
                if (focused == 0 || focused == previous || m_input->viewableWindowId(dialog) != focused)
                    return false;
                const QImage now = grabScreen(m_xserver, dialog);
                if (now.isNull() || (before.isNull() ? PopupScreen::pixelsOf(now, now.rect(), PopupScreen::kAccent) < kDialogKeyPixels
                                                     : now == before))
                    return false;
                previous = focused;
                shown = now;
                return true;
            },
            kTimeoutMs);
        return drawn ? shown : QImage();
    };
    const QImage open = dialogShowing(QStringLiteral("\u202Eabc"), QImage());
    QVERIFY2(!open.isNull(), "the first dialog was not drawn");
    const QImage other = dialogShowing(QStringLiteral("\u202Eabd\u202C"), open);
    QVERIFY2(!other.isNull(), "a title with other letters looks the same");
    const QImage closed = dialogShowing(QStringLiteral("\u202Eabc\u202C"), other);
    QVERIFY2(!closed.isNull(), "the title with its override closed looks as the other title does");
    QVERIFY(open == closed);
    quitsAtOnce();
}

void TestValuesE2E::detailPageReadsAsWritten_data()
{
    // Three records of the item, each an address for its URL field and a
    // note: the first, with characters that reorder text, looks exactly as
    // the second; the third looks different, so that the page is really
    // seen. An address is shown without those characters; a note keeps
    // them, but its override ends with the note, and with its line.
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("same");
    QTest::addColumn<QStringList>("other");
    const QString address = QStringLiteral("https://example.org/photognp.exe");
    const QString note = QStringLiteral("Note");
    QTest::newRow("address with an override")
        << QStringList{QStringLiteral("https://example.org/photo\u202Egnp.exe"), note}
        << QStringList{address, note} << QStringList{QStringLiteral("https://example.org/photognp.exf"), note};
    QTest::newRow("address with isolates, embeddings and marks")
        << QStringList{QStringLiteral("https://example.org/\u2066a\u2069\u202Bb\u202C\u2067c\u2069\u200Ed\u200F\u061C"), note}
        << QStringList{QStringLiteral("https://example.org/abcd"), note}
        << QStringList{QStringLiteral("https://example.org/abce"), note};
    QTest::newRow("note that keeps its override")
        << QStringList{address, QStringLiteral("\u202Egnp.exe")} << QStringList{address, QStringLiteral("exe.png")}
        << QStringList{address, QStringLiteral("gnp.exe")};
    QTest::newRow("note with an override left open")
        << QStringList{address, QStringLiteral("\u202Egnp.exe")} << QStringList{address, QStringLiteral("\u202Egnp.exe\u202C")}
        << QStringList{address, QStringLiteral("\u202Egnp.exf\u202C")};
    // The note is broken after 44 characters: the override opened on its
    // first line is closed at that line's end in the second record.
    const QString firstLine = QStringLiteral("\u202E") + QString(43, QLatin1Char('w'));
    QTest::newRow("note whose override is open at its line's end")
        << QStringList{address, firstLine + QStringLiteral("second line")}
        << QStringList{address, firstLine + QStringLiteral("\u202Csecond line")}
        << QStringList{address, firstLine + QStringLiteral("\u202Csecond lime")};
}

void TestValuesE2E::detailPageReadsAsWritten()
{
    QFETCH(QStringList, written);
    QFETCH(QStringList, same);
    QFETCH(QStringList, other);
    const QRect popup = showPopup();
    QCOMPARE(popup.topLeft(), kPopupAt);
    // Below the search field, whose caret blinks.
    const QRect page = QRect(0, 40, popup.width(), popup.height() - 40);
    // The page of a record, made whole as the record is handled: it is read
    // once the display shows the list gone (the first) or a page unlike the
    // one before.
    const auto pageShowing = [this, &popup, &page](const QStringList &urlAndNote, const QImage &before) {
        m_standIn->send(gotCard(cardRecord(kItemUuid, QJsonArray{cardField("Website", urlAndNote.at(0), "url", "3")},
                                           urlAndNote.at(1), 5)));
        QImage shown;
        const bool drawn = QTest::qWaitFor(
            [&] {
                const QImage whole = grabScreen(m_xserver, popup);
                if (whole.isNull() || PopupScreen::listShown(whole))
                    return false;
                const QImage now = whole.copy(page);
                if (!before.isNull() && now == before)
                    return false;
                shown = now;
                return true;
            },
            kTimeoutMs);
        return drawn ? shown : QImage();
    };
    const QImage asWritten = pageShowing(written, QImage());
    QVERIFY2(!asWritten.isNull(), "the page did not come up");
    const QImage different = pageShowing(other, asWritten);
    QVERIFY2(!different.isNull(), "the other record looks the same");
    const QImage alike = pageShowing(same, different);
    QVERIFY2(!alike.isNull(), "the record written alike looks as the other one does");
    QVERIFY(asWritten == alike);
    quitsAtOnce();
}

QTEST_MAIN(TestValuesE2E)
#include "tst_values_e2e.moc"
