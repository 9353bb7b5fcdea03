#include "spatialguess.h"

#include "keyboard.h"

#include <algorithm>
#include <cmath>
#include <vector>

double SpatialGuess::guesses(const std::shared_ptr<Match> &match)
{
    const std::shared_ptr<Keyboard> keyboard = Keyboard::findByName(match->graph);
    if (!keyboard)
        return 0;
    const int32_t startingPositions = keyboard->startingPositions;
    const double averageDegree = keyboard->averageDegree;
    const int32_t length = static_cast<int32_t>(match->token.size());
    const int32_t turns = match->turns;

    // d^j for every turn count j that the sum reaches, each as std::pow
    // gives it.
    const int32_t mostTurns = std::max(0, std::min(turns, length - 1));
    std::vector<double> degreePowers(static_cast<size_t>(mostTurns) + 1);
    for (int32_t j = 1; j <= mostTurns; ++j)
        degreePowers[static_cast<size_t>(j)] = std::pow(averageDegree, j);

    // The terms are added in the order of lengths and, within a length, of
    // turn counts, C(i - 1, j - 1) stepped from the one before.
    double guesses = 0;
    for (int32_t i = 2; i <= length; ++i) {
        const int32_t possibleTurns = std::min(turns, i - 1);
        if (const int32_t *row = steppedBinomialRow(i - 1)) {
            // The same coefficients, read from the table (j - 1 < i - 1).
            for (int32_t j = 1; j <= possibleTurns; ++j)
                guesses += wrappingMultiply(row[j - 1], startingPositions) * degreePowers[static_cast<size_t>(j)];
            continue;
        }
        int32_t coefficient = 1;
        for (int32_t j = 1; j <= possibleTurns; ++j) {
            if (j > 1)
                coefficient = nextBinomialCoefficient(coefficient, i - 1, j - 1);
            guesses += wrappingMultiply(coefficient, startingPositions) * degreePowers[static_cast<size_t>(j)];
        }
    }

    const int32_t shifted = match->shiftedCount;
    const int32_t unshifted = length - shifted;
    if (shifted == 0 || unshifted == 0)
        guesses *= 2;
    else
        guesses *= binomialCoefficientSum(length, std::min(shifted, unshifted));
    return guesses;
}
