// The password generator seen from the main application's side: the real
// helper binary, driven through the stand-in main application, with real
// clicks on a virtual X display. The popup's generator button opens the
// menu; what the user takes comes back as the messages of the generator,
// in order.
#include "displaytest.h"
#include "realhelper.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

using TestMessages::action;

namespace {

const QPoint kPopupAt(120, 80);
const QSize kPopupSize(300, 306);
// The generator button inside the popup's toolbar.
const QPoint kGeneratorButton(24, 285);
const QString kSite = QStringLiteral("example.org");

// Places in the generator's menus, from the edges that do not move with the
// fonts: the header row at the top, the bar of fixed height at the bottom.
QPoint copyButton(const QRect &menu)
{
    return QPoint(menu.left() + menu.width() * 3 / 4, menu.top() + 15);
}
QPoint historyButton(const QRect &menu)
{
    return menu.bottomLeft() + QPoint(46, -15);
}
// With the recipe closed, the switch is in the last row above the bar.
QPoint pronounceableSwitch(const QRect &menu)
{
    return QPoint(menu.right() - 28, menu.bottom() - 50);
}
// The copy button of the history page's first row.
QPoint firstRowCopy(const QRect &menu)
{
    return QPoint(menu.right() - 28, menu.top() + 55);
}
// Inside the popup, beside its search field: a click there closes a menu
// and leaves the popup up.
const QPoint kBesideTheMenu(150, 20);

QStringList actionsOf(const QJsonValue &frame)
{
    QStringList out;
    const QJsonArray list = frame.isArray() ? frame.toArray() : QJsonArray{frame};
    for (const QJsonValue &element : list)
        out << element.toObject().value(QStringLiteral("action")).toString();
    return out;
}

// Generous: a sanitizer build on a loaded machine takes seconds where a
// quiet one takes milliseconds.
const int kTimeoutMs = 30000;

} // namespace

class TestGeneratorE2E : public DisplayTest
{
    Q_OBJECT
public:
    TestGeneratorE2E()
        : DisplayTest(QJsonObject{{"language", "default"}, {"PasswordLength", 20}, {"PasswordWordsCount", 4},
                                  {"IsHidePassword", true}},
                      InputRequired)
    {
    }

private slots:
    void buttonOpensTheMenu();
    void takingForAPage();
    void takingFromTheTray();
    void historyListsWhatWasTaken();
    void toolbarFollowsTheLanguage_data();
    void toolbarFollowsTheLanguage();

private:
    void showPopup(bool tray = false);
    // Presses the generator button and returns the menu that came up.
    QRect openGenerator();
    // The window in front that is not the popup, now; and once a menu other
    // than the window `replaced` (0 for none) has come up.
    QRect frontWindow() const;
    QRect frontMenu(unsigned long replaced = 0);
    // The X window of the menu in front; 0 for none.
    unsigned long frontMenuId() const;
    // Whether every menu has gone from the screen within the bound.
    bool noMenu();
    // The frames since `from` but the idle notices, each as its list of
    // actions, once `count` of them have come (or the bound ran out).
    QList<QStringList> framesSince(int from, int count);

    QRect m_popup;
};

void TestGeneratorE2E::showPopup(bool tray)
{
    QJsonObject message = TestMessages::showItems(
        QStringLiteral("domain"), QJsonArray{TestMessages::item(QStringLiteral("Mail"), QStringLiteral("u1"))}, kSite,
        kPopupAt);
    message.insert(QStringLiteral("isWindowOnTrayIcon"), tray);
    m_standIn->send(message);
    // The popup is shown, then moved to its place, and made key there: a
    // slow helper may be seen between the steps.
    const auto placed = [this] {
        m_popup = QRect();
        for (const QRect &window : m_input->viewableWindows()) {
            if (window.size() == kPopupSize)
                m_popup = window;
        }
        return m_popup.topLeft() == kPopupAt && m_input->focusedWindow() == m_input->viewableWindowId(m_popup);
    };
    QVERIFY(QTest::qWaitFor(placed, kTimeoutMs));
}

QRect TestGeneratorE2E::frontWindow() const
{
    return m_input->frontWindowBesides(m_popup);
}

unsigned long TestGeneratorE2E::frontMenuId() const
{
    const QRect front = frontWindow();
    return front.isNull() ? 0 : m_input->viewableWindowId(front);
}

QRect TestGeneratorE2E::frontMenu(unsigned long replaced)
{
    // A menu being replaced goes before the next one comes: the one wanted
    // is another window than that.
    static_cast<void>(QTest::qWaitFor(
        [this, replaced] {
            const unsigned long front = frontMenuId();
            return front != 0 && front != replaced;
        },
        kTimeoutMs));
    return frontWindow();
}

bool TestGeneratorE2E::noMenu()
{
    return QTest::qWaitFor([this] { return frontWindow().isNull(); }, kTimeoutMs);
}

QRect TestGeneratorE2E::openGenerator()
{
    m_input->click(m_popup.topLeft() + kGeneratorButton);
    return frontMenu();
}

QList<QStringList> TestGeneratorE2E::framesSince(int from, int count)
{
    QList<QStringList> out;
    const auto collect = [&] {
        out.clear();
        for (const QJsonValue &frame : m_standIn->frames().mid(from)) {
            if (!TestMessages::isIdleNotice(frame))
                out << actionsOf(frame);
        }
        return out.size() >= count;
    };
    static_cast<void>(QTest::qWaitFor(collect, kTimeoutMs));
    return out;
}

void TestGeneratorE2E::buttonOpensTheMenu()
{
    // The menu comes up below the generator button, left-aligned with it;
    // closed without a password taken, it reports the settings alone.
    showPopup();
    const int from = m_standIn->frames().size();
    const int sentFrom = m_standIn->messages().size();
    const QRect menu = openGenerator();
    QVERIFY(menu.isValid());
    QVERIFY(menu.width() > 200 && menu.height() > 150);
    // At the button's x, 250 below its y: over the toolbar's lower part.
    QCOMPARE(menu.left(), m_popup.left() + 12);
    QVERIFY(menu.top() >= m_popup.top() + 250 && menu.top() <= m_popup.top() + kGeneratorButton.y());

    // Opening sent nothing: the report of the closing is the first frame.
    m_input->click(m_popup.topLeft() + kBesideTheMenu);
    QCOMPARE(framesSince(from, 1), (QList<QStringList>{{"updateSettings"}}));
    const QJsonObject report = TestMessages::withoutIdleNotices(m_standIn->messages()).last();
    QCOMPARE(report.value("type").toString(), QStringLiteral("settings"));
    QCOMPARE(report.value("data").toObject().value("PasswordLength").toInt(), 20);
    QCOMPARE(report.value("data").toObject().size(), 13);
    // The menu went, the popup stays.
    QVERIFY(noMenu());
    QVERIFY(m_input->viewableWindows().contains(m_popup));
    QCOMPARE(m_helper->actionsToTheEnd(sentFrom), QStringList{"updateSettings"});
}

void TestGeneratorE2E::takingForAPage()
{
    // Switched to a passphrase, then "Fill & Copy": the switch reports the
    // changed settings at once; taking sends "textCopy", then
    // "fillGeneratedPassword", then one list message with the settings and
    // "copypassword"; the popup goes.
    showPopup();
    const int from = m_standIn->frames().size();
    const int messagesFrom = m_standIn->messages().size();
    QRect menu = openGenerator();
    const unsigned long first = frontMenuId();
    m_input->click(pronounceableSwitch(menu));
    QCOMPARE(framesSince(from, 1), (QList<QStringList>{{"updateSettings"}}));
    QVERIFY(TestMessages::withoutIdleNotices(m_standIn->messages()).last().value("data").toObject().value("IsPronounceable").toBool());
    // The menu comes again for the passphrase.
    menu = frontMenu(first);
    m_input->click(copyButton(menu));
    const QList<QStringList> frames = framesSince(from, 5);
    QCOMPARE(frames.mid(0, 4), (QList<QStringList>{{"updateSettings"},
                                                   {"textCopy"},
                                                   {"fillGeneratedPassword"},
                                                   {"updateSettings", "copypassword"}}));
    // Then the popup reports that it went (the helper's leaving the front
    // may report it once more).
    QVERIFY(frames.size() >= 5);
    for (const QStringList &frame : frames.mid(4))
        QCOMPARE(frame, QStringList{"PluginWindowHidden"});

    const QList<QJsonObject> sent = TestMessages::withoutIdleNotices(m_standIn->messages().mid(messagesFrom));
    const QString password = sent.at(1).value("data").toString();
    // A passphrase of four words.
    QVERIFY2(QRegularExpression(QStringLiteral("^([0-9]?[a-z]{3,}[0-9]?-){3}[0-9]?[a-z]{3,}[0-9]?$")).match(password).hasMatch(),
             qPrintable(password));
    QCOMPARE(sent.at(2).value("data").toObject(), (QJsonObject{{"password", password}}));
    const QJsonObject settings = sent.at(3).value("data").toObject();
    QCOMPARE(sent.at(3).value("type").toString(), QStringLiteral("settings"));
    QVERIFY(settings.value("IsPronounceable").toBool());
    QCOMPARE(settings.value("PasswordWordsCount").toInt(), 4);
    const QJsonObject copied = sent.at(4).value("data").toObject();
    QCOMPARE(copied.value("password").toString(), password);
    QCOMPARE(copied.value("domain").toString(), kSite);
    QVERIFY(qAbs(QDateTime::currentSecsSinceEpoch() - copied.value("updatetime").toDouble()) < 30);
    // Nothing of the helper is left on the screen.
    QVERIFY(noMenu());
}

void TestGeneratorE2E::takingFromTheTray()
{
    // From the tray: "textCopy" at once, the menu stays; the list message
    // when the menu closes.
    showPopup(true);
    const int from = m_standIn->frames().size();
    const int sentFrom = m_standIn->messages().size();
    const QRect menu = openGenerator();
    const unsigned long generator = frontMenuId();
    m_input->click(copyButton(menu));
    QCOMPARE(framesSince(from, 1), (QList<QStringList>{{"textCopy"}}));
    const QString password = TestMessages::withoutIdleNotices(m_standIn->messages()).last().value("data").toString();
    QCOMPARE(password.size(), 20);
    // The same menu stays.
    QCOMPARE(frontMenuId(), generator);

    m_input->click(m_popup.topLeft() + kBesideTheMenu);
    QCOMPARE(framesSince(from, 2), (QList<QStringList>{{"textCopy"}, {"updateSettings", "copypassword"}}));
    QCOMPARE(TestMessages::withoutIdleNotices(m_standIn->messages()).last().value("data").toObject().value("password").toString(),
             password);
    QVERIFY(noMenu());
    QVERIFY(m_input->viewableWindows().contains(m_popup));
    QCOMPARE(m_helper->actionsToTheEnd(sentFrom), (QStringList{"textCopy", "updateSettings", "copypassword"}));
}

void TestGeneratorE2E::historyListsWhatWasTaken()
{
    // A password taken comes first on the history page the next time; its
    // row copies exactly that password.
    m_standIn->send(TestMessages::passwordHistory(
        QJsonArray{TestMessages::historyEntry(QStringLiteral("Older-entry-1"), 1600000000, QStringLiteral("a.example"))}));
    showPopup(true);
    int from = m_standIn->messages().size();
    QRect menu = openGenerator();
    m_input->click(copyButton(menu));
    const int copied = m_standIn->waitForAction(QStringLiteral("textCopy"), kTimeoutMs, from);
    QVERIFY(copied >= 0);
    const QString taken = m_standIn->messages().at(copied).value("data").toString();
    m_input->click(m_popup.topLeft() + kBesideTheMenu);
    QVERIFY(m_standIn->waitForAction(QStringLiteral("copypassword"), kTimeoutMs, from) >= 0);
    QVERIFY(noMenu());

    menu = openGenerator();
    const unsigned long generator = frontMenuId();
    from = m_standIn->messages().size();
    m_input->click(historyButton(menu));
    // Leaving the generator menu for the history page reports the settings.
    QVERIFY(m_standIn->waitForAction(QStringLiteral("updateSettings"), kTimeoutMs, from) >= 0);
    const QRect history = frontMenu(generator);
    QVERIFY(history.isValid());
    const unsigned long page = frontMenuId();
    from = m_standIn->messages().size();
    m_input->click(firstRowCopy(history));
    const int again = m_standIn->waitForAction(QStringLiteral("textCopy"), kTimeoutMs, from);
    QVERIFY(again >= 0);
    QCOMPARE(m_standIn->messages().at(again).value("data").toString(), taken);
    // The page stays up; it closes without a report: nothing but the copy
    // comes before the marker's answer.
    QCOMPARE(frontMenuId(), page);
    m_input->click(m_popup.topLeft() + kBesideTheMenu);
    QVERIFY(noMenu());
    QCOMPARE(m_helper->actionsToTheEnd(from), QStringList{"textCopy"});
}

void TestGeneratorE2E::toolbarFollowsTheLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("de") << QStringList{"de"} << false;
    QTest::newRow("ar") << QStringList{"ar"} << true;
    QTest::newRow("he") << QStringList{"he"} << true;
    QTest::newRow("de after ar") << QStringList{"ar", "de"} << false;
}

void TestGeneratorE2E::toolbarFollowsTheLanguage()
{
    // The language the main application sets lays the real helper's popup
    // out in its direction: right to left, the generator button is at the
    // right edge and the more-button where it was; back to German, the
    // order returns.
    QFETCH(QStringList, languages);
    QFETCH(bool, rightToLeft);
    for (const QString &language : languages)
        m_standIn->send(TestMessages::settings(QJsonObject{{"language", language}}));
    showPopup();
    const QPoint left = m_popup.topLeft() + kGeneratorButton;
    const QPoint right = m_popup.topRight() + QPoint(-kGeneratorButton.x(), kGeneratorButton.y());

    const int from = m_standIn->frames().size();
    const int sentFrom = m_standIn->messages().size();
    m_input->click(rightToLeft ? right : left);
    const QRect generator = frontMenu();
    QVERIFY2(generator.width() > 200 && generator.height() > 150, "no generator menu came up");
    m_input->click(m_popup.topLeft() + kBesideTheMenu);
    QCOMPARE(framesSince(from, 1), (QList<QStringList>{{"updateSettings"}}));
    QVERIFY(noMenu());
    QCOMPARE(m_helper->actionsToTheEnd(sentFrom), QStringList{"updateSettings"});
    showPopup();

    // The other edge holds the more-button: its small menu comes up.
    m_input->click(rightToLeft ? left : right);
    const QRect more = frontMenu();
    QVERIFY(more.isValid());
    QVERIFY2(more.width() < 200 && more.height() < 150, "the generator came up at the more-button's place");
}

QTEST_MAIN(TestGeneratorE2E)
#include "tst_generator_e2e.moc"
