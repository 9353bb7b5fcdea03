/*
 * Prices a repeat as its unit's guesses times how often it repeats.
 */
#include "repeatguess.h"

double RepeatGuess::guesses(const std::shared_ptr<Match> &match)
{
    return match->baseGuesses * match->repeatCount;
}
