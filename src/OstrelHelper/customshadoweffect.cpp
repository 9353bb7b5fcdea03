#include "customshadoweffect.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Blurs the alpha channel of an ARGB32 premultiplied image with a Gaussian
// that reaches out about `radius` pixels (sigma = radius / 3, cut off at
// the radius), in two one-dimensional passes. Outside the image counts as
// transparent. The result holds only the blurred alpha: its colour is for
// the caller to fill in.
QImage blurredAlpha(const QImage &image, double radius)
{
    const int width = image.width();
    const int height = image.height();
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    if (width == 0 || height == 0)
        return result;

    std::vector<float> alpha(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[std::size_t(y) * width + x] = float(qAlpha(line[x]));
    }

    if (radius > 0) {
        const int reach = int(std::ceil(radius));
        const double sigma = radius / 3.0;
        std::vector<float> kernel(std::size_t(2 * reach + 1));
        double sum = 0;
        for (int i = -reach; i <= reach; ++i) {
            const double weight = std::exp(-(i * i) / (2 * sigma * sigma));
            kernel[std::size_t(i + reach)] = float(weight);
            sum += weight;
        }
        for (float &weight : kernel)
            weight = float(weight / sum);

        // One pass along a line of `count` values spaced `step` apart.
        std::vector<float> line(std::size_t(std::max(width, height)));
        auto pass = [&](float *start, int count, int step) {
            for (int i = 0; i < count; ++i) {
                float value = 0;
                const int from = std::max(-reach, -i);
                const int to = std::min(reach, count - 1 - i);
                for (int k = from; k <= to; ++k)
                    value += kernel[std::size_t(k + reach)] * start[std::ptrdiff_t(i + k) * step];
                line[std::size_t(i)] = value;
            }
            for (int i = 0; i < count; ++i)
                start[std::ptrdiff_t(i) * step] = line[std::size_t(i)];
        };
        for (int y = 0; y < height; ++y)
            pass(&alpha[std::size_t(y) * width], width, 1);
        for (int x = 0; x < width; ++x)
            pass(&alpha[std::size_t(x)], height, width);
    }

    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = qBound(0, int(std::lround(alpha[std::size_t(y) * width + x])), 255);
            line[x] = qRgba(0, 0, 0, a);
        }
    }
    return result;
}

} // namespace

CustomShadowEffect::CustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void CustomShadowEffect::setDistance(double distance)
{
    m_distance = distance;
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void CustomShadowEffect::draw(QPainter *painter)
{
    if (m_drawnOnce)
        return;
    m_drawnOnce = 1;

    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;

    const QTransform restoreTransform = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    // The padded source, scaled up by twice the distance and moved back by
    // the distance so that it stays centred: the shape the shadow grows from.
    const int grow = int(2 * m_distance);
    const QSize size(pixmap.width() + grow, pixmap.height() + grow);
    QImage shape(size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter shapePainter(&shape);
    shapePainter.setCompositionMode(QPainter::CompositionMode_Source);
    shapePainter.drawPixmap(QPointF(-m_distance, -m_distance), pixmap.scaled(size));
    shapePainter.end();

    // Blurred, then coloured.
    QImage shadow = blurredAlpha(shape, m_blurRadius);
    QPainter shadowPainter(&shadow);
    shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    shadowPainter.fillRect(shadow.rect(), m_color);
    shadowPainter.end();

    painter->drawImage(offset, shadow);
    painter->drawPixmap(offset, pixmap);
    painter->setWorldTransform(restoreTransform);
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    const double d = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-d, -d, d, d));
}
