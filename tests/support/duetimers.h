#ifndef DUETIMERS_H
#define DUETIMERS_H

// Runs the event loop until the timers started so far that are due within
// `ms` milliseconds have fired: a precise single-shot timer of that length,
// started now, comes due after each of them (timers fire in the order of
// their deadlines), so once it has fired they have too, however slow the
// machine. The wait processes events and opens no event loop of its own.
// False when that timer had not fired after `timeoutMs`.
bool runTimersDueWithin(int ms, int timeoutMs = 30000);

#endif
