#ifndef ZXCVBN_ESTIMATEGUESS_H
#define ZXCVBN_ESTIMATEGUESS_H

#include "baseguess.h"

#include <string>

// Picks the guess model by the match's kind, applies the minimum for a part
// of a longer password and caches the result in the match.
class EstimateGuess : public BaseGuess
{
public:
    explicit EstimateGuess(const std::string &password);
    double guesses(const std::shared_ptr<Match> &match) override;

    std::string password;
};

#endif
