/*
 * Draws a round progress indicator into an off-screen image and copies that image onto the widget
 * in one step. The setters keep the range, value, angle, widths, colours and text format and
 * schedule a repaint. paintEvent then runs the protected virtual steps in a fixed order:
 * background, base circle, value segment, inner geometry. A subclass can replace any of these
 * steps. The value brush is built lazily from the colour stops and stored in the palette's
 * Highlight role, which the value step paints with.
 */
#include "qroundprogressbar.h"

#include <QConicalGradient>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace {
// Bits recording which placeholders the text format contains, so valueText replaces only those.
enum FormatFlag { HasValue = 1, HasPercent = 2, HasMax = 4 };

const QColor kPieOutline(232, 232, 232);
const QColor kValueOutline(192, 192, 192);
const QColor kWarning(214, 45, 45);

// A solid pen with square caps and bevel joins, used for every outline and arc of the ring.
QPen ringPen(const QColor &color, double width)
{
    QPen pen(color);
    pen.setWidthF(width);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

// Insets by the same amount on all four sides, keeping the centre.
QRectF shrunk(const QRectF &rect, double by)
{
    return rect.adjusted(by, by, -by, -by);
}
} // namespace

QRoundProgressBar::QRoundProgressBar(QWidget *parent)
    : QWidget(parent)
{
}

// Swapping first means setRange(10, 0) keeps 0..10. The value is then clamped into the new range,
// so 50 becomes 10.
void QRoundProgressBar::setRange(double min, double max)
{
    if (max < min)
        std::swap(min, max);
    m_minimum = min;
    m_maximum = max;
    m_value = qBound(m_minimum, m_value, m_maximum);
    // With no colour stops there is no value brush, so nothing needs rebuilding.
    if (!m_valueColors.isEmpty())
        m_brushStale = true;
    update();
}

void QRoundProgressBar::setMinimum(double min)
{
    setRange(min, m_maximum);
}

void QRoundProgressBar::setMaximum(double max)
{
    setRange(m_minimum, max);
}

void QRoundProgressBar::setValue(double val)
{
    // An exact match returns early, so nothing is repainted.
    if (val == m_value)
        return;
    // qBound also turns a NaN into the minimum.
    m_value = qBound(m_minimum, val, m_maximum);
    update();
}

void QRoundProgressBar::setValue(int val)
{
    setValue(static_cast<double>(val));
}

void QRoundProgressBar::setStartAngle(double angle)
{
    if (angle == m_startAngle)
        return;
    m_startAngle = angle;
    // The gradient starts at this angle, so the brush is rebuilt on the next paint.
    if (!m_valueColors.isEmpty())
        m_brushStale = true;
    update();
}

void QRoundProgressBar::setRingStyle(RingStyle style)
{
    if (style == m_ringStyle)
        return;
    m_ringStyle = style;
    update();
}

void QRoundProgressBar::setOutlineWidth(double width)
{
    if (width == m_outlineWidth)
        return;
    m_outlineWidth = width;
    update();
}

void QRoundProgressBar::setValueWidth(double width)
{
    if (width == m_valueWidth)
        return;
    m_valueWidth = width;
    update();
}

void QRoundProgressBar::setValueColors(const QGradientStops &stops)
{
    if (stops == m_valueColors)
        return;
    m_valueColors = stops;
    m_brushStale = true;
    update();
}

void QRoundProgressBar::setTextFormat(const QString &format)
{
    if (format == m_textFormat)
        return;
    m_textFormat = format;
    textFormatChanged();
}

void QRoundProgressBar::clearTextFormat()
{
    m_textFormat.clear();
    textFormatChanged();
}

// A negative count is ignored, leaving the old number of decimals.
void QRoundProgressBar::setTextDecimals(int count)
{
    if (count < 0 || count == m_decimals)
        return;
    m_decimals = count;
    textFormatChanged();
}

// Computed once per format change, so that valueText does not search the format on every paint.
void QRoundProgressBar::textFormatChanged()
{
    m_formatFlags = 0;
    if (m_textFormat.contains(QLatin1String("%v")))
        m_formatFlags |= HasValue;
    if (m_textFormat.contains(QLatin1String("%p")))
        m_formatFlags |= HasPercent;
    if (m_textFormat.contains(QLatin1String("%m")))
        m_formatFlags |= HasMax;
    update();
}

QSize QRoundProgressBar::minimumSizeHint() const
{
    return QSize(16, 16);
}

bool QRoundProgressBar::hasHeightForWidth() const
{
    return true;
}

// Keeps the widget square: a width of 40 asks for a height of 40.
int QRoundProgressBar::heightForWidth(int w) const
{
    return w;
}

// The stops are mirrored (1 - position) because the conical gradient runs counter-clockwise, while
// setValueColors promises clockwise order. The brush then goes into the palette's Highlight role,
// where paintValue picks it up.
void QRoundProgressBar::rebuildValueBrush()
{
    m_brushStale = false;
    QConicalGradient gradient(0.5, 0.5, m_startAngle);
    // Centre 0.5, 0.5 in stretch mode means the centre of whatever is painted on, here the image.
    gradient.setCoordinateMode(QGradient::StretchToDeviceMode);
    for (const QGradientStop &stop : qAsConst(m_valueColors))
        gradient.setColorAt(1.0 - stop.first, stop.second);
    m_valueBrush = QBrush(gradient);
    QPalette p = palette();
    p.setBrush(QPalette::Highlight, m_valueBrush);
    setPalette(p);
}

void QRoundProgressBar::paintEvent(QPaintEvent *)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    // This is the side of the largest square that fits. The base circle is inset 1 px from it on
    // each side.
    const double outerRadius = qMin(width(), height());
    const QRectF baseRect(1, 1, outerRadius - 2, outerRadius - 2);

    // The image holds physical pixels: a 20 px widget at ratio 2 gives a 40 x 40 image, drawn back
    // at 20 logical pixels.
    const int side = static_cast<int>(ratio * outerRadius);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is drawn onto the widget.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A style sheet above the widget sets its palette back when it is
        // polished again; the value brush then goes back into it.
        if (m_brushStale || (!m_valueColors.isEmpty() && palette().brush(QPalette::Highlight) != m_valueBrush))
            rebuildValueBrush();
        paintBackground(painter, image.rect());
        paintBase(painter, baseRect);
        // The sweep is 360 / (max - min) * value in degrees. For example, 25 in 0..100 gives 90, a
        // quarter turn.
        paintValue(painter, baseRect, m_value, 360.0 / (m_maximum - m_minimum) * m_value);
        // The inner part is measured but neither filled nor labelled.
        QRectF innerRect;
        double innerRadius = 0;
        innerGeometry(baseRect, outerRadius, innerRect, innerRadius);
    }
    QPainter(this).drawImage(0, 0, image);
}

void QRoundProgressBar::paintBackground(QPainter &painter, const QRectF &rect)
{
    painter.fillRect(rect, palette().brush(QPalette::Window));
}

void QRoundProgressBar::paintBase(QPainter &painter, const QRectF &baseRect)
{
    switch (m_ringStyle) {
    case Donut:
        // Donut and Pie fill the circle with the Base brush; only the outline colour differs. The
        // Pie outline turns red while warning is set.
        painter.setPen(ringPen(palette().shadow().color(), m_outlineWidth));
        painter.setBrush(palette().base());
        painter.drawEllipse(baseRect);
        break;
    case Pie:
        painter.setPen(ringPen(warning ? kWarning : kPieOutline, m_outlineWidth));
        painter.setBrush(palette().base());
        painter.drawEllipse(baseRect);
        break;
    case Line:
        painter.setPen(ringPen(palette().base().color(), m_outlineWidth));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen width, so that the whole stroke falls inside baseRect.
        painter.drawEllipse(shrunk(baseRect, m_outlineWidth / 2));
        break;
    }
}

void QRoundProgressBar::paintValue(QPainter &painter, const QRectF &baseRect, double value, double arcLength)
{
    // At the minimum no segment is drawn at all, not even an empty wedge.
    if (value == m_minimum)
        return;
    if (m_ringStyle == Line) {
        painter.setPen(ringPen(palette().highlight().color(), m_valueWidth));
        painter.setBrush(Qt::NoBrush);
        // drawArc takes sixteenths of a degree, and a negative span runs clockwise. Start 90 with
        // span 90 runs from twelve o'clock to three o'clock.
        painter.drawArc(shrunk(baseRect, m_outlineWidth / 2), static_cast<int>(m_startAngle * 16),
                        static_cast<int>(-arcLength * 16));
        return;
    }
    // The path runs centre → arc → centre, making a closed wedge that is filled with the Highlight
    // brush.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(baseRect.center());
    path.arcTo(baseRect, m_startAngle, -arcLength);
    path.lineTo(baseRect.center());
    painter.setBrush(palette().highlight());
    painter.setPen(ringPen(warning ? kWarning : kValueOutline, m_valueWidth));
    painter.drawPath(path);
}

void QRoundProgressBar::innerGeometry(const QRectF &, double outerRadius, QRectF &innerRect, double &innerRadius)
{
    // For a side of 40 the inner circle is 30 (Line: 40 minus the outline width). The offset of 5
    // centres it.
    innerRadius = m_ringStyle == Line ? outerRadius - m_outlineWidth : outerRadius * 0.75;
    const double offset = (outerRadius - innerRadius) / 2;
    innerRect = QRectF(offset, offset, innerRadius, innerRadius);
}

void QRoundProgressBar::paintInnerBackground(QPainter &painter, const QRectF &innerRect)
{
    if (m_ringStyle != Donut)
        return;
    painter.setBrush(palette().alternateBase());
    painter.drawEllipse(innerRect);
}

void QRoundProgressBar::paintText(QPainter &painter, const QRectF &innerRect, double innerRadius, double value)
{
    if (m_textFormat.isEmpty())
        return;
    QFont f(font());
    // The font shrinks with more decimals. For 1 decimal the factor is 0.27, so an inner size of
    // 30 gives 8 px. The factor never drops below 0.05.
    f.setPixelSize(static_cast<int>(innerRadius * qMax(0.05, 0.35 - m_decimals * 0.08)));
    painter.setFont(f);
    painter.setPen(palette().text().color());
    painter.drawText(innerRect, Qt::AlignCenter, valueText(value));
}

QString QRoundProgressBar::valueText(double value)
{
    QString text = m_textFormat;
    const auto fixed = [this](double number) { return QString::number(number, 'f', m_decimals); };
    if (m_formatFlags & HasValue)
        text.replace(QLatin1String("%v"), fixed(value));
    if (m_formatFlags & HasPercent)
        text.replace(QLatin1String("%p"), fixed((value - m_minimum) / (m_maximum - m_minimum) * 100));
    if (m_formatFlags & HasMax)
        text.replace(QLatin1String("%m"), fixed(m_maximum - m_minimum + 1));
    return text;
}
