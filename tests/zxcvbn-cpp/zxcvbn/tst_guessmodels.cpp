// The guess models and the dispatcher that applies the minimums.

#include "estimatortesthelpers.h"

#include "zxcvbn/baseguess.h"
#include "zxcvbn/dictionaryguess.h"
#include "zxcvbn/estimateguess.h"
#include "zxcvbn/estimatordata.h"
#include "zxcvbn/keyboard.h"
#include "zxcvbn/match.h"
#include "zxcvbn/spatialguess.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <regex>

// Registers the match pointer with Qt's meta-type system, which QTest needs before guesses_data
// can use it as a column type.
Q_DECLARE_METATYPE(std::shared_ptr<Match>)

namespace {

// Builds a dictionary match over the whole token, from byte 0 to its last byte, with the token
// also given as the matched word and the list named "passwords". reversed selects the
// reverse-dictionary constructor, which the rows of guesses_data expect to double the guesses for
// the same rank.
std::shared_ptr<Match> dictionary(const std::string &token, int32_t rank, bool reversed = false)
{
    if (reversed)
        return createReverseDictionaryMatch(0, static_cast<int32_t>(token.size()) - 1, token, token, rank, "passwords");
    return createDictionaryMatch(0, static_cast<int32_t>(token.size()) - 1, token, token, rank, "passwords");
}

// Uses the same span, word and list as dictionary(), with the substitution map passed through;
// l33tVariations sets match->l33t itself after this call, so each of its rows chooses the flag.
std::shared_ptr<Match> l33t(const std::string &token, int32_t rank, const std::map<char, char> &sub)
{
    return createL33tMatch(0, static_cast<int32_t>(token.size()) - 1, token, token, rank, "passwords", false, sub,
                           "");
}

// Builds a sequence over the whole token with the "lower" name and 26; only the direction varies
// between the rows that use it.
std::shared_ptr<Match> sequence(const std::string &token, bool ascending)
{
    return createSequenceMatch(0, static_cast<int32_t>(token.size()) - 1, token, "lower", 26, ascending);
}

// Builds a date over the whole token; only the year and the separator vary between rows, and the
// expected values show that both change the estimate.
std::shared_ptr<Match> date(const std::string &token, int32_t year, const std::string &separator)
{
    return createDateMatch(0, static_cast<int32_t>(token.size()) - 1, token, separator, year, 1, 1);
}

// The variation counts as the models define them, every coefficient
// computed from the start with binomialCoefficient: the references that the
// models' stepped coefficients must reproduce, wrapped values included.
int32_t referenceSum(int32_t n, int32_t most)
{
    // Starts at 0 and adds C(n, 1) up to C(n, most) with 32-bit wrapping addition. most = 0 gives
    // 0, and n = 8, most = 2 gives 8 + 28 = 36, the value of the "two inner capitals" row.
    int32_t sum = 0;
    for (int32_t i = 1; i <= most; ++i)
        sum = wrappingAdd(sum, ::binomialCoefficient(n, i));
    return sum;
}

// Maps only A to Z, leaving digits, symbols and bytes above 0x7F as they are, so those bytes never
// count as letters in the references below.
std::string asciiLowered(std::string text)
{
    for (char &c : text)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

// Returns 1 when the all-lower pattern matches or the token has no ASCII capital, which covers the
// empty token and "123456". It returns 2 for the start-upper, end-upper and all-upper patterns,
// and otherwise the sum of C(U + L, i) for i up to the smaller count.
int32_t referenceUppercaseVariations(const std::string &token)
{
    if (std::regex_search(token, allLowerPattern) || asciiLowered(token) == token)
        return 1;
    if (std::regex_search(token, startUpperPattern) || std::regex_search(token, endUpperPattern)
        || std::regex_search(token, allUpperPattern))
        return 2;
    // Counts bytes in an inclusive range; a byte above 0x7F is outside both letter ranges whether
    // char is signed or not.
    const auto count = [&token](char from, char to) {
        return static_cast<int32_t>(std::count_if(token.begin(), token.end(),
                                                  [from, to](char c) { return c >= from && c <= to; }));
    };
    const int32_t upper = count('A', 'Z');
    const int32_t lower = count('a', 'z');
    // Digits and other bytes are not part of n: for "PassWord", U = 2 and L = 6 give C(8, 1) +
    // C(8, 2) = 36.
    return referenceSum(upper + lower, std::min(upper, lower));
}

// For each (look-alike, letter) pair, multiplies in 2 when either side is absent from the lowered
// token, and otherwise the sum of C(S + U, i) for i up to min(S, U); an empty map gives 1.
// Lowering makes "A" count as the letter "a", as the "capital letter counts" row expects.
int32_t referenceL33tVariations(const std::string &token, const std::map<char, char> &sub)
{
    const std::string lower = asciiLowered(token);
    int32_t variations = 1;
    for (const auto &pair : sub) {
        // substituted counts the look-alike (the map key) and unsubstituted the letter (the
        // value): for "4pa4" with {'4', 'a'}, S = 2 and U = 1 give C(3, 1) = 3.
        const auto substituted = static_cast<int32_t>(std::count(lower.begin(), lower.end(), pair.first));
        const auto unsubstituted = static_cast<int32_t>(std::count(lower.begin(), lower.end(), pair.second));
        if (substituted == 0 || unsubstituted == 0)
            variations = wrappingMultiply(variations, 2);
        else
            variations = wrappingMultiply(variations, referenceSum(unsubstituted + substituted,
                                                                   std::min(unsubstituted, substituted)));
    }
    return variations;
}

// For every walk length i from 2 up to length and every turn count j up to min(turns, i - 1), adds
// C(i - 1, j - 1) x startingPositions (that product wrapped to 32 bits) x averageDegree^j, then
// applies the shift factor. For "zxcvbn" on qwerty (length 6, one turn, 94 starts, degree 9), each
// of the five lengths adds 846, giving 4230, which is doubled to 8460. With turns = 0 the inner
// loop never runs and the sum is 0.
double referenceSpatialGuesses(int32_t length, int32_t turns, int32_t shifted, int32_t startingPositions,
                               double averageDegree)
{
    double guesses = 0;
    for (int32_t i = 2; i <= length; ++i) {
        for (int32_t j = 1; j <= std::min(turns, i - 1); ++j)
            guesses += wrappingMultiply(::binomialCoefficient(i - 1, j - 1), startingPositions)
                       * std::pow(averageDegree, j);
    }
    // With no shifted keys, or with every key shifted, the factor is 2; otherwise it is the sum of
    // C(length, i) for i up to the smaller count, wrapped as in the model.
    const int32_t unshifted = length - shifted;
    if (shifted == 0 || unshifted == 0)
        guesses *= 2;
    else
        guesses *= referenceSum(length, std::min(shifted, unshifted));
    return guesses;
}

} // namespace

// The table-driven slots check exact model results on chosen matches. The FromScratch slots
// compare the stepped and summed coefficients against the reference functions above over many
// generated inputs, wrapped results included.
class TestGuessModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void guesses_data();
    void guesses();
    void uppercaseVariations_data();
    void uppercaseVariations();
    void l33tVariations_data();
    void l33tVariations();
    void dictionaryProductWrapsAt32Bits();
    void cachedValueIsKept();
    void binomialCoefficient_data();
    void binomialCoefficient();
    void steppedCoefficientsMatchFromScratch();
    void coefficientSumsMatchFromScratch();
    void caseVariationsMatchFromScratch();
    void l33tVariationsOfLongTokensMatchFromScratch();
    void spatialGuessesMatchFromScratch();
};

void TestGuessModels::initTestCase()
{
    // The built-in tables of the sequence and regex models; no file is read
    // with empty paths.
    loadEstimatorData();
}

// Each row pairs a password with a match on it, and whether the match spans the whole password
// decides the floor the dispatcher applies. In the rows below, a longer part is raised to 50, a
// one-byte part to 10 and a whole-password match only to 1.
void TestGuessModels::guesses_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<std::shared_ptr<Match>>("match");
    QTest::addColumn<double>("expected");

    // Bruteforce counts 10 per byte: two bytes give 10^2 = 100, while one byte gives 11 whether or
    // not it is the whole password.
    QTest::newRow("bruteforce, two bytes of three")
        << QByteArray("abc") << createBruteforceMatch(0, 1, "ab") << 100.0;
    QTest::newRow("bruteforce, one byte of three") << QByteArray("abc") << createBruteforceMatch(0, 0, "a") << 11.0;
    QTest::newRow("bruteforce, one byte alone") << QByteArray("a") << createBruteforceMatch(0, 0, "a") << 11.0;
    // Rank 1 stays 1 only for the whole password; as part of "password1" it is raised to 50, and
    // the one-byte "a" of "ab" to 10.
    QTest::newRow("word of rank 1, whole password") << QByteArray("password") << dictionary("password", 1) << 1.0;
    QTest::newRow("word of rank 1, part of the password")
        << QByteArray("password1") << dictionary("password", 1) << 50.0;
    QTest::newRow("word of rank 1, one byte of two") << QByteArray("ab") << dictionary("a", 1) << 10.0;
    // Rank 30 is doubled by a capital, by reversal or by a look-alike with no plain letter;
    // reversal and a capital together give 30 x 2 x 2 = 120.
    QTest::newRow("capitalised word") << QByteArray("Monkey") << dictionary("Monkey", 30) << 60.0;
    QTest::newRow("reversed word doubles") << QByteArray("yeknom") << dictionary("yeknom", 30, true) << 60.0;
    QTest::newRow("reversed capitalised word")
        << QByteArray("Yeknom") << dictionary("Yeknom", 30, true) << 120.0;
    QTest::newRow("l33t, substituted only") << QByteArray("p4ss") << l33t("p4ss", 30, {{'4', 'a'}}) << 60.0;
    // Each sequence gives a start value times the length, doubled when descending. "a" and "1"
    // count 4 (giving 24 and 12), "3" counts 10 (30) and "f" counts 26 (26 x 6 x 2 = 312). The
    // two-byte part "ab" gives 8, which is below the 50 floor.
    QTest::newRow("sequence abcdef ascending") << QByteArray("abcdef") << sequence("abcdef", true) << 24.0;
    QTest::newRow("sequence fedcba descending") << QByteArray("fedcba") << sequence("fedcba", false) << 312.0;
    QTest::newRow("sequence 123 ascending") << QByteArray("123") << sequence("123", true) << 12.0;
    QTest::newRow("sequence 345 ascending") << QByteArray("345") << sequence("345", true) << 30.0;
    QTest::newRow("sequence as a part keeps the minimum")
        << QByteArray("abx") << createSequenceMatch(0, 1, "ab", "lower", 26, true) << 50.0;
    // Dates give 365 x the year span, times 4 with a separator, where the span is the distance
    // from 2000 with a floor of 20. So 1990 gives 20 x 365 x 4 = 29200, 1960 gives 40 x 365 =
    // 14600 without a separator and 58400 with one, and 2003 also gets 20.
    QTest::newRow("date 1990 with separator") << QByteArray("1/1/1990") << date("1/1/1990", 1990, "/") << 29200.0;
    QTest::newRow("date 1960 without separator") << QByteArray("111960") << date("111960", 1960, "") << 14600.0;
    QTest::newRow("date 1960 with separator") << QByteArray("1.1.1960") << date("1.1.1960", 1960, ".") << 58400.0;
    QTest::newRow("date near the reference year") << QByteArray("1.1.2003") << date("1.1.2003", 2003, ".")
                                                  << 20.0 * 365 * 4;
    // A recent year follows the same span rule: 15 for 2015 is raised to 20, and 1950 gives 50.
    QTest::newRow("regex recent year 2015")
        << QByteArray("2015") << createRegexMatch(0, 3, "2015", "recent_year", std::regex("19\\d\\d")) << 20.0;
    QTest::newRow("regex recent year 1950")
        << QByteArray("1950") << createRegexMatch(0, 3, "1950", "recent_year", std::regex("19\\d\\d")) << 50.0;
    // A character class gives its class size to the power of the length, here 26^3, and an unknown
    // regex name falls back to the 50 floor for a two-byte part.
    QTest::newRow("regex character class")
        << QByteArray("abc") << createRegexMatch(0, 2, "abc", "alpha_lower", std::regex("[a-z]+"))
        << 26.0 * 26 * 26;
    QTest::newRow("regex unknown name") << QByteArray("abcd")
                                        << createRegexMatch(0, 1, "ab", "unknown", std::regex("ab")) << 50.0;
    // Repeat multiplies the unit's guesses stored in the match, 13, by the count 3, giving 39.
    QTest::newRow("repeat") << QByteArray("abcabcabc")
                            << createRepeatMatch(0, 8, "abcabcabc", "abc", MatchList(), 3, 13.0) << 39.0;
    // Diceware gives 7775 per word, so zero words give 7775^0 = 1.
    QTest::newRow("diceware of 4 words")
        << QByteArray("one two six ten") << createDicewareMatch(0, 14, "one two six ten", 4, "   ")
        << std::pow(7775.0, 4);
    QTest::newRow("diceware of 0 words") << QByteArray("12") << createDicewareMatch(0, 1, "12", 0, "") << 1.0;
    // Setting pattern to 42, a value of no known kind, leaves only the floor for a three-byte part
    // of a four-byte password.
    auto unknown = createBruteforceMatch(0, 2, "abc");
    unknown->pattern = 42;
    QTest::newRow("unknown kind gets the minimum") << QByteArray("abcd") << unknown << 50.0;
}

void TestGuessModels::guesses()
{
    QFETCH(QByteArray, password);
    QFETCH(std::shared_ptr<Match>, match);
    QFETCH(double, expected);

    // Each row has its own match object and a fresh EstimateGuess for its own password, so no
    // guesses value cached by another row is reused.
    EstimateGuess estimate(password.toStdString());
    QCOMPARE(estimate.guesses(match), expected);
    QCOMPARE(match->guesses, expected);
    // guessesLog10 is checked against the natural-log ratio; QCOMPARE compares doubles fuzzily, so
    // tiny rounding differences do not fail.
    QCOMPARE(match->guessesLog10, std::log(expected) / std::log(10.0));
}

void TestGuessModels::uppercaseVariations_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<int>("variations");

    QTest::newRow("all lower") << QByteArray("password") << 1;
    QTest::newRow("no letters") << QByteArray("123456") << 1;
    QTest::newRow("first upper") << QByteArray("Password") << 2;
    QTest::newRow("last upper") << QByteArray("passworD") << 2;
    QTest::newRow("all upper") << QByteArray("PASSWORD") << 2;
    QTest::newRow("upper with digits") << QByteArray("PASS123") << 2;
    // U = 2, L = 6: C(8, 1) + C(8, 2).
    QTest::newRow("two inner capitals") << QByteArray("PassWord") << 8 + 28;
    // U = 3, L = 3: C(6, 1) + C(6, 2) + C(6, 3).
    QTest::newRow("alternating") << QByteArray("aBcDeF") << 6 + 15 + 20;
    // Bytes above 0x7F are not letters, so this token has only lower-case letters and gets 1.
    QTest::newRow("non-ASCII bytes are not letters") << QByteArray("\xc3\x84x") << 1;
}

void TestGuessModels::uppercaseVariations()
{
    QFETCH(QByteArray, token);
    QFETCH(int, variations);
    // The rank plays no part in the case count, so 1 is passed.
    QCOMPARE(DictionaryGuess().uppercaseVariations(dictionary(token.toStdString(), 1)), variations);
}

void TestGuessModels::l33tVariations_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<bool>("isL33t");
    QTest::addColumn<QByteArray>("subs"); // pairs: look-alike, letter
    QTest::addColumn<int>("variations");

    // With l33t cleared the result is 1 whatever the substitutions are; with l33t set but no pairs
    // the product is empty and is also 1.
    QTest::newRow("not l33t") << QByteArray("p4ss") << false << QByteArray("4a") << 1;
    QTest::newRow("empty substitutions") << QByteArray("pass") << true << QByteArray() << 1;
    QTest::newRow("only substituted") << QByteArray("p4ss") << true << QByteArray("4a") << 2;
    // S = 2 fours, U = 1 a: C(3, 1).
    QTest::newRow("mixed") << QByteArray("4pa4") << true << QByteArray("4a") << 3;
    // Capitals count as their letter: S = 1, U = 2 (A and a): C(3, 1).
    QTest::newRow("capital letter counts") << QByteArray("4pAa") << true << QByteArray("4a") << 3;
    // Both pairs have only look-alikes in "p4$$", so each one doubles the result: 2 x 2 = 4.
    QTest::newRow("two pairs multiply") << QByteArray("p4$$") << true << QByteArray("4a$s") << 4;
}

void TestGuessModels::l33tVariations()
{
    QFETCH(QByteArray, token);
    QFETCH(bool, isL33t);
    QFETCH(QByteArray, subs);
    QFETCH(int, variations);

    std::map<char, char> sub;
    // Reads subs as consecutive (look-alike, letter) byte pairs; an odd trailing byte is ignored.
    for (int k = 0; k + 1 < subs.size(); k += 2)
        sub[subs[k]] = subs[k + 1];
    auto match = l33t(token.toStdString(), 1, sub);
    // Overrides the l33t flag the helper set, so each row decides it.
    match->l33t = isL33t;
    QCOMPARE(DictionaryGuess().l33tVariations(match), variations);
}

void TestGuessModels::dictionaryProductWrapsAt32Bits()
{
    // 2^30 x 2 (first letter upper) is 2^31, which reads as -2^31.
    auto match = dictionary("Password", 1 << 30);
    QCOMPARE(DictionaryGuess().guesses(match), -2147483648.0);
    // The dispatcher then falls back on the minimum.
    QCOMPARE(EstimateGuess("Password1").guesses(match), 50.0);
    // The same wrapped product on a match spanning the whole password falls back on a floor of 1,
    // not 50.
    auto whole = dictionary("Password", 1 << 30);
    QCOMPARE(EstimateGuess("Password").guesses(whole), 1.0);
    // Below the limit nothing wraps.
    auto large = dictionary("password", 2147483647);
    QCOMPARE(DictionaryGuess().guesses(large), 2147483647.0);
}

void TestGuessModels::cachedValueIsKept()
{
    auto match = dictionary("password", 1);
    match->guesses = 7;
    // Not estimated again, even for another password.
    QCOMPARE(EstimateGuess("something else entirely").guesses(match), 7.0);
    QCOMPARE(match->guesses, 7.0);
}

void TestGuessModels::binomialCoefficient_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("expected");

    // C(n, k) is 0 for k above n, and 1 for k = 0 and for k = n.
    QTest::newRow("k above n") << 3 << 4 << 0;
    QTest::newRow("k zero") << 5 << 0 << 1;
    QTest::newRow("8 over 2") << 8 << 2 << 28;
    QTest::newRow("10 over 5") << 10 << 5 << 252;
    QTest::newRow("n equals k") << 6 << 6 << 1;
}

void TestGuessModels::binomialCoefficient()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, expected);
    QCOMPARE(::binomialCoefficient(n, k), expected);
}

void TestGuessModels::steppedCoefficientsMatchFromScratch()
{
    // Every n up to 400 with every k up to past n, and a few large n: the
    // coefficients wrap from C(34, 17) on (2,333,606,220 is beyond 32 bits).
    QVERIFY(int64_t(::binomialCoefficient(34, 17)) != 2333606220LL);
    std::vector<int32_t> sizes;
    for (int32_t n = 0; n <= 400; ++n)
        sizes.push_back(n);
    for (int32_t n : {1000, 4096, 10000, 65536, 1 << 20})
        sizes.push_back(n);
    int wrapped = 0;
    for (const int32_t n : sizes) {
        // Starts from C(n, 0) = 1 and lets nextBinomialCoefficient derive each C(n, k) from C(n, k
        // - 1). Comparing at every step makes the failure name the first k where the two results
        // part. k runs to n + 2 (capped at 400), so the steps past n, where the coefficient is 0,
        // are covered too.
        int32_t stepped = 1;
        QCOMPARE(stepped, ::binomialCoefficient(n, 0));
        for (int32_t k = 1; k <= std::min(n + 2, 400); ++k) {
            stepped = nextBinomialCoefficient(stepped, n, k);
            const int32_t fromScratch = ::binomialCoefficient(n, k);
            if (stepped != fromScratch)
                QFAIL(qPrintable(QString("C(%1, %2): stepped %3, from scratch %4")
                                     .arg(n).arg(k).arg(stepped).arg(fromScratch)));
            // Counts reference values that wrapped to negative; requiring more than 1000 of them
            // shows that the loop really reached the wrapped range.
            wrapped += fromScratch < 0;
        }
    }
    QVERIFY(wrapped > 1000);
}

void TestGuessModels::coefficientSumsMatchFromScratch()
{
    // most runs from 0, where the sum is 0, up to n + 2, past the point where every further term
    // is 0. n = 1000 and n = 10000 are checked only at the few limits listed below.
    for (int32_t n = 0; n <= 300; ++n) {
        for (int32_t most = 0; most <= n + 2; ++most) {
            if (binomialCoefficientSum(n, most) != referenceSum(n, most))
                QFAIL(qPrintable(QString("n %1, up to %2").arg(n).arg(most)));
        }
    }
    for (int32_t n : {1000, 10000}) {
        for (int32_t most : {0, 1, 17, 64, 200})
            QCOMPARE(binomialCoefficientSum(n, most), referenceSum(n, most));
    }
}

void TestGuessModels::caseVariationsMatchFromScratch()
{
    // Short tokens over letters of both cases, digits and a byte beyond
    // ASCII test the pattern decisions; long ones (up to 150 bytes, as a
    // user input can be) the wrapped sums.
    const std::string bytes = "aAbZz09-\xc3";
    // A fixed seed draws the same tokens on every run, so a failure reproduces.
    std::mt19937 random(2024);
    for (int round = 0; round < 6000; ++round) {
        // The first 4000 rounds draw lengths from 0 to 12, the empty token included, and the last
        // 2000 rounds draw lengths up to 150.
        const int length = std::uniform_int_distribution<int>(0, round < 4000 ? 12 : 150)(random);
        std::string token;
        for (int k = 0; k < length; ++k)
            token += bytes[std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random)];
        const int32_t variations = DictionaryGuess().uppercaseVariations(dictionary(token, 1));
        if (variations != referenceUppercaseVariations(token))
            QFAIL(QByteArray::fromStdString(token).toHex().constData());
    }
}

void TestGuessModels::l33tVariationsOfLongTokensMatchFromScratch()
{
    // Tokens of up to 120 bytes made of one to three substitutions (the
    // look-alike, its letter in both cases) and a letter of none, so that
    // one pair can count a hundred bytes.
    const std::vector<std::pair<char, char>> pairs = {{'4', 'a'}, {'@', 'a'}, {'3', 'e'}, {'5', 's'}, {'$', 's'},
                                                      {'7', 't'}, {'1', 'l'}, {'|', 'i'}, {'0', 'o'}};
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::map<char, char> sub;
        // "q" is in no pair, so tokens also hold bytes that count on neither side.
        std::string bytes = "q";
        const int count = std::uniform_int_distribution<int>(1, 3)(random);
        for (int k = 0; k < count; ++k) {
            const auto &pair = pairs[std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(random)];
            // insert fails when the same pair is drawn again, so each pair's bytes are added only
            // once. Each pair adds its look-alike, its letter and that letter's capital, which
            // lowering folds into the letter.
            if (sub.insert(pair).second)
                bytes += {pair.first, pair.second, static_cast<char>(pair.second - 'a' + 'A')};
        }
        // Tokens have at least two bytes and up to 120, so a single pair can reach counts near 100
        // on one side.
        const int length = std::uniform_int_distribution<int>(2, 120)(random);
        std::string token;
        for (int k = 0; k < length; ++k)
            token += bytes[std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random)];
        const int32_t variations = DictionaryGuess().l33tVariations(l33t(token, 1, sub));
        if (variations != referenceL33tVariations(token, sub))
            QFAIL(token.c_str());
    }
}

void TestGuessModels::spatialGuessesMatchFromScratch()
{
    // keyboardList and dataFilePaths are globals, so they are saved here and put back at the end;
    // the shipped layouts loaded below then replace them only for this test.
    const auto savedPaths = dataFilePaths;
    const auto savedKeyboards = keyboardList;
    setDataFolder(OSTREL_SOURCE_DIR "/data");
    loadKeyboards();
    QCOMPARE(keyboardList.size(), size_t(5));
    // Walks on every keyboard, up to 400 keys with up to a turn per key and
    // any number of shifted keys: the sums that wrap and the sums that do
    // not, and the longest walks, whose first terms of a length are too
    // small to change the sum. Then walks whose coefficients are stepped
    // past the table, and one whose highest powers of the degree are
    // infinite.
    std::mt19937 random(11);
    struct Walk
    {
        int32_t length;
        int32_t turns;
        int32_t shifted;
    };
    // 400 random walks on the first keyboard, 80 on each of the others.
    std::vector<Walk> walks;
    for (int round = 0; round < 400 + 4 * 80; ++round) {
        // round % 400 < 300 gives lengths up to 200 for rounds 0–299 and up to 400 for rounds
        // 300–399, all on the first keyboard. Of the other keyboards' rounds 400–719, only
        // 700–719, the last keyboard's last 20, reach 400.
        const int32_t length = std::uniform_int_distribution<int32_t>(3, round % 400 < 300 ? 200 : 400)(random);
        // turns range from 0, where the sum is 0, to length - 1, a turn at every key. shifted
        // ranges from 0 to length, so both ends where the shift factor is 2 are drawn.
        const int32_t turns = std::uniform_int_distribution<int32_t>(0, length - 1)(random);
        const int32_t shifted = std::uniform_int_distribution<int32_t>(0, length)(random);
        walks.push_back(Walk{length, turns, shifted});
    }
    std::vector<Walk> everywhere;
    // Every keyboard gets these walks: most turns with no key shifted, half the keys shifted, and
    // 30 turns with a single shifted key, at lengths from 200 to 300.
    for (const int32_t length : {200, 201, 257, 300}) {
        everywhere.push_back(Walk{length, length - 1, 0});
        everywhere.push_back(Walk{length, length - 2, length / 2});
        everywhere.push_back(Walk{length, 30, 1});
    }
    // A walk of 460 keys with 459 turns: 9^459 is about 10^438 and 5^459 about 10^320, both beyond
    // the largest double, so the highest terms are infinite.
    everywhere.push_back(Walk{460, 459, 0});
    for (size_t k = 0; k < keyboardList.size(); ++k) {
        const std::shared_ptr<Keyboard> &keyboard = keyboardList[k];
        std::vector<Walk> mine = everywhere;
        // The first keyboard takes walks 0–399, and keyboard k ≥ 1 takes the 80 walks from 400 +
        // (k - 1) x 80; for k = 2 that is 480–559.
        const size_t from = k == 0 ? 0 : 400 + (k - 1) * 80;
        mine.insert(mine.end(), walks.begin() + static_cast<std::ptrdiff_t>(from),
                    walks.begin() + static_cast<std::ptrdiff_t>(k == 0 ? 400 : from + 80));
        for (const Walk &walk : mine) {
            // The token is a run of 'q' bytes of the walk's length; the reference uses only the
            // length, turns, shifted and the keyboard's numbers.
            const auto match = createSpatialMatch(0, walk.length - 1, std::string(static_cast<size_t>(walk.length), 'q'),
                                                  keyboard->name, walk.turns, walk.shifted);
            const double expected = referenceSpatialGuesses(walk.length, walk.turns, walk.shifted,
                                                            keyboard->startingPositions, keyboard->averageDegree);
            const double guesses = SpatialGuess().guesses(match);
            // Bit for bit, NaN included.
            if (std::memcmp(&guesses, &expected, sizeof guesses) != 0)
                QFAIL(qPrintable(QString("%1, length %2, turns %3, shifted %4: %5 against %6")
                                     .arg(QString::fromStdString(keyboard->name)).arg(walk.length).arg(walk.turns)
                                     .arg(walk.shifted).arg(guesses).arg(expected)));
        }
    }
    // Restores the globals saved at the start.
    keyboardList = savedKeyboards;
    dataFilePaths = savedPaths;
}

QTEST_APPLESS_MAIN(TestGuessModels)
#include "tst_guessmodels.moc"
