#ifndef ZXCVBN_SCORING_H
#define ZXCVBN_SCORING_H

#include "estimateguess.h"
#include "match.h"
#include "strength.h"

#include <array>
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

    // The last match of a sequence recorded for a prefix: a candidate, or
    // a bruteforce match over bytes bruteforceStart to the prefix's end,
    // made only if the sequence is chosen in the end.
    struct LastMatch
    {
        const Candidate *candidate;
        int32_t bruteforceStart;
        double bruteforceGuesses;

        // Whether the last match is of the bruteforce kind, and where it
        // starts.
        bool endsInBruteforce() const
        {
            return !candidate || (candidate->match && (*candidate->match)->pattern == BruteforcePattern);
        }
        int32_t lastStart() const { return candidate ? candidate->i : bruteforceStart; }
    };

    // Maps from a sequence length to a value, as lists ordered by length.
    using MatchesByLength = std::vector<std::pair<int32_t, LastMatch>>;
    using ProductsByLength = std::vector<std::pair<int32_t, double>>;

    // The tables of one run, one slot per byte position k. The two maps of
    // a position always hold the same lengths, in the same places.
    struct Optimal
    {
        explicit Optimal(size_t n);

        // For position k and length l: the last match of the best sequence
        // of l matches recorded for the prefix ending at k.
        std::vector<MatchesByLength> matchByLength;
        // For position k and length l: the product of the guesses of the l
        // matches of that sequence.
        std::vector<ProductsByLength> piByLength;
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
    // minimum: EstimateGuess::minimumGuesses() of the candidate's length.
    double guessesOf(Candidate &candidate, double minimum);
    double wordGuesses(const Candidate &candidate, double minimum) const;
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
    // Records the sequence of that length, last match and product as the
    // best of position k, of that total.
    void record(int32_t k, int32_t length, const LastMatch &last, double pi, double total);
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
    // For the words of a candidate set: the capitals and small letters of
    // the password before each position (the case variations of a span
    // from two differences), and, for every look-alike and letter of the
    // l33t words' substitutions, its count in the lower-cased password
    // before each position: password length + 1 counts from slot
    // countsOf[c] on (countsOf[c] is -1 for the other bytes).
    std::vector<int32_t> capitalsBefore;
    std::vector<int32_t> smallLettersBefore;
    std::array<int32_t, 256> countsOf{};
    std::vector<int32_t> byteCountsBefore;
    const int32_t *countsBefore(char c) const
    {
        return byteCountsBefore.data()
            + static_cast<size_t>(countsOf[static_cast<unsigned char>(c)]) * (password.size() + 1);
    }
};

#endif
