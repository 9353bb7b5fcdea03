/*
 * A rectangle layer that paints itself with its own colour, outline and opacity, inset by its
 * border width. Each setter that changes what is drawn (frame, radius, colour, outline) asks for a
 * repaint. The opacity and border setters store the value only, so a change shows at the next
 * paint.
 */
#include "dlayer.h"

#include <QPaintEvent>
#include <QPainter>

DLayer::DLayer(QWidget *parent)
    : QWidget(parent)
{
    // Clicks and moves pass through to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_PaintUnclipped);
}

void DLayer::setFrame(const QRect &frame)
{
    setGeometry(frame);
    update();
}

void DLayer::setCornerRadius(int radius)
{
    m_cornerRadius = radius;
    update();
}

void DLayer::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void DLayer::setOutlineColor(const QColor &color)
{
    m_outlineColor = color;
    update();
}

void DLayer::paintEvent(QPaintEvent *event)
{
    event->accept();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity applies to fill and outline together.
    painter.setOpacity(m_opacity);
    if (m_color != QColor(Qt::transparent)) {
        painter.setPen(QPen(m_outlineColor.isValid() ? m_outlineColor : m_color, m_borderWidth));
        painter.setBrush(QBrush(m_color, Qt::SolidPattern));
    } else if (m_outlineColor.isValid()) {
        painter.setPen(QPen(m_outlineColor, m_borderWidth));
    }
    const int b = m_borderWidth;
    // Inset by the border width on every side: a 40×20 layer with width 1 draws a 38×18 rectangle
    // at (1, 1).
    const QRect rect(b, b, width() - 2 * b, height() - 2 * b);
    if (m_cornerRadius != 0)
        painter.drawRoundedRect(rect, m_cornerRadius, m_cornerRadius, Qt::AbsoluteSize);
    else
        painter.drawRect(rect);
}
