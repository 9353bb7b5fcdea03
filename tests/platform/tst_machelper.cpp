// The window helpers on the toolkit's screens: screen coordinates have their
// origin at the bottom-left corner of the primary screen and y upward. The
// test runs on the offscreen platform, which offers one 800 x 600 screen at
// (0, 0), so a toolkit y of t is the screen-coordinate y 600 - t.
#include "machelper.h"
#include "machelperprivate.h"
#include "machelpertarget.h"
#include "utils.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <limits>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// The bound of a wait for a window to be shown, exposed or activated:
// generous, for a busy machine and the sanitizer build.
const int kWindowTimeout = 30000;

// A frameless top-level window, so that its frame is its geometry.
std::unique_ptr<QWidget> makeWindow(const QSize &size)
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->resize(size);
    return window;
}
} // namespace

class TestMacHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void mainScreenRectIsThePrimaryScreenInScreenCoordinates();
    void mouseLocationIsFlipped();

    void showWindowAtPlacesTheTopLeftCorner_data();
    void showWindowAtPlacesTheTopLeftCorner();
    void showWindowAtMakesTheWindowActive();
    void popupLandsWhereTheRequestPointSays_data();
    void popupLandsWhereTheRequestPointSays();

    void centerOnMainScreenTruncatesTheCentre_data();
    void centerOnMainScreenTruncatesTheCentre();

    void setWindowFloatingSetsFlagsAndAttributes();
    void setWindowFloatingActsOnTheTopLevelWindow();
    void setWindowFloatingIsIdempotent();
    void setWindowFloatingKeepsADialogsType();
    void setWindowFloatingKeepsAVisibleWindowVisible();

    void hideWindowLeavesTheWidgetVisibleForTheToolkit();
    void hideWindowThenToolkitHideAndShow();
    void hideApplicationAndShowAgain();

    void processQueries();

    void instanceIsOneObjectWithoutParent();
    void privateObjectAndTargetAreLinkedBothWays_data();
    void privateObjectAndTargetAreLinkedBothWays();
    void privateObjectAndTargetGoWithTheHelper();
};

void TestMacHelper::initTestCase()
{
    // What main() set up: nothing of the machine's can change it, so a
    // difference is a failure, never a reason to skip.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(screen->geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(screen->devicePixelRatio(), qreal(1));
}

void TestMacHelper::cleanup()
{
    QCursor::setPos(400, 300);
}

void TestMacHelper::mainScreenRectIsThePrimaryScreenInScreenCoordinates()
{
    QCOMPARE(MacHelper::mainScreenRect(), QRect(0, 0, 800, 600));
    QCOMPARE(MacHelper::mainScreenVisibleRect(), QRect(0, 0, 800, 600));
}

void TestMacHelper::mouseLocationIsFlipped()
{
    QCursor::setPos(10, 20);
    QCOMPARE(MacHelper::mouseLocation(), QPoint(10, 580));
    QCursor::setPos(0, 599);
    QCOMPARE(MacHelper::mouseLocation(), QPoint(0, 1));
}

void TestMacHelper::showWindowAtPlacesTheTopLeftCorner_data()
{
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("topLeft");

    const QPoint onScreen(400, 300);
    QTest::newRow("middle") << onScreen << QPoint(100, 500) << QPoint(100, 100);
    QTest::newRow("top edge") << onScreen << QPoint(0, 600) << QPoint(0, 0);
    QTest::newRow("near the bottom") << onScreen << QPoint(799, 1) << QPoint(799, 599);
    QTest::newRow("beyond the top-left") << onScreen << QPoint(-50, 700) << QPoint(-50, -100);
    // With the pointer on no screen the point is global; on a single screen
    // at the origin that is the same place.
    QTest::newRow("pointer off every screen") << QPoint(-5000, -5000) << QPoint(100, 500) << QPoint(100, 100);
    // Points at the ends of the integer range put the window as far out as
    // a window can be placed, and no sum overflows on the way.
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    QTest::newRow("largest point") << onScreen << QPoint(most, most) << QPoint(QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX);
    QTest::newRow("smallest point") << onScreen << QPoint(least, least) << QPoint(-QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TestMacHelper::showWindowAtPlacesTheTopLeftCorner()
{
    QFETCH(QPoint, mouse);
    QFETCH(QPoint, point);
    QFETCH(QPoint, topLeft);
    QCursor::setPos(mouse);
    auto window = makeWindow(QSize(300, 306));
    MacHelper::showWindowAt(window.get(), point);
    QVERIFY(window->isVisible());
    QCOMPARE(window->frameGeometry().topLeft(), topLeft);
    QCOMPARE(window->size(), QSize(300, 306));
}

void TestMacHelper::showWindowAtMakesTheWindowActive()
{
    QMainWindow popup(nullptr, Qt::FramelessWindowHint);
    popup.setCentralWidget(new QWidget(&popup));
    popup.resize(300, 306);
    // Called with the central widget, as the dispatcher does: the window that
    // holds it is what moves and becomes active.
    MacHelper::showWindowAt(popup.centralWidget(), QPoint(200, 400));
    QVERIFY(QTest::qWaitForWindowActive(&popup, kWindowTimeout));
    QCOMPARE(QApplication::activeWindow(), &popup);
    QCOMPARE(popup.frameGeometry().topLeft(), QPoint(200, 200));
}

void TestMacHelper::popupLandsWhereTheRequestPointSays_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("requestPoint");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("fits") << QSize(300, 306) << QPoint(100, 50) << QPoint(100, 50);
    QTest::newRow("moved in from the right") << QSize(300, 400) << QPoint(700, 100) << QPoint(500, 100);
    QTest::newRow("moved up from the bottom") << QSize(300, 400) << QPoint(100, 500) << QPoint(100, 200);
    QTest::newRow("bottom-right corner") << QSize(300, 306) << QPoint(790, 590) << QPoint(500, 294);
    QTest::newRow("exactly fits") << QSize(300, 306) << QPoint(500, 294) << QPoint(500, 294);
    // A point off the screen lands on it, moved in wholly: from each side,
    // and from the ends of the integer range.
    QTest::newRow("left of the screen") << QSize(300, 306) << QPoint(-20, 30) << QPoint(0, 30);
    QTest::newRow("above the screen") << QSize(300, 306) << QPoint(30, -20) << QPoint(30, 0);
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    QTest::newRow("largest x") << QSize(300, 306) << QPoint(most, 100) << QPoint(500, 100);
    QTest::newRow("smallest x") << QSize(300, 306) << QPoint(least, 100) << QPoint(0, 100);
    QTest::newRow("largest y") << QSize(300, 306) << QPoint(100, most) << QPoint(100, 294);
    QTest::newRow("smallest y") << QSize(300, 306) << QPoint(100, least) << QPoint(100, 0);
    QTest::newRow("largest x, smallest y") << QSize(300, 306) << QPoint(most, least) << QPoint(500, 0);
    QTest::newRow("smallest x, largest y") << QSize(300, 306) << QPoint(least, most) << QPoint(0, 294);
    // A y of 0 means the top of the main screen.
    QTest::newRow("y of 0") << QSize(300, 306) << QPoint(100, 0) << QPoint(100, 0);
}

void TestMacHelper::popupLandsWhereTheRequestPointSays()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, requestPoint);
    QFETCH(QPoint, topLeft);
    auto window = makeWindow(size);
    const QPoint position = screenPositionForPoint(window.get(), requestPoint);
    MacHelper::showWindowAt(window.get(), position);
    QCOMPARE(window->frameGeometry().topLeft(), topLeft);
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(window->frameGeometry()));
}

void TestMacHelper::centerOnMainScreenTruncatesTheCentre_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("topLeft");

    // The bottom-left corner is (trunc(400 - w / 2), trunc(300 - h / 2)) in
    // screen coordinates, the top-left corner h above it.
    QTest::newRow("even size") << QSize(300, 200) << QPoint(250, 200);
    // 400 - 150.5 = 249.5 and 300 - 100.5 = 199.5 truncate to 249 and 199.
    QTest::newRow("odd size") << QSize(301, 201) << QPoint(249, 200);
    // 400 - 450.5 = -50.5 and 300 - 350.5 = -50.5 truncate toward zero.
    QTest::newRow("larger than the screen") << QSize(901, 701) << QPoint(-50, -51);
}

void TestMacHelper::centerOnMainScreenTruncatesTheCentre()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, topLeft);
    auto window = makeWindow(size);
    // The save dialog is on the screen when it is centred.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWindowTimeout));
    MacHelper::centerOnMainScreen(window.get());
    QVERIFY(window->isVisible());
    QCOMPARE(window->frameGeometry().topLeft(), topLeft);
}

void TestMacHelper::setWindowFloatingSetsFlagsAndAttributes()
{
    QWidget window;
    MacHelper::setWindowFloating(&window);
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // The level changes, not the frame.
    QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
    // A tool window has no taskbar entry.
    QCOMPARE(window.windowType(), Qt::Tool);
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!window.isVisible());
}

void TestMacHelper::setWindowFloatingActsOnTheTopLevelWindow()
{
    QMainWindow popup;
    auto *central = new QWidget(&popup);
    popup.setCentralWidget(central);
    MacHelper::setWindowFloating(central);
    QCOMPARE(popup.windowType(), Qt::Tool);
    QVERIFY(popup.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(popup.testAttribute(Qt::WA_TranslucentBackground));
    // The child stays a child.
    QCOMPARE(central->parentWidget(), &popup);
    QVERIFY(!central->isWindow());
}

void TestMacHelper::setWindowFloatingIsIdempotent()
{
    QWidget window;
    window.resize(200, 100);
    MacHelper::setWindowFloating(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowTimeout));
    const Qt::WindowFlags flags = window.windowFlags();
    const QWindow *handle = window.windowHandle();
    const WId id = window.winId();

    MacHelper::setWindowFloating(&window);
    QCOMPARE(window.windowFlags(), flags);
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    // The second call changes nothing, so the native window is not rebuilt.
    QCOMPARE(window.windowHandle(), handle);
    QCOMPARE(window.winId(), id);
    QVERIFY(window.isVisible());
}

void TestMacHelper::setWindowFloatingKeepsADialogsType()
{
    // A dialog keeps its type and the frame it asks for, as the save dialog
    // does: a title bar with a close button.
    const Qt::WindowFlags asked = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
    QDialog dialog(nullptr, asked);
    const Qt::WindowFlags before = dialog.windowFlags();
    QVERIFY(before.testFlag(Qt::WindowTitleHint));
    MacHelper::setWindowFloating(&dialog);
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    QCOMPARE(dialog.windowFlags(), before | Qt::WindowStaysOnTopHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    // A frameless window stays frameless.
    QWidget frameless(nullptr, Qt::Window | Qt::FramelessWindowHint);
    MacHelper::setWindowFloating(&frameless);
    QVERIFY(frameless.windowFlags().testFlag(Qt::FramelessWindowHint));
}

void TestMacHelper::setWindowFloatingKeepsAVisibleWindowVisible()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWindowTimeout));
    MacHelper::setWindowFloating(&window);
    QVERIFY(window.isVisible());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestMacHelper::hideWindowLeavesTheWidgetVisibleForTheToolkit()
{
    auto window = makeWindow(QSize(200, 100));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWindowTimeout));
    MacHelper::hideWindow(window.get());
    QVERIFY(!window->windowHandle()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!window->windowHandle()->isExposed(), kWindowTimeout);
    // The toolkit is not told: the widget still counts as visible.
    QVERIFY(window->isVisible());
    QVERIFY(!window->isHidden());
    // A second order-out changes nothing.
    MacHelper::hideWindow(window.get());
    QVERIFY(window->isVisible());

    // The next placement brings the native window back.
    MacHelper::showWindowAt(window.get(), QPoint(10, 590));
    QVERIFY(window->windowHandle()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWindowTimeout));
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(10, 10));
    QVERIFY(!window->testAttribute(Qt::WA_DontShowOnScreen));
}

void TestMacHelper::hideWindowThenToolkitHideAndShow()
{
    // Hidden and shown again by the toolkit while ordered out, the window is
    // on the screen again like any shown window.
    auto window = makeWindow(QSize(200, 100));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWindowTimeout));
    MacHelper::hideWindow(window.get());
    window->hide();
    QVERIFY(!window->isVisible());
    window->show();
    QVERIFY(window->windowHandle()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWindowTimeout));

    // A hidden window is not ordered out at all.
    window->hide();
    MacHelper::hideWindow(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWindowTimeout));
}

void TestMacHelper::hideApplicationAndShowAgain()
{
    auto popup = makeWindow(QSize(200, 100));
    auto dialog = makeWindow(QSize(200, 100));
    auto closedMeanwhile = makeWindow(QSize(200, 100));
    auto neverShown = makeWindow(QSize(200, 100));
    popup->show();
    dialog->show();
    closedMeanwhile->show();
    QVERIFY(QTest::qWaitForWindowExposed(closedMeanwhile.get(), kWindowTimeout));

    MacHelper::hideApplication();
    for (QWidget *w : {popup.get(), dialog.get(), closedMeanwhile.get()}) {
        QVERIFY(!w->windowHandle()->isVisible());
        // Still visible for the toolkit, so the dispatcher still sees a
        // visible save dialog and dismisses it.
        QVERIFY(w->isVisible());
    }
    closedMeanwhile->close();

    // Activating the helper again brings back what was on the screen and is
    // still shown for the toolkit, and only that.
    MacHelper::bringToFront(popup.get());
    QVERIFY(popup->windowHandle()->isVisible());
    QVERIFY(dialog->windowHandle()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get(), kWindowTimeout));
    QVERIFY(!closedMeanwhile->isVisible());
    QVERIFY(!closedMeanwhile->windowHandle()->isVisible());
    QVERIFY(neverShown->isHidden());
    QVERIFY(!neverShown->windowHandle() || !neverShown->windowHandle()->isVisible());

    // A window closed while the helper was hidden shows normally later.
    closedMeanwhile->show();
    QVERIFY(QTest::qWaitForWindowExposed(closedMeanwhile.get(), kWindowTimeout));
}

void TestMacHelper::processQueries()
{
    QCOMPARE(MacHelper::parentProcessId(), qint64(::getppid()));
    QCOMPARE(MacHelper::userIdString(), QString::number(::geteuid()));
    QVERIFY(MacHelper::isProcessRunning(QCoreApplication::applicationPid()));
    QVERIFY(MacHelper::isProcessRunning(MacHelper::parentProcessId()));
    QVERIFY(!MacHelper::isProcessRunning(-1));
    QVERIFY(!MacHelper::isProcessRunning(0));
    // A child that has exited and been reaped no longer runs.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(!MacHelper::isProcessRunning(child));
}

// The instance side.

void TestMacHelper::instanceIsOneObjectWithoutParent()
{
    MacHelper *first = MacHelper::instance();
    QVERIFY(first);
    QCOMPARE(first->parent(), nullptr);
    QCOMPARE(MacHelper::instance(), first);
    // Other helpers made meanwhile are no second process-wide instance.
    MacHelper other;
    QCOMPARE(MacHelper::instance(), first);
    QVERIFY(MacHelper::instance() != &other);
    QCOMPARE(first->thread(), QCoreApplication::instance()->thread());
}

void TestMacHelper::privateObjectAndTargetAreLinkedBothWays_data()
{
    QTest::addColumn<bool>("processWide");
    QTest::newRow("process-wide instance") << true;
    QTest::newRow("own instance") << false;
}

void TestMacHelper::privateObjectAndTargetAreLinkedBothWays()
{
    QFETCH(bool, processWide);
    QObject owner;
    MacHelper *helper = processWide ? MacHelper::instance() : new MacHelper(&owner);
    QCOMPARE(helper->parent(), processWide ? nullptr : &owner);
    const auto privates = helper->findChildren<MachHelperPrivate *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(privates.size(), 1);
    MachHelperPrivate *d = privates.first();
    QCOMPARE(d->helper(), helper);
    QCOMPARE(d->target().pimpl.data(), d);
    // Each helper has a target of its own.
    MacHelper second;
    auto *secondD = second.findChild<MachHelperPrivate *>();
    QVERIFY(secondD);
    QVERIFY(&secondD->target() != &d->target());
    QCOMPARE(secondD->target().pimpl.data(), secondD);
}

void TestMacHelper::privateObjectAndTargetGoWithTheHelper()
{
    auto owner = std::make_unique<QObject>();
    QPointer<MacHelper> helper = new MacHelper(owner.get());
    QPointer<MachHelperPrivate> d = helper->findChild<MachHelperPrivate *>();
    QVERIFY(d);
    owner.reset();
    QVERIFY(!helper);
    QVERIFY(!d);
    // The target goes with the private object; the sanitizer build's leak
    // check sees one left behind.
}

// The cases are written for the offscreen platform's one screen of 800 x 600
// at the origin, with no scaling: the test asks for that platform itself,
// whatever the environment or the command line say, and clears every scaling
// the environment could ask for, before the application exists.
int main(int argc, char *argv[])
{
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DEVICE_PIXEL_RATIO",
                             "QT_USE_PHYSICAL_DPI"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    // A "-platform" on the command line would win over the environment; the
    // last one given counts, so this one is put at the end.
    static char platformOption[] = "-platform";
    static char platformName[] = "offscreen";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(platformOption);
    arguments.push_back(platformName);
    arguments.push_back(nullptr);
    int count = argc + 2;
    QApplication app(count, arguments.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMacHelper test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, count, arguments.data());
}

#include "tst_machelper.moc"
