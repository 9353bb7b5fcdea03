#include "spatialguess.h"

#include "keyboard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace {

// A magnitude below which a term leaves the sum unchanged when added to it:
// |sum| 2^-55 is at most a quarter of the spacing of doubles around the sum
// (of the smaller spacing where the sum is a power of two), so the sum plus
// such a term rounds back to the sum. Also right where the sum is 0 or
// subnormal (it is then 0, and nothing passes for negligible), infinite
// (every finite term leaves it infinite) or NaN (no term compares below it).
double negligibleBelow(double sum)
{
    return std::fabs(sum) * 0x1p-55;
}

// The powers d^j of a keyboard's average degree d, each as std::pow gives
// it, and their bounds: bounds[j] is 2^31 times the largest of d^1 to d^j,
// which no term of up to j turns exceeds in magnitude (its coefficient
// times the starting positions is a 32-bit integer). Kept per thread and
// degree and grown as needed, since the same powers serve every walk on
// the keyboards of one degree.
struct DegreePowers
{
    std::vector<double> powers{0};
    std::vector<double> bounds{0};
    double largest = 0;
    // The first j whose power is infinite (powers.size() while none is).
    size_t firstInfinite = 1;
};

const DegreePowers &degreePowersUpTo(int32_t degree, size_t most)
{
    thread_local std::map<int32_t, DegreePowers> tables;
    DegreePowers &table = tables[degree];
    for (size_t j = table.powers.size(); j <= most; ++j) {
        const double power = std::pow(degree, static_cast<double>(j));
        table.powers.push_back(power);
        table.largest = std::max(table.largest, power);
        table.bounds.push_back(2147483648.0 * table.largest);
        if (table.firstInfinite == j && !std::isinf(power))
            table.firstInfinite = j + 1;
    }
    return table;
}

// For each row n of the stepped coefficients, one past the last that is
// not 0: stepping keeps a 0 at 0, so every coefficient from there to C(n, n)
// is 0.
const std::vector<int32_t> &nonzeroEnds()
{
    static const std::vector<int32_t> ends = [] {
        std::vector<int32_t> values(static_cast<size_t>(steppedBinomialRows), 0);
        for (int32_t row = 0; row < steppedBinomialRows; ++row) {
            const int32_t *coefficients = steppedBinomialRow(row);
            int32_t end = row + 1;
            while (end > 0 && coefficients[end - 1] == 0)
                --end;
            values[static_cast<size_t>(row)] = end;
        }
        return values;
    }();
    return ends;
}

// The sum of the terms C(i - 1, j - 1) s d^j over the lengths i from 2 to
// length and the turn counts j from 1 to turns (and below i), s being the
// starting positions.
double sumOfTerms(int32_t length, int32_t turns, int32_t startingPositions, const DegreePowers &table)
{
    const double *degreePowers = table.powers.data();
    const double *bounds = table.bounds.data();
    const auto firstInfinite = static_cast<int32_t>(std::min(table.firstInfinite, static_cast<size_t>(INT32_MAX)));
    // The rows of the table, read without a call per length.
    const int32_t *rows = steppedBinomialRow(0);
    const int32_t *zeroFrom = nonzeroEnds().data();

    // The terms are added in the order of lengths and, within a length, of
    // turn counts, C(i - 1, j - 1) stepped from the one before. Terms that
    // cannot change the sum are passed over, which gives the same sum
    // without adding them one by one: the leading terms of a length whose
    // bound lies below what the sum would not notice (the sum soon dwarfs
    // them), and, in the rows of the table, the terms whose coefficient
    // stepping has brought to 0, unless a power is infinite (0 times an
    // infinite power is NaN).
    double guesses = 0;
    for (int32_t i = 2; i <= length; ++i) {
        const int32_t possibleTurns = std::min(turns, i - 1);
        if (possibleTurns < 1)
            continue;
        const double negligible = negligibleBelow(guesses);
        const int32_t first =
            static_cast<int32_t>(std::lower_bound(bounds + 1, bounds + 1 + possibleTurns, negligible) - bounds);
        const int32_t n = i - 1;
        if (n < steppedBinomialRows) {
            // The same coefficients, read from the table (j - 1 < n);
            // C(n, j - 1) is 0 from j = zeroFrom[n] + 1 on.
            const int32_t *row = rows + static_cast<size_t>(n) * static_cast<size_t>(n + 1) / 2;
            const int32_t last = possibleTurns < firstInfinite ? std::min(possibleTurns, zeroFrom[n]) : possibleTurns;
            for (int32_t j = first; j <= last; ++j)
                guesses += wrappingMultiply(row[j - 1], startingPositions) * degreePowers[j];
            continue;
        }
        int32_t coefficient = 1;
        for (int32_t j = 1; j <= possibleTurns; ++j) {
            if (j > 1)
                coefficient = nextBinomialCoefficient(coefficient, i - 1, j - 1);
            if (j >= first)
                guesses += wrappingMultiply(coefficient, startingPositions) * degreePowers[j];
        }
    }

    return guesses;
}

} // namespace

double SpatialGuess::guesses(const std::shared_ptr<Match> &match)
{
    // The keyboard is let go of before the sum: with it still held, the
    // compiler keeps the running sum in memory rather than in a register,
    // which makes the sum several times slower.
    int32_t startingPositions = 0;
    int32_t averageDegree = 0;
    {
        const std::shared_ptr<Keyboard> keyboard = Keyboard::findByName(match->graph);
        if (!keyboard)
            return 0;
        startingPositions = keyboard->startingPositions;
        averageDegree = keyboard->averageDegree;
    }
    const int32_t length = static_cast<int32_t>(match->token.size());
    const int32_t turns = match->turns;

    const int32_t mostTurns = std::max(0, std::min(turns, length - 1));
    const DegreePowers &table = degreePowersUpTo(averageDegree, static_cast<size_t>(mostTurns));
    double guesses = sumOfTerms(length, turns, startingPositions, table);

    const int32_t shifted = match->shiftedCount;
    const int32_t unshifted = length - shifted;
    if (shifted == 0 || unshifted == 0)
        guesses *= 2;
    else
        guesses *= binomialCoefficientSum(length, std::min(shifted, unshifted));
    return guesses;
}
