// The on/off switch: knob geometry, clicks, drags, the space bar, direct
// writes of the value, corner radii, and how it looks.
#include "dlayer.h"
#include "dswitch.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

// The bound of every wait for a window or an animation: generous, for a
// busy machine and the sanitizer build.
const int kWait = 30000;

// Background colour of a switch that is on; the tests compare it by exact RGBA, so an animated
// colour must have fully arrived before it is read.
const QColor kBlue(33, 150, 243);

// Builds the mouse event by hand so that presses, moves and releases at any x can be sent one at a
// time. The y is always the vertical middle of the widget.
void sendMouse(QWidget *widget, QEvent::Type type, int x)
{
    const QPointF local(x, widget->height() / 2);
    QMouseEvent event(type, local, widget->mapToGlobal(local.toPoint()),
                      type == QEvent::MouseButtonRelease ? Qt::LeftButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event synchronously, so the switch's state is already updated when
    // this returns, with no event loop pass.
    QApplication::sendEvent(widget, &event);
}

// A switch of the size, shown as in a form (a hidden window gets its
// resize only when shown).
std::unique_ptr<DSwitch> shownSwitch(QSize size)
{
    // The unique_ptr owns the top-level switch and deletes it when the test slot returns.
    auto sw = std::make_unique<DSwitch>();
    sw->resize(size);
    sw->show();
    // Gives nullptr on an expose timeout, and every caller checks the result with QVERIFY before
    // using it.
    if (!QTest::qWaitForWindowExposed(sw.get(), kWait))
        return nullptr;
    return sw;
}

// Waits until the switch's animations (the knob's place and corners, the
// background's colour and opacity) have run to their end; the knob is then
// where the state puts it.
void settle(DSwitch &sw)
{
    // Finds the animations as the switch's QObject children, so an animation parented elsewhere
    // would not be waited for.
    const auto running = [&sw] {
        const QList<QAbstractAnimation *> animations = sw.findChildren<QAbstractAnimation *>();
        return std::any_of(animations.begin(), animations.end(), [](const QAbstractAnimation *animation) {
            return animation->state() == QAbstractAnimation::Running;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!running(), kWait);
    // Once no animation runs, the drawn knob must equal the rectangle computed from the state; a
    // mismatch means an animation stopped short of its target.
    QCOMPARE(sw.knobLayer()->geometry(), sw.knobRect());
}

} // namespace

// Qt Test runs each private slot as a test function, and a slot ending in _data supplies the rows
// for the slot of the same name.
class TestDSwitch : public QObject
{
    Q_OBJECT

private slots:
    void knobGeometry_data();
    void knobGeometry();
    void clickToggles();
    void drags_data();
    void drags();
    void spaceBarToggles();
    void otherKeysDoNothing();
    void writingTheValueShowsItAtOnce();
    void cornerRadii();
    void looks();
};

void TestDSwitch::knobGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QRect>("knob");
    // Knob height is height minus 2 (22 gives 20) with a 1-pixel inset. When on, the left edge is
    // width - 1 - knob width, e.g. 40 - 1 - 23 = 16 and 30 - 1 - 17 = 12.
    QTest::newRow("40 x 22, off") << QSize(40, 22) << false << QRect(1, 1, 23, 20);
    QTest::newRow("40 x 22, on") << QSize(40, 22) << true << QRect(16, 1, 23, 20);
    QTest::newRow("30 x 16, off") << QSize(30, 16) << false << QRect(1, 1, 17, 14);
    QTest::newRow("30 x 16, on") << QSize(30, 16) << true << QRect(12, 1, 17, 14);
}

void TestDSwitch::knobGeometry()
{
    QFETCH(QSize, size);
    QFETCH(bool, on);
    QFETCH(QRect, knob);
    DSwitch sw;
    sw.resize(size);
    sw.on = on;
    // The switch is never shown here, so setupLayers is what places the layers from the size and
    // value.
    sw.setupLayers();
    QCOMPARE(sw.knobRect(), knob);
    QCOMPARE(sw.knobLayer()->geometry(), knob);
    QCOMPARE(sw.backgroundLayer()->geometry(), QRect(QPoint(0, 0), size));
    QCOMPARE(DSwitch::knobHeight(size), size.height() - 2);
    // While pressed the knob widens, from the side it stands on.
    sendMouse(&sw, QEvent::MouseButtonPress, 5);
    // Worked example: (40 - 2) / 1.38 = 27.5, truncated to 27; when on, the left edge is 40 - 1 -
    // 27 = 12. For 30 wide: 28 / 1.38 gives 20, and the left edge when on is 9.
    const int pressedWidth = int((size.width() - 2) / 1.38);
    QCOMPARE(sw.knobRect().width(), pressedWidth);
    QCOMPARE(sw.knobRect().left(), on ? size.width() - 1 - pressedWidth : 1);
    // knobRect jumps to the pressed width at once, but the layer reaches it through an animation,
    // hence the retrying compare.
    QTRY_COMPARE_WITH_TIMEOUT(sw.knobLayer()->width(), pressedWidth, kWait);
}

void TestDSwitch::clickToggles()
{
    const auto made = shownSwitch(QSize(40, 22));
    QVERIFY(made);
    DSwitch &sw = *made;
    QSignalSpy changed(&sw, &DSwitch::onValueChanged);
    // Clicks at x 8 and x 30 land on opposite halves, yet each one toggles, so a click's position
    // does not choose the value.
    QTest::mouseClick(&sw, Qt::LeftButton, Qt::NoModifier, QPoint(8, 11));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QVERIFY(sw.on);
    settle(sw);
    QCOMPARE(sw.knobLayer()->geometry(), QRect(16, 1, 23, 20));
    QCOMPARE(sw.backgroundLayer()->color().rgba(), kBlue.rgba());
    QTest::mouseClick(&sw, Qt::LeftButton, Qt::NoModifier, QPoint(30, 11));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    settle(sw);
    QCOMPARE(sw.knobLayer()->geometry(), QRect(1, 1, 23, 20));
    QCOMPARE(sw.backgroundLayer()->color().rgba(), QApplication::palette().color(QPalette::Mid).rgba());
}

void TestDSwitch::drags_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("after");
    QTest::addColumn<int>("emitted");
    // Releases at 20 and 21, around the middle of the 40-pixel width, leave either state
    // unchanged. A drag must carry the knob past that to flip the value, and only a flip emits.
    QTest::newRow("off, dragged right") << false << 5 << 35 << true << 1;
    QTest::newRow("off, dragged but left on the left") << false << 5 << 20 << false << 0;
    QTest::newRow("on, dragged left") << true << 35 << 3 << false << 1;
    QTest::newRow("on, dragged but left on the right") << true << 35 << 21 << true << 0;
    // Starts at 35 while off and ends at 2, through a midpoint of 18, so the knob returns to its
    // own side and nothing is emitted.
    QTest::newRow("off, dragged right and back") << false << 35 << 2 << false << 0;
}

void TestDSwitch::drags()
{
    QFETCH(bool, on);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, after);
    QFETCH(int, emitted);
    const auto made = shownSwitch(QSize(40, 22));
    QVERIFY(made);
    DSwitch &sw = *made;
    sw.on = on;
    sw.setupLayers();
    QSignalSpy changed(&sw, &DSwitch::onValueChanged);
    sendMouse(&sw, QEvent::MouseButtonPress, from);
    // The intermediate move makes the drag arrive in two steps rather than jumping straight from
    // press to release.
    sendMouse(&sw, QEvent::MouseMove, (from + to) / 2);
    sendMouse(&sw, QEvent::MouseMove, to);
    sendMouse(&sw, QEvent::MouseButtonRelease, to);
    QCOMPARE(sw.on, after);
    QCOMPARE(changed.count(), emitted);
    settle(sw);
    QCOMPARE(sw.knobLayer()->geometry().left(), after ? 16 : 1);
}

void TestDSwitch::spaceBarToggles()
{
    const auto made = shownSwitch(QSize(40, 22));
    QVERIFY(made);
    DSwitch &sw = *made;
    // StrongFocus is required for key events to reach the switch at all.
    QCOMPARE(sw.focusPolicy(), Qt::StrongFocus);
    QSignalSpy changed(&sw, &DSwitch::onValueChanged);
    QTest::keyPress(&sw, Qt::Key_Space);
    // Held: pressed like a mouse button, nothing changed yet.
    QCOMPARE(sw.knobRect().width(), 27);
    QCOMPARE(changed.count(), 0);
    QTest::keyRelease(&sw, Qt::Key_Space);
    QCOMPARE(changed.count(), 1);
    QVERIFY(sw.on);
    QTest::keyClick(&sw, Qt::Key_Space);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!sw.on);
    settle(sw);
    QCOMPARE(sw.knobLayer()->geometry(), QRect(1, 1, 23, 20));
}

void TestDSwitch::otherKeysDoNothing()
{
    const auto made = shownSwitch(QSize(40, 22));
    QVERIFY(made);
    DSwitch &sw = *made;
    QSignalSpy changed(&sw, &DSwitch::onValueChanged);
    QTest::keyClick(&sw, Qt::Key_Return);
    QTest::keyClick(&sw, Qt::Key_A);
    QTest::keyClick(&sw, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!sw.on);
}

void TestDSwitch::writingTheValueShowsItAtOnce()
{
    const auto made = shownSwitch(QSize(40, 22));
    QVERIFY(made);
    DSwitch &sw = *made;
    QSignalSpy changed(&sw, &DSwitch::onValueChanged);
    // Writing the field directly emits no onValueChanged; only user input emits it.
    sw.on = true;
    sw.setupLayers();
    QCOMPARE(sw.knobLayer()->geometry(), QRect(16, 1, 23, 20));
    QCOMPARE(sw.backgroundLayer()->color().rgba(), kBlue.rgba());
    QCOMPARE(sw.backgroundLayer()->opacityValue(), 1.0);
    QCOMPARE(changed.count(), 0);
    // The knob is compared without settle, so reset moves it to the off place immediately.
    sw.reset();
    QVERIFY(!sw.on);
    QCOMPARE(sw.knobLayer()->geometry(), QRect(1, 1, 23, 20));
    QCOMPARE(changed.count(), 0);
}

void TestDSwitch::cornerRadii()
{
    const auto made = shownSwitch(QSize(40, 22));
    QVERIFY(made);
    DSwitch &sw = *made;
    // Radius 10 is half of the 20-pixel knob height; after resizing to 30 x 16 it becomes half of
    // 14, which is 7.
    QCOMPARE(sw.knobLayer()->cornerRadius(), 10);
    QCOMPARE(sw.backgroundLayer()->cornerRadius(), 10);
    sw.resize(30, 16);
    QCOMPARE(sw.backgroundLayer()->size(), QSize(30, 16));
    QCOMPARE(sw.knobLayer()->cornerRadius(), 7);
    QCOMPARE(sw.backgroundLayer()->cornerRadius(), 7);
    sw.updateKnob(true, nullptr);
    // Pressing the knob changes both radii to 8 through an animation, so the compare retries.
    QTRY_COMPARE_WITH_TIMEOUT(sw.knobLayer()->cornerRadius(), 8, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(sw.backgroundLayer()->cornerRadius(), 8, kWait);
}

void TestDSwitch::looks()
{
    QWidget window;
    // The white background makes the pixels around the switches known, and the switches are
    // children owned by the window.
    window.setStyleSheet(QStringLiteral("background: white"));
    window.resize(150, 40);
    auto *off = new DSwitch(&window);
    off->setGeometry(10, 10, 40, 22);
    auto *on = new DSwitch(&window);
    on->setGeometry(60, 10, 40, 22);
    on->on = true;
    on->setupLayers();
    auto *focused = new DSwitch(&window);
    focused->setGeometry(110, 10, 30, 16);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWait));
    focused->setFocus(Qt::TabFocusReason);
    const QImage image = window.grab().toImage();
    image.save(QStringLiteral("/tmp/dswitch.png"));
    // The off background is the palette's mid colour, the on one blue; both
    // knobs white.
    QCOMPARE(image.pixelColor(15, 21).rgb(), QColor(Qt::white).rgb());
    QCOMPARE(image.pixelColor(95, 21).rgb(), QColor(Qt::white).rgb());
    // (47,21) is 37 pixels into the off switch, to the right of its knob, so it shows the
    // background. (63,21) is 3 pixels into the on switch, to the left of its knob at 16.
    QCOMPARE(image.pixelColor(47, 21).rgb(), QApplication::palette().color(QPalette::Mid).rgb());
    QCOMPARE(image.pixelColor(63, 21).rgb(), kBlue.rgb());
}

// QTEST_MAIN creates the QApplication that widgets and the palette require.
QTEST_MAIN(TestDSwitch)
#include "tst_dswitch.moc"
