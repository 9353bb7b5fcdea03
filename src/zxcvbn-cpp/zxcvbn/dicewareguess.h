#ifndef ZXCVBN_DICEWAREGUESS_H
#define ZXCVBN_DICEWAREGUESS_H

#include "baseguess.h"

// Guesses of a Diceware match: the word-list size to the power of the word count.
class DicewareGuess : public BaseGuess
{
public:
    double guesses(const std::shared_ptr<Match> &match) override;
};

#endif
