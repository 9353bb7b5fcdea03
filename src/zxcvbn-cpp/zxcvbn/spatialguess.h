#ifndef ZXCVBN_SPATIALGUESS_H
#define ZXCVBN_SPATIALGUESS_H

#include "baseguess.h"

// Guesses of a keyboard pattern from the keyboard's size and connectivity,
// the number of turns and the shifted keys.
class SpatialGuess : public BaseGuess
{
public:
    double guesses(const std::shared_ptr<Match> &match) override;
};

#endif
