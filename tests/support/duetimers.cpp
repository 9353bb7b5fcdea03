/*
 * Implements the header's wait by starting one precise single-shot timer and polling a flag that
 * it sets.
 */
#include "duetimers.h"

#include <QObject>
#include <QTest>
#include <QTimer>

bool runTimersDueWithin(int ms, int timeoutMs)
{
    QTimer behind;
    behind.setSingleShot(true);
    behind.setTimerType(Qt::PreciseTimer);
    bool fired = false;
    QObject::connect(&behind, &QTimer::timeout, [&fired] { fired = true; });
    behind.start(ms);
    return QTest::qWaitFor([&fired] { return fired; }, timeoutMs);
}
