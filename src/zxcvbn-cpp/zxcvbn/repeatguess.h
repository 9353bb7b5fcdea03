#ifndef ZXCVBN_REPEATGUESS_H
#define ZXCVBN_REPEATGUESS_H

#include "baseguess.h"

// Guesses of a repeat match: the base token's guesses times the repeat count.
class RepeatGuess : public BaseGuess
{
public:
    double guesses(const std::shared_ptr<Match> &match) override;
};

#endif
