#ifndef ZXCVBN_STRENGTH_H
#define ZXCVBN_STRENGTH_H

#include "cracktimesdisplay.h"
#include "cracktimesseconds.h"
#include "feedback.h"
#include "match.h"

#include <cstdint>
#include <string>

// The result of one estimate. The scoring step fills password, guesses,
// guessesLog10 and sequence; Zxcvbn::estimate completes the rest.
struct Strength
{
    std::string password;
    double guesses = 0;
    double guessesLog10 = 0;
    CrackTimesSeconds crackTimesSeconds;
    CrackTimesDisplay crackTimesDisplay;
    int32_t score = 0;
    Feedback feedback;
    MatchList sequence;
    int64_t calcTime = 0; // whole seconds spent matching and scoring
};

#endif
