/*
 * Prices regex matches: the alphabet size of a known character class raised to the token's length,
 * or a recent year's distance from the reference year, at least minYearSpace; other pattern names
 * get 0.
 */
#include "regexguess.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::map<std::string, int32_t> charClassBases;

void fillCharClassBases()
{
    charClassBases = {
        {"alpha_lower", 26}, {"alpha_upper", 26}, {"alpha", 52},
        {"alphanumeric", 62}, {"digits", 10}, {"symbols", 33},
    };
}

double RegexGuess::guesses(const std::shared_ptr<Match> &match)
{
    const auto base = charClassBases.find(match->regexName);
    // A class name found in the table: e.g. "digits" over a 4-byte token gives 10^4 = 10000.
    if (base != charClassBases.end())
        return std::pow(static_cast<double>(base->second), static_cast<double>(match->token.size()));
    if (match->regexName == "recent_year") {
        // The token is four digits; read it as a decimal number.
        const long year = std::strtol(match->token.c_str(), nullptr, 10);
        const long space = std::labs(year - referenceYear);
        return static_cast<double>(std::max<long>(minYearSpace, space));
    }
    return 0;
}
