#ifndef ZXCVBN_DATEGUESS_H
#define ZXCVBN_DATEGUESS_H

#include "baseguess.h"

// Guesses of a date match: the year's distance from the reference year, times the days of a year, times 4 with a separator.
class DateGuess : public BaseGuess
{
public:
    double guesses(const std::shared_ptr<Match> &match) override;
};

#endif
