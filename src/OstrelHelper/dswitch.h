#ifndef DSWITCH_H
#define DSWITCH_H

#include <QRect>
#include <QSize>
#include <QWidget>

class DLayer;
class QParallelAnimationGroup;

// An animated on/off switch: a rounded background, blue when on, with a
// white knob that slides to the right when on. A click toggles it, a drag
// sets the side the knob is let go on, and with the keyboard focus the
// space bar toggles it; each change by the user emits onValueChanged.
//
// The value `on` is public: writing it and then calling setupLayers shows
// the new value at once, without animation and without the signal.
class DSwitch : public QWidget
{
    Q_OBJECT
public:
    explicit DSwitch(QWidget *parent = nullptr);

    bool on = false;

    // Makes the two layers if missing and shows the current value.
    void setupLayers();
    // Move the knob and recolour the background for the current state,
    // animated or at once; animated changes join the group when one is
    // given, else run on their own.
    void updateKnob(bool animated, QParallelAnimationGroup *group);
    void updateBackground(bool animated, QParallelAnimationGroup *group);

    // Back to enabled and off, the state flags cleared.
    void reset();
    // Where the knob stands for the current state.
    QRect knobRect() const;
    static int knobHeight(const QSize &size) { return size.height() - 2; }

    DLayer *backgroundLayer() const { return m_background; }
    DLayer *knobLayer() const { return m_knob; }

signals:
    void onValueChanged(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool knobOnTheRight() const;
    QColor backgroundColor() const;
    double backgroundOpacity() const;
    void showFocus(bool shown);

    bool m_enabled = true;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_draggedRight = false;
    DLayer *m_background = nullptr;
    DLayer *m_knob = nullptr;
};

#endif
