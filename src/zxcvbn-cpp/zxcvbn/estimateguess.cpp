/*
 * Returns the guesses of a match and computes them only once. A stored nonzero value is returned
 * as it is. Otherwise the model for the match's pattern runs, its result is raised to the
 * length-based minimum, and both the result and its base-10 logarithm are stored in the match. An
 * unknown pattern gets 0 from the switch and so ends at the minimum.
 */
#include "estimateguess.h"

#include "bruteforceguess.h"
#include "dateguess.h"
#include "dicewareguess.h"
#include "dictionaryguess.h"
#include "regexguess.h"
#include "repeatguess.h"
#include "sequenceguess.h"
#include "spatialguess.h"

#include <algorithm>
#include <cmath>

EstimateGuess::EstimateGuess(const std::string &analysed) : password(analysed) {}

double EstimateGuess::guesses(const std::shared_ptr<Match> &match)
{
    // Zero marks a match not yet scored; any nonzero value already stored is returned unchanged,
    // wherever it was set.
    if (match->guesses != 0)
        return match->guesses;

    const double minimum = minimumGuesses(match->token.size());

    double value = 0;
    switch (match->pattern) {
    case BruteforcePattern:
        value = BruteforceGuess().guesses(match);
        break;
    case DictionaryPattern:
        value = DictionaryGuess().guesses(match);
        break;
    case SpatialPattern:
        value = SpatialGuess().guesses(match);
        break;
    case RepeatPattern:
        value = RepeatGuess().guesses(match);
        break;
    case SequencePattern:
        value = SequenceGuess().guesses(match);
        break;
    case RegexPattern:
        value = RegexGuess().guesses(match);
        break;
    case DatePattern:
        value = DateGuess().guesses(match);
        break;
    case DicewarePattern:
        value = DicewareGuess().guesses(match);
        break;
    default:
        value = 0;
        break;
    }

    const double result = std::max(minimum, value);
    match->guesses = result;
    // Base-10 logarithm by change of base; for a whole-password match the result is at least 1, so
    // the log is not negative.
    match->guessesLog10 = std::log(result) / std::log(10.0);
    return result;
}
