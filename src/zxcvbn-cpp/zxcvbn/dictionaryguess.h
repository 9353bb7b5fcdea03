#ifndef ZXCVBN_DICTIONARYGUESS_H
#define ZXCVBN_DICTIONARYGUESS_H

#include "baseguess.h"

#include <regex>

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
};

#endif
