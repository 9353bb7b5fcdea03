/*
 * Computes the guesses of a dictionary match as its rank times its case and l33t variation counts,
 * doubled for a reversed word, with every product in wrapping 32-bit arithmetic. The methods that
 * take a match pull out its token and substitution map and hand plain counts and buffers to the
 * static helpers, which do the arithmetic.
 */
#include "dictionaryguess.h"

#include "textutils.h"

#include <algorithm>
#include <vector>

// The feedback rules test tokens against these patterns; the variation counts below decide the
// same cases from letter counts instead.
const std::regex startUpperPattern("^[A-Z][^A-Z]+$", std::regex::ECMAScript);
const std::regex endUpperPattern("^[^A-Z]+[A-Z]$", std::regex::ECMAScript);
const std::regex allUpperPattern("^[^a-z]+$", std::regex::ECMAScript);
const std::regex allLowerPattern("^[^A-Z]+$", std::regex::ECMAScript);

double DictionaryGuess::guesses(const std::shared_ptr<Match> &match)
{
    return wordGuesses(match->rank, uppercaseVariations(match), l33tVariations(match), match->reversed);
}

int32_t DictionaryGuess::uppercaseVariations(const std::shared_ptr<Match> &match)
{
    return uppercaseVariationsOf(match->token.data(), match->token.size());
}

int32_t DictionaryGuess::uppercaseVariationsOf(const char *token, size_t length)
{
    // Only ASCII letters are counted; digits, symbols and other bytes change neither count.
    int32_t upper = 0;
    int32_t lower = 0;
    for (size_t k = 0; k < length; ++k) {
        const char c = token[k];
        if (c >= 'A' && c <= 'Z')
            ++upper;
        else if (c >= 'a' && c <= 'z')
            ++lower;
    }
    // Returning here before token[0] is read means an empty token is never indexed.
    if (upper == 0)
        return 1;
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    // Example: "PassWord" has upper 2 and lower 6, and it is neither a single capital at an end
    // nor free of small letters, so it gets binomialCoefficientSum(8, 2).
    return uppercaseVariationsOfCounts(upper, lower, isUpper(token[0]), isUpper(token[length - 1]));
}

int32_t DictionaryGuess::l33tVariations(const std::shared_ptr<Match> &match)
{
    // Without l33t or without substitutions the factor is 1, which leaves the rank unchanged.
    if (!match->l33t || match->sub.empty())
        return 1;
    const std::string token = asciiLower(match->token);
    std::vector<std::pair<char, char>> pairs(match->sub.begin(), match->sub.end());
    return l33tVariationsOf(token.data(), token.size(), pairs.data(), pairs.size());
}

int32_t DictionaryGuess::l33tVariationsOf(const char *lowerToken, size_t length, const std::pair<char, char> *pairs,
                                          size_t pairCount)
{
    int32_t variations = 1;
    for (size_t p = 0; p < pairCount; ++p) {
        const auto &pair = pairs[p];
        // For each (look-alike, letter) pair, counts the look-alikes and the plain letters:
        // "p4ssa" with ('4', 'a') gives 1 and 1.
        const auto substituted = static_cast<int32_t>(std::count(lowerToken, lowerToken + length, pair.first));
        const auto unsubstituted = static_cast<int32_t>(std::count(lowerToken, lowerToken + length, pair.second));
        variations = wrappingMultiply(variations, l33tFactorOfCounts(substituted, unsubstituted));
    }
    return variations;
}
