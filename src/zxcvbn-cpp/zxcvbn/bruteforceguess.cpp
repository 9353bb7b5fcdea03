/*
 * Bruteforce guesses are 10 to the token's byte length, with a floor of 11 for one byte and 51 for
 * longer tokens: one byte gives max(10, 11) = 11.
 */
#include "bruteforceguess.h"

#include <algorithm>
#include <cmath>

double BruteforceGuess::guesses(const std::shared_ptr<Match> &match)
{
    const size_t length = match->token.size();
    double guesses = std::pow(static_cast<double>(bruteforceCardinality), static_cast<double>(length));
    const double minimum = length == 1 ? minSubmatchGuessesSingleChar + 1 : minSubmatchGuessesMultiChar + 1;
    return std::max(guesses, minimum);
}
