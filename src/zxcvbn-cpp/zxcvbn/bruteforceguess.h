#ifndef ZXCVBN_BRUTEFORCEGUESS_H
#define ZXCVBN_BRUTEFORCEGUESS_H

#include "baseguess.h"

// Guesses of a bruteforce match: 10 to the power of its length.
class BruteforceGuess : public BaseGuess
{
public:
    double guesses(const std::shared_ptr<Match> &match) override;
};

#endif
