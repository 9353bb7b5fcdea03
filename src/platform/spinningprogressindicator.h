#ifndef SPINNINGPROGRESSINDICATOR_H
#define SPINNINGPROGRESSINDICATOR_H

#include <QTimer>
#include <QWidget>

// The system's spinning progress indicator: a ring of spokes whose bright
// spoke turns while the indicator is animated. It is shown and hidden like
// any widget; a stopped indicator draws nothing.
class SpinningProgressIndicator : public QWidget
{
    Q_OBJECT
public:
    // The large control size: 18 x 18.
    explicit SpinningProgressIndicator(QWidget *parent = nullptr, int size = 18);

    bool isAnimating() const { return m_timer.isActive(); }
    // The spoke drawn brightest, 0 to spokeCount - 1.
    int step() const { return m_step; }
    static constexpr int spokeCount = 12;

    QSize sizeHint() const override;

public slots:
    void startAnimation();
    void stopAnimation();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();

    QTimer m_timer;
    int m_step = 0;
    int m_size;
};

#endif
