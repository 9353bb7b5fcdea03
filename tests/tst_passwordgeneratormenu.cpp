// The generator menu as the popup runs it: opened by the generator button,
// reopened for the recipe, the mode and the history page, and closed by the
// user, by a password taken, by a lock or by the popup going away; the
// messages each road sends, in order; the history page it builds.
//
// The menus are modal. A MenuDriver plays the user: each time a menu of the
// generator comes up it runs the next step from inside that menu's loop.
//
// This test runs from a bundle of its own (see tests/CMakeLists.txt), so the
// form's strength strip rates with the shipped data.
#include "generatorshots.h"
#include "inprocesshelper.h"
#include "standinmain.h"
#include "screenshot.h"
#include "testmessages.h"

#include "custommenu.h"
#include "dswitch.h"
#include "generatedpasswordmeta.h"
#include "generatepasswordwidget.h"
#include "helperapplication.h"
#include "ostrelsettings.h"
#include "passwordgeneratormenu.h"
#include "passwordhistorylabel.h"
#include "passwordstrengthwidget.h"
#include "pluginwindow.h"
#include "utils.h"

#include <QDateTime>
#include <QFormLayout>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace TestMessages;
using namespace InProcess;

namespace {

const QString kSite = QStringLiteral("login.example.com");

void showPopup(bool tray)
{
    QJsonObject message = showItems(QStringLiteral("domain"),
                                    QJsonArray{item(QStringLiteral("Mail"), QStringLiteral("u1"))}, kSite);
    message.insert(QStringLiteral("isWindowOnTrayIcon"), tray);
    InProcessHelper::instance()->send(message);
    QTRY_VERIFY_WITH_TIMEOUT(popup()->isVisible(), 30000);
    QVERIFY(!popup()->isLocked());
}

// Plays the user on the generator's menus: every time one of them comes up,
// the next step runs from inside its loop, with the menu it came up in. It
// notes the stack position at each showing.
class MenuDriver : public QObject
{
public:
    using Step = std::function<void(QMenu *)>;

    explicit MenuDriver(QList<Step> steps) : m_steps(std::move(steps)) { qApp->installEventFilter(this); }
    ~MenuDriver() override { qApp->removeEventFilter(this); }

    // Menus shown so far, and the generator menus among them.
    int shown() const { return m_stack.size(); }
    const QList<quintptr> &stackPositions() const { return m_stack; }
    QList<QMenu *> menus() const
    {
        QList<QMenu *> out;
        for (const QPointer<QMenu> &menu : m_menus)
            out << menu.data();
        return out;
    }
    bool finished() const { return m_next >= m_steps.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("includewheelevent")) {
            if (auto *menu = qobject_cast<QMenu *>(watched)) {
                const char marker = 0;
                m_stack << reinterpret_cast<quintptr>(&marker);
                m_menus << menu;
                if (m_next < m_steps.size()) {
                    const Step step = m_steps.at(m_next++);
                    const QPointer<QMenu> guard(menu);
                    QTimer::singleShot(0, menu, [step, guard] {
                        if (guard)
                            step(guard);
                    });
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<Step> m_steps;
    int m_next = 0;
    QList<quintptr> m_stack;
    QList<QPointer<QMenu>> m_menus;
};

GeneratePasswordWidget *formIn(QMenu *menu)
{
    return menu->findChild<GeneratePasswordWidget *>();
}

template<typename T>
T *inMenu(QMenu *menu, const char *name)
{
    return menu->findChild<T *>(QLatin1String(name));
}

void click(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Steps.
void takePassword(QMenu *menu)
{
    click(inMenu<QPushButton>(menu, "CopyButton"));
}
// The menu closes when Escape goes down. (Its release, anywhere in the
// helper, hides the popup.)
void closeWithEscape(QMenu *menu)
{
    QTest::keyPress(menu, Qt::Key_Escape);
}
void toggleRecipe(QMenu *menu)
{
    click(inMenu<QPushButton>(menu, "showrecipe"));
}
void switchMode(QMenu *menu)
{
    click(inMenu<DSwitch>(menu, "pronounceable"));
}
void openHistory(QMenu *menu)
{
    click(inMenu<QToolButton>(menu, "pswHistoryButton"));
}
void backFromHistory(QMenu *menu)
{
    for (QToolButton *button : menu->findChildren<QToolButton *>()) {
        if (button->toolTip() == QLatin1String("Back")) {
            click(button);
            return;
        }
    }
    QFAIL("no back button on the history page");
}
MenuDriver::Step setLength(int length)
{
    return [length](QMenu *menu) { inMenu<QSpinBox>(menu, "lengthSpinBox")->setValue(length); };
}
MenuDriver::Step steps(QList<MenuDriver::Step> list)
{
    return [list](QMenu *menu) {
        for (const MenuDriver::Step &step : list)
            step(menu);
    };
}
// A message from the main application, handled now, from inside the loop.
MenuDriver::Step arrives(const QJsonObject &message)
{
    return [message](QMenu *) { HelperApplication::instance()->parseRequest(message); };
}

PasswordGeneratorMenu *generator()
{
    return popup()->findChild<PasswordGeneratorMenu *>();
}

// Presses the popup's generator button; returns when its first menu has
// closed. Then waits until the generator is gone.
void runGenerator(MenuDriver &driver, int timeoutMs = 30000)
{
    QTest::mouseClick(popup()->findChild<QPushButton *>(QStringLiteral("generatePasswordBtn")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(driver.finished() && !generator() && !QApplication::activePopupWidget(), timeoutMs);
}

QStringList actionsOf(const QList<QJsonObject> &messages)
{
    QStringList out;
    for (const QJsonObject &message : messages)
        out << message.value(QStringLiteral("action")).toString();
    return out;
}

// The frames the stand-in received since the frame mark `from`, each as its
// list of actions (a single message is a list of one), once everything sent
// so far has arrived; idle notices are left out.
QList<QStringList> framesSince(int from)
{
    flushOrFail();
    QList<QStringList> out;
    const QList<QJsonValue> frames = standIn()->frames().mid(from);
    for (const QJsonValue &frame : frames) {
        if (isIdleNotice(frame))
            continue;
        QStringList actions;
        if (frame.isArray()) {
            for (const QJsonValue &element : frame.toArray())
                actions << element.toObject().value(QStringLiteral("action")).toString();
        } else {
            actions << frame.toObject().value(QStringLiteral("action")).toString();
        }
        out << actions;
    }
    return out;
}

// A long history: entry i has the password historyPassword(i) and the site
// s<i>.example, so that a row tells which entry it shows.
QString historyPassword(int index, const QString &prefix = QStringLiteral("pw"))
{
    return QStringLiteral("%1-%2!x").arg(prefix).arg(index);
}
QJsonObject numberedHistory(int count, const QString &prefix = QStringLiteral("pw"))
{
    QJsonArray entries;
    for (int i = 0; i < count; ++i)
        entries.append(historyEntry(historyPassword(i, prefix), 1600000000 - i, QStringLiteral("s%1.example").arg(i)));
    return passwordHistory(entries);
}

// A row of a history page as built, with its place in the page's view.
struct BuiltRow
{
    int entry = -1;
    QRect inView;
    PasswordHistoryLabel *password = nullptr;
    QToolButton *eye = nullptr;
    QToolButton *copy = nullptr;
};

// Every row built, top to bottom.
QList<BuiltRow> builtRows(QScrollArea *page)
{
    static const QRegularExpression site(QStringLiteral("^<span>s(\\d+)\\.example , "));
    QList<BuiltRow> rows;
    for (PasswordHistoryLabel *label : page->widget()->findChildren<PasswordHistoryLabel *>()) {
        QWidget *row = label->parentWidget()->parentWidget();
        BuiltRow built;
        built.entry = site.match(label->parentWidget()->findChild<QLabel *>()->text()).captured(1).toInt();
        built.inView = QRect(row->mapTo(page->viewport(), QPoint(0, 0)), row->size());
        built.password = label;
        for (QToolButton *button : row->findChildren<QToolButton *>())
            (button->isCheckable() ? built.eye : built.copy) = button;
        rows << built;
    }
    std::sort(rows.begin(), rows.end(), [](const BuiltRow &a, const BuiltRow &b) { return a.inView.top() < b.inView.top(); });
    return rows;
}

// The rows the view shows, top to bottom.
QList<BuiltRow> rowsInView(QScrollArea *page)
{
    QList<BuiltRow> shown;
    for (const BuiltRow &row : builtRows(page)) {
        if (row.inView.intersects(page->viewport()->rect()))
            shown << row;
    }
    return shown;
}

// Whether the view is filled with rows that follow each other, below the
// header at the top and down to the last entry at the end: no gap of half
// a row or more, no row twice.
bool viewIsFilled(QScrollArea *page, int count)
{
    const QList<BuiltRow> shown = rowsInView(page);
    if (shown.isEmpty())
        return false;
    const int slack = shown.first().inView.height() / 2;
    if (shown.first().entry > 0 && shown.first().inView.top() > slack)
        return false;
    if (shown.last().entry < count - 1 && shown.last().inView.bottom() + slack < page->viewport()->height())
        return false;
    for (int i = 1; i < shown.size(); ++i) {
        const QRect &above = shown.at(i - 1).inView;
        const QRect &row = shown.at(i).inView;
        if (shown.at(i).entry != shown.at(i - 1).entry + 1 || row.top() <= above.bottom()
            || row.top() > above.bottom() + slack)
            return false;
    }
    return true;
}

BuiltRow rowOf(QScrollArea *page, int entry)
{
    for (const BuiltRow &row : builtRows(page)) {
        if (row.entry == entry)
            return row;
    }
    return BuiltRow();
}

// Runs what the page's scrolling set in motion (the rows are built after
// the event that scrolled).
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Runs the checks on the history page inside its menu, then closes the
// menu, also when a check failed.
MenuDriver::Step onHistoryPage(std::function<void(QScrollArea *)> checks)
{
    return [checks](QMenu *menu) {
        auto *page = menu->findChild<QScrollArea *>();
        if (page)
            checks(page);
        else
            QTest::qFail("no history page in the menu", __FILE__, __LINE__);
        closeWithEscape(menu);
    };
}

QJsonObject settingsReport()
{
    return QJsonObject::fromVariantMap(OstrelSettings::instance()->toMap());
}

} // namespace

class TestPasswordGeneratorMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openAndClose();
    void takingForAPage();
    void takingFromTheTray();
    void trayTakeThenSwitch();
    void reopenings_data();
    void reopenings();
    void reportBeforeTheNextMenu();
    void thousandReopeningsKeepTheStack();
    void lockOrHideWhileOpen_data();
    void lockOrHideWhileOpen();
    void lockBetweenMenus();
    void generatorGoneBeforeTheButtonReturns();
    void historyListsWhatWasTaken();
    void historyPage();
    void historyRowCopies_data();
    void historyRowCopies();
    void passwordsAreNeverLogged();
    void screenshots();
    void longHistory_data();
    void longHistory();
    void farRowEyeAndCopy();
    void openPageKeepsItsHistory();
};

void TestPasswordGeneratorMenu::init()
{
    OstrelSettings *s = OstrelSettings::instance();
    s->setIsPronounceable(false);
    s->setPasswordLength(18);
    s->setPasswordWordsCount(4);
    s->setPasswordSeparator(QStringLiteral("-"));
    InProcessHelper::instance()->send(passwordHistory(QJsonArray()));
    showPopup(false);
}

void TestPasswordGeneratorMenu::cleanup()
{
    // Back to an unlocked, hidden popup without a generator.
    if (QWidget *open = QApplication::activePopupWidget())
        open->hide();
    QTRY_VERIFY_WITH_TIMEOUT(!generator(), 30000);
    if (popup()->isVisible())
        popup()->hideWindow();
    InProcessHelper::instance()->send(action(QStringLiteral("unlockApp")));
    // What this test had the helper send has arrived before the next begins.
    flushOrFail();
}

void TestPasswordGeneratorMenu::openAndClose()
{
    // The button opens the menu with a form; closing it without taking a
    // password sends the settings alone.
    const int from = frameMark();
    QPointer<QMenu> seen;
    MenuDriver driver({[&seen](QMenu *menu) {
        seen = menu;
        QVERIFY(qobject_cast<CustomMenu *>(menu));
        QVERIFY(formIn(menu));
        QCOMPARE(menu->maximumHeight(), 500);
        QCOMPARE(formIn(menu)->password().size(), 18);
        closeWithEscape(menu);
    }});
    runGenerator(driver);
    QCOMPARE(driver.shown(), 1);
    QCOMPARE(framesSince(from), (QList<QStringList>{{"updateSettings"}}));
    const QJsonObject report = withoutIdleNotices(standIn()->messages()).last();
    QCOMPARE(report.value("type").toString(), QStringLiteral("settings"));
    QCOMPARE(report.value("data").toObject(), settingsReport());
    QCOMPARE(report.value("data").toObject().size(), 13);
    // The menu and the generator are gone.
    QVERIFY(!seen);
    QVERIFY(popup()->isVisible());
}

void TestPasswordGeneratorMenu::takingForAPage()
{
    // "textCopy", "fillGeneratedPassword", then one list message with the
    // settings and "copypassword"; the menu and the popup go.
    const int from = frameMark();
    const int messagesFrom = mark();
    QString taken;
    MenuDriver driver({steps({setLength(21), [&taken](QMenu *menu) { taken = formIn(menu)->password(); },
                              takePassword})});
    runGenerator(driver);
    QCOMPARE(taken.size(), 21);
    const QList<QStringList> frames = framesSince(from);
    QCOMPARE(frames.mid(0, 3),
             (QList<QStringList>{{"textCopy"}, {"fillGeneratedPassword"}, {"updateSettings", "copypassword"}}));
    // Hiding the popup is reported last.
    QVERIFY(frames.size() >= 4);
    for (const QStringList &frame : frames.mid(3))
        QCOMPARE(frame, QStringList{"PluginWindowHidden"});
    QVERIFY(!popup()->isVisible());

    const QList<QJsonObject> sent = stepSent(messagesFrom);
    QCOMPARE(sent.at(0).value("data").toString(), taken);
    QCOMPARE(sent.at(1).value("data").toObject(), (QJsonObject{{"password", taken}}));
    QCOMPARE(sent.at(1).value("type").toString(), QString());
    QCOMPARE(sent.at(2).value("type").toString(), QStringLiteral("settings"));
    QCOMPARE(sent.at(2).value("data").toObject().value("PasswordLength").toInt(), 21);
    QCOMPARE(sent.at(2).value("data").toObject(), settingsReport());
    const QJsonObject copied = sent.at(3).value("data").toObject();
    QCOMPARE(copied.value("password").toString(), taken);
    QCOMPARE(copied.value("domain").toString(), kSite);
    QVERIFY(!sent.at(3).contains("type"));
    // The history has it first, with the same time.
    const auto &history = HelperApplication::instance()->passwordHistory();
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first()->password(), taken);
    QCOMPARE(history.first()->domain(), kSite);
    QCOMPARE(static_cast<qint64>(static_cast<quint32>(history.first()->updatetime())),
             static_cast<qint64>(copied.value("updatetime").toDouble()));
    QVERIFY(qAbs(QDateTime::currentSecsSinceEpoch() - copied.value("updatetime").toDouble()) < 10);
}

void TestPasswordGeneratorMenu::takingFromTheTray()
{
    // From the tray "textCopy" goes at once, the menu stays, and the list
    // goes when it closes; nothing is filled and the popup stays.
    showPopup(true);
    const int from = frameMark();
    QString taken;
    MenuDriver driver({[&taken, from](QMenu *menu) {
        QCOMPARE(inMenu<QPushButton>(menu, "CopyButton")->text(), QStringLiteral("Copy"));
        takePassword(menu);
        taken = formIn(menu)->password();
        QVERIFY(menu->isVisible());
        QCOMPARE(framesSince(from), (QList<QStringList>{{"textCopy"}}));
        closeWithEscape(menu);
    }});
    runGenerator(driver);
    QCOMPARE(framesSince(from), (QList<QStringList>{{"textCopy"}, {"updateSettings", "copypassword"}}));
    const QJsonObject report = withoutIdleNotices(standIn()->messages()).last();
    QCOMPARE(report.value("data").toObject().value("password").toString(), taken);
    QVERIFY(popup()->isVisible());
    QCOMPARE(HelperApplication::instance()->passwordHistory().size(), 1);
}

void TestPasswordGeneratorMenu::trayTakeThenSwitch()
{
    // Taken from the tray, then the mode switched: "copypassword" goes at
    // the switch; the next menu closed without a password sends the
    // settings alone.
    showPopup(true);
    const int from = frameMark();
    bool wordsForm = false;
    MenuDriver driver({steps({takePassword, switchMode}), [&wordsForm](QMenu *menu) {
                           wordsForm = inMenu<QLabel>(menu, "lengthLabel")->text() == QLatin1String("Words");
                           closeWithEscape(menu);
                       }});
    runGenerator(driver);
    QCOMPARE(driver.shown(), 2);
    QCOMPARE(framesSince(from),
             (QList<QStringList>{{"textCopy"}, {"updateSettings", "copypassword"}, {"updateSettings"}}));
    QVERIFY(wordsForm);
    QVERIFY(OstrelSettings::instance()->isPronounceable());
}

void TestPasswordGeneratorMenu::reopenings_data()
{
    // Each reopening reports the settings and opens a new menu with a new
    // form, read afresh from the settings.
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("menus");
    QTest::addColumn<bool>("recipeShown");
    QTest::addColumn<bool>("words");
    QTest::newRow("recipe") << "recipe" << 2 << true << false;
    QTest::newRow("recipe twice") << "recipe twice" << 3 << false << false;
    QTest::newRow("mode switch") << "mode" << 2 << false << true;
    QTest::newRow("recipe, then mode switch keeps the recipe") << "recipe, mode" << 3 << true << true;
    QTest::newRow("history and back") << "history" << 3 << false << false;
    QTest::newRow("recipe, history and back") << "recipe, history" << 4 << true << false;
}

void TestPasswordGeneratorMenu::reopenings()
{
    QFETCH(QString, road);
    QFETCH(int, menus);
    QFETCH(bool, recipeShown);
    QFETCH(bool, words);
    InProcessHelper::instance()->send(passwordHistory(QJsonArray{historyEntry("Old1!", 1700000000, "a.example")}));
    QList<MenuDriver::Step> script;
    for (const QString &part : road.split(QStringLiteral(", "))) {
        if (part == QLatin1String("recipe"))
            script << toggleRecipe;
        else if (part == QLatin1String("recipe twice"))
            script << toggleRecipe << toggleRecipe;
        else if (part == QLatin1String("mode"))
            script << switchMode;
        else if (part == QLatin1String("history"))
            script << openHistory << backFromHistory;
    }
    QPointer<GeneratePasswordWidget> lastForm;
    bool panelShown = false;
    script << [&](QMenu *menu) {
        lastForm = formIn(menu);
        const char *panel = OstrelSettings::instance()->isPronounceable() ? "PronounceableWidget" : "non_PronounceableWidget";
        panelShown = inMenu<QWidget>(menu, panel)->isVisible();
        closeWithEscape(menu);
    };
    const int from = frameMark();
    MenuDriver driver(script);
    runGenerator(driver);
    QCOMPARE(driver.shown(), menus);
    // Every generator menu reported once; the history menu reports nothing.
    const int generatorMenus = menus - (road.contains(QLatin1String("history")) ? 1 : 0);
    QList<QStringList> expected;
    for (int i = 0; i < generatorMenus; ++i)
        expected << QStringList{"updateSettings"};
    QCOMPARE(framesSince(from), expected);
    QCOMPARE(panelShown, recipeShown);
    QCOMPARE(OstrelSettings::instance()->isPronounceable(), words);
    // Each menu was a new one, and all are gone.
    const QList<QMenu *> seen = driver.menus();
    for (QMenu *menu : seen)
        QVERIFY(!menu);
    QVERIFY(!lastForm);
}

void TestPasswordGeneratorMenu::reportBeforeTheNextMenu()
{
    // The report of a menu goes out when it is left: the first report holds
    // the first menu's length, the second the one set in the next menu.
    const int messagesFrom = mark();
    MenuDriver driver({steps({setLength(20), toggleRecipe}), steps({setLength(30), closeWithEscape})});
    runGenerator(driver);
    const QList<QJsonObject> sent = stepSent(messagesFrom);
    QCOMPARE(actionsOf(sent), (QStringList{"updateSettings", "updateSettings"}));
    QCOMPARE(sent.at(0).value("data").toObject().value("PasswordLength").toInt(), 20);
    QCOMPARE(sent.at(1).value("data").toObject().value("PasswordLength").toInt(), 30);
}

void TestPasswordGeneratorMenu::thousandReopeningsKeepTheStack()
{
    // A thousand reopenings by recipe, mode and history: each new menu runs
    // its loop from where the first one ran, not inside the one before.
    InProcessHelper::instance()->send(passwordHistory(QJsonArray{historyEntry("Old1!", 1700000000, "a.example")}));
    const int reopenings = 1000;
    const QList<MenuDriver::Step> cycle{toggleRecipe, switchMode, openHistory, backFromHistory};
    QList<MenuDriver::Step> script;
    for (int i = 0; i < reopenings; ++i)
        script << cycle.at(i % cycle.size());
    script << closeWithEscape;
    const int from = frameMark();
    MenuDriver driver(script);
    // A few seconds normally; much longer in a sanitizer build.
    runGenerator(driver, 150000);
    QCOMPARE(driver.shown(), reopenings + 1);
    // From the second menu on, every menu came up at the same depth.
    const QList<quintptr> &stack = driver.stackPositions();
    quintptr low = stack.at(1);
    quintptr high = stack.at(1);
    for (int i = 1; i < stack.size(); ++i) {
        low = qMin(low, stack.at(i));
        high = qMax(high, stack.at(i));
    }
    QVERIFY2(high - low < 16 * 1024, qPrintable(QStringLiteral("the stack moved by %1 bytes").arg(high - low)));
    // One report per generator menu: every fourth step opened the history.
    const int historyMenus = reopenings / cycle.size();
    QCOMPARE(framesSince(from).size(), reopenings + 1 - historyMenus);
}

void TestPasswordGeneratorMenu::lockOrHideWhileOpen_data()
{
    // From the tray a password is taken first; then the message arrives in
    // the generator menu or, after a move to the history page, in the
    // history menu. The generator's reports, one entry per frame.
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<bool>("inHistory");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("reports");
    const QJsonObject lock = action("lockApp", {{"type", "LOCKTYPEMASTERPASSWORD"}});
    const QJsonObject hide = action("hideWindow");
    const QString taken = QStringLiteral("updateSettings+copypassword");
    // The lock lets the generator report what it holds, also after the
    // history page was reached.
    QTest::newRow("lockApp, generator menu") << lock << false << true << QStringList{taken};
    QTest::newRow("lockApp, history menu") << lock << true << true << QStringList{taken, "updateSettings"};
    QTest::newRow("hideWindow, generator menu") << hide << false << false << QStringList{taken};
    QTest::newRow("hideWindow, history menu") << hide << true << false << QStringList{taken};
}

void TestPasswordGeneratorMenu::lockOrHideWhileOpen()
{
    // A lock or a hide handled while a menu's loop runs closes the menu and
    // takes the generator down; nothing is left over the locked or hidden
    // popup, a password taken is not lost, and the button works again.
    QFETCH(QJsonObject, message);
    QFETCH(bool, inHistory);
    QFETCH(bool, locked);
    QFETCH(QStringList, reports);
    InProcessHelper::instance()->send(passwordHistory(QJsonArray{historyEntry("Old1!", 1700000000, "a.example")}));
    showPopup(true);
    QList<MenuDriver::Step> script;
    if (inHistory)
        script << steps({takePassword, openHistory}) << arrives(message);
    else
        script << steps({takePassword, arrives(message)});
    const int from = frameMark();
    MenuDriver driver(script);
    runGenerator(driver);
    QCOMPARE(driver.shown(), inHistory ? 2 : 1);
    for (QMenu *menu : driver.menus())
        QVERIFY(!menu);
    QCOMPARE(popup()->isLocked(), locked);
    QCOMPARE(popup()->isVisible(), locked);
    if (locked)
        QVERIFY(popup()->currentLoginView());
    QStringList reported;
    for (const QStringList &frame : framesSince(from)) {
        if (frame.first() == QLatin1String("updateSettings"))
            reported << frame.join(QLatin1Char('+'));
    }
    QCOMPARE(reported, reports);

    // Nothing dangles: another lock and the generator button afterwards.
    const int after = frameMark();
    HelperApplication::instance()->parseRequest(action("lockApp"));
    showPopup(false);
    QCOMPARE(framesSince(after), QList<QStringList>());
    MenuDriver again({closeWithEscape});
    runGenerator(again);
    QCOMPARE(again.shown(), 1);
}

void TestPasswordGeneratorMenu::lockBetweenMenus()
{
    // A lock that comes after a menu was left for the next one and before
    // the next one opens: no menu opens over the locked popup.
    const int from = frameMark();
    MenuDriver driver({steps({toggleRecipe, arrives(action("lockApp"))})});
    runGenerator(driver);
    // A reopening would have been queued before the generator went: the
    // flush runs what is queued, so a menu it opened would be counted.
    flushOrFail();
    QCOMPARE(driver.shown(), 1);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(popup()->isLocked());
    // The menu left reported; the lock lets the generator report once more.
    QCOMPARE(framesSince(from), (QList<QStringList>{{"updateSettings"}, {"updateSettings"}}));
}

void TestPasswordGeneratorMenu::generatorGoneBeforeTheButtonReturns()
{
    // A loop nested inside the menu's (a modal dialog, say) runs the
    // generator's deletion while the button's handler still waits for the
    // menu. The popup's hold on the generator lets go with it: a lock and a
    // hide afterwards find nothing to close and send nothing.
    QPointer<PasswordGeneratorMenu> seen;
    MenuDriver driver({[&seen](QMenu *menu) {
        seen = generator();
        closeWithEscape(menu);
        // The wait is the nested loop: it runs the deletion that the menu's
        // closing asked for.
        QTRY_VERIFY_WITH_TIMEOUT(!seen, 30000);
    }});
    runGenerator(driver);
    const int from = frameMark();
    HelperApplication::instance()->parseRequest(action("lockApp"));
    popup()->hideWindow();
    const QList<QStringList> frames = framesSince(from);
    QVERIFY(!frames.contains(QStringList{"updateSettings"}));
}

void TestPasswordGeneratorMenu::historyListsWhatWasTaken()
{
    // Taken in one generator, listed first on the history page of the next.
    MenuDriver first({takePassword});
    runGenerator(first);
    const QString taken = HelperApplication::instance()->passwordHistory().first()->password();
    showPopup(false);
    QStringList rows;
    MenuDriver second({openHistory, [&rows](QMenu *menu) {
                           for (PasswordHistoryLabel *label : menu->findChildren<PasswordHistoryLabel *>())
                               rows << label->toPlainText();
                           // The row shows the site and the time.
                           const QList<QLabel *> labels = menu->findChildren<QLabel *>();
                           bool siteShown = false;
                           for (QLabel *label : labels)
                               siteShown = siteShown || label->text().startsWith(QStringLiteral("<span>%1 , ").arg(kSite));
                           QVERIFY(siteShown);
                           closeWithEscape(menu);
                       }});
    runGenerator(second);
    QCOMPARE(second.shown(), 2);
    QCOMPARE(rows.size(), 1);
    // Masked, as the user keeps passwords hidden by default.
    QCOMPARE(rows.first(), PasswordHistoryLabel::maskedText());
    // Copying it sends exactly the password.
    showPopup(false);
    const int from = mark();
    MenuDriver third({openHistory, [](QMenu *menu) {
                          for (QToolButton *button : menu->findChildren<QToolButton *>()) {
                              if (button->toolTip() == QLatin1String("Copy"))
                                  click(button);
                          }
                          closeWithEscape(menu);
                      }});
    runGenerator(third);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(actionsOf(sent), (QStringList{"updateSettings", "textCopy"}));
    QCOMPARE(sent.at(1).value("data").toString(), taken);
}

void TestPasswordGeneratorMenu::historyPage()
{
    // Rows in the history's order; the site first when there is one; the
    // time alone for today, date and time otherwise; rebuilt on each call.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 old = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)).toSecsSinceEpoch();
    InProcessHelper::instance()->send(
        passwordHistory(QJsonArray{historyEntry("newest", now, "<b>bold</b>.example"), historyEntry("older", old)}));
    PasswordGeneratorMenu menu(0, popup());
    std::unique_ptr<QScrollArea> page(menu.createHistoryPage());
    QVERIFY(!page->parent());
    QCOMPARE(page->maximumHeight(), 500);
    QCOMPARE(page->styleSheet(), QStringLiteral(" QScrollArea { border: none;background-color: #FFFFFF;}"));
    auto *layout = qobject_cast<QFormLayout *>(page->widget()->layout());
    QVERIFY(layout);
    QCOMPARE(layout->rowCount(), 3);
    const auto rowText = [layout](int row) {
        QWidget *widget = layout->itemAt(row, QFormLayout::SpanningRole)->widget();
        return widget->findChildren<QLabel *>().value(0)->text();
    };
    // The header: back button and title.
    QCOMPARE(rowText(0), QStringLiteral("<span>Password History</span>"));
    const QLocale locale = QLocale::system();
    const QDateTime newest = QDateTime::fromSecsSinceEpoch(now);
    QCOMPARE(rowText(1), QStringLiteral("<span>&lt;b&gt;bold&lt;/b&gt;.example , %1</span>")
                             .arg(locale.toString(newest.time(), QLocale::LongFormat)));
    QCOMPARE(rowText(2), QStringLiteral("<span>%1</span>")
                             .arg(locale.toString(QDateTime::fromSecsSinceEpoch(old), QLocale::LongFormat).toHtmlEscaped()));
    // A later page follows the history.
    InProcessHelper::instance()->send(passwordHistory(QJsonArray{historyEntry("only", now)}));
    std::unique_ptr<QScrollArea> again(menu.createHistoryPage());
    QCOMPARE(qobject_cast<QFormLayout *>(again->widget()->layout())->rowCount(), 2);

    // A site that would reorder the row loses its reordering characters; a
    // very long one is drawn in part. The passwords stay as they were.
    const QString reordering = QString::fromUtf8("photo\u202Egnp.exe\u2066");
    const QString longSite = QString(3 * Utils::maximumShownLength, QLatin1Char('a')) + QStringLiteral(".example");
    InProcessHelper::instance()->send(
        passwordHistory(QJsonArray{historyEntry("first", now, reordering), historyEntry("second", now, longSite)}));
    std::unique_ptr<QScrollArea> sites(menu.createHistoryPage());
    auto *sitesLayout = qobject_cast<QFormLayout *>(sites->widget()->layout());
    const auto siteText = [sitesLayout](int row) {
        QWidget *widget = sitesLayout->itemAt(row, QFormLayout::SpanningRole)->widget();
        return widget->findChildren<QLabel *>().value(0)->text();
    };
    const QString time = locale.toString(newest.time(), QLocale::LongFormat);
    QCOMPARE(siteText(1), QStringLiteral("<span>photognp.exe , %1</span>").arg(time));
    QCOMPARE(siteText(2), QStringLiteral("<span>%1 , %2</span>").arg(Utils::shownText(longSite), time));
    QVERIFY(siteText(2).size() < Utils::maximumShownLength + 100);
    QCOMPARE(HelperApplication::instance()->passwordHistory().at(0)->domain(), reordering);
}

void TestPasswordGeneratorMenu::historyRowCopies_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("masked") << true;
    QTest::newRow("shown") << false;
}

void TestPasswordGeneratorMenu::historyRowCopies()
{
    // A row's copy sends "textCopy" with its own password, masked or not,
    // and nothing else: no history entry, no "copypassword".
    QFETCH(bool, hidden);
    OstrelSettings::instance()->loadFromMap({{"IsHidePassword", hidden}});
    InProcessHelper::instance()->send(
        passwordHistory(QJsonArray{historyEntry("first1!", 1700000000), historyEntry("second2?", 1600000000)}));
    PasswordGeneratorMenu menu(0, popup());
    std::unique_ptr<QScrollArea> page(menu.createHistoryPage());
    const QList<PasswordHistoryLabel *> labels = page->findChildren<PasswordHistoryLabel *>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(1)->toPlainText(), hidden ? PasswordHistoryLabel::maskedText() : QStringLiteral("second2?"));
    QList<QToolButton *> copies;
    for (QToolButton *button : page->findChildren<QToolButton *>()) {
        if (button->toolTip() == QLatin1String("Copy"))
            copies << button;
    }
    QCOMPARE(copies.size(), 2);
    const int from = mark();
    copies.at(1)->click();
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(actionsOf(sent), QStringList{"textCopy"});
    QCOMPARE(sent.at(0).value("data").toString(), QStringLiteral("second2?"));
    QCOMPARE(HelperApplication::instance()->passwordHistory().size(), 2);
    OstrelSettings::instance()->loadFromMap({{"IsHidePassword", true}});
}

void TestPasswordGeneratorMenu::passwordsAreNeverLogged()
{
    // Nothing the generator does writes a password to the log.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        logged << text;
    });
    QStringList passwords;
    const auto note = [&passwords](QMenu *menu) { passwords << formIn(menu)->password(); };
    MenuDriver driver({steps({note, toggleRecipe}), steps({note, switchMode}), steps({note, takePassword})});
    runGenerator(driver);
    showPopup(false);
    MenuDriver history({openHistory, [](QMenu *menu) {
                            // Every row's eye and copy button.
                            for (QToolButton *button : menu->findChildren<QToolButton *>()) {
                                if (button->toolTip() != QLatin1String("Back"))
                                    button->click();
                            }
                            closeWithEscape(menu);
                        }});
    runGenerator(history);
    qInstallMessageHandler(previous);
    QCOMPARE(passwords.size(), 3);
    for (const QString &line : logged) {
        for (const QString &password : passwords)
            QVERIFY2(!line.contains(password), qPrintable(line));
    }
}

void TestPasswordGeneratorMenu::screenshots()
{
    // The menus as the user sees them, grabbed for a look and checked for
    // what each must show: the form's password drawn in its field, its
    // strip filled for its rating, the switches of the mode and, with the
    // recipe open, of the recipe, each knob on the side of its state; on the
    // history page each row's site and time and its password, in its
    // colours when shown and as dots when masked.
    const QStringList passwords{QStringLiteral("Kx9!pLq2zRt8&wEb"), QStringLiteral("crisp-Ivory7-tulip-gown")};
    InProcessHelper::instance()->send(
        passwordHistory(QJsonArray{historyEntry(passwords.at(0), QDateTime::currentSecsSinceEpoch(), kSite),
                                   historyEntry(passwords.at(1), 1600000000)}));
    OstrelSettings::instance()->loadFromMap({{"IsHidePassword", false}});
    int shot = 0;
    // The menu once it is on the screen with its layouts done.
    const auto grab = [&shot](QMenu *menu) {
        QImage image;
        if (!QTest::qWaitForWindowExposed(menu, 30000)) {
            QTest::qFail("the menu was not shown", __FILE__, __LINE__);
            return image;
        }
        flushOrFail();
        image = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!image.save(QStringLiteral("/tmp/ostrel-generator-menu-%1.png").arg(++shot)))
            QTest::qFail("the grab was not saved", __FILE__, __LINE__);
        return image;
    };
    const auto form = [grab](bool words, bool recipe) {
        return [grab, words, recipe](QMenu *menu) {
            const QImage image = grab(menu);
            QVERIFY(!image.isNull());
            GeneratePasswordWidget *shown = formIn(menu);
            auto *field = inMenu<QTextBrowser>(menu, "passwordTextEdit");
            QVERIFY(shown && field);
            const QRect inField = Screenshot::placeIn(field->viewport(), menu);
            QVERIFY(image.rect().contains(inField));
            GeneratorShots::checkPasswordDrawn(image, inField, shown->password());
            GeneratorShots::checkStrip(image, shown->strengthWidget(), menu);
            QCOMPARE(inMenu<DSwitch>(menu, "pronounceable")->on, words);
            int switches = 0;
            for (const DSwitch *toggle : menu->findChildren<DSwitch *>()) {
                if (!toggle->isVisible())
                    continue;
                GeneratorShots::checkKnob(image, toggle, menu);
                ++switches;
            }
            // The mode; in the recipe, look-alikes or digits and capitals.
            QCOMPARE(switches, !recipe ? 1 : words ? 3 : 2);
        };
    };
    const auto history = [grab, passwords](QMenu *menu) {
        auto *page = menu->findChild<QScrollArea *>();
        QVERIFY(page);
        const QList<BuiltRow> rows = builtRows(page);
        QCOMPARE(rows.size(), 2);
        const QImage image = grab(menu);
        QVERIFY(!image.isNull());
        // Newest first, as the history has them.
        for (int i = 0; i < rows.size(); ++i) {
            const BuiltRow &row = rows.at(i);
            QCOMPARE(row.password->toPlainText(), passwords.at(i));
            const QRect site = Screenshot::placeIn(row.password->parentWidget()->findChild<QLabel *>(), menu);
            QVERIFY(image.rect().contains(site));
            QVERIFY(Screenshot::marksIn(image, site) > 0);
            const QRect inLabel = Screenshot::placeIn(row.password->viewport(), menu);
            QVERIFY(image.rect().contains(inLabel));
            GeneratorShots::checkPasswordDrawn(image, inLabel, row.password->toPlainText());
        }
        // Masked, each row shows dots: ink of the text's colour and none of
        // a password's digits or symbols.
        for (const BuiltRow &row : rows) {
            row.eye->click();
            QCOMPARE(row.password->toPlainText(), PasswordHistoryLabel::maskedText());
        }
        const QImage masked = grab(menu);
        QVERIFY(!masked.isNull());
        for (const BuiltRow &row : rows) {
            const QRect inLabel = Screenshot::placeIn(row.password->viewport(), menu);
            QVERIFY(Screenshot::inkOf(masked, inLabel, row.password->palette().color(QPalette::Text)).pixels >= 4);
            QCOMPARE(Screenshot::inkOf(masked, inLabel, GeneratorShots::kDigitInk).pixels, 0);
            QCOMPARE(Screenshot::inkOf(masked, inLabel, GeneratorShots::kOtherInk).pixels, 0);
        }
    };
    MenuDriver driver({steps({form(false, false), toggleRecipe}), steps({form(false, true), switchMode}),
                       steps({form(true, true), openHistory}), steps({history, closeWithEscape})});
    runGenerator(driver);
    QCOMPARE(driver.shown(), 4);
    QCOMPARE(shot, 5);
    OstrelSettings::instance()->loadFromMap({{"IsHidePassword", true}});
}

void TestPasswordGeneratorMenu::longHistory_data()
{
    // A history that fits the page's layout, and one far taller than a
    // layout can be.
    QTest::addColumn<int>("count");
    QTest::newRow("600 entries") << 600;
    QTest::newRow("20,000 entries") << 20000;
}

void TestPasswordGeneratorMenu::longHistory()
{
    // The page of a long history builds only the rows near its view, a
    // number that does not grow with the history; scrolling step by step
    // moves the rows by one step each time, without a jump; the end shows
    // the last entry, and any place the scroll bar is put shows rows that
    // follow each other.
    QFETCH(int, count);
    InProcessHelper::instance()->send(numberedHistory(count));
    MenuDriver driver({openHistory, onHistoryPage([count](QScrollArea *page) {
        QScrollBar *bar = page->verticalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(viewIsFilled(page, count), 30000);
        QCOMPARE(rowsInView(page).first().entry, 0);
        const QList<BuiltRow> first = builtRows(page);
        QVERIFY(first.size() >= 2);
        const int pitch = first.at(1).inView.top() - first.at(0).inView.top();
        // Rows for five views at most.
        const int most = 5 * page->viewport()->height() / pitch + 3;
        QVERIFY2(first.size() <= most, qPrintable(QString::number(first.size())));

        // Over a stretch of some eighty rows.
        const auto position = [page, pitch] {
            const BuiltRow top = rowsInView(page).value(0);
            return top.entry * pitch - top.inView.top();
        };
        const int step = bar->singleStep();
        const int start = position();
        for (int i = 1; i <= 250; ++i) {
            bar->setValue(bar->value() + step);
            settle();
            QTRY_COMPARE_WITH_TIMEOUT(position(), start + i * step, 30000);
            QVERIFY(builtRows(page).size() <= most);
        }

        // A kinetic scroll (as a drag of the mouse gives) across much of the
        // page ends among rows that follow each other.
        QScroller *scroller = QScroller::scroller(page->viewport());
        scroller->scrollTo(QPointF(0, bar->maximum() / 2), 400);
        QTRY_COMPARE_WITH_TIMEOUT(scroller->state(), QScroller::Inactive, 30000);
        settle();
        QTRY_VERIFY_WITH_TIMEOUT(viewIsFilled(page, count), 30000);
        QVERIFY(rowsInView(page).first().entry > 100);
        QVERIFY(builtRows(page).size() <= most);

        // At the end the last entry is the last row, wholly in view.
        bar->setValue(bar->maximum());
        settle();
        QTRY_COMPARE_WITH_TIMEOUT(rowsInView(page).value(rowsInView(page).size() - 1).entry, count - 1, 30000);
        QVERIFY(viewIsFilled(page, count));
        const QRect last = rowOf(page, count - 1).inView;
        QVERIFY(last.top() >= 0 && last.bottom() < page->viewport()->height());
        QVERIFY(builtRows(page).size() <= most);

        for (const double at : {0.5, 0.001, 0.999, 0.25, 0.0}) {
            bar->setValue(qRound(bar->maximum() * at));
            settle();
            QTRY_VERIFY2_WITH_TIMEOUT(viewIsFilled(page, count), qPrintable(QString::number(at)), 30000);
            QVERIFY(builtRows(page).size() <= most);
        }
        QCOMPARE(rowsInView(page).first().entry, 0);

        // Page by page, every row of a history that fits the layout shows,
        // in order.
        if (count * pitch > 400000)
            return;
        int next = 0;
        while (next < count) {
            const QList<BuiltRow> shown = rowsInView(page);
            QVERIFY(shown.first().entry <= next);
            next = qMax(next, shown.last().entry + 1);
            if (next == count)
                break;
            bar->setValue(bar->value() + bar->pageStep());
            settle();
            QTRY_VERIFY_WITH_TIMEOUT(viewIsFilled(page, count), 30000);
            QVERIFY(rowsInView(page).first().entry > shown.first().entry);
        }
    })});
    runGenerator(driver, 120000);
}

void TestPasswordGeneratorMenu::farRowEyeAndCopy()
{
    // A row far down the history shows and copies its own password; built
    // again after the user scrolled away and back, it shows the password as
    // the user left it.
    const int count = 20000;
    InProcessHelper::instance()->send(numberedHistory(count));
    const int from = mark();
    int entry = -1;
    MenuDriver driver({openHistory, onHistoryPage([&entry](QScrollArea *page) {
        QScrollBar *bar = page->verticalScrollBar();
        const int far = bar->maximum() * 3 / 4;
        bar->setValue(far);
        settle();
        QTRY_VERIFY_WITH_TIMEOUT(viewIsFilled(page, count), 30000);
        BuiltRow row = rowsInView(page).value(1);
        entry = row.entry;
        QVERIFY(entry > count / 2);
        QCOMPARE(row.password->toPlainText(), PasswordHistoryLabel::maskedText());
        QTest::mouseClick(row.eye, Qt::LeftButton);
        QCOMPARE(row.password->toPlainText(), historyPassword(entry));
        // (The copy button lies in part under the vertical scroll bar.)
        row.copy->click();

        bar->setValue(0);
        settle();
        QTRY_VERIFY_WITH_TIMEOUT(viewIsFilled(page, count), 30000);
        QCOMPARE(rowOf(page, entry).entry, -1);
        bar->setValue(far);
        settle();
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(page, entry).password, 30000);
        row = rowOf(page, entry);
        QCOMPARE(row.password->toPlainText(), historyPassword(entry));
        QVERIFY(row.eye->isChecked());
        QCOMPARE(rowOf(page, entry + 1).password->toPlainText(), PasswordHistoryLabel::maskedText());
        // (The row may now lie below the part of the page the menu shows.)
        row.eye->click();
        QCOMPARE(row.password->toPlainText(), PasswordHistoryLabel::maskedText());
    })});
    runGenerator(driver, 60000);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(actionsOf(sent), (QStringList{"updateSettings", "textCopy"}));
    QCOMPARE(sent.at(1).value("data").toString(), historyPassword(entry));
}

void TestPasswordGeneratorMenu::openPageKeepsItsHistory()
{
    // A history that arrives while the page is up changes nothing on it:
    // rows built afterwards are those of the history the page was made of.
    InProcessHelper::instance()->send(numberedHistory(300, QStringLiteral("old")));
    const int from = mark();
    MenuDriver driver({openHistory, onHistoryPage([](QScrollArea *page) {
        HelperApplication::instance()->parseRequest(numberedHistory(400, QStringLiteral("new")));
        QScrollBar *bar = page->verticalScrollBar();
        bar->setValue(bar->maximum());
        settle();
        QTRY_COMPARE_WITH_TIMEOUT(rowsInView(page).value(rowsInView(page).size() - 1).entry, 299, 30000);
        // (The last row lies below the part of the page the menu shows.)
        const BuiltRow last = rowOf(page, 299);
        last.eye->click();
        QCOMPARE(last.password->toPlainText(), historyPassword(299, QStringLiteral("old")));
        last.copy->click();
    })});
    runGenerator(driver, 60000);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(actionsOf(sent), (QStringList{"updateSettings", "textCopy"}));
    QCOMPARE(sent.at(1).value("data").toString(), historyPassword(299, QStringLiteral("old")));
    QCOMPARE(HelperApplication::instance()->passwordHistory().size(), 400);
}

OSTREL_INPROCESS_TEST_MAIN(TestPasswordGeneratorMenu)
#include "tst_passwordgeneratormenu.moc"
