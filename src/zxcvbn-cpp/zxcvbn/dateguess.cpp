/*
 * Counts the year space (distance from 2000, at least 20) times 365, times 4 when the separator
 * text is non-empty: 1987 gives 20 × 365 = 7300, or 29200.
 */
#include "dateguess.h"

#include <algorithm>
#include <cstdlib>

double DateGuess::guesses(const std::shared_ptr<Match> &match)
{
    const int32_t yearSpace = std::max(minYearSpace, std::abs(match->year - referenceYear));
    double guesses = static_cast<double>(yearSpace) * 365;
    if (!match->separator.empty())
        guesses *= 4;
    return guesses;
}
