/*
 * Measures stretch after stretch until one shows the process below the ceiling or settleMs has
 * passed.
 */
#include "restingprocess.h"

#include "processortime.h"
#include "standinmain.h"

#include <QElapsedTimer>

bool comesToRest(qint64 pid, int stretchMs, double ceiling, int settleMs, double &share)
{
    QElapsedTimer bound;
    bound.start();
    for (;;) {
        const double before = processorSeconds(pid);
        QElapsedTimer stretch;
        stretch.start();
        // A wait for time itself: processor time is read over wall time.
        StandInMain::pump(stretchMs);
        const double after = processorSeconds(pid);
        if (before < 0 || after < 0)
            return false;
        // Processor seconds over the stretch's real length; e.g. 0.05 s used over 0.5 s gives 0.1.
        share = (after - before) / (stretch.elapsed() / 1000.0);
        if (share < ceiling)
            return true;
        if (bound.elapsed() >= settleMs)
            return false;
    }
}
