#ifndef QROUNDPROGRESSBAR_H
#define QROUNDPROGRESSBAR_H

#include <QBrush>
#include <QGradientStops>
#include <QString>
#include <QWidget>

class QPainter;

// A small round progress widget: a base circle and a value segment (or arc)
// that grows clockwise from the start angle in proportion to the value. It
// paints through an off-screen image at the screen's pixel ratio, so it stays
// sharp on high-resolution screens. The detail page uses it as the countdown
// of a one-time code.
class QRoundProgressBar : public QWidget
{
    Q_OBJECT
public:
    enum RingStyle { Donut = 0, Pie = 1, Line = 2 };

    explicit QRoundProgressBar(QWidget *parent = nullptr);

    // While set, the outlines of the pie's base and of its value segment
    // are drawn in red.
    bool warning = false;

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double value() const { return m_value; }
    double startAngle() const { return m_startAngle; }
    RingStyle ringStyle() const { return m_ringStyle; }
    QGradientStops valueColors() const { return m_valueColors; }
    QString textFormat() const { return m_textFormat; }

    // Degrees counter-clockwise from three o'clock (90 is twelve o'clock).
    void setStartAngle(double angle);
    void setRingStyle(RingStyle style);
    void setOutlineWidth(double width);
    void setValueWidth(double width);
    // Colour stops (0 to 1) of the value's brush, running clockwise.
    void setValueColors(const QGradientStops &stops);
    // "%v" the value, "%p" the percentage, "%m" the number of steps.
    void setTextFormat(const QString &format);
    void clearTextFormat();
    void setTextDecimals(int count);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int w) const override;

public slots:
    // A maximum below the minimum swaps the two; the value is kept inside.
    void setRange(double min, double max);
    void setMinimum(double min);
    void setMaximum(double max);
    void setValue(double val);
    void setValue(int val);

protected:
    void paintEvent(QPaintEvent *event) override;

    virtual void paintBackground(QPainter &painter, const QRectF &rect);
    virtual void paintBase(QPainter &painter, const QRectF &baseRect);
    virtual void paintValue(QPainter &painter, const QRectF &baseRect, double value, double arcLength);
    virtual void innerGeometry(const QRectF &baseRect, double outerRadius, QRectF &innerRect, double &innerRadius);
    virtual void paintInnerBackground(QPainter &painter, const QRectF &innerRect);
    virtual void paintText(QPainter &painter, const QRectF &innerRect, double innerRadius, double value);
    virtual QString valueText(double value);
    virtual void textFormatChanged();

private:
    void rebuildValueBrush();

    double m_minimum = 0.0;
    double m_maximum = 100.0;
    double m_value = 25.0;
    double m_startAngle = 90.0;
    RingStyle m_ringStyle = Donut;
    double m_outlineWidth = 1.0;
    double m_valueWidth = 1.0;
    QGradientStops m_valueColors;
    bool m_brushStale = false;
    // The last brush built into the palette, to see when a style has reset
    // the palette under it.
    QBrush m_valueBrush;
    QString m_textFormat = QStringLiteral("%p%");
    int m_decimals = 1;
    int m_formatFlags = 2;
};

#endif
