/*
 * Notes the loop level at construction, then every 5 ms calls the tick only while a deeper event
 * loop runs.
 */
#include "nestedloopprobe.h"

#include <QThread>

NestedLoopProbe::NestedLoopProbe(std::function<void()> tick)
    : m_tick(std::move(tick))
    , m_level(QThread::currentThread()->loopLevel())
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (QThread::currentThread()->loopLevel() > m_level)
            m_tick();
    });
    m_timer.start(5);
}
