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
    // The fewest guesses a match of that many bytes gets: the minimum of a
    // part of a longer password, 1 for the whole password.
    double minimumGuesses(size_t length) const
    {
        if (length < password.size())
            return length == 1 ? minSubmatchGuessesSingleChar : minSubmatchGuessesMultiChar;
        return 1;
    }

    std::string password;
};

#endif
