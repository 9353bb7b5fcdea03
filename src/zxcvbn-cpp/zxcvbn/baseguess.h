#ifndef ZXCVBN_BASEGUESS_H
#define ZXCVBN_BASEGUESS_H

#include "guess.h"
#include "match.h"

#include <cstdint>
#include <memory>

// The constants shared by the guess models. Every model says how many guesses
// an attacker who knows its pattern needs to hit one match of that pattern.
class BaseGuess : public Guess
{
public:
    virtual ~BaseGuess() = default;
    virtual double guesses(const std::shared_ptr<Match> &match) = 0;

    const int32_t bruteforceCardinality = 10;
    const int32_t minSubmatchGuessesSingleChar = 10;
    const int32_t minSubmatchGuessesMultiChar = 50;
    const int32_t minYearSpace = 20;
    const int32_t referenceYear = 2000;
    const int32_t dicewareBase = 7775;
};

// Product of two 32-bit signed integers reduced to 32 bits (two's complement).
inline int32_t wrappingMultiply(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Sum of two 32-bit signed integers reduced to 32 bits (two's complement).
inline int32_t wrappingAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The binomial coefficients C(n, k) of the guess models are those of the
// multiplicative rule in 32-bit signed integers (start at 1; for d from 1 to
// k multiply by n, wrapping, divide by d, lower n by 1; 0 when k > n, 1 when
// k is 0), reached by stepping through the coefficients of one n:
// C(n, k) from previous = C(n, k - 1), for k from 1, is the k-th step of the
// rule (times n - k + 1, then divided by k). Stepping from C(n, 0) = 1 gives
// at every k exactly what the rule gives, the wrapped values and the 0 past
// n included.
inline int32_t nextBinomialCoefficient(int32_t previous, int32_t n, int32_t k)
{
    return wrappingMultiply(previous, n - k + 1) / k;
}
// The wrapping sum of C(n, i) for i from 1 to most, each coefficient stepped
// from the one before.
int32_t binomialCoefficientSum(int32_t n, int32_t most);
// The coefficients C(n, 0) to C(n, n) as nextBinomialCoefficient steps
// through them from C(n, 0) = 1 (past n every step gives 0), for n from 0
// to steppedBinomialRows - 1; null for any other n. The rows are computed
// once, on first use, so that the guess models read each coefficient
// instead of stepping to it again (a division per step). The rows lie one
// after the other: row n starts n (n + 1) / 2 entries after row 0.
const int32_t *steppedBinomialRow(int32_t n);
constexpr int32_t steppedBinomialRows = 256;

#endif
