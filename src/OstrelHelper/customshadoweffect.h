#ifndef CUSTOMSHADOWEFFECT_H
#define CUSTOMSHADOWEFFECT_H

#include <QColor>
#include <QGraphicsEffect>

// A soft drop shadow all around its source: the source's shape, scaled up
// about its centre by the distance, blurred by the blur radius and filled
// with the shadow colour, under the source itself. It paints only the first
// time it is asked to; later paints draw nothing, not even the source.
class CustomShadowEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit CustomShadowEffect(QObject *parent = nullptr);

    QRectF boundingRectFor(const QRectF &rect) const override;

    double distance() const { return m_distance; }
    void setDistance(double distance);
    double blurRadius() const { return m_blurRadius; }
    void setBlurRadius(double radius);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void draw(QPainter *painter) override;

private:
    int m_drawnOnce = 0;
    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};

#endif
