// The helper's windows as the window system sees them: where the popup
// lands on a display of two screens of different sizes, the frames the
// popup and the save dialog ask for, and the save dialog closed by a window
// manager's close button. The real helper binary runs on a virtual display
// of two screens side by side, driven through the stand-in main
// application, with real pointer and key input.
#include "prerequisite.h"
#include "realhelper.h"
#include "screengrab.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using TestMessages::action;

namespace {

// The primary screen at the origin and a smaller one to its right. The
// strip below the second screen (x 1280 to 2079, y 600 to 1023) is on no
// screen.
const QRect kFirst(0, 0, 1280, 1024);
const QRect kSecond(1280, 0, 800, 600);
const QSize kPopupSize(300, 306);

// The window manager's hints as the toolkit writes them: flags, functions,
// decorations, input mode, status.
const long kHintsDecorations = 2;
const long kDecorBorder = 2;
const long kDecorTitle = 8;

// Generous: on a loaded machine a process ready to run has been seen to
// wait some 25 s for a core.
const int kTimeoutMs = 60000;

QString nameOf(const QRect &screen)
{
    return screen == kFirst ? QStringLiteral("first") : QStringLiteral("second");
}

} // namespace

class TestWindowsE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void popupLandsOnTheScreens_data();
    void popupLandsOnTheScreens();
    void popupAsksForNoFrameTheDialogForItsOwn();
    void windowManagerCloseTakesTheEscapeRoad_data();
    void windowManagerCloseTakesTheEscapeRoad();

private:
    // The helper's mapped window of the size once it has the keyboard
    // focus; an empty rectangle when none has within the bound.
    QRect awaitWindowOfSize(const QSize &size);
    // The helper's mapped window in front once it is another than the one
    // given; 0 when none has come within the bound.
    unsigned long awaitFrontWindowBesides(unsigned long other);

    XvfbServer m_display;
    std::unique_ptr<RealHelper> m_helper;
    std::unique_ptr<XInput> m_input;
};

void TestWindowsE2E::initTestCase()
{
    OSTREL_REQUIRE(m_display.startTwoScreens(kFirst.size(), kSecond.size()), m_display.errorString());
    // The helper must see the two screens side by side, or nothing below
    // tests what it claims to.
    QCOMPARE(displayScreens(m_display), (QList<QRect>{kFirst, kSecond}));
}

void TestWindowsE2E::cleanupTestCase()
{
    m_display.stop();
}

void TestWindowsE2E::init()
{
    m_input = std::make_unique<XInput>(m_display.display());
    OSTREL_REQUIRE(m_input->isValid(), QStringLiteral("the X test extension (libXtst) on the virtual display"));
    m_helper = std::make_unique<RealHelper>();
    QVERIFY(m_helper->start(m_display.environment(), QJsonObject{{"language", "default"}}));
}

void TestWindowsE2E::cleanup()
{
    // Each test function ends with "QuitHelper": the helper ends cleanly
    // within the bound.
    if (m_helper) {
        StandInMain &standIn = m_helper->standIn();
        standIn.send(action(QStringLiteral("QuitHelper")));
        QVERIFY2(standIn.waitForHelperFinished(kTimeoutMs), "\"QuitHelper\" was not obeyed within the bound");
        QCOMPARE(standIn.process()->exitStatus(), QProcess::NormalExit);
        QCOMPARE(standIn.process()->exitCode(), 0);
    }
    m_helper.reset();
    m_input.reset();
}

QRect TestWindowsE2E::awaitWindowOfSize(const QSize &size)
{
    // The helper makes its window key after it placed it: once the window
    // has the keyboard focus, it stands where the helper put it.
    QRect found;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            found = QRect();
            const unsigned long focused = m_input->focusedWindow();
            for (const QRect &window : m_input->viewableWindows()) {
                if (window.size() == size && focused && m_input->viewableWindowId(window) == focused)
                    found = window;
            }
            return !found.isNull();
        },
        kTimeoutMs));
    return found;
}

unsigned long TestWindowsE2E::awaitFrontWindowBesides(unsigned long other)
{
    unsigned long found = 0;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const QList<QRect> windows = m_input->viewableWindows();
            found = windows.isEmpty() ? 0 : m_input->viewableWindowId(windows.constLast());
            return found && found != other;
        },
        kTimeoutMs));
    return found != other ? found : 0;
}

void TestWindowsE2E::popupLandsOnTheScreens_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("screen");
    // Where the popup's top-left corner lands when that is settled: the
    // point moved in at the right and bottom edges of its screen. A null
    // point where only the screen it lies wholly on is.
    QTest::addColumn<QPoint>("topLeft");

    const QPoint onFirst(640, 512);
    const QPoint onSecond(1680, 300);
    const QPoint onNone(1600, 900);

    // The point and the pointer on one screen.
    QTest::newRow("first, pointer there") << QPoint(100, 80) << onFirst << kFirst << QPoint(100, 80);
    QTest::newRow("first's corner, pointer there") << QPoint(1000, 900) << onFirst << kFirst << QPoint(980, 718);
    QTest::newRow("second, pointer there") << QPoint(1400, 100) << onSecond << kSecond << QPoint(1400, 100);
    QTest::newRow("second's corner, pointer there") << QPoint(2000, 500) << onSecond << kSecond << QPoint(1780, 294);
    // The point on one screen, the pointer on the other: the popup goes to
    // the pointer's screen, wholly on it.
    QTest::newRow("first's corner, pointer on the second") << QPoint(1000, 900) << onSecond << kSecond << QPoint();
    QTest::newRow("first's right edge, pointer on the second") << QPoint(1100, 50) << onSecond << kSecond << QPoint();
    QTest::newRow("second, pointer on the first") << QPoint(1400, 100) << onFirst << kFirst << QPoint();
    QTest::newRow("second's corner, pointer on the first") << QPoint(2000, 500) << onFirst << kFirst << QPoint();
    // Points on neither screen.
    QTest::newRow("far right and below, pointer on the first") << QPoint(5000, 5000) << onFirst << kFirst << QPoint();
    QTest::newRow("far right and below, pointer on the second") << QPoint(5000, 5000) << onSecond << kSecond
                                                                << QPoint();
    QTest::newRow("left and below, pointer on the second") << QPoint(-500, 2000) << onSecond << kSecond << QPoint();
    QTest::newRow("under the second, pointer on the first") << QPoint(1500, 800) << onFirst << kFirst << QPoint();
    // The pointer on no screen: the main screen takes the popup.
    QTest::newRow("first, pointer on none") << QPoint(1000, 900) << onNone << kFirst << QPoint(980, 718);
    QTest::newRow("second, pointer on none") << QPoint(2000, 500) << onNone << kFirst << QPoint();
}

void TestWindowsE2E::popupLandsOnTheScreens()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, pointer);
    QFETCH(QRect, screen);
    QFETCH(QPoint, topLeft);
    m_input->movePointer(pointer);
    const QJsonArray items{TestMessages::item(QStringLiteral("Mail"), QStringLiteral("uuid-1"))};
    m_helper->send(TestMessages::showItems(QStringLiteral("domain"), items, QStringLiteral("example.org"), point));
    const QRect popup = awaitWindowOfSize(kPopupSize);
    QVERIFY2(screen.contains(popup), qPrintable(QStringLiteral("the popup at %1,%2 is not wholly on the %3 screen")
                                                    .arg(popup.x())
                                                    .arg(popup.y())
                                                    .arg(nameOf(screen))));
    if (!topLeft.isNull())
        QCOMPARE(popup.topLeft(), topLeft);
}

void TestWindowsE2E::popupAsksForNoFrameTheDialogForItsOwn()
{
    // Floating changes a window's level and background, never its frame:
    // the popup is frameless by its own flags, the save dialog keeps its
    // title bar and border.
    m_input->movePointer(QPoint(640, 512));
    const QJsonArray items{TestMessages::item(QStringLiteral("Mail"), QStringLiteral("uuid-1"))};
    m_helper->send(TestMessages::showItems(QStringLiteral("domain"), items, QStringLiteral("example.org"),
                                           QPoint(100, 80)));
    const unsigned long popup = m_input->viewableWindowId(awaitWindowOfSize(kPopupSize));
    QVERIFY(popup);
    const QVector<long> popupHints = m_input->windowProperty(popup, "_MOTIF_WM_HINTS");
    QCOMPARE(popupHints.size(), 5);
    QVERIFY(popupHints.at(0) & kHintsDecorations);
    QCOMPARE(popupHints.at(2), 0L);

    // The popup goes and the dialog comes in front.
    m_helper->send(action(QStringLiteral("Save"), {{"data", QJsonObject{{"url", "https://www.example.com/"}}}}));
    const unsigned long dialog = awaitFrontWindowBesides(popup);
    QVERIFY(dialog);
    const QVector<long> dialogHints = m_input->windowProperty(dialog, "_MOTIF_WM_HINTS");
    QCOMPARE(dialogHints.size(), 5);
    QVERIFY(dialogHints.at(0) & kHintsDecorations);
    QCOMPARE(dialogHints.at(2) & (kDecorBorder | kDecorTitle), kDecorBorder | kDecorTitle);
}

void TestWindowsE2E::windowManagerCloseTakesTheEscapeRoad_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<QStringList>("replies");
    const QJsonObject unlock = action(QStringLiteral("lockAppDialog"), {{"type", "LOCKTYPEMASTERPASSWORD"}});
    const QJsonObject unlockOtherCase = action(QStringLiteral("LockAppDialog"), {{"type", "LOCKTYPEMASTERPASSWORD"}});
    const QJsonObject save = action(QStringLiteral("Save"), {{"data", QJsonObject{{"url", "https://www.example.com/"}}}});
    // Only the unlock mode opened by "lockAppDialog", written exactly so,
    // reports that it was left; every other mode closes without a word.
    for (const bool byEscape : {true, false}) {
        const char *how = byEscape ? "Escape" : "close button";
        QTest::addRow("lockAppDialog, %s", how) << unlock << byEscape << QStringList{"ApplicationInactive"};
        QTest::addRow("LockAppDialog, %s", how) << unlockOtherCase << byEscape << QStringList{};
        QTest::addRow("Save, %s", how) << save << byEscape << QStringList{};
    }
}

void TestWindowsE2E::windowManagerCloseTakesTheEscapeRoad()
{
    QFETCH(QJsonObject, message);
    QFETCH(bool, byEscape);
    QFETCH(QStringList, replies);
    m_input->movePointer(QPoint(640, 512));
    m_helper->send(message);
    const unsigned long window = awaitFrontWindowBesides(0);
    QVERIFY(window);
    // The dialog is made key: the Escape goes to it.
    QVERIFY(QTest::qWaitFor([&] { return m_input->focusedWindow() == window; }, kTimeoutMs));
    const int from = m_helper->sentCount();
    if (byEscape)
        m_input->key("Escape");
    else
        QVERIFY(m_input->sendDeleteWindow(window));
    // The dialog goes, wherever the helper has put it meanwhile.
    const auto onTheScreen = [&] {
        for (const QRect &shown : m_input->viewableWindows()) {
            if (m_input->viewableWindowId(shown) == window)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!onTheScreen(), kTimeoutMs);
    // Everything the closing sent is there once the helper has answered a
    // marker sent after it: the unlock dialog opened and closed again,
    // which says "ApplicationInactive" once more. The closing's own report
    // may still be on its way, so the answer is the one beyond it.
    m_helper->standIn().send(QJsonArray{action(QStringLiteral("lockAppDialog"), {{"type", "LOCKTYPEMASTERPASSWORD"}}),
                              action(QStringLiteral("lockApp"), {{"type", "LOCKTYPEMASTERPASSWORD"}})});
    const auto inactiveCount = [&] {
        return m_helper->standIn().actions().mid(from).count(QStringLiteral("ApplicationInactive"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(inactiveCount() >= replies.count(QStringLiteral("ApplicationInactive")) + 1, kTimeoutMs);
    // The popup's hiding (with the Escape release, and when the helper
    // loses the activation) is the popup's, not the dialog's; the idle
    // notice comes on its own clock after the key.
    QStringList sent = TestMessages::withoutIdleNotices(m_helper->standIn().actions().mid(from));
    sent.removeAll(QStringLiteral("PluginWindowHidden"));
    QCOMPARE(sent, replies + QStringList{QStringLiteral("ApplicationInactive")});
}

QTEST_GUILESS_MAIN(TestWindowsE2E)
#include "tst_windows_e2e.moc"
