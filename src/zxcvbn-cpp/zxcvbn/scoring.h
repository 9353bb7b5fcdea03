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
    // One sequence recorded for a prefix: its length, the product of its
    // guesses and its last match. The last match is either one of the
    // candidates (held by the caller's list) or a bruteforce match over
    // bytes bruteforceStart to the prefix's end, made only if the sequence
    // is chosen in the end.
    struct Entry
    {
        int32_t length;
        int32_t bruteforceStart;
        double pi;
        double bruteforceGuesses;
        const std::shared_ptr<Match> *match;

        // Whether the last match is of the bruteforce kind, and where it
        // starts.
        bool endsInBruteforce() const { return !match || (*match)->pattern == BruteforcePattern; }
        int32_t lastStart() const { return match ? (*match)->i : bruteforceStart; }
    };

    // The tables of one run, one slot per byte position k.
    struct Optimal
    {
        explicit Optimal(size_t n);

        // The best sequence of each length recorded for the prefix ending at
        // k, by ascending length.
        std::vector<std::vector<Entry>> byLength;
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

    // The candidate as the last of length matches ending at its end; pi is
    // the product of the guesses of the sequence before it (1 for none).
    // guesses are the match's own.
    void update(const std::shared_ptr<Match> &match, double guesses, int32_t length, double previousPi);
    // update() for the bruteforce match over bytes i to j.
    void updateBruteforce(int32_t i, int32_t j, int32_t length, double previousPi);
    // The product of the guesses of the sequence of that length recorded
    // for the prefix ending at k, or nothing (false) when there is none.
    bool recordedPi(int32_t k, int32_t length, double &pi) const;
    // The total of a candidate whose own guesses times those of the
    // sequence before it are pi, as the last of length matches.
    double candidateTotal(double pi, int32_t length) const;
    void record(int32_t k, const Entry &entry, double total);
    void bruteforceUpdate(int32_t k);
    MatchList unwind(int32_t n) const;
    std::shared_ptr<Match> makeBruteforceMatch(int32_t i, int32_t j, double guesses) const;

    const std::string &password;
    const bool excludeAdditive;
    EstimateGuess estimator;
    std::shared_ptr<Optimal> optimal;
    // By sequence length l, from 1 to the password's length + 1: l! and
    // the additive term 10000^(l - 1) of the total.
    std::vector<double> factorials;
    std::vector<double> additives;
};

#endif
