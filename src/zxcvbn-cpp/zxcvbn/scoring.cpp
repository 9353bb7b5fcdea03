#include "scoring.h"

#include <algorithm>
#include <cmath>
#include <limits>

Scoring::Optimal::Optimal(size_t n)
    : matchByLength(n), piByLength(n), bestGuesses(n, std::numeric_limits<double>::infinity()),
      bestLength(n, 0)
{
}

Scoring::Scoring(const std::string &password, bool excludeAdditive)
    : password(password), excludeAdditive(excludeAdditive), estimator(password),
      optimal(std::make_shared<Optimal>(password.size()))
{
}

std::shared_ptr<Strength> Scoring::mostGuessableMatchSequence(const std::string &password,
                                                              const MatchList &matches, bool excludeAdditive)
{
    const auto n = static_cast<int32_t>(password.size());
    Scoring scoring(password, excludeAdditive);

    // The matches by end position, each list in the given order. A match
    // whose span lies outside the password cannot be part of a sequence.
    // A record listed again (the l33t matcher reports a word once per
    // substitution map that reads it, all as one record) is left out: at
    // its second turn it offers the totals of its first, which never beat
    // the best recorded since, so the choice is the same without it.
    std::vector<MatchList> matchesByEnd(password.size());
    for (const auto &match : matches) {
        if (!match || match->i < 0 || match->i > match->j || match->j >= n)
            continue;
        MatchList &atEnd = matchesByEnd[match->j];
        bool repeated = false;
        for (size_t back = atEnd.size(), seen = 0; back > 0 && seen < 32; --back, ++seen) {
            if (atEnd[back - 1] == match) {
                repeated = true;
                break;
            }
        }
        if (!repeated)
            atEnd.push_back(match);
    }

    for (int32_t k = 0; k < n; ++k) {
        for (const auto &match : matchesByEnd[k]) {
            if (match->i > 0) {
                // update() writes only at position k, past i - 1, so the
                // lengths recorded before the match can be walked directly.
                for (const auto &entry : scoring.optimal->matchByLength[match->i - 1])
                    scoring.update(match, entry.first + 1);
            } else {
                scoring.update(match, 1);
            }
        }
        scoring.bruteforceUpdate(k);
    }

    auto strength = std::make_shared<Strength>();
    strength->password = password;
    strength->sequence = scoring.unwind(n);
    strength->guesses = n == 0 ? 1 : scoring.optimal->bestGuesses[n - 1];
    strength->guessesLog10 = std::log(strength->guesses) / std::log(10.0);
    return strength;
}

namespace {

// Powers of a base for whole exponents, computed once with std::pow so that
// they are exactly what std::pow gives; +infinity beyond the table.
class Powers
{
public:
    Powers(double base, size_t count)
    {
        for (size_t k = 0; k < count; ++k)
            values.push_back(std::pow(base, static_cast<double>(k)));
    }
    double operator()(int64_t exponent) const
    {
        if (exponent < 0)
            return std::pow(base(), static_cast<double>(exponent));
        if (static_cast<size_t>(exponent) < values.size())
            return values[static_cast<size_t>(exponent)];
        return std::numeric_limits<double>::infinity();
    }

private:
    double base() const { return values[1]; }
    std::vector<double> values;
};

// 10^309 and 10000^78 are beyond the range of a double. Built on first use,
// so that an estimate made while the program starts up finds them ready.
double powersOf10(int64_t exponent)
{
    static const Powers powers(10, 309);
    return powers(exponent);
}

double powersOf10000(int64_t exponent)
{
    static const Powers powers(10000, 78);
    return powers(exponent);
}

// l! in doubles, the product formed as 2 x 3 x ... x l (1 below 2), each
// entry from the one before so that it is exactly that product; 171! and
// beyond are +infinity.
double factorialOf(int32_t length)
{
    static const std::vector<double> factorials = [] {
        std::vector<double> values(172, 1.0);
        for (size_t l = 2; l < values.size(); ++l)
            values[l] = values[l - 1] * static_cast<double>(l);
        return values;
    }();
    if (length < 2)
        return 1;
    if (static_cast<size_t>(length) < factorials.size())
        return factorials[static_cast<size_t>(length)];
    return std::numeric_limits<double>::infinity();
}

} // namespace

double Scoring::candidateTotal(double &pi, int32_t i, int32_t length) const
{
    if (length > 1) {
        // Every caller asks only for lengths recorded before the match.
        const auto &previous = optimal->piByLength[i - 1];
        const auto found = previous.find(length - 1);
        if (found == previous.end())
            return std::numeric_limits<double>::infinity();
        pi *= found->second;
    }
    double total = factorialOf(length) * pi;
    if (!excludeAdditive)
        total += powersOf10000(length - 1);
    return total;
}

void Scoring::record(const std::shared_ptr<Match> &match, int32_t length, double pi, double total)
{
    const int32_t k = match->j;
    optimal->bestGuesses[k] = total;
    optimal->bestLength[k] = length;
    optimal->matchByLength[k][length] = match;
    optimal->piByLength[k][length] = pi;
}

void Scoring::update(const std::shared_ptr<Match> &match, int32_t length)
{
    double pi = estimator.guesses(match);
    const double total = candidateTotal(pi, match->i, length);
    // Only a strictly smaller total replaces the best of the position,
    // whatever length produced that best.
    if (total < optimal->bestGuesses[match->j])
        record(match, length, pi, total);
}

void Scoring::updateBruteforce(int32_t i, int32_t j, int32_t length)
{
    // The guesses EstimateGuess gives a bruteforce match: 10^L, at least 11
    // for one byte or 51 for more, and at least the minimum of a part.
    const int32_t tokenLength = j - i + 1;
    double guesses = std::max(powersOf10(tokenLength), tokenLength == 1 ? 11.0 : 51.0);
    if (static_cast<size_t>(tokenLength) < password.size())
        guesses = std::max(guesses, tokenLength == 1 ? 10.0 : 50.0);
    else
        guesses = std::max(guesses, 1.0);
    double pi = guesses;
    const double total = candidateTotal(pi, i, length);
    if (!(total < optimal->bestGuesses[j]))
        return;
    const std::shared_ptr<Match> match = makeBruteforceMatch(i, j);
    match->guesses = guesses;
    match->guessesLog10 = std::log(guesses) / std::log(10.0);
    record(match, length, pi, total);
}

void Scoring::bruteforceUpdate(int32_t k)
{
    updateBruteforce(0, k, 1);
    if (k == 0)
        return;
    // Updates write only at position k, so walking position k - 1 is safe.
    for (const auto &entry : optimal->matchByLength[k - 1]) {
        const int32_t length = entry.first;
        const std::shared_ptr<Match> &last = entry.second;
        if (last->pattern == BruteforcePattern)
            updateBruteforce(last->i, k, length);
        else
            updateBruteforce(k, k, length + 1);
    }
}

MatchList Scoring::unwind(int32_t n) const
{
    MatchList sequence;
    if (n == 0)
        return sequence;
    int32_t k = n - 1;
    int32_t length = optimal->bestLength[k];
    while (k >= 0) {
        const auto &atK = optimal->matchByLength[k];
        const auto found = atK.find(length);
        if (found == atK.end())
            break;
        sequence.insert(sequence.begin(), found->second);
        --length;
        k = found->second->i - 1;
    }
    return sequence;
}

std::shared_ptr<Match> Scoring::makeBruteforceMatch(int32_t i, int32_t j) const
{
    return createBruteforceMatch(i, j, password.substr(i, j - i + 1));
}
