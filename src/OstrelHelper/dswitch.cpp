/*
 * An on/off switch built from two DLayer children: a background and a white knob on top of it. The
 * value and the press and drag state decide the knob's place and width and the background's
 * colour. These changes animate for 300 ms through the layers' properties. The switch filters its
 * own events: a click, a drag or the space bar changes the value and emits onValueChanged. It
 * takes no input while m_enabled is false.
 */
#include "dswitch.h"

#include "dlayer.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>

namespace {

// The knob is the inner width divided by this: 40 inner pixels give a knob 24 wide, and 28 while
// pressed.
const double kKnobDivisor = 1.6180339875;
const double kPressedKnobDivisor = 1.38;
const QColor kOnColor(33, 150, 243);
const int kAnimationMs = 300;

// No start value is set, so the animation runs from the property's value when it starts.
QPropertyAnimation *animation(QObject *target, const char *property, const QVariant &end)
{
    auto *step = new QPropertyAnimation(target, property);
    step->setDuration(kAnimationMs);
    step->setEndValue(end);
    return step;
}

void run(QParallelAnimationGroup *animations, QParallelAnimationGroup *group)
{
    // Inside a group the animation is nested into it and run with it. Alone it starts at once and
    // deletes itself when done.
    if (group)
        group->addAnimation(animations);
    else
        animations->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

DSwitch::DSwitch(QWidget *parent)
    : QWidget(parent)
{
    // All input is handled in eventFilter on the switch itself.
    installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    m_enabled = true;
    on = false;
    m_pressed = m_dragging = m_draggedRight = false;
    setupLayers();
}

// Puts back the off, idle state without animation. Layers that already exist are reused.
void DSwitch::reset()
{
    m_enabled = true;
    on = false;
    m_pressed = m_dragging = m_draggedRight = false;
    setupLayers();
}

bool DSwitch::knobOnTheRight() const
{
    // While dragging, the knob follows the pointer's side, not the value.
    return m_dragging ? m_draggedRight : on;
}

QRect DSwitch::knobRect() const
{
    const QSize size = m_background ? m_background->size() : this->size();
    const int k = static_cast<int>((size.width() - 2) / (m_pressed ? kPressedKnobDivisor : kKnobDivisor));
    // Keeps a 1-pixel margin: a switch 42 wide has its knob at x 17..40 when on, and 1..24 when
    // off.
    const int left = knobOnTheRight() ? size.width() - 1 - k : 1;
    return QRect(left, 1, k, knobHeight(size));
}

QColor DSwitch::backgroundColor() const
{
    return knobOnTheRight() ? kOnColor : QApplication::palette().color(QPalette::Mid);
}

double DSwitch::backgroundOpacity() const
{
    return m_enabled ? 1.0 : 0.5;
}

void DSwitch::setupLayers()
{
    // Each layer is created once; later calls only restyle it.
    if (!m_background)
        m_background = new DLayer(this);
    m_background->setGeometry(0, 0, width(), height());
    m_background->setBorderWidth(1);
    m_background->setColor(QApplication::palette().color(QPalette::Mid));
    if (!m_knob)
        m_knob = new DLayer(this);
    m_knob->setGeometry(knobRect());
    m_knob->setColor(Qt::white);
    updateKnob(false, nullptr);
    updateBackground(false, nullptr);
}

void DSwitch::updateKnob(bool animated, QParallelAnimationGroup *group)
{
    if (!animated) {
        m_knob->setGeometry(knobRect());
        m_knob->setCornerRadius(height() / 2 - 1);
        m_background->setCornerRadius(height() / 2 - 1);
        return;
    }
    // Parented to the switch only when run alone; a group takes ownership of what is added to it.
    auto *animations = new QParallelAnimationGroup(group ? nullptr : this);
    animations->addAnimation(animation(m_knob, "frame", knobRect()));
    animations->addAnimation(animation(m_knob, "cornerRadius", height() / 2));
    animations->addAnimation(animation(m_background, "cornerRadius", height() / 2));
    run(animations, group);
}

void DSwitch::updateBackground(bool animated, QParallelAnimationGroup *group)
{
    if (!animated) {
        m_background->setColor(backgroundColor());
        m_background->setOpacityValue(backgroundOpacity());
        m_knob->setGeometry(knobRect());
        return;
    }
    auto *animations = new QParallelAnimationGroup(group ? nullptr : this);
    animations->addAnimation(animation(m_background, "color", backgroundColor()));
    animations->addAnimation(animation(m_background, "opacity", backgroundOpacity()));
    animations->addAnimation(animation(m_knob, "frame", knobRect()));
    run(animations, group);
}

void DSwitch::showFocus(bool shown)
{
    m_background->setOutlineColor(shown ? palette().color(QPalette::Highlight) : QColor());
}

bool DSwitch::eventFilter(QObject *watched, QEvent *event)
{
    // Events for other objects, and every event while disabled, get the default handling.
    if (watched != this || !m_enabled)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press only widens the knob, and the value turns on release. Consuming the event keeps
        // QWidget's mouse handling out.
        m_pressed = true;
        updateBackground(true, nullptr);
        return true;
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        m_dragging = true;
        // Right of the middle counts as on: with width 42, x = 22 is past 21.
        m_draggedRight = qRound(move->localPos().x()) > width() / 2;
        updateBackground(true, nullptr);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // A drag sets the side it ended on, and a plain press toggles the value. Nothing is
        // emitted when the value stays the same.
        const bool value = m_dragging ? m_draggedRight : m_pressed ? !on : on;
        m_pressed = false;
        if (value != on) {
            on = value;
            emit onValueChanged(on);
        }
        m_dragging = m_draggedRight = false;
        updateBackground(true, nullptr);
        return true;
    }
    case QEvent::KeyPress: {
        // The space bar works like a click: the knob widens while it is
        // held and the value turns when it is let go.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier)
            break;
        // Auto-repeat is ignored, so holding the space bar turns the value only once.
        if (!key->isAutoRepeat() && !m_dragging) {
            m_pressed = true;
            updateBackground(true, nullptr);
        }
        return true;
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Space)
            break;
        if (!key->isAutoRepeat() && m_pressed && !m_dragging) {
            m_pressed = false;
            on = !on;
            emit onValueChanged(on);
            updateBackground(true, nullptr);
        }
        return true;
    }
    case QEvent::FocusIn:
        // The outline shows keyboard focus only, not focus given by a click.
        showFocus(static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason);
        break;
    case QEvent::FocusOut:
        showFocus(false);
        if (m_pressed && !m_dragging) {
            // Focus left while the space bar was held: nothing changes.
            m_pressed = false;
            updateBackground(true, nullptr);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void DSwitch::resizeEvent(QResizeEvent *event)
{
    // The background tracks the widget's size; the knob follows it at once, without animation.
    m_background->resize(event->size());
    updateKnob(false, nullptr);
}
