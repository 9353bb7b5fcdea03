#include "dictionaryguess.h"

#include "textutils.h"

#include <algorithm>

const std::regex startUpperPattern("^[A-Z][^A-Z]+$", std::regex::ECMAScript);
const std::regex endUpperPattern("^[^A-Z]+[A-Z]$", std::regex::ECMAScript);
const std::regex allUpperPattern("^[^a-z]+$", std::regex::ECMAScript);
const std::regex allLowerPattern("^[^A-Z]+$", std::regex::ECMAScript);

double DictionaryGuess::guesses(const std::shared_ptr<Match> &match)
{
    int32_t product = wrappingMultiply(match->rank, uppercaseVariations(match));
    product = wrappingMultiply(product, l33tVariations(match));
    if (match->reversed)
        product = wrappingMultiply(product, 2);
    return static_cast<double>(product);
}

int32_t DictionaryGuess::uppercaseVariations(const std::shared_ptr<Match> &match)
{
    const std::string &token = match->token;
    int32_t upper = 0;
    int32_t lower = 0;
    for (const char c : token) {
        if (c >= 'A' && c <= 'Z')
            ++upper;
        else if (c >= 'a' && c <= 'z')
            ++lower;
    }
    // Without capitals the token is all lower case (allLowerPattern, or the
    // lower-cased token equal to itself); no pattern test is needed.
    if (upper == 0)
        return 1;
    // What the three case patterns decide, from the counts: a single
    // capital at the start or at the end (startUpperPattern and
    // endUpperPattern, a token of one capital being all upper case), or no
    // small letter at all (allUpperPattern).
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    if ((upper == 1 && (isUpper(token.front()) || isUpper(token.back()))) || lower == 0)
        return 2;
    return binomialCoefficientSum(upper + lower, std::min(upper, lower));
}

int32_t DictionaryGuess::l33tVariations(const std::shared_ptr<Match> &match)
{
    if (!match->l33t || match->sub.empty())
        return 1;
    const std::string token = asciiLower(match->token);
    int32_t variations = 1;
    for (const auto &pair : match->sub) {
        const int32_t substituted = static_cast<int32_t>(std::count(token.begin(), token.end(), pair.first));
        const int32_t unsubstituted = static_cast<int32_t>(std::count(token.begin(), token.end(), pair.second));
        if (substituted == 0 || unsubstituted == 0) {
            variations = wrappingMultiply(variations, 2);
        } else {
            variations = wrappingMultiply(
                variations, binomialCoefficientSum(unsubstituted + substituted, std::min(unsubstituted, substituted)));
        }
    }
    return variations;
}
