/*
 * Drives the spinning indicator. A repeating timer advances the current step around the twelve
 * spokes and asks for a repaint, and the paint handler draws every spoke around the centre, fading
 * each one by how far it trails the step. Painting happens only while the timer runs, so stopping
 * the animation clears the ring on the next repaint.
 */
#include "spinningprogressindicator.h"

#include <QPainter>
#include <QPen>

namespace {
// One turn of the ring a second.
const int kStepIntervalMs = 1000 / SpinningProgressIndicator::spokeCount;
}

SpinningProgressIndicator::SpinningProgressIndicator(QWidget *parent, int size)
    : QWidget(parent)
    , m_size(size)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // 1000 / 12 truncates to 83 ms, so twelve steps make one turn in about 996 ms.
    m_timer.setInterval(kStepIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SpinningProgressIndicator::advance);
}

QSize SpinningProgressIndicator::sizeHint() const
{
    return QSize(m_size, m_size);
}

void SpinningProgressIndicator::startAnimation()
{
    // QTimer::start on a running timer would restart it and delay the next step, so a repeated
    // call keeps the pace.
    if (!m_timer.isActive())
        m_timer.start();
    update();
}

void SpinningProgressIndicator::stopAnimation()
{
    m_timer.stop();
    // The repaint after stopping draws nothing, which wipes the last frame.
    update();
}

void SpinningProgressIndicator::advance()
{
    m_step = (m_step + 1) % spokeCount;
    update();
}

void SpinningProgressIndicator::paintEvent(QPaintEvent *)
{
    if (!isAnimating())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal outer = side / 2.0 - 0.5;
    const qreal inner = outer * 0.45;
    QPen pen;
    pen.setWidthF(qMax(1.5, side / 10.0));
    pen.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < spokeCount; ++i) {
        // The brightest spoke is the current step; the ones behind it fade.
        const int age = (m_step - i + spokeCount) % spokeCount;
        QColor colour(80, 80, 80);
        // Age 0 gets alpha 1.0 and age 11 gets 0.25; age 4, for example, gives 1 - 3/11, about
        // 0.73.
        colour.setAlphaF(1.0 - 0.75 * age / (spokeCount - 1));
        pen.setColor(colour);
        painter.setPen(pen);
        painter.save();
        // The minus 90 degrees puts spoke 0 at the top, with the spokes 30 degrees apart.
        painter.rotate(i * 360.0 / spokeCount - 90.0);
        // At size 18: outer 8.5, inner 3.825, pen 1.8; stopping half a pen short keeps the round
        // cap inside the widget.
        painter.drawLine(QPointF(inner, 0), QPointF(outer - pen.widthF() / 2, 0));
        painter.restore();
    }
}
