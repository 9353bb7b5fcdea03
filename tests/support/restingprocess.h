#ifndef RESTINGPROCESS_H
#define RESTINGPROCESS_H

#include <QtGlobal>

// Waits until a process sits idle: a stretch of stretchMs of wall time in
// which it used less than `ceiling` of a core, read from its processor
// time, within settleMs. The stand-in's channel and the test's events run
// during the stretches. The share of the last stretch is left in `share`;
// false when the process never came to rest or its time could not be read.
// Other processes cannot add to its processor time, they only stretch the
// work it still has before it settles, which the bound waits out.
bool comesToRest(qint64 pid, int stretchMs, double ceiling, int settleMs, double &share);

#endif
