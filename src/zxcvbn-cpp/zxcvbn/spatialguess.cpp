#include "spatialguess.h"

#include "keyboard.h"

#include <algorithm>
#include <cmath>

double SpatialGuess::guesses(const std::shared_ptr<Match> &match)
{
    const std::shared_ptr<Keyboard> keyboard = Keyboard::findByName(match->graph);
    if (!keyboard)
        return 0;
    const int32_t startingPositions = keyboard->startingPositions;
    const double averageDegree = keyboard->averageDegree;
    const int32_t length = static_cast<int32_t>(match->token.size());
    const int32_t turns = match->turns;

    double guesses = 0;
    for (int32_t i = 2; i <= length; ++i) {
        const int32_t possibleTurns = std::min(turns, i - 1);
        for (int32_t j = 1; j <= possibleTurns; ++j)
            guesses += wrappingMultiply(binomialCoefficient(i - 1, j - 1), startingPositions)
                       * std::pow(averageDegree, j);
    }

    const int32_t shifted = match->shiftedCount;
    const int32_t unshifted = length - shifted;
    if (shifted == 0 || unshifted == 0) {
        guesses *= 2;
    } else {
        int32_t variations = 0;
        for (int32_t i = 1; i <= std::min(shifted, unshifted); ++i)
            variations = wrappingAdd(variations, binomialCoefficient(length, i));
        guesses *= variations;
    }
    return guesses;
}
