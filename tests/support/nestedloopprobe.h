#ifndef NESTEDLOOPPROBE_H
#define NESTEDLOOPPROBE_H

#include <QObject>
#include <QTimer>

#include <functional>

// Tells whether the code under test runs an event loop of its own (a
// QEventLoop, a modal exec, a wait that spins one): a short precise timer
// whose ticks call back only while an event loop runs deeper than the one
// the probe was made in.
//
// A test that waits by processing events (QTest::qWaitFor, QTRY_VERIFY and
// the like) opens no loop, so its own waiting is never taken for the code's;
// QSignalSpy::wait does open one, and is no way to wait while a probe
// counts.
class NestedLoopProbe : public QObject
{
public:
    explicit NestedLoopProbe(std::function<void()> tick);

private:
    std::function<void()> m_tick;
    int m_level;
    QTimer m_timer;
};

#endif
