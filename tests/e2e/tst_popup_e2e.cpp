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
// Inside the popup: the middle of the first list row, the lock button and
// the more-button of the toolbar.
const QPoint kFirstRow(150, 98);
const QPoint kLockButton(69, 285);
const QPoint kMoreButton(280, 285);

// Long enough for a window system to report the helper's deactivation after
// its active window went away (the X11 platform waits 400 ms for a focus
// that may come back).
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
    // kPopupAt on the 1024 x 768 display.
    void showPopup(const QJsonObject &more = {});
    // Sends the message and waits until a window other than `other` has
    // the keyboard focus: the popup (or dialog) it brings up is mapped and
    // active.
    void showAndAwaitFocus(const QJsonObject &message, unsigned long other = 0);
    // Clicks the more-button and waits until its menu is open.
    void openMoreMenu();
    QList<QJsonObject> waitForActions(int from, int count, int timeoutMs = 5000)
    {
        return m_helper->messagesSince(from, count, timeoutMs);
    }
    // The actions sent since `from`, once the helper has had time to lose
    // the activation after a hide and to react to that.
    QStringList settledActions(int from)
    {
        StandInMain::pump(kDeactivationMs);
        return m_standIn->actions().mid(from);
    }
};

void TestPopupE2E::showPopup(const QJsonObject &more)
{
    showAndAwaitFocus(TestMessages::merged(showItems("domain"), more));
}

void TestPopupE2E::showAndAwaitFocus(const QJsonObject &message, unsigned long other)
{
    m_standIn->send(message);
    if (m_input && m_input->isValid())
        m_input->waitForFocus(other);
    StandInMain::pump(100);
}

void TestPopupE2E::openMoreMenu()
{
    m_input->click(kPopupAt + kMoreButton);
    m_input->waitForKeyboardGrab();
    StandInMain::pump(100);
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
    showPopup(more);
    const int from = m_standIn->messages().size();
    for (const QString &key : keysBefore)
        m_input->key(key.toLatin1().constData());
    m_input->type("ab");
    const QList<QJsonObject> sent = waitForActions(from, 2);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("search"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"searchText", "a"}}));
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
    showPopup(more);
    const int from = m_standIn->messages().size();
    for (int i = 0; i < downs; ++i)
        m_input->key("Down");
    m_input->key(key.constData());
    const QList<QJsonObject> sent = waitForActions(from, 2);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("autofill"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"uuid", uuid}}));
    QVERIFY(sent.at(0).contains("extra"));
    QCOMPARE(sent.at(0).value("extra").toObject(), extra);
    QCOMPARE(sent.value(1).value("action").toString(), QStringLiteral("PluginWindowHidden"));
}

void TestPopupE2E::doubleClickFillsThatItem()
{
    REQUIRE_INPUT();
    showPopup();
    const int from = m_standIn->messages().size();
    // The second row: "Bank".
    m_input->click(kPopupAt + kFirstRow + QPoint(0, 50), 2);
    const QList<QJsonObject> sent = waitForActions(from, 2);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("autofill"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"uuid", "uuid-13"}}));
    QCOMPARE(sent.at(0).value("extra").toObject(), QJsonObject());
}

void TestPopupE2E::escapeHides()
{
    REQUIRE_INPUT();
    showPopup();
    const int from = m_standIn->messages().size();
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
    showAndAwaitFocus(showing);
    if (focus == QLatin1String("item list")) {
        m_input->key("Down");
    } else if (focus == QLatin1String("more-menu")) {
        openMoreMenu();
    } else if (focus == QLatin1String("save dialog")) {
        showAndAwaitFocus(action("Save", {{"point", QJsonObject{{"x", 120}, {"y", 80}}}}), m_input->focusedWindow());
    }
    StandInMain::pump(200);
    const int from = m_standIn->messages().size();
    m_input->key("Escape");
    QStringList notices;
    for (const QString &sent : settledActions(from)) {
        if (sent == QLatin1String("PluginWindowHidden") || sent == QLatin1String("ApplicationInactive"))
            notices << sent;
    }
    QCOMPARE(notices, expected);
}

void TestPopupE2E::lockButton()
{
    REQUIRE_INPUT();
    showPopup();
    const int from = m_standIn->messages().size();
    m_input->click(kPopupAt + kLockButton);
    const QList<QJsonObject> sent = waitForActions(from, 1);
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
    showPopup();
    const int from = m_standIn->messages().size();
    openMoreMenu();
    for (int i = 0; i < downs; ++i)
        m_input->key("Down");
    m_input->key("Return");
    waitForActions(from, expected.size());
    // Leaving the helper reports nothing more.
    QCOMPARE(settledActions(from), expected);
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
    const int from = m_standIn->messages().size();
    showAndAwaitFocus(showing);
    QCOMPARE(m_standIn->messages().size(), from);

    m_input->takeFocusAway();
    QVERIFY(m_standIn->waitForAction("PluginWindowHidden", 5000, from) >= 0);
    QCOMPARE(settledActions(from), expected);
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
    int from = m_standIn->messages().size();
    showAndAwaitFocus(showing);
    m_standIn->send(action(order));
    QCOMPARE(settledActions(from), QStringList());

    showAndAwaitFocus(showing);
    from = m_standIn->messages().size();
    m_input->takeFocusAway();
    QVERIFY(m_standIn->waitForAction("PluginWindowHidden", 5000, from) >= 0);
    QCOMPARE(settledActions(from), expected);
}

void TestPopupE2E::hiddenPopupTakesNoPopupRequests()
{
    // Before any list the popup is hidden: requests meant for it are
    // dropped, and nothing is reported.
    const int from = m_standIn->messages().size();
    m_standIn->send(action("unlockApp"));
    m_standIn->send(action("hideWindow"));
    StandInMain::pump(500);
    QCOMPARE(m_standIn->actions().mid(from), QStringList());
}

void TestPopupE2E::quitsAfterPopupUse()
{
    // A popup with items, locked and unlocked again, leaves the helper able
    // to quit cleanly.
    m_standIn->send(showItems("domain"));
    m_standIn->send(action("lockApp", {{"type", "LOCKTYPEQUICKUNLOCK"}, {"extra", true}}));
    m_standIn->send(action("unlockApp"));
    m_standIn->send(showItems("search"));
    StandInMain::pump(300);
    m_standIn->send(action("QuitHelper"));
    QVERIFY(m_standIn->waitForHelperFinished(5000));
    QCOMPARE(m_standIn->process()->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_standIn->process()->exitCode(), 0);
}

QTEST_MAIN(TestPopupE2E)
#include "tst_popup_e2e.moc"
