#ifndef ZXCVBN_DICTIONARYGUESS_H
#define ZXCVBN_DICTIONARYGUESS_H

#include "baseguess.h"

#include <algorithm>
#include <cstddef>
#include <regex>
#include <utility>

// Case patterns of a token, shared with the feedback rules.
extern const std::regex startUpperPattern; // "Password"
extern const std::regex endUpperPattern;   // "passworD"
extern const std::regex allUpperPattern;   // "PASSWORD"
extern const std::regex allLowerPattern;   // "password"

// Guesses of a dictionary match: the word's rank times its case and l33t
// variations, doubled for a reversed word.
class DictionaryGuess : public BaseGuess
{
public:
    double guesses(const std::shared_ptr<Match> &match) override;
    int32_t uppercaseVariations(const std::shared_ptr<Match> &match);
    int32_t l33tVariations(const std::shared_ptr<Match> &match);

    // The same for a token of that many bytes, and for its lower-cased form
    // with the (look-alike, letter) pairs of a l33t match.
    static int32_t uppercaseVariationsOf(const char *token, size_t length);
    static int32_t l33tVariationsOf(const char *lowerToken, size_t length, const std::pair<char, char> *pairs,
                                    size_t pairCount);
    // What the two above make of the counts they take from the token: its
    // capitals and small letters, and whether it starts or ends with a
    // capital; and, for one pair, how often the token holds its look-alike
    // and its letter (the factor of that pair).
    static int32_t uppercaseVariationsOfCounts(int32_t upper, int32_t lower, bool startsUpper, bool endsUpper)
    {
        // Without capitals the token is all lower case (allLowerPattern, or
        // the lower-cased token equal to itself); no pattern test is needed.
        if (upper == 0)
            return 1;
        // What the three case patterns decide, from the counts: a single
        // capital at the start or at the end (startUpperPattern and
        // endUpperPattern, a token of one capital being all upper case), or
        // no small letter at all (allUpperPattern).
        if ((upper == 1 && (startsUpper || endsUpper)) || lower == 0)
            return 2;
        return binomialCoefficientSum(upper + lower, std::min(upper, lower));
    }
    static int32_t l33tFactorOfCounts(int32_t substituted, int32_t unsubstituted)
    {
        if (substituted == 0 || unsubstituted == 0)
            return 2;
        return binomialCoefficientSum(unsubstituted + substituted, std::min(unsubstituted, substituted));
    }
    // The guesses of a dictionary word of that rank: rank times the case and
    // l33t variations, doubled when reversed, in 32-bit wrapping products.
    static double wordGuesses(int32_t rank, int32_t uppercase, int32_t l33t, bool reversed)
    {
        int32_t product = wrappingMultiply(rank, uppercase);
        product = wrappingMultiply(product, l33t);
        if (reversed)
            product = wrappingMultiply(product, 2);
        return static_cast<double>(product);
    }
};

#endif
