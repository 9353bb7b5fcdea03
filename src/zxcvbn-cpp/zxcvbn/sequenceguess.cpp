/*
 * Estimates a sequence match's guesses from a base set by its first character, doubled when
 * descending, times its length; until fillObviousSequenceStarts runs, no start counts as obvious.
 */
#include "sequenceguess.h"

std::string obviousSequenceStarts;

void fillObviousSequenceStarts()
{
    obviousSequenceStarts = "aAzZ019";
}

double SequenceGuess::guesses(const std::shared_ptr<Match> &match)
{
    if (match->token.empty())
        return 0;
    const char first = match->token[0];
    double base;
    if (obviousSequenceStarts.find(first) != std::string::npos)
        base = 4;
    else if (first >= '0' && first <= '9')
        base = 10;
    else
        base = 26;
    if (!match->ascending)
        base *= 2;
    // Example: cba starts with neither an obvious start nor a digit, so 26, doubled to 52, times 3
    // gives 156.
    return base * static_cast<double>(match->token.size());
}
