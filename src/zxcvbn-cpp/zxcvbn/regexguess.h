#ifndef ZXCVBN_REGEXGUESS_H
#define ZXCVBN_REGEXGUESS_H

#include "baseguess.h"

#include <map>
#include <string>

// Alphabet sizes of the character-class patterns.
extern std::map<std::string, int32_t> charClassBases;
// Fills charClassBases (a step of the one-time data loading).
void fillCharClassBases();

// Guesses of a regex match: a character class to the power of the length, or
// a recent year's distance from the reference year.
class RegexGuess : public BaseGuess
{
public:
    double guesses(const std::shared_ptr<Match> &match) override;
};

#endif
