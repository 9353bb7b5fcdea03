#ifndef DLAYER_H
#define DLAYER_H

#include <QColor>
#include <QRect>
#include <QWidget>

// One painted layer of a switch: a filled rectangle, rounded when it has a
// corner radius. Its geometry, corner radius, colour and opacity are
// properties, so that the switch can animate them. Transparent for the
// mouse, so the switch under it gets every click.
class DLayer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QRect frame READ frame WRITE setFrame)
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(int opacity READ opacity WRITE setOpacity)
public:
    explicit DLayer(QWidget *parent = nullptr);

    QRect frame() const { return geometry(); }
    void setFrame(const QRect &frame);
    int cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(int radius);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The opacity as the property has it: truncated to a whole number, and
    // written without a repaint.
    int opacity() const { return static_cast<int>(m_opacity); }
    void setOpacity(int opacity) { m_opacity = opacity; }
    double opacityValue() const { return m_opacity; }
    void setOpacityValue(double opacity) { m_opacity = opacity; }
    void setBorderWidth(int width) { m_borderWidth = width; }
    // Draws the outline in this colour instead of the fill colour (the
    // switch shows its keyboard focus so); an invalid colour turns it off.
    void setOutlineColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_cornerRadius = 0;
    QColor m_color = Qt::transparent;
    double m_opacity = 1.0;
    int m_borderWidth = 1;
    QColor m_outlineColor;
};

#endif
