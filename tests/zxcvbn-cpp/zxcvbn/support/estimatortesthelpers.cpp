/*
 * Helpers shared by the estimator tests. One builds the fixture folder path under the test
 * directory, one writes a match sequence as compact text for exact comparison, and one computes a
 * binomial coefficient from scratch to check the stepped tables against.
 */
#include "estimatortesthelpers.h"

#include "zxcvbn/baseguess.h"

std::string fixtureDataFolder()
{
    return std::string(OSTREL_TEST_DIR) + "/fixtures/data";
}

QByteArray describeSequence(const MatchList &sequence)
{
    QByteArray text;
    for (const auto &match : sequence) {
        if (!text.isEmpty())
            text += ' ';
        text += QByteArray::number(match->pattern);
        if (match->pattern == DictionaryPattern) {
            text += '/';
            text += QByteArray::fromStdString(match->dictionaryName);
            if (match->reversed)
                text += '~';
        }
        text += ':' + QByteArray::number(match->i) + '-' + QByteArray::number(match->j);
    }
    return text;
}

int32_t binomialCoefficient(int32_t n, int32_t k)
{
    if (k > n)
        return 0;
    if (k == 0)
        return 1;
    int32_t result = 1;
    // When no product wraps, the result after step d is C(n, d) of the original n, so every
    // division is exact. For C(5, 2) the steps are 1 x 5 / 1 = 5, then 5 x 4 / 2 = 10.
    for (int32_t d = 1; d <= k; ++d) {
        result = wrappingMultiply(result, n);
        result /= d;
        --n;
    }
    return result;
}
