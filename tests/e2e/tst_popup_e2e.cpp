// The popup seen from the main application's side: the real helper binary,
// driven through the stand-in main application, reports what its popup does
// in the messages it sends.
#include "displaytest.h"
#include "prerequisite.h"
#include "realhelper.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using TestMessages::action;

namespace {
QJsonArray sampleItems()
{
    QJsonArray items;
    const char *titles[] = {"Mail", "Bank", "<img src=\"file:///etc/passwd\">"};
    int icon = 3;
    for (const char *title : titles) {
        items.append(TestMessages::item(QString::fromLatin1(title), QStringLiteral("uuid-%1").arg(icon), icon,
                                        QStringLiteral("jane.doe")));
        icon += 10;
    }
    return items;
}

const QPoint kPopupAt(120, 80);
const QSize kPopupSize(300, 306);
// Inside the popup: the middle of the first list row, the lock button and
// the more-button of the toolbar.
const QPoint kFirstRow(150, 98);
const QPoint kLockButton(69, 285);
const QPoint kMoreButton(280, 285);

// Generous: a sanitizer build on a loaded machine takes seconds where a
// quiet one takes milliseconds, and there a process ready to run has been
// seen to wait some 25 s for a core.
const int kTimeoutMs = 60000;
// The X11 platform reports the deactivation 400 ms after the focus left the
// helper's windows, when no focus came back meanwhile: long enough for that
// report on a quiet machine.
const int kDeactivationMs = 1500;

const QJsonObject kUnlockPage = action("lockAppWindow", {{"type", "LOCKTYPEMASTERPASSWORD"},
                                                          {"point", QJsonObject{{"x", 120}, {"y", 80}}}});

QJsonObject showItems(const QString &type)
{
    return TestMessages::showItems(type, sampleItems(), QStringLiteral("example.org"), kPopupAt);
}
} // namespace

class TestPopupE2E : public DisplayTest
{
    Q_OBJECT
public:
    TestPopupE2E()
        : DisplayTest(QJsonObject{{"language", "default"}, {"RecentItemsCount", 3}}, NoOption)
    {
    }

private slots:
    void popupReportsItsHiding_data();
    void popupReportsItsHiding();
    void hideOrderedByTheMainApplicationSendsNothing_data();
    void hideOrderedByTheMainApplicationSendsNothing();
    void hiddenPopupTakesNoPopupRequests();
    void typingSendsSearch_data();
    void typingSendsSearch();
    void keysFillTheFirstItem_data();
    void keysFillTheFirstItem();
    void doubleClickFillsThatItem();
    void escapeHides();
    void escapeSendsEachNoticeOnce_data();
    void escapeSendsEachNoticeOnce();
    void lockButton();
    void moreMenuEntries_data();
    void moreMenuEntries();
    void quitsAfterPopupUse();

private:
    // Shows the popup with the sample items; its top-left corner lands at
    // kPopupAt on the 1024 x 768 display. False when it did not come up
    // and take the focus within the bound.
    bool showPopup(const QJsonObject &more = {});
    // Sends the message that brings up the popup (a list or the unlock
    // page) and waits until it stands at its place with the keyboard focus:
    // the helper shows it, moves it there and makes it key, and a slow
    // helper may be seen between the steps. False on time-out.
    bool showAndAwaitPopup(const QJsonObject &message);
    // The X window of the popup at its place; 0 when it is not on the
    // screen.
    unsigned long popupWindow() const;
    // Types a letter into the popup's search field and clears it again,
    // waiting for both searches to come back: the helper delivers the
    // activation before any key that came after it, so the popup is then
    // the active window, which an order from the main application that
    // follows may rely on. False on time-out.
    bool awaitActivation();
    // Clicks the more-button and waits until its menu is open (it holds
    // the keyboard grab).
    bool openMoreMenu();
    // Waits for `count` messages but the idle notices after the first
    // `from`; returns those that came, without idle notices.
    QList<QJsonObject> waitForActions(int from, int count)
    {
        return TestMessages::withoutIdleNotices(m_helper->messagesSince(from, count, kTimeoutMs));
    }
    // Waits until the helper's windows have gone from the screen and the
    // keyboard focus with them, then lets the time pass in which the
    // window system reports the helper's deactivation, so that a report it
    // brings about is among what the marker of actionsToTheEnd() finds.
    bool awaitDeactivation();
};

bool TestPopupE2E::showPopup(const QJsonObject &more)
{
    return showAndAwaitPopup(TestMessages::merged(showItems("domain"), more));
}

unsigned long TestPopupE2E::popupWindow() const
{
    return m_input->viewableWindowId(QRect(kPopupAt, kPopupSize));
}

bool TestPopupE2E::showAndAwaitPopup(const QJsonObject &message)
{
    m_standIn->send(message);
    return QTest::qWaitFor(
        [this] {
            const unsigned long popup = popupWindow();
            return popup != 0 && m_input->focusedWindow() == popup;
        },
        kTimeoutMs);
}

bool TestPopupE2E::awaitActivation()
{
    const auto searchFor = [](const QString &text) {
        return [text](const QJsonObject &m) {
            return m.value("action").toString() == QLatin1String("search")
                && m.value("data").toObject() == QJsonObject{{"searchText", text}};
        };
    };
    int from = m_helper->sentCount();
    m_input->key("x");
    if (m_standIn->waitForMessage(searchFor(QStringLiteral("x")), kTimeoutMs, from) < 0)
        return false;
    from = m_helper->sentCount();
    m_input->key("BackSpace");
    return m_standIn->waitForMessage(searchFor(QString()), kTimeoutMs, from) >= 0;
}

bool TestPopupE2E::openMoreMenu()
{
    m_input->click(kPopupAt + kMoreButton);
    return m_input->waitForKeyboardGrab(kTimeoutMs);
}

bool TestPopupE2E::awaitDeactivation()
{
    if (!QTest::qWaitFor([this] { return m_input->viewableWindows().isEmpty() && m_input->focusedWindow() == 0; },
                         kTimeoutMs))
        return false;
    // A wait for time itself: the report that must not come would come on
    // the platform's clock, a while after the focus went. A slow machine
    // can only make this window miss a late report, never fail a helper
    // that sends none.
    StandInMain::pump(kDeactivationMs);
    return true;
}

#define REQUIRE_INPUT()                                                                                     \
    OSTREL_REQUIRE(m_input && m_input->isValid(), QStringLiteral("the X test extension (libXtst) on the virtual display"));

void TestPopupE2E::typingSendsSearch_data()
{
    QTest::addColumn<QJsonObject>("more");
    QTest::addColumn<QStringList>("keysBefore");
    const QJsonObject showAll{{"isShowButtonShown", true}, {"url", "https://example.org/"}};
    QTest::newRow("search field") << QJsonObject{} << QStringList{};
    // Down goes into the list, Tab back to the search field; the Show-all
    // button is no stop on the way.
    QTest::newRow("back from the list by Tab") << QJsonObject{} << QStringList{"Down", "Tab"};
    QTest::newRow("back from the list by Tab, Show all shown") << showAll << QStringList{"Down", "Tab"};
}

void TestPopupE2E::typingSendsSearch()
{
    QFETCH(QJsonObject, more);
    QFETCH(QStringList, keysBefore);
    REQUIRE_INPUT();
    QVERIFY(showPopup(more));
    // Showing the popup sends nothing: every message before it has come.
    const int from = m_helper->sentCount();
    for (const QString &key : keysBefore)
        m_input->key(key.toLatin1().constData());
    m_input->type("ab");
    QCOMPARE(waitForActions(from, 2).size(), 2);
    // One search for each letter, and nothing else.
    const QList<QJsonObject> sent = m_helper->messagesToTheEnd(from, kTimeoutMs);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("search"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"searchText", "a"}}));
    QCOMPARE(sent.at(1).value("action").toString(), QStringLiteral("search"));
    QCOMPARE(sent.at(1).value("data").toObject(), (QJsonObject{{"searchText", "ab"}}));
}

void TestPopupE2E::keysFillTheFirstItem_data()
{
    QTest::addColumn<QJsonObject>("more");
    QTest::addColumn<int>("downs");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QJsonObject>("extra");
    // Arrival order: Mail (uuid-3), Bank (uuid-13), the markup title
    // (uuid-23); sorted by title the markup title comes first.
    QTest::newRow("domain, Return") << QJsonObject{} << 1 << QByteArray("Return") << "uuid-23" << QJsonObject{};
    QTest::newRow("domain, second row") << QJsonObject{} << 2 << QByteArray("Return") << "uuid-13" << QJsonObject{};
    QTest::newRow("search, Enter, with extra") << QJsonObject{{"type", "search"}, {"extra", QJsonObject{{"frameId", 3}}}}
                                               << 1 << QByteArray("KP_Enter") << "uuid-23"
                                               << QJsonObject{{"frameId", 3}};
    QTest::newRow("recent keeps arrival order") << QJsonObject{{"type", "recent"}} << 1 << QByteArray("Return")
                                                << "uuid-3" << QJsonObject{};
}

void TestPopupE2E::keysFillTheFirstItem()
{
    // Down moves from the search field into the list onto its first row,
    // a further Down one row on; Return or Enter fills the item and the
    // popup goes.
    QFETCH(QJsonObject, more);
    QFETCH(int, downs);
    QFETCH(QByteArray, key);
    QFETCH(QString, uuid);
    QFETCH(QJsonObject, extra);
    REQUIRE_INPUT();
    QVERIFY(showPopup(more));
    const int from = m_helper->sentCount();
    for (int i = 0; i < downs; ++i)
        m_input->key("Down");
    m_input->key(key.constData());
    const QList<QJsonObject> sent = waitForActions(from, 2);
    QVERIFY(sent.size() >= 2);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("autofill"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"uuid", uuid}}));
    QVERIFY(sent.at(0).contains("extra"));
    QCOMPARE(sent.at(0).value("extra").toObject(), extra);
    QCOMPARE(sent.at(1).value("action").toString(), QStringLiteral("PluginWindowHidden"));
}

void TestPopupE2E::doubleClickFillsThatItem()
{
    REQUIRE_INPUT();
    QVERIFY(showPopup());
    const int from = m_helper->sentCount();
    // The second row: "Bank".
    m_input->click(kPopupAt + kFirstRow + QPoint(0, 50), 2);
    const QList<QJsonObject> sent = waitForActions(from, 1);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("autofill"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"uuid", "uuid-13"}}));
    QCOMPARE(sent.at(0).value("extra").toObject(), QJsonObject());
}

void TestPopupE2E::escapeHides()
{
    REQUIRE_INPUT();
    QVERIFY(showPopup());
    const int from = m_helper->sentCount();
    m_input->key("Escape");
    const QList<QJsonObject> sent = waitForActions(from, 1);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("PluginWindowHidden"));
}

void TestPopupE2E::escapeSendsEachNoticeOnce_data()
{
    QTest::addColumn<QJsonObject>("showing");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("expected");
    const QStringList hidden{"PluginWindowHidden"};
    QTest::newRow("search field") << showItems("domain") << "search field" << hidden;
    QTest::newRow("item list") << showItems("domain") << "item list" << hidden;
    QTest::newRow("more-menu") << showItems("domain") << "more-menu" << hidden;
    QTest::newRow("unlock page") << kUnlockPage << "unlock field"
                                 << QStringList{"ApplicationInactive", "PluginWindowHidden"};
    QTest::newRow("save dialog, popup hidden") << showItems("domain") << "save dialog" << hidden;
}

void TestPopupE2E::escapeSendsEachNoticeOnce()
{
    // One Escape, wherever the focus is, hides the popup once and sends each
    // notice once, also when the popup was hidden already.
    QFETCH(QJsonObject, showing);
    QFETCH(QString, focus);
    QFETCH(QStringList, expected);
    REQUIRE_INPUT();
    QVERIFY(showAndAwaitPopup(showing));
    if (focus == QLatin1String("item list")) {
        m_input->key("Down");
    } else if (focus == QLatin1String("more-menu")) {
        QVERIFY(openMoreMenu());
    } else if (focus == QLatin1String("save dialog")) {
        // The dialog comes in place of the active popup and takes the focus.
        QVERIFY(awaitActivation());
        const unsigned long popup = popupWindow();
        m_standIn->send(action("Save", {{"point", QJsonObject{{"x", 120}, {"y", 80}}}}));
        QVERIFY(QTest::qWaitFor(
            [this, popup] {
                const unsigned long focused = m_input->focusedWindow();
                return focused != 0 && focused != popup && popupWindow() == 0;
            },
            kTimeoutMs));
    }
    // Nothing of the above reports a notice; the searches of the
    // activation's proof have come.
    const int from = m_helper->sentCount();
    m_input->key("Escape");
    const auto noticesOf = [](const QStringList &actions) {
        QStringList notices;
        for (const QString &sent : actions) {
            if (sent == QLatin1String("PluginWindowHidden") || sent == QLatin1String("ApplicationInactive"))
                notices << sent;
        }
        return notices;
    };
    QVERIFY(QTest::qWaitFor([&] { return noticesOf(m_standIn->actions().mid(from)).size() >= expected.size(); },
                            kTimeoutMs));
    QVERIFY(awaitDeactivation());
    QCOMPARE(noticesOf(m_helper->actionsToTheEnd(from, kTimeoutMs)), expected);
}

void TestPopupE2E::lockButton()
{
    REQUIRE_INPUT();
    QVERIFY(showPopup());
    const int from = m_helper->sentCount();
    m_input->click(kPopupAt + kLockButton);
    QCOMPARE(waitForActions(from, 1).size(), 1);
    // The lock request alone.
    const QList<QJsonObject> sent = m_helper->messagesToTheEnd(from, kTimeoutMs);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("lockApp"));
    QCOMPARE(sent.at(0).value("type").toString(), QStringLiteral("login"));
}

void TestPopupE2E::moreMenuEntries_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Show Ostrel") << 1 << QStringList{"PluginWindowHidden", "openOstrel"};
    QTest::newRow("Quit Ostrel") << 2 << QStringList{"quitOstrel"};
    QTest::newRow("Clear recent items") << 3 << QStringList{"PluginWindowHidden", "clearRecent"};
}

void TestPopupE2E::moreMenuEntries()
{
    QFETCH(int, downs);
    QFETCH(QStringList, expected);
    REQUIRE_INPUT();
    QVERIFY(showPopup());
    const int from = m_helper->sentCount();
    QVERIFY(openMoreMenu());
    for (int i = 0; i < downs; ++i)
        m_input->key("Down");
    m_input->key("Return");
    QCOMPARE(waitForActions(from, expected.size()).size(), expected.size());
    // Leaving the helper reports nothing more: where the entry hid the
    // popup, the deactivation that follows is let come first.
    if (expected.contains(QStringLiteral("PluginWindowHidden")))
        QVERIFY(awaitDeactivation());
    QCOMPARE(m_helper->actionsToTheEnd(from, kTimeoutMs), expected);
}

void TestPopupE2E::popupReportsItsHiding_data()
{
    QTest::addColumn<QJsonObject>("showing");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("search list") << showItems("search") << QStringList{"PluginWindowHidden"};
    QTest::newRow("domain list") << showItems("domain") << QStringList{"PluginWindowHidden"};
    QTest::newRow("recent list") << showItems("recent") << QStringList{"PluginWindowHidden"};
    QTest::newRow("unlock page") << kUnlockPage << QStringList{"ApplicationInactive", "PluginWindowHidden"};
}

void TestPopupE2E::popupReportsItsHiding()
{
    // The popup comes up for the request and takes the activation. When the
    // user turns to another application, the helper loses the activation and
    // the popup goes and reports that it is gone (with the unlock page up,
    // that the unlock was left too), once.
    QFETCH(QJsonObject, showing);
    QFETCH(QStringList, expected);
    REQUIRE_INPUT();
    const int from = m_helper->sentCount();
    QVERIFY(showAndAwaitPopup(showing));
    QCOMPARE(TestMessages::withoutIdleNotices(m_standIn->messages().mid(from)), QList<QJsonObject>());

    m_input->takeFocusAway();
    QVERIFY(m_standIn->waitForAction("PluginWindowHidden", kTimeoutMs, from) >= 0);
    // The report came of the deactivation itself: what follows it is read
    // up to the marker's answer.
    QCOMPARE(m_helper->actionsToTheEnd(from, kTimeoutMs), expected);
    QCOMPARE(m_standIn->undecodableFrames(), 0);
}

void TestPopupE2E::hideOrderedByTheMainApplicationSendsNothing_data()
{
    QTest::addColumn<QJsonObject>("showing");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("expected");
    for (const char *order : {"hideWindow", "EdgeBeta"}) {
        QTest::addRow("list, %s", order) << showItems("domain") << order << QStringList{"PluginWindowHidden"};
        QTest::addRow("unlock page, %s", order)
            << kUnlockPage << order << QStringList{"ApplicationInactive", "PluginWindowHidden"};
    }
}

void TestPopupE2E::hideOrderedByTheMainApplicationSendsNothing()
{
    // The main application takes the active popup down itself: the helper
    // tells it nothing, also when the hide costs it the activation. Shown
    // again, the popup still reports the user's leaving (once).
    QFETCH(QJsonObject, showing);
    QFETCH(QString, order);
    QFETCH(QStringList, expected);
    REQUIRE_INPUT();
    // The order must find the popup active, not only holding the focus on
    // the display: the list comes first for the proof, and the page asked
    // for comes in the popup that holds the activation.
    QVERIFY(showPopup());
    QVERIFY(awaitActivation());
    const int from = m_helper->sentCount();
    if (showing != showItems("domain"))
        m_standIn->send(showing);
    m_standIn->send(action(order));
    QVERIFY(awaitDeactivation());

    QVERIFY(showAndAwaitPopup(showing));
    const int shownAgain = m_helper->sentCount();
    m_input->takeFocusAway();
    QVERIFY(m_standIn->waitForAction("PluginWindowHidden", kTimeoutMs, shownAgain) >= 0);
    // Everything since the order: the leaving's report alone.
    QCOMPARE(m_helper->actionsToTheEnd(from, kTimeoutMs), expected);
}

void TestPopupE2E::hiddenPopupTakesNoPopupRequests()
{
    // Before any list the popup is hidden: requests meant for it are
    // dropped, and nothing is reported up to the marker's answer.
    const int from = m_helper->sentCount();
    m_standIn->send(action("unlockApp"));
    m_standIn->send(action("hideWindow"));
    QCOMPARE(m_helper->actionsToTheEnd(from, kTimeoutMs), QStringList());
}

void TestPopupE2E::quitsAfterPopupUse()
{
    // A popup with items, locked and unlocked again, leaves the helper able
    // to quit cleanly.
    REQUIRE_INPUT();
    m_standIn->send(showItems("domain"));
    m_standIn->send(action("lockApp", {{"type", "LOCKTYPEQUICKUNLOCK"}, {"extra", true}}));
    m_standIn->send(action("unlockApp"));
    // The popup is up and key with the last list.
    QVERIFY(showAndAwaitPopup(showItems("search")));
    m_standIn->send(action("QuitHelper"));
    QVERIFY(m_standIn->waitForHelperFinished(kTimeoutMs));
    QCOMPARE(m_standIn->process()->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_standIn->process()->exitCode(), 0);
}

QTEST_MAIN(TestPopupE2E)
#include "tst_popup_e2e.moc"
