#include "scoring.h"

#include "dictionaryguess.h"
#include "omnibusmatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

Scoring::Optimal::Optimal(size_t n)
    : matchByLength(n), piByLength(n), bestGuesses(n, std::numeric_limits<double>::infinity()), bestLength(n, 0)
{
}

Scoring::Scoring(const std::string &analysed, bool withoutAdditive, const Candidates *wordSet)
    : password(analysed), excludeAdditive(withoutAdditive), words(wordSet), estimator(analysed),
      optimal(std::make_shared<Optimal>(analysed.size()))
{
    // A sequence has at most one match per byte.
    factorials.resize(password.size() + 2);
    additives.resize(password.size() + 2);
    for (size_t length = 1; length < factorials.size(); ++length) {
        factorials[length] = factorialOf(static_cast<int32_t>(length));
        additives[length] = powersOf10000(static_cast<int64_t>(length) - 1);
    }
    if (!words)
        return;
    // The counts the words' guesses are read from.
    const size_t n = password.size();
    capitalsBefore.assign(n + 1, 0);
    smallLettersBefore.assign(n + 1, 0);
    for (size_t k = 0; k < n; ++k) {
        const char c = password[k];
        capitalsBefore[k + 1] = capitalsBefore[k] + (c >= 'A' && c <= 'Z' ? 1 : 0);
        smallLettersBefore[k + 1] = smallLettersBefore[k] + (c >= 'a' && c <= 'z' ? 1 : 0);
    }
    std::array<bool, 256> needed{};
    for (const auto &pair : words->l33tWords.subs) {
        needed[static_cast<unsigned char>(pair.first)] = true;
        needed[static_cast<unsigned char>(pair.second)] = true;
    }
    countsOf.fill(-1);
    int32_t slots = 0;
    for (size_t byte = 0; byte < needed.size(); ++byte) {
        if (needed[byte])
            countsOf[byte] = slots++;
    }
    byteCountsBefore.assign(static_cast<size_t>(slots) * (n + 1), 0);
    for (size_t byte = 0; byte < needed.size(); ++byte) {
        if (!needed[byte])
            continue;
        int32_t *before = byteCountsBefore.data() + static_cast<size_t>(countsOf[byte]) * (n + 1);
        for (size_t k = 0; k < n; ++k)
            before[k + 1] = before[k] + (static_cast<unsigned char>(words->lower[k]) == byte ? 1 : 0);
    }
}

std::shared_ptr<Strength> Scoring::mostGuessableMatchSequence(const std::string &password,
                                                              const MatchList &matches, bool excludeAdditive)
{
    const auto n = static_cast<int32_t>(password.size());

    // The matches by end position, each list in the given order (pointing
    // into the given list, which outlives the run). A match whose span lies
    // outside the password cannot be part of a sequence. A record listed
    // again (the l33t matcher reports a word once per substitution map that
    // reads it, all as one record) is left out: at its second turn it
    // offers the totals of its first, which never beat the best recorded
    // since, so the choice is the same without it.
    std::vector<std::vector<const std::shared_ptr<Match> *>> matchesByEnd(password.size());
    size_t count = 0;
    for (const auto &match : matches) {
        if (!match || match->i < 0 || match->i > match->j || match->j >= n)
            continue;
        std::vector<const std::shared_ptr<Match> *> &atEnd = matchesByEnd[static_cast<size_t>(match->j)];
        bool repeated = false;
        for (size_t back = atEnd.size(), seen = 0; back > 0 && seen < 32; --back, ++seen) {
            if (atEnd[back - 1]->get() == match.get()) {
                repeated = true;
                break;
            }
        }
        if (!repeated) {
            atEnd.push_back(&match);
            ++count;
        }
    }
    std::vector<Candidate> candidates;
    candidates.reserve(count);
    for (const auto &atEnd : matchesByEnd) {
        for (const std::shared_ptr<Match> *match : atEnd)
            candidates.push_back(Candidate{(*match)->i, (*match)->j, match, 0, 0, 0});
    }
    Scoring scoring(password, excludeAdditive, nullptr);
    return scoring.run(candidates);
}

std::shared_ptr<Strength> Scoring::mostGuessableMatchSequence(const std::string &password,
                                                              const Candidates &candidates)
{
    if (!candidates.diceware.empty())
        return mostGuessableMatchSequence(password, candidates.diceware);
    const auto n = static_cast<int32_t>(password.size());

    // The lists in the omnibus matcher's order; each is ordered by span.
    // The omnibus list is their stable merge by span, so one end's
    // candidates come by start, then by list, then by place in the list:
    // walking the starts in turn and at each start the lists in turn gives
    // them in that order, and a stable distribution by end keeps it. A
    // match whose span lies outside the password cannot be part of a
    // sequence and is left out; the words lie within it.
    const auto outside = [n](const std::shared_ptr<Match> &match) {
        return !match || match->i < 0 || match->i > match->j || match->j >= n;
    };
    std::vector<size_t> perEnd(password.size() + 1, 0);
    const auto countWords = [&perEnd](const auto &wordList) {
        for (const auto &word : wordList)
            ++perEnd[static_cast<size_t>(word.j) + 1];
    };
    countWords(candidates.dictionaryWords);
    countWords(candidates.reversedWords);
    countWords(candidates.l33tWords.listed);
    for (const MatchList &list : candidates.others) {
        for (const auto &match : list) {
            if (!outside(match))
                ++perEnd[static_cast<size_t>(match->j) + 1];
        }
    }
    for (size_t k = 1; k < perEnd.size(); ++k)
        perEnd[k] += perEnd[k - 1];
    std::vector<Candidate> byEnd(perEnd.back());
    std::vector<size_t> cursor(3 + candidates.others.size(), 0);
    const auto placeWords = [&byEnd, &perEnd, &cursor](const auto &wordList, uint32_t list, int32_t start) {
        size_t &at = cursor[list];
        for (; at < wordList.size() && wordList[at].i == start; ++at) {
            const auto &word = wordList[at];
            byEnd[perEnd[static_cast<size_t>(word.j)]++] =
                Candidate{word.i, word.j, nullptr, list, static_cast<uint32_t>(at), 0};
        }
    };
    for (int32_t start = 0; start < n; ++start) {
        placeWords(candidates.dictionaryWords, Candidates::DictionaryWords, start);
        placeWords(candidates.reversedWords, Candidates::ReversedWords, start);
        placeWords(candidates.l33tWords.listed, Candidates::L33tWordList, start);
        for (size_t other = 0; other < candidates.others.size(); ++other) {
            const MatchList &list = candidates.others[other];
            size_t &at = cursor[3 + other];
            for (; at < list.size(); ++at) {
                const std::shared_ptr<Match> &match = list[at];
                if (outside(match))
                    continue;
                if (match->i != start)
                    break;
                byEnd[perEnd[static_cast<size_t>(match->j)]++] = Candidate{match->i, match->j, &match, 0, 0, 0};
            }
        }
    }

    Scoring scoring(password, false, &candidates);
    return scoring.run(byEnd);
}

std::shared_ptr<Strength> Scoring::run(std::vector<Candidate> &candidates)
{
    const auto n = static_cast<int32_t>(password.size());
    size_t next = 0;
    for (int32_t k = 0; k < n; ++k) {
        // Candidates of one span: one whose guesses are no fewer than those
        // of a candidate of the span tried before it has no smaller total
        // at any length (the totals grow with the guesses, the sequences
        // before the span are the same for both, and the earlier one left
        // the best of the position at or below each of its totals), so it
        // is never recorded and is passed over. A word's guesses are at
        // least the minimum of its span, so once a candidate of the span
        // had that minimum the span's later words are passed over without
        // estimating them.
        int32_t spanStart = -1;
        double fewestOfSpan = std::numeric_limits<double>::infinity();
        double minimumOfSpan = 0;
        for (; next < candidates.size() && candidates[next].j == k; ++next) {
            Candidate &candidate = candidates[next];
            const int32_t i = candidate.i;
            if (i != spanStart) {
                spanStart = i;
                fewestOfSpan = std::numeric_limits<double>::infinity();
                minimumOfSpan = estimator.minimumGuesses(static_cast<size_t>(k - i + 1));
            } else if (!candidate.match && fewestOfSpan <= minimumOfSpan) {
                continue;
            }
            // update() writes only at position k, past i - 1, so the lengths
            // recorded before the candidate can be walked directly. Its
            // guesses are estimated once (the estimate is cached) and only
            // if some length is recorded.
            const ProductsByLength *before = nullptr;
            if (i > 0) {
                before = &optimal->piByLength[static_cast<size_t>(i - 1)];
                if (before->empty())
                    continue;
            }
            const double guesses = guessesOf(candidate, minimumOfSpan);
            if (guesses >= fewestOfSpan)
                continue;
            fewestOfSpan = guesses;
            if (!before) {
                update(candidate, guesses, 1, 1);
                continue;
            }
            for (const auto &entry : *before)
                update(candidate, guesses, entry.first + 1, entry.second);
        }
        bruteforceUpdate(k);
    }

    auto strength = std::make_shared<Strength>();
    strength->password = password;
    strength->sequence = unwind(n);
    strength->guesses = n == 0 ? 1 : optimal->bestGuesses[static_cast<size_t>(n - 1)];
    strength->guessesLog10 = std::log(strength->guesses) / std::log(10.0);
    return strength;
}

double Scoring::guessesOf(Candidate &candidate, double minimum)
{
    if (candidate.match)
        return estimator.guesses(*candidate.match);
    if (candidate.guesses == 0)
        candidate.guesses = wordGuesses(candidate, minimum);
    return candidate.guesses;
}

double Scoring::wordGuesses(const Candidate &candidate, double minimum) const
{
    // What EstimateGuess gives the dictionary match the word stands for:
    // the model's guesses, at least the minimum of a part of the password.
    // The case and l33t variations come from the counts of the span.
    const auto i = static_cast<size_t>(candidate.i);
    const auto end = static_cast<size_t>(candidate.j) + 1;
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const int32_t uppercase = DictionaryGuess::uppercaseVariationsOfCounts(
        capitalsBefore[end] - capitalsBefore[i], smallLettersBefore[end] - smallLettersBefore[i],
        isUpper(password[i]), isUpper(password[end - 1]));
    double value = 0;
    switch (candidate.source) {
    case Candidates::DictionaryWords: {
        const Candidates::Word &word = words->dictionaryWords[candidate.index];
        value = DictionaryGuess::wordGuesses(word.rank, uppercase, 1, false);
        break;
    }
    case Candidates::ReversedWords: {
        const Candidates::Word &word = words->reversedWords[candidate.index];
        value = DictionaryGuess::wordGuesses(word.rank, uppercase, 1, true);
        break;
    }
    default: {
        const L33tWords::Word &word = words->l33tWords.listed[candidate.index];
        // The counts are those of the lower-cased password's span.
        int32_t l33t = 1;
        const std::pair<char, char> *subs = words->l33tWords.subs.data() + word.subBegin;
        for (uint32_t p = 0; p < word.subCount; ++p) {
            const int32_t *lookAlikes = countsBefore(subs[p].first);
            const int32_t *letters = countsBefore(subs[p].second);
            l33t = wrappingMultiply(l33t, DictionaryGuess::l33tFactorOfCounts(lookAlikes[end] - lookAlikes[i],
                                                                              letters[end] - letters[i]));
        }
        value = DictionaryGuess::wordGuesses(word.rank, uppercase, l33t, false);
        break;
    }
    }
    return std::max(minimum, value);
}

std::shared_ptr<Match> Scoring::matchOf(const Candidate &candidate) const
{
    if (candidate.match)
        return *candidate.match;
    const auto i = static_cast<size_t>(candidate.i);
    const auto length = static_cast<size_t>(candidate.j - candidate.i + 1);
    std::shared_ptr<Match> match;
    switch (candidate.source) {
    case Candidates::DictionaryWords: {
        const Candidates::Word &word = words->dictionaryWords[candidate.index];
        match = createDictionaryMatch(candidate.i, candidate.j, password.substr(i, length), words->lower.substr(i, length),
                                      word.rank, words->dictionaryNames[word.dictionary]);
        break;
    }
    case Candidates::ReversedWords: {
        // The word is the reversed text, as the dictionary holds it.
        const Candidates::Word &word = words->reversedWords[candidate.index];
        match = createReverseDictionaryMatch(candidate.i, candidate.j, password.substr(i, length),
                                             words->reversedLower.substr(password.size() - 1 - static_cast<size_t>(candidate.j), length),
                                             word.rank, words->dictionaryNames[word.dictionary]);
        break;
    }
    default:
        match = words->l33tWords.makeMatch(password, words->l33tWords.listed[candidate.index]);
        break;
    }
    // As EstimateGuess caches them.
    match->guesses = candidate.guesses;
    match->guessesLog10 = std::log(candidate.guesses) / std::log(10.0);
    return match;
}

bool Scoring::recordedPi(int32_t k, int32_t length, double &pi) const
{
    const ProductsByLength &products = optimal->piByLength[static_cast<size_t>(k)];
    const auto found = std::lower_bound(products.begin(), products.end(), length,
                                        [](const auto &entry, int32_t wanted) { return entry.first < wanted; });
    if (found == products.end() || found->first != length)
        return false;
    pi = found->second;
    return true;
}

double Scoring::candidateTotal(double pi, int32_t length) const
{
    double total = factorials[static_cast<size_t>(length)] * pi;
    if (!excludeAdditive)
        total += additives[static_cast<size_t>(length)];
    return total;
}

void Scoring::record(int32_t k, int32_t length, const LastMatch &last, double pi, double total)
{
    optimal->bestGuesses[static_cast<size_t>(k)] = total;
    optimal->bestLength[static_cast<size_t>(k)] = length;
    ProductsByLength &products = optimal->piByLength[static_cast<size_t>(k)];
    MatchesByLength &matches = optimal->matchByLength[static_cast<size_t>(k)];
    const auto found = std::lower_bound(products.begin(), products.end(), length,
                                        [](const auto &entry, int32_t wanted) { return entry.first < wanted; });
    const auto place = found - products.begin();
    if (found != products.end() && found->first == length) {
        found->second = pi;
        matches[static_cast<size_t>(place)].second = last;
        return;
    }
    if (products.empty()) {
        // Room for the few lengths a position holds, in one allocation.
        products.reserve(4);
        matches.reserve(4);
    }
    products.insert(products.begin() + place, {length, pi});
    matches.insert(matches.begin() + place, {length, last});
}

void Scoring::update(const Candidate &candidate, double guesses, int32_t length, double previousPi)
{
    // The product of the sequence's guesses: the match's own, times those
    // of the sequence before it when there is one.
    double pi = guesses;
    if (length > 1)
        pi *= previousPi;
    const double total = candidateTotal(pi, length);
    // Only a strictly smaller total replaces the best of the position,
    // whatever length produced that best.
    if (total < optimal->bestGuesses[static_cast<size_t>(candidate.j)])
        record(candidate.j, length, LastMatch{&candidate, 0, 0}, pi, total);
}

void Scoring::updateBruteforce(int32_t i, int32_t j, int32_t length, double previousPi)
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
    if (length > 1)
        pi *= previousPi;
    const double total = candidateTotal(pi, length);
    if (total < optimal->bestGuesses[static_cast<size_t>(j)])
        record(j, length, LastMatch{nullptr, i, guesses}, pi, total);
}

void Scoring::bruteforceUpdate(int32_t k)
{
    updateBruteforce(0, k, 1, 1);
    if (k == 0)
        return;
    // Updates write only at position k, so walking position k - 1 is safe.
    const MatchesByLength &lasts = optimal->matchByLength[static_cast<size_t>(k - 1)];
    const ProductsByLength &products = optimal->piByLength[static_cast<size_t>(k - 1)];
    for (size_t place = 0; place < lasts.size(); ++place) {
        const int32_t length = lasts[place].first;
        const LastMatch &last = lasts[place].second;
        if (last.endsInBruteforce()) {
            // The bruteforce match grows by the byte: the sequence before it
            // is the one of one match fewer before its start (it starts at
            // 0 only as the sole match).
            const int32_t start = last.lastStart();
            double previousPi = 1;
            if (length > 1 && !recordedPi(start - 1, length - 1, previousPi))
                continue;
            updateBruteforce(start, k, length, previousPi);
        } else {
            updateBruteforce(k, k, length + 1, products[place].second);
        }
    }
}

MatchList Scoring::unwind(int32_t n) const
{
    MatchList sequence;
    if (n == 0)
        return sequence;
    int32_t k = n - 1;
    int32_t length = optimal->bestLength[static_cast<size_t>(k)];
    while (k >= 0) {
        const MatchesByLength &lasts = optimal->matchByLength[static_cast<size_t>(k)];
        const auto found = std::lower_bound(lasts.begin(), lasts.end(), length,
                                            [](const auto &entry, int32_t wanted) { return entry.first < wanted; });
        if (found == lasts.end() || found->first != length)
            break;
        const LastMatch &recorded = found->second;
        const std::shared_ptr<Match> last = recorded.candidate
            ? matchOf(*recorded.candidate)
            : makeBruteforceMatch(recorded.bruteforceStart, k, recorded.bruteforceGuesses);
        sequence.insert(sequence.begin(), last);
        --length;
        k = last->i - 1;
    }
    return sequence;
}

std::shared_ptr<Match> Scoring::makeBruteforceMatch(int32_t i, int32_t j, double guesses) const
{
    const std::shared_ptr<Match> match =
        createBruteforceMatch(i, j, password.substr(static_cast<size_t>(i), static_cast<size_t>(j - i + 1)));
    match->guesses = guesses;
    match->guessesLog10 = std::log(guesses) / std::log(10.0);
    return match;
}
