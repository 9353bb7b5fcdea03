// The drop-shadow effect: its bounding rectangle, that it paints only once,
// that it leaves the source alone without a blur or distance, and the
// shadow it paints around a square.
#include "customshadoweffect.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QtTest>

namespace {

// A 40 × 40 red square at (0, 0) in a scene, rendered 1:1 into a 120 × 120
// image with the square at (40, 40).
const QRect kSquare(40, 40, 40, 40);
const QColor kRed(Qt::red);

struct Scene
{
    QGraphicsScene scene;
    QGraphicsRectItem *square = nullptr;

    explicit Scene(QGraphicsEffect *effect = nullptr, const QColor &colour = kRed)
    {
        square = scene.addRect(QRectF(0, 0, 40, 40), Qt::NoPen, colour);
        if (effect)
            square->setGraphicsEffect(effect);
    }

    QImage render()
    {
        QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), QRectF(-40, -40, 120, 120));
        painter.end();
        return image;
    }
};

bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// The square's pixels are all there, opaque red.
bool squareIntact(const QImage &image)
{
    for (int y = kSquare.top(); y <= kSquare.bottom(); ++y)
        for (int x = kSquare.left(); x <= kSquare.right(); ++x)
            if (image.pixel(x, y) != kRed.rgba())
                return false;
    return true;
}

// The alpha of the pixel `out` pixels outside the square's edge, halfway
// along that edge, in the direction given.
int alphaOutside(const QImage &image, const QPoint &direction, int out)
{
    QPoint edge = kSquare.center();
    if (direction.x() != 0)
        edge.setX(direction.x() < 0 ? kSquare.left() : kSquare.right());
    if (direction.y() != 0)
        edge.setY(direction.y() < 0 ? kSquare.top() : kSquare.bottom());
    return qAlpha(image.pixel(edge + direction * out));
}

} // namespace

class TestCustomShadowEffect : public QObject
{
    Q_OBJECT

private slots:
    void boundingRect_data();
    void boundingRect();
    void drawsOnlyOnce_data();
    void drawsOnlyOnce();
    void noBlurNorDistanceDrawsTheSource_data();
    void noBlurNorDistanceDrawsTheSource();
    void shadow_data();
    void shadow();
};

void TestCustomShadowEffect::boundingRect_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("blurRadius");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("defaults") << 4.0 << 10.0 << QRectF(0, 0, 40, 30) << QRectF(-14, -14, 68, 58);
    QTest::newRow("blur only") << 0.0 << 6.0 << QRectF(10, 20, 50, 40) << QRectF(4, 14, 62, 52);
    QTest::newRow("distance only, fractional") << 2.5 << 0.0 << QRectF(0, 0, 10, 10)
                                               << QRectF(-2.5, -2.5, 15, 15);
    // Grown by a negative amount the rectangle shrinks; the union keeps the
    // rectangle itself.
    QTest::newRow("negative sum") << -10.0 << 4.0 << QRectF(0, 0, 40, 30) << QRectF(0, 0, 40, 30);
    QTest::newRow("zero sum") << 0.0 << 0.0 << QRectF(5, 5, 20, 20) << QRectF(5, 5, 20, 20);
}

void TestCustomShadowEffect::boundingRect()
{
    QFETCH(double, distance);
    QFETCH(double, blurRadius);
    QFETCH(QRectF, rect);
    QFETCH(QRectF, expected);
    CustomShadowEffect effect;
    QCOMPARE(effect.distance(), 4.0);
    QCOMPARE(effect.blurRadius(), 10.0);
    effect.setDistance(distance);
    effect.setBlurRadius(blurRadius);
    QCOMPARE(effect.boundingRectFor(rect), expected);
}

void TestCustomShadowEffect::drawsOnlyOnce_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("blurRadius");
    QTest::newRow("with a shadow") << 4.0 << 10.0;
    QTest::newRow("source unchanged") << 0.0 << 0.0;
}

void TestCustomShadowEffect::drawsOnlyOnce()
{
    QFETCH(double, distance);
    QFETCH(double, blurRadius);
    auto *effect = new CustomShadowEffect;
    effect->setDistance(distance);
    effect->setBlurRadius(blurRadius);
    Scene scene(effect);
    const QImage first = scene.render();
    QVERIFY(squareIntact(first));
    // Every later paint draws nothing, not even the source.
    QVERIFY(isBlank(scene.render()));
    scene.square->update();
    QVERIFY(isBlank(scene.render()));
}

void TestCustomShadowEffect::noBlurNorDistanceDrawsTheSource_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("blurRadius");
    QTest::newRow("both zero") << 0.0 << 0.0;
    QTest::newRow("cancelling") << -5.0 << 5.0;
    QTest::newRow("negative") << 3.0 << -7.0;
}

void TestCustomShadowEffect::noBlurNorDistanceDrawsTheSource()
{
    QFETCH(double, distance);
    QFETCH(double, blurRadius);
    auto *effect = new CustomShadowEffect;
    effect->setDistance(distance);
    effect->setBlurRadius(blurRadius);
    // Half transparent, so that a shadow under the square would show.
    const QColor halfRed(255, 0, 0, 128);
    Scene withEffect(effect, halfRed);
    Scene plain(nullptr, halfRed);
    const QImage expected = plain.render();
    QCOMPARE(expected.pixelColor(kSquare.center()), halfRed);
    QCOMPARE(withEffect.render(), expected);
}

void TestCustomShadowEffect::shadow_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("default colour") << QColor();
    QTest::newRow("blue") << QColor(0, 60, 255, 160);
}

void TestCustomShadowEffect::shadow()
{
    QFETCH(QColor, colour);
    auto *effect = new CustomShadowEffect;
    QCOMPARE(effect->color(), QColor(0, 0, 0, 80));
    if (colour.isValid())
        effect->setColor(colour);
    else
        colour = effect->color();
    Scene scene(effect);
    const QImage image = scene.render();

    // For a look at it: the rendering over white, four times as large.
    QImage onWhite(image.size(), QImage::Format_ARGB32_Premultiplied);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, image);
    onWhite.scaled(image.size() * 4).save(QStringLiteral("/tmp/customshadoweffect-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));

    QVERIFY(squareIntact(image));

    // Every pixel outside the square is the shadow's colour, no more opaque
    // than the colour itself.
    int shadowPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (kSquare.contains(x, y))
                continue;
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++shadowPixels;
            QVERIFY2(pixel.alpha() <= colour.alpha(), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            if (pixel.alpha() >= 16) {
                // Small alphas lose colour precision when premultiplied.
                QVERIFY(qAbs(pixel.red() - colour.red()) <= 12);
                QVERIFY(qAbs(pixel.green() - colour.green()) <= 12);
                QVERIFY(qAbs(pixel.blue() - colour.blue()) <= 12);
            }
        }
    }
    QVERIFY(shadowPixels > 4 * 40 * 8);

    // On every side the shadow starts strong at the edge, fades outwards
    // and is gone beyond blur radius + distance (14).
    const QPoint directions[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const QPoint &direction : directions) {
        const QString side = QStringLiteral("side (%1, %2)").arg(direction.x()).arg(direction.y());
        QVERIFY2(alphaOutside(image, direction, 1) >= colour.alpha() / 2, qPrintable(side));
        for (int out = 2; out <= 20; ++out)
            QVERIFY2(alphaOutside(image, direction, out)
                         <= alphaOutside(image, direction, out - 1),
                     qPrintable(side));
        QVERIFY2(alphaOutside(image, direction, 1)
                     > alphaOutside(image, direction, 6),
                 qPrintable(side));
        QVERIFY2(alphaOutside(image, direction, 6) > 0, qPrintable(side));
        QVERIFY2(alphaOutside(image, direction, 15) == 0, qPrintable(side));
    }

    // The shadow lies evenly around the square.
    for (int out = 1; out <= 15; ++out) {
        const int left = alphaOutside(image, QPoint(-1, 0), out);
        QCOMPARE(alphaOutside(image, QPoint(1, 0), out), left);
        QCOMPARE(alphaOutside(image, QPoint(0, -1), out), left);
        QCOMPARE(alphaOutside(image, QPoint(0, 1), out), left);
    }

    // Far outside, nothing at all.
    const QRect reach = kSquare.adjusted(-15, -15, 15, 15);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!reach.contains(x, y))
                QVERIFY2(qAlpha(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
}

QTEST_MAIN(TestCustomShadowEffect)
#include "tst_customshadoweffect.moc"
