#include "inprocesshelper.h"
#include "screenshot.h"
#include "testmessages.h"

#include "extensioncardlistview.h"
#include "extensionlistviewmodel.h"
#include "helperapplication.h"
#include "loginview.h"
#include "ostrelsettings.h"
#include "pluginwindow.h"
#include "standinmain.h"
#include "utils.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>


using namespace TestMessages;
using namespace InProcess;
using namespace Screenshot;

namespace {
// The bound of every wait for something the helper does: generous, for a
// busy machine and the sanitizer build.
const int kWait = 30000;

template<typename T>
T *child(const char *name)
{
    return popup()->findChild<T *>(QLatin1String(name));
}

void send(const QJsonObject &message)
{
    InProcessHelper::instance()->send(message);
}

// The loss of the activation that a window system sends once the popup is
// hidden. The offscreen platform sends none, so the test hands it in.
void deactivateAfterHide()
{
    if (!popup()->isVisible())
        popup()->handleApplicationStateChanged(Qt::ApplicationInactive);
}

QJsonArray items(int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(item(QStringLiteral("Item %1").arg(i), QStringLiteral("uuid-%1").arg(i), i));
    return array;
}

// Brings the popup up, unlocked, with two items of the search type.
void showUnlocked()
{
    send(showItems(QStringLiteral("search"), items(2)));
    QTRY_VERIFY_WITH_TIMEOUT(popup()->isVisible(), kWait);
}

void hidePopup()
{
    if (popup()->isVisible())
        popup()->hideWindow();
    // What the hide posted runs before the next test shows the popup.
    QVERIFY(flush());
}
} // namespace

class TestPluginWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formAndToolbar();
    void pageStates_data();
    void pageStates();
    void showAllButton_data();
    void showAllButton();
    void typingSendsSearch();
    void hideWindowSends_data();
    void hideWindowSends();
    void lockRequestGivesUnlockKind_data();
    void lockRequestGivesUnlockKind();
    void lockButton();
    void clearRecentVisibility_data();
    void clearRecentVisibility();
    void moreMenuEntries_data();
    void moreMenuEntries();
    void escapeHides();
    void placement_data();
    void placement();
    void delayedHideSparesReshownPopup();
    void buzzEndsWhereItStarted_data();
    void buzzEndsWhereItStarted();
    void messageTextsArePlain();
    void resultLineKeepsTheCataloguesMark();
    void titleLine_data();
    void titleLine();
    void screenshot();
};

void TestPluginWindow::init()
{
    OstrelSettings::instance()->setRecentItemsCount(0);
}

void TestPluginWindow::cleanup()
{
    hidePopup();
}

void TestPluginWindow::formAndToolbar()
{
    PluginWindow *window = popup();
    QCOMPARE(window->objectName(), QStringLiteral("PluginWindow"));
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    // Until the popup is first needed it has a central widget to float and
    // no pages: nothing of them is made at the helper's start.
    QVERIFY(window->centralWidget());
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("searchTextEdit")));
    QCOMPARE(window->currentPageIndex(), 0);

    showUnlocked();
    QCOMPARE(window->size(), QSize(300, 306));
    for (const char *name : {"centralwidget", "frame", "stackedWidget", "loginContainerView", "mainView", "SearchWidget",
                             "searhcIconButton", "searchTextEdit", "stackedWidget_2", "page_3", "page_4", "detailPage",
                             "textLabel", "morePushButton", "cardListWidget", "emptyLabel", "titleWidget", "backButton",
                             "favButton", "bodyWidget", "detailScrollArea", "scrollAreaWidgetContents", "AdvanceWidget",
                             "generatePasswordBtn", "lockButton", "moreButton"})
        QVERIFY2(window->findChild<QWidget *>(QLatin1String(name)), name);

    // Toolbar order: generator, lock, more.
    auto *generate = child<QPushButton>("generatePasswordBtn");
    auto *lock = child<QPushButton>("lockButton");
    auto *more = child<QPushButton>("moreButton");
    QCOMPARE(generate->parentWidget()->objectName(), QStringLiteral("AdvanceWidget"));
    QVERIFY(!generate->icon().isNull() && !lock->icon().isNull() && !more->icon().isNull());
    QCOMPARE(generate->size(), QSize(24, 24));
    QMenu *menu = more->menu();
    QVERIFY(menu);
    QStringList names;
    for (QAction *action : menu->actions())
        names << action->objectName();
    QCOMPARE(names, (QStringList{"showOstrel", "quitOstrel", "clearRecent"}));
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Show Ostrel"));
    QVERIFY(!child<QPushButton>("searhcIconButton")->icon().isNull());
    QCOMPARE(child<QLineEdit>("searchTextEdit")->placeholderText(), QStringLiteral("Type to search"));
}

void TestPluginWindow::pageStates_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<int>("outerPage");
    QTest::addColumn<QString>("innerPage");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("showAllVisible");

    const QString site = QStringLiteral("example.org");
    QTest::newRow("search 3") << showItems("search", items(3)) << 1 << "page_3" << "textLabel" << "3 items found." << false;
    QTest::newRow("search 1") << showItems("search", items(1)) << 1 << "page_3" << "textLabel" << "1 item found." << false;
    QTest::newRow("search 0") << showItems("search", items(0)) << 1 << "page_4" << "emptyLabel" << "No match found." << false;
    QTest::newRow("Search in other case") << showItems("Search", items(2)) << 1 << "page_3" << "textLabel"
                                          << "2 items found." << false;
    QJsonObject domain = showItems("domain", items(2), site);
    domain.insert("isShowButtonShown", true);
    domain.insert("url", "https://example.org/all");
    QTest::newRow("domain 2 with show-all") << domain << 1 << "page_3" << "textLabel" << "example.org: 2 items found."
                                            << true;
    QTest::newRow("domain 1") << showItems("domain", items(1), site) << 1 << "page_3" << "textLabel"
                              << "example.org: 1 item found." << false;
    // An encoded slash in the address is text, not the count's place.
    QTest::newRow("domain with %2F") << showItems("domain", items(3), "a.example/x%2Fy%1") << 1 << "page_3"
                                     << "textLabel" << "a.example/x%2Fy%1: 3 items found." << false;
    QTest::newRow("domain 0") << showItems("domain", items(0), site) << 1 << "page_4" << "emptyLabel"
                              << "No match found for \"example.org\"" << false;
    QTest::newRow("recent 4") << showItems("recent", items(4)) << 1 << "page_3" << "textLabel" << "Recent items." << false;
    QTest::newRow("recent 1") << showItems("recent", items(1)) << 1 << "page_3" << "textLabel" << "Recent items." << false;
    QTest::newRow("recent 0") << showItems("recent", items(0)) << 1 << "page_4" << "emptyLabel" << "No recent items."
                              << false;
    QTest::newRow("other type") << showItems("favourites", items(2)) << 1 << "page_3" << "textLabel" << "" << false;
    QJsonObject notList = showItems("search", {});
    notList.insert("data", QJsonObject{{"title", "x"}});
    QTest::newRow("data not a list") << notList << 1 << "page_4" << "emptyLabel" << "No match found." << false;
    QJsonObject capitals = showItems("search", items(2));
    capitals.insert("action", "SHOWITEMS");
    QTest::newRow("SHOWITEMS") << capitals << 1 << "page_3" << "textLabel" << "2 items found." << false;
    // The address reads as it is written: characters that would reorder it
    // and the count after it are not shown.
    QTest::newRow("domain with an override") << showItems("domain", items(2), "photo\u202Egnp.exe") << 1 << "page_3"
                                             << "textLabel" << "photognp.exe: 2 items found." << false;
    QTest::newRow("domain 0 with isolates and marks")
        << showItems("domain", items(0), "\u2067a.example\u2069\u200F\u061C") << 1 << "page_4" << "emptyLabel"
        << "No match found for \"a.example\"" << false;
    // An address far longer than the line is shown in part.
    const QString longSite = QStringLiteral("a.example/") + QString(400000, QLatin1Char('p'));
    QTest::newRow("domain of 400,000 characters")
        << showItems("domain", items(1), longSite) << 1 << "page_3" << "textLabel"
        << longSite.left(Utils::maximumShownLength) + QChar(0x2026) + QStringLiteral(": 1 item found.") << false;
}

void TestPluginWindow::pageStates()
{
    QFETCH(QJsonObject, message);
    QFETCH(int, outerPage);
    QFETCH(QString, innerPage);
    QFETCH(QString, labelName);
    QFETCH(QString, text);
    QFETCH(bool, showAllVisible);

    // Start from the locked state, so that each reply has to unlock.
    send(QJsonObject{{"action", "lockAppWindow"}, {"point", QJsonObject{{"x", 10}, {"y", 10}}}});
    QVERIFY(popup()->isLocked());
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);

    send(message);
    QVERIFY(popup()->isVisible());
    QVERIFY(!popup()->isLocked());
    QVERIFY(!popup()->currentLoginView());
    QCOMPARE(popup()->currentPageIndex(), outerPage);
    QCOMPARE(child<QStackedWidget>("stackedWidget_2")->currentWidget()->objectName(), innerPage);
    QCOMPARE(child<QLabel>(labelName.toLatin1().constData())->text(), text);
    // The Show-all button is found by its class: its object name carries
    // the URL it asks for. The released unlock view, which has a "widget"
    // too, goes first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *page = child<QWidget>("widget");
    QPushButton *showAll = page->findChildren<QPushButton *>().value(0);
    QVERIFY(showAll);
    QCOMPARE(showAll->isVisibleTo(page), showAllVisible);
    QCOMPARE(popup()->isListPageCurrent(), innerPage == QLatin1String("page_3"));
}

void TestPluginWindow::showAllButton_data()
{
    QTest::addColumn<QJsonValue>("url");
    QTest::addColumn<QString>("sentUrl");
    QTest::newRow("with url") << QJsonValue("https://example.org/all") << "https://example.org/all";
    QTest::newRow("without url") << QJsonValue(QJsonValue::Undefined) << "";
}

void TestPluginWindow::showAllButton()
{
    QFETCH(QJsonValue, url);
    QFETCH(QString, sentUrl);
    QJsonObject domain = showItems("domain", items(2), "example.org");
    domain.insert("isShowButtonShown", true);
    if (!url.isUndefined())
        domain.insert("url", url);
    send(domain);
    QPushButton *showAll = child<QWidget>("widget")->findChildren<QPushButton *>().value(0);
    QVERIFY(showAll && showAll->isVisible());
    const int from = mark();
    QTest::mouseClick(showAll, Qt::LeftButton);
    const QList<QJsonObject> sent = stepSent(from);
    if (sentUrl.isEmpty()) {
        QVERIFY2(sent.isEmpty(), qPrintable(stepActions(from).join(',')));
    } else {
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("action_Show_All_Card_Domain"));
        QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"tabUrl", sentUrl}}));
    }
    QVERIFY(popup()->isVisible());
}

void TestPluginWindow::typingSendsSearch()
{
    showUnlocked();
    auto *field = child<QLineEdit>("searchTextEdit");
    QAction *cross = popup()->clearSearch();
    QVERIFY(!cross->isVisible());
    const int restingSize = field->font().pointSize();

    int from = mark();
    QTest::keyClicks(field, "ab");
    QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("search"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"searchText", "a"}}));
    QCOMPARE(sent.at(1).value("data").toObject(), (QJsonObject{{"searchText", "ab"}}));
    QVERIFY(cross->isVisible());
    QVERIFY(field->font().pointSize() > restingSize);

    from = mark();
    cross->trigger();
    sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("search"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"searchText", ""}}));
    QVERIFY(!cross->isVisible());
    QCOMPARE(field->text(), QString());
    QCOMPARE(field->font().pointSize(), restingSize);
}

void TestPluginWindow::hideWindowSends_data()
{
    QTest::addColumn<bool>("lockedFirst");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("unlocked") << false << QStringList{"PluginWindowHidden"};
    QTest::newRow("unlock page up") << true << QStringList{"ApplicationInactive", "PluginWindowHidden"};
}

void TestPluginWindow::hideWindowSends()
{
    QFETCH(bool, lockedFirst);
    QFETCH(QStringList, expected);
    showUnlocked();
    if (lockedFirst) {
        send(QJsonObject{{"action", "lockApp"}});
        QVERIFY(popup()->currentLoginView());
    } else {
        QTest::keyClicks(child<QLineEdit>("searchTextEdit"), "abc");
    }
    const int from = mark();
    popup()->hideWindow();
    QVERIFY(!popup()->isVisible());
    QCOMPARE(child<QLineEdit>("searchTextEdit")->text(), QString());
    // Losing the activation after the hide reports nothing more, and no
    // search is ever sent.
    deactivateAfterHide();
    QCOMPARE(stepActions(from), expected);
}

void TestPluginWindow::lockRequestGivesUnlockKind_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<bool>("quick");
    QTest::addColumn<bool>("touch");
    QTest::newRow("quick unlock with touch") << QJsonObject{{"action", "lockApp"}, {"type", "LOCKTYPEQUICKUNLOCK"}, {"extra", true}}
                                             << true << true;
    QTest::newRow("lower-case type") << QJsonObject{{"action", "lockApp"}, {"type", "locktypequickunlock"}, {"extra", true}}
                                     << false << true;
    QTest::newRow("master password, no extra") << QJsonObject{{"action", "LOCKAPP"}, {"type", "LOCKTYPEMASTERPASSWORD"}}
                                               << false << false;
}

void TestPluginWindow::lockRequestGivesUnlockKind()
{
    QFETCH(QJsonObject, message);
    QFETCH(bool, quick);
    QFETCH(bool, touch);
    showUnlocked();
    send(message);
    LoginView *view = popup()->currentLoginView();
    QVERIFY(view);
    QVERIFY(popup()->isLocked());
    QCOMPARE(popup()->currentPageIndex(), 0);
    QCOMPARE(view->isQuickUnlock(), quick);
    QCOMPARE(view->isTouchIdAllowed(), touch);
    QCOMPARE(view->parentWidget(), child<QWidget>("loginContainerView"));
    QCOMPARE(popup()->size(), QSize(300, 306));

    // "unlockApp" releases the view and opens the main page.
    send(QJsonObject{{"action", "unlockApp"}});
    QTRY_VERIFY_WITH_TIMEOUT(!popup()->currentLoginView(), kWait);
    QCOMPARE(popup()->currentPageIndex(), 1);
}

void TestPluginWindow::lockButton()
{
    // The last unlock kind was PIN: the lock button keeps it, and Touch ID is
    // off since the settings say so.
    showUnlocked();
    send(QJsonObject{{"action", "lockApp"}, {"type", "LOCKTYPEQUICKUNLOCK"}, {"extra", true}});
    send(QJsonObject{{"action", "unlockApp"}});
    send(QJsonObject{{"type", "Settings"}, {"action", "UpdateSettings"}, {"data", QJsonObject{{"mac_touch_id", false}}}});
    QVERIFY(!popup()->isLocked());

    const int from = mark();
    QTest::mouseClick(child<QPushButton>("lockButton"), Qt::LeftButton);
    QVERIFY(popup()->isLocked());
    LoginView *view = popup()->currentLoginView();
    QVERIFY(view);
    QVERIFY(view->isQuickUnlock());
    QVERIFY(!view->isTouchIdAllowed());
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("lockApp"));
    QCOMPARE(sent.at(0).value("type").toString(), QStringLiteral("login"));
    QVERIFY(!sent.at(0).contains("data"));
}

void TestPluginWindow::clearRecentVisibility_data()
{
    QTest::addColumn<int>("recentCount");
    QTest::addColumn<bool>("visible");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("5") << 5 << true;
}

void TestPluginWindow::clearRecentVisibility()
{
    QFETCH(int, recentCount);
    QFETCH(bool, visible);
    send(QJsonObject{{"type", "Settings"}, {"action", "UpdateSettings"}, {"data", QJsonObject{{"RecentItemsCount", recentCount}}}});
    showUnlocked();
    QMenu *menu = child<QPushButton>("moreButton")->menu();
    QAction *clear = menu->actions().at(2);
    QCOMPARE(clear->objectName(), QStringLiteral("clearRecent"));
    QCOMPARE(clear->isVisible(), visible);
}

void TestPluginWindow::moreMenuEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("staysVisible");
    QTest::newRow("Show Ostrel") << "showOstrel" << QStringList{"PluginWindowHidden", "openOstrel"} << false;
    QTest::newRow("Quit Ostrel") << "quitOstrel" << QStringList{"quitOstrel"} << true;
    QTest::newRow("Clear recent items") << "clearRecent" << QStringList{"PluginWindowHidden", "clearRecent"} << false;
}

void TestPluginWindow::moreMenuEntries()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, expected);
    QFETCH(bool, staysVisible);
    OstrelSettings::instance()->setRecentItemsCount(3);
    showUnlocked();
    QMenu *menu = child<QPushButton>("moreButton")->menu();
    QAction *action = nullptr;
    for (QAction *a : menu->actions()) {
        if (a->objectName() == entry)
            action = a;
    }
    QVERIFY(action);
    const int from = mark();
    action->trigger();
    // Losing the activation after the hide reports nothing more.
    deactivateAfterHide();
    QCOMPARE(stepActions(from), expected);
    QCOMPARE(popup()->isVisible(), staysVisible);
    if (entry == QLatin1String("clearRecent"))
        QCOMPARE(OstrelSettings::instance()->recentItemsCount(), 0);
    else
        QCOMPARE(OstrelSettings::instance()->recentItemsCount(), 3);
}

void TestPluginWindow::escapeHides()
{
    showUnlocked();
    const int from = mark();
    // The release travels from the search field up through every parent:
    // the popup is hidden, and reports it, once.
    QTest::keyRelease(child<QLineEdit>("searchTextEdit"), Qt::Key_Escape);
    QVERIFY(!popup()->isVisible());
    QCOMPARE(stepActions(from), QStringList{"PluginWindowHidden"});
}

void TestPluginWindow::placement_data()
{
    // The offscreen screen is 800 x 600; the popup is 300 x 306.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("open space") << QPoint(100, 120) << QPoint(100, 120);
    QTest::newRow("near the right edge") << QPoint(700, 120) << QPoint(500, 120);
    QTest::newRow("near the bottom edge") << QPoint(100, 500) << QPoint(100, 294);
    QTest::newRow("bottom-right corner") << QPoint(799, 599) << QPoint(500, 294);
    QTest::newRow("exactly fitting") << QPoint(500, 294) << QPoint(500, 294);
}

void TestPluginWindow::placement()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, topLeft);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
    QJsonObject message = showItems("search", items(2));
    message.insert("point", QJsonObject{{"x", point.x()}, {"y", point.y()}});
    send(message);
    QVERIFY(popup()->isVisible());
    QCOMPARE(popup()->frameGeometry().topLeft(), topLeft);
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(popup()->frameGeometry()));

    // A popup already up keeps its place for the next list.
    message.insert("point", QJsonObject{{"x", 10}, {"y", 10}});
    send(message);
    QCOMPARE(popup()->frameGeometry().topLeft(), topLeft);
}

void TestPluginWindow::delayedHideSparesReshownPopup()
{
    // A hide scheduled for an earlier showing, the popup closed and shown
    // again for a new list before the timer fires: the new showing stays.
    showUnlocked();
    popup()->hideWindowAfter(200);
    popup()->hideWindow();
    showUnlocked();
    // A timer started after the hide's, with a longer delay, fires after
    // it, however slow the machine.
    QTimer later;
    later.setSingleShot(true);
    later.setTimerType(Qt::PreciseTimer);
    QSignalSpy laterFired(&later, &QTimer::timeout);
    later.start(300);
    QVERIFY(laterFired.wait(kWait));
    QVERIFY(popup()->isVisible());

    // Without a new showing the delayed hide does its work.
    popup()->hideWindowAfter(100);
    QTRY_VERIFY_WITH_TIMEOUT(!popup()->isVisible(), kWait);
}

void TestPluginWindow::buzzEndsWhereItStarted_data()
{
    // The move after which buzz() is called once more; 0 for never.
    QTest::addColumn<int>("againAfterMove");
    QTest::newRow("once") << 0;
    // A shake under way is neither restarted nor doubled.
    QTest::newRow("called again midway") << 5;
}

void TestPluginWindow::buzzEndsWhereItStarted()
{
    QFETCH(int, againAfterMove);
    // Records the window's horizontal offsets as it moves.
    struct MoveProbe : QObject
    {
        QPoint start;
        QList<int> offsets;
        int againAfterMove = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Move) {
                offsets << static_cast<QWidget *>(watched)->x() - start.x();
                if (offsets.size() == againAfterMove)
                    popup()->buzz();
            }
            return false;
        }
    };
    showUnlocked();
    popup()->move(400, 300);
    // The window system's report of the move arrives before the probe
    // listens.
    QTRY_COMPARE_WITH_TIMEOUT(popup()->pos(), QPoint(400, 300), kWait);
    QVERIFY(flush());
    MoveProbe probe;
    probe.start = popup()->pos();
    probe.againAfterMove = againAfterMove;
    popup()->installEventFilter(&probe);
    QSignalSpy ended(popup(), &PluginWindow::buzzEnded);
    popup()->buzz();
    QVERIFY(popup()->isBuzzing());
    QVERIFY(ended.wait(kWait));
    // The report of the last move has arrived, and a move after the end
    // would be seen.
    QVERIFY(flush());
    popup()->removeEventFilter(&probe);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!popup()->isBuzzing());
    QCOMPARE(popup()->pos(), probe.start);
    // Repeated offsets move nothing, so each run of equal ones shows once.
    QCOMPARE(probe.offsets, (QList<int>{-5, -4, 4, -4, -3, 3, -3, -2, 2, -2, -1, 1, -1, 0}));
}

void TestPluginWindow::messageTextsArePlain()
{
    const QString markup = QStringLiteral("<img src=\"file:///etc/passwd\">");
    send(showItems("domain", items(0), markup));
    auto *empty = child<QLabel>("emptyLabel");
    QCOMPARE(empty->textFormat(), Qt::PlainText);
    QCOMPARE(empty->text(), QStringLiteral("No match found for \"%1\"").arg(markup));
    send(showItems("domain", items(2), markup));
    auto *label = child<QLabel>("textLabel");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->text().startsWith(markup));

    // An item's title on the detail page's title line.
    const int from = mark();
    popup()->handleListViewCardDetailClicked(markup, QStringLiteral("u-7"));
    QLabel *title = child<QWidget>("titleWidget")->findChildren<QLabel *>().value(0);
    QVERIFY(title);
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(title->text(), markup);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("getCardWithUUID"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"CardUUID", "u-7"}}));
}

void TestPluginWindow::resultLineKeepsTheCataloguesMark()
{
    // In Hebrew the line begins with a right-to-left mark of the catalogue's
    // own, which stays; the address's own marks and overrides go.
    send(settings(QJsonObject{{"language", "he"}}));
    const QString format = QCoreApplication::translate("PluginWindow", "%1: %2 items found.");
    QVERIFY(format.startsWith(QChar(0x200F)));
    send(showItems("domain", items(2), QStringLiteral("\u200Fphoto\u202Egnp.exe")));
    const QString text = child<QLabel>("textLabel")->text();
    send(settings(QJsonObject{{"language", "en"}}));
    QCOMPARE(text, format.arg(QStringLiteral("photognp.exe"), QStringLiteral("2")));
    QCOMPARE(text.count(QChar(0x200F)), 1);
}

void TestPluginWindow::titleLine_data()
{
    // The item's title above its details keeps its characters, but cannot
    // reorder anything beside it; a long one is shown in part.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Example Bank" << "Example Bank";
    QTest::newRow("an override") << "\u202Egnp.exe" << "\u2068\u202Egnp.exe\u2069";
    const QString huge(400000, QLatin1Char('t'));
    QTest::newRow("400,000 characters") << huge << huge.left(Utils::maximumShownLength) + QChar(0x2026);
}

void TestPluginWindow::titleLine()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    showUnlocked();
    const int from = mark();
    popup()->handleListViewCardDetailClicked(title, QStringLiteral("u-8"));
    QLabel *line = child<QWidget>("titleWidget")->findChildren<QLabel *>().value(0);
    QVERIFY(line);
    QCOMPARE(line->text(), shown);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"CardUUID", "u-8"}}));
}

void TestPluginWindow::screenshot()
{
    // The list as drawn: every item's row has the item's icon and its text,
    // the selected row is filled with the highlight colour and the others
    // have none of it, below the last row the list is blank, and the result
    // line and the Show-all button are there. What is looked for are
    // regions and colours, not exact pixels, so that another font draws the
    // same list.
    const QHash<QString, int> iconOf{{"u1", 5}, {"u2", 3}, {"u3", 8}};
    QJsonArray list;
    list.append(item("Bank of Example", "u1", iconOf.value("u1"), "jane.doe"));
    list.append(item("<b>mail</b> account", "u2", iconOf.value("u2"), "jane@example.org"));
    list.append(item("Shop", "u3", iconOf.value("u3"), "jdoe"));
    QJsonObject domain = showItems("domain", list, "example.org");
    domain.insert("isShowButtonShown", true);
    domain.insert("url", "https://example.org");
    send(domain);
    QVERIFY(popup()->isVisible());
    // The second row selected in the list, which has the focus as after an
    // arrow key: drawn so while the popup is the active window.
    QVERIFY(QTest::qWaitForWindowActive(popup(), kWait));
    if (QApplication::activeWindow() != popup())
        QApplication::setActiveWindow(popup());
    auto *view = child<QAbstractItemView>("listView");
    QVERIFY(view);
    QCOMPARE(view->model()->rowCount(), 3);
    const int selected = 1;
    view->setCurrentIndex(view->model()->index(selected, 0));
    view->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(view->hasFocus(), kWait);
    QVERIFY(flush());
    const QPixmap shot = popup()->grab();
    QCOMPARE(shot.size(), QSize(300, 306) * shot.devicePixelRatio());
    const QString target = qEnvironmentVariable("OSTREL_POPUP_SCREENSHOT");
    if (!target.isEmpty())
        QVERIFY(shot.save(target));
    const Shot image(shot, popup());

    const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor highlightedText = view->palette().color(QPalette::Active, QPalette::HighlightedText);
    const auto accentOf = [](int iconId) {
        return QImage(ExtensionListViewModel::iconPath(iconId)).pixelColor(20, 4);
    };
    QRect lastRow;
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        const QString uuid = index.data(ExtensionListViewModel::UuidRole).toString();
        const QString name = QStringLiteral("row %1 (%2)").arg(row).arg(uuid);
        const QRect logical = view->visualRect(index);
        const QRect place = image.placeOf(view->viewport(), logical);
        QVERIFY2(image.placeOf(view->viewport()).contains(place), qPrintable(name));
        lastRow = place;

        // The icon square holds the tile colour of the item's own icon and
        // that of no other item.
        const QRect icon = image.placeOf(view->viewport(), QRect(logical.x() + 8, logical.y() + 5, 40, 40));
        for (auto it = iconOf.begin(); it != iconOf.end(); ++it) {
            const int tile = image.count(icon, closeTo(accentOf(it.value()), 8));
            if (it.key() == uuid)
                QVERIFY2(tile > 300, qPrintable(QStringLiteral("%1: %2 pixels of its icon").arg(name).arg(tile)));
            else
                QVERIFY2(tile == 0,
                         qPrintable(QStringLiteral("%1: %2 pixels of %3's icon").arg(name).arg(tile).arg(it.key())));
        }

        // The text column holds the title and the subtitle: dark ink on a
        // plain row, the highlighted text colour on the selected one.
        const QRect text = image.placeOf(view->viewport(), QRect(logical.x() + 56, logical.y() + 2,
                                                                 logical.width() - 56 - 34, logical.height() - 4));
        const int ink = row == selected ? image.count(text, closeTo(highlightedText, 40)) : image.count(text, isInk);
        QVERIFY2(ink > 60, qPrintable(QStringLiteral("%1: %2 pixels of text").arg(name).arg(ink)));

        // The selected row is filled with the highlight colour, the others
        // hold none of it.
        const int filled = image.count(place, closeTo(highlight, 3));
        if (row == selected)
            QVERIFY2(filled > place.width() * place.height() / 2,
                     qPrintable(QStringLiteral("%1: %2 pixels of the highlight").arg(name).arg(filled)));
        else
            QVERIFY2(filled == 0, qPrintable(QStringLiteral("%1: %2 pixels of the highlight").arg(name).arg(filled)));
    }

    // Below the last row the list is one blank colour, not the highlight.
    const QRect listPlace = image.placeOf(view->viewport());
    const QRect below(QPoint(listPlace.left(), lastRow.bottom() + 1), listPlace.bottomRight());
    QVERIFY2(below.height() > 20, qPrintable(QStringLiteral("%1 px below the rows").arg(below.height())));
    const QColor blank = image.pixelAt(below.topLeft());
    QCOMPARE(image.count(below, closeTo(blank, 0)), below.width() * below.height());
    QVERIFY(!closeTo(highlight, 3)(blank));

    // The result line holds text left of the Show-all button, and the
    // button its own.
    QPushButton *showAll = child<QWidget>("widget")->findChildren<QPushButton *>().value(0);
    QVERIFY(showAll && showAll->isVisible());
    const QRect button = image.placeOf(showAll);
    QRect line = image.placeOf(child<QLabel>("textLabel"));
    line.setRight(qMin(line.right(), button.left() - 1));
    const int lineInk = image.count(line, isInk);
    QVERIFY2(lineInk > 60, qPrintable(QStringLiteral("%1 pixels of the result line").arg(lineInk)));
    const int buttonInk = image.count(button, isInk);
    QVERIFY2(buttonInk > 30, qPrintable(QStringLiteral("%1 pixels of the Show-all button").arg(buttonInk)));
}

OSTREL_INPROCESS_TEST_MAIN(TestPluginWindow)
#include "tst_pluginwindow.moc"
