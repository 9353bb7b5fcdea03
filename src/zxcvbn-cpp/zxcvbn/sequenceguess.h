#ifndef ZXCVBN_SEQUENCEGUESS_H
#define ZXCVBN_SEQUENCEGUESS_H

#include "baseguess.h"

#include <string>

// The first characters of the sequences an attacker tries first.
extern std::string obviousSequenceStarts;
// Fills obviousSequenceStarts (a step of the one-time data loading).
void fillObviousSequenceStarts();

// Guesses of a sequence match: a base by its first character times its
// length, doubled for a descending sequence.
class SequenceGuess : public BaseGuess
{
public:
    double guesses(const std::shared_ptr<Match> &match) override;
};

#endif
