#ifndef ZXCVBN_SCORING_H
#define ZXCVBN_SCORING_H

#include "estimateguess.h"
#include "match.h"
#include "strength.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Chooses, among overlapping matches, the sequence of non-overlapping matches
// covering the whole password with the fewest guesses, filling the gaps with
// bruteforce matches: a dynamic programme over the byte positions.
class Scoring
{
public:
    // The tables of one run, one slot per byte position k.
    struct Optimal
    {
        explicit Optimal(size_t n);

        // Sequence length to the last match of the best sequence of that
        // length recorded for the prefix ending at k.
        std::vector<std::map<int32_t, std::shared_ptr<Match>>> matchByLength;
        // Sequence length to the product of that sequence's guesses.
        std::vector<std::map<int32_t, double>> piByLength;
        // The smallest total recorded for the prefix ending at k.
        std::vector<double> bestGuesses;
        // The sequence length that produced bestGuesses at k.
        std::vector<int32_t> bestLength;
    };

    // A new Strength with password, guesses, guessesLog10 and sequence set.
    static std::shared_ptr<Strength> mostGuessableMatchSequence(const std::string &password,
                                                                const MatchList &matches,
                                                                bool excludeAdditive = false);

private:
    Scoring(const std::string &password, bool excludeAdditive);

    void update(const std::shared_ptr<Match> &match, int32_t length);
    // update() for the bruteforce match over bytes i to j, which is made
    // only when it becomes the best candidate.
    void updateBruteforce(int32_t i, int32_t j, int32_t length);
    // The total of a candidate whose own guesses are pi, as the last of
    // length matches ending at j; pi becomes the product of the sequence.
    double candidateTotal(double &pi, int32_t i, int32_t length) const;
    void record(const std::shared_ptr<Match> &match, int32_t length, double pi, double total);
    void bruteforceUpdate(int32_t k);
    MatchList unwind(int32_t n) const;
    std::shared_ptr<Match> makeBruteforceMatch(int32_t i, int32_t j) const;

    const std::string &password;
    const bool excludeAdditive;
    EstimateGuess estimator;
    std::shared_ptr<Optimal> optimal;
};

#endif
