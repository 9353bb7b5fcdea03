/*
 * Builds, on first use, one flat table of the stepped binomial rows 0 to 255. Sums one row's
 * coefficients from 1 to most, reading them from the table when the row is in it and stepping
 * through them otherwise; every sum wraps in 32 bits.
 */
#include "baseguess.h"

#include <cstddef>
#include <vector>

const int32_t *steppedBinomialRow(int32_t n)
{
    // Row n starts at n (n + 1) / 2 and holds n + 1 coefficients.
    static const std::vector<int32_t> rows = [] {
        std::vector<int32_t> values;
        // Rows 0 to 255 hold 256 × 257 / 2 = 32896 coefficients in all.
        values.reserve(static_cast<size_t>(steppedBinomialRows) * (steppedBinomialRows + 1) / 2);
        for (int32_t row = 0; row < steppedBinomialRows; ++row) {
            int32_t coefficient = 1;
            values.push_back(coefficient);
            for (int32_t k = 1; k <= row; ++k) {
                coefficient = nextBinomialCoefficient(coefficient, row, k);
                values.push_back(coefficient);
            }
        }
        return values;
    }();
    if (n < 0 || n >= steppedBinomialRows)
        return nullptr;
    // Row 3 starts at 3 × 4 / 2 = 6, after the 1 + 2 + 3 entries of rows 0 to 2.
    return rows.data() + static_cast<size_t>(n) * static_cast<size_t>(n + 1) / 2;
}

int32_t binomialCoefficientSum(int32_t n, int32_t most)
{
    if (const int32_t *row = steppedBinomialRow(n)) {
        // The coefficients past n are 0 and add nothing.
        int32_t sum = 0;
        for (int32_t i = 1; i <= most && i <= n; ++i)
            sum = wrappingAdd(sum, row[i]);
        return sum;
    }
    int32_t sum = 0;
    int32_t coefficient = 1;
    for (int32_t i = 1; i <= most; ++i) {
        coefficient = nextBinomialCoefficient(coefficient, n, i);
        sum = wrappingAdd(sum, coefficient);
    }
    return sum;
}
