#ifndef ZXCVBN_ATTACKTIMES_H
#define ZXCVBN_ATTACKTIMES_H

#include "cracktimesdisplay.h"
#include "cracktimesseconds.h"

#include <cstdint>
#include <string>

// Attack times, their display texts and the score for one guess count.
struct AttackTimes
{
    CrackTimesSeconds crackTimesSeconds;
    CrackTimesDisplay crackTimesDisplay;
    int32_t score = 0;
};

AttackTimes estimateAttackTimes(double guesses);
// The score (0 to 4) of a guess count.
int32_t guessesToScore(double guesses);
// A duration in seconds as natural English: "less than a second",
// "1 second", "3 hours", "centuries".
std::string displayTime(double seconds);
// Joins a rounded count and its unit ("hour") into "3 hours".
std::string formatTimeCount(const std::string &unit, double value);

#endif
