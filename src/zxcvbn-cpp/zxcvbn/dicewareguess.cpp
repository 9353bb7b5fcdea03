/*
 * Scores a Diceware match as dicewareBase raised to its word count, at least one.
 */
#include "dicewareguess.h"

#include <algorithm>
#include <cmath>

double DicewareGuess::guesses(const std::shared_ptr<Match> &match)
{
    return std::max(1.0, std::pow(static_cast<double>(dicewareBase), static_cast<double>(match->wordCount)));
}
