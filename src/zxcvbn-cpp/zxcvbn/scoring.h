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
struct Candidates;

class Scoring
{
public:
    // A candidate for the sequence: a match of the caller's list, or a word
    // of a Candidates set that is made into a match only if it is chosen.
    struct Candidate
    {
        int32_t i;
        int32_t j;
        // The match; null for a word of the set.
        const std::shared_ptr<Match> *match;
        // For a word: the set's list that holds it and its place there.
        uint32_t source;
        uint32_t index;
        // For a word: its guesses, 0 until estimated.
        double guesses;
    };

    // One sequence recorded for a prefix: its length, the product of its
    // guesses and its last match. The last match is either a candidate or
    // a bruteforce match over bytes bruteforceStart to the prefix's end,
    // made only if the sequence is chosen in the end.
    struct Entry
    {
        int32_t length;
        int32_t bruteforceStart;
        double pi;
        double bruteforceGuesses;
        const Candidate *candidate;

        // Whether the last match is of the bruteforce kind, and where it
        // starts.
        bool endsInBruteforce() const
        {
            return !candidate || (candidate->match && (*candidate->match)->pattern == BruteforcePattern);
        }
        int32_t lastStart() const { return candidate ? candidate->i : bruteforceStart; }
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
    // The same for the candidates the matchers listed for the password
    // (Matching::candidates): the result is what the matches they stand
    // for, in the omnibus matcher's order, would give.
    static std::shared_ptr<Strength> mostGuessableMatchSequence(const std::string &password,
                                                                const Candidates &candidates);

private:
    Scoring(const std::string &password, bool excludeAdditive, const Candidates *words);

    // Runs the programme over the candidates, ordered by end and, for one
    // end, in the order of the list they stand for.
    std::shared_ptr<Strength> run(std::vector<Candidate> &candidates);
    // The candidate's own guesses, as EstimateGuess gives them.
    double guessesOf(Candidate &candidate);
    double wordGuesses(const Candidate &candidate) const;
    // The match a candidate stands for (made for a word, with its guesses).
    std::shared_ptr<Match> matchOf(const Candidate &candidate) const;
    // The candidate as the last of length matches ending at its end; pi is
    // the product of the guesses of the sequence before it (1 for none).
    // guesses are the candidate's own.
    void update(const Candidate &candidate, double guesses, int32_t length, double previousPi);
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
    const Candidates *words;
    EstimateGuess estimator;
    std::shared_ptr<Optimal> optimal;
    // By sequence length l, from 1 to the password's length + 1: l! and
    // the additive term 10000^(l - 1) of the total.
    std::vector<double> factorials;
    std::vector<double> additives;
};

#endif
