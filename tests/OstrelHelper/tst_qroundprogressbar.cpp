// The round progress ring: its range and value, its text, and what it
// paints, on a screen with a pixel ratio of 2.
#include "qroundprogressbar.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

// The bound of every wait for a window: generous, for a busy machine and
// the sanitizer build.
const int kWait = 30000;

const QColor kRed(214, 45, 45);

// Opens the ring's own operations and records what it paints through.
class ProbeRing : public QRoundProgressBar
{
public:
    using QRoundProgressBar::valueText;
    QRectF backgroundRect;
    int paints = 0;

protected:
    void paintBackground(QPainter &painter, const QRectF &rect) override
    {
        backgroundRect = rect;
        ++paints;
        QRoundProgressBar::paintBackground(painter, rect);
    }
};

// A countdown ring as the detail page sets it up, at a size that leaves
// room to look at its pixels.
void setUpCountdown(QRoundProgressBar &ring, const QColor &valueColour)
{
    ring.resize(40, 40);
    ring.setRingStyle(QRoundProgressBar::Pie);
    ring.setRange(0, 30);
    QPalette palette = ring.palette();
    palette.setColor(QPalette::Base, QColor(235, 235, 235));
    palette.setColor(QPalette::Window, Qt::white);
    ring.setPalette(palette);
    ring.setValueColors(QGradientStops{{0.0, valueColour}});
}

// A pixel of the widget's painting, at logical coordinates.
QColor pixelAt(QWidget &widget, double x, double y)
{
    const QImage image = widget.grab().toImage();
    const double ratio = image.devicePixelRatio();
    return QColor(image.pixel(int(x * ratio), int(y * ratio)));
}

// Delivers the repaints asked for so far: an update posts a request that
// the event loop hands to the window, which paints then. What that paints
// may ask for more, hence a few rounds.
void deliverRepaints()
{
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int reddishPixels(QWidget &widget)
{
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.red() > 150 && c.green() < 130 && c.blue() < 130)
                ++count;
        }
    }
    return count;
}

} // namespace

class TestRoundProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void rangeKeepsValueInside_data();
    void rangeKeepsValueInside();
    void valueText_data();
    void valueText();
    void paintsThroughImageAtPixelRatio();
    void valueSegmentGrowsClockwiseFromTwelve();
    void valueAtMinimumDrawsNoSegment();
    void warningTurnsOutlinesRed();
    void restyledParentKeepsValueColours();
    void unchangedSettersDoNotRepaint();
};

void TestRoundProgressBar::defaults()
{
    QRoundProgressBar ring;
    QCOMPARE(ring.minimum(), 0.0);
    QCOMPARE(ring.maximum(), 100.0);
    QCOMPARE(ring.value(), 25.0);
    QCOMPARE(ring.startAngle(), 90.0);
    QCOMPARE(ring.ringStyle(), QRoundProgressBar::Donut);
    QVERIFY(!ring.warning);
    QCOMPARE(ring.textFormat(), QStringLiteral("%p%"));
    QCOMPARE(ring.minimumSizeHint(), QSize(16, 16));
    QVERIFY(ring.hasHeightForWidth());
    QCOMPARE(ring.heightForWidth(23), 23);
}

void TestRoundProgressBar::rangeKeepsValueInside_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    QTest::addColumn<double>("expectedValue");
    QTest::newRow("swapped range") << 30.0 << 0.0 << 12.0 << 0.0 << 30.0 << 12.0;
    QTest::newRow("above the maximum") << 0.0 << 30.0 << 45.0 << 0.0 << 30.0 << 30.0;
    QTest::newRow("below the minimum") << 0.0 << 30.0 << -1.0 << 0.0 << 30.0 << 0.0;
    QTest::newRow("not a number") << 0.0 << 30.0 << qQNaN() << 0.0 << 30.0 << 0.0;
}

void TestRoundProgressBar::rangeKeepsValueInside()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    QFETCH(double, expectedValue);
    QRoundProgressBar ring;
    ring.setRange(min, max);
    ring.setValue(value);
    QCOMPARE(ring.minimum(), expectedMin);
    QCOMPARE(ring.maximum(), expectedMax);
    QCOMPARE(ring.value(), expectedValue);
    // A new range brings the value inside as well.
    ring.setValue(20);
    ring.setMaximum(10);
    QCOMPARE(ring.value(), 10.0);
    ring.setMinimum(12);
    QCOMPARE(ring.minimum(), 10.0);
    QCOMPARE(ring.maximum(), 12.0);
    QCOMPARE(ring.value(), 10.0);
}

void TestRoundProgressBar::valueText_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << QString() << 1 << 12.5 << "12.5%";
    QTest::newRow("value and steps") << "%v of %m" << 0 << 3.0 << "3 of 101";
    QTest::newRow("two decimals") << "%p" << 2 << 50.0 << "50.00";
    QTest::newRow("negative decimals ignored") << "%v" << -1 << 7.0 << "7.0";
    QTest::newRow("no placeholder") << "code" << 1 << 7.0 << "code";
}

void TestRoundProgressBar::valueText()
{
    QFETCH(QString, format);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, text);
    ProbeRing ring;
    if (!format.isEmpty())
        ring.setTextFormat(format);
    ring.setTextDecimals(decimals);
    QCOMPARE(ring.valueText(value), text);
}

void TestRoundProgressBar::paintsThroughImageAtPixelRatio()
{
    QCOMPARE(qApp->primaryScreen()->devicePixelRatio(), 2.0);
    ProbeRing ring;
    ring.resize(18, 18);
    ring.grab();
    QVERIFY(ring.paints > 0);
    QCOMPARE(ring.backgroundRect, QRectF(0, 0, 36, 36));
}

void TestRoundProgressBar::valueSegmentGrowsClockwiseFromTwelve()
{
    // Half of the period left: the right half, from twelve o'clock
    // clockwise to six, is the value; the left half is the base.
    QRoundProgressBar ring;
    setUpCountdown(ring, kRed);
    ring.setValue(15);
    QCOMPARE(pixelAt(ring, 30, 20), kRed);
    QCOMPARE(pixelAt(ring, 22, 8), kRed);
    QCOMPARE(pixelAt(ring, 10, 20), QColor(235, 235, 235));
    QCOMPARE(pixelAt(ring, 18, 8), QColor(235, 235, 235));
    // Outside the circle the background.
    QCOMPARE(pixelAt(ring, 0.5, 0.5), QColor(Qt::white));

    // A quarter left: only the upper right quarter.
    ring.setValue(7.5);
    QCOMPARE(pixelAt(ring, 28, 12), kRed);
    QCOMPARE(pixelAt(ring, 28, 28), QColor(235, 235, 235));
}

void TestRoundProgressBar::valueAtMinimumDrawsNoSegment()
{
    QRoundProgressBar ring;
    setUpCountdown(ring, kRed);
    ring.setValue(0);
    QCOMPARE(reddishPixels(ring), 0);
    QCOMPARE(pixelAt(ring, 30, 20), QColor(235, 235, 235));
}

void TestRoundProgressBar::warningTurnsOutlinesRed()
{
    // A grey segment: whatever is red is an outline.
    QRoundProgressBar ring;
    setUpCountdown(ring, QColor(192, 192, 192));
    ring.setValue(10);
    QCOMPARE(reddishPixels(ring), 0);
    ring.warning = true;
    ring.update();
    QVERIFY(reddishPixels(ring) > 40);
    // The fill of the segment stays the value colour.
    QCOMPARE(pixelAt(ring, 28, 14), QColor(192, 192, 192));
}

void TestRoundProgressBar::restyledParentKeepsValueColours()
{
    // The detail page restyles the rows the rings sit in; a style sheet that
    // polishes the ring again must not take its colours away.
    QWidget row;
    row.setObjectName("row");
    row.setStyleSheet("#row{border-style: none;}");
    auto *ring = new QRoundProgressBar(&row);
    setUpCountdown(*ring, kRed);
    ring->setValue(15);
    row.resize(60, 60);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row, kWait));
    QCOMPARE(pixelAt(*ring, 30, 20), kRed);
    row.setStyleSheet("#row{border-style: solid; border-width: 1px; border-color: #3060c0;}");
    QCOMPARE(pixelAt(*ring, 30, 20), kRed);
    QCOMPARE(pixelAt(*ring, 10, 20), QColor(235, 235, 235));
}

void TestRoundProgressBar::unchangedSettersDoNotRepaint()
{
    ProbeRing ring;
    setUpCountdown(ring, kRed);
    ring.setValue(10);
    ring.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ring, kWait));
    QVERIFY(QTest::qWaitForWindowActive(&ring, kWait));
    QTRY_VERIFY_WITH_TIMEOUT(ring.paints > 0, kWait);
    // The paints of the showing and the activation are over: from here on
    // only an update asked for paints.
    deliverRepaints();
    const int before = ring.paints;
    ring.setValueColors(QGradientStops{{0.0, kRed}});
    ring.setValue(10);
    ring.setStartAngle(90);
    ring.setRingStyle(QRoundProgressBar::Pie);
    deliverRepaints();
    QCOMPARE(ring.paints, before);
    // A new value does ask for one, delivered the same way.
    ring.setValue(11);
    deliverRepaints();
    QVERIFY(ring.paints > before);
}

int main(int argc, char *argv[])
{
    // Every case runs on a screen of pixel ratio 2.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestRoundProgressBar test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qroundprogressbar.moc"
