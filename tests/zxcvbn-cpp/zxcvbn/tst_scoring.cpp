// The search for the most guessable match sequence.

#include "estimatortesthelpers.h"

#include "zxcvbn/estimateguess.h"
#include "zxcvbn/match.h"
#include "zxcvbn/scoring.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// A dictionary match over bytes i to j of the password, lower-case, neither
// reversed nor l33t.
std::shared_ptr<Match> word(const std::string &password, int32_t i, int32_t j, int32_t rank,
                            const std::string &dictionary = "passwords")
{
    const std::string token = password.substr(i, j - i + 1);
    return createDictionaryMatch(i, j, token, token, rank, dictionary);
}

} // namespace

Q_DECLARE_METATYPE(MatchList)

class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    void mostGuessableMatchSequence_data();
    void mostGuessableMatchSequence();
    void tiesKeepTheFirstCandidate_data();
    void tiesKeepTheFirstCandidate();
    void infinityBeyond308Bytes_data();
    void infinityBeyond308Bytes();
    void cachedGuessesAreUsed();
    void matchesOutsideThePasswordAreIgnored();
};

void TestScoring::mostGuessableMatchSequence_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<MatchList>("matches");
    QTest::addColumn<double>("guesses");
    QTest::addColumn<QByteArray>("sequence");

    QTest::newRow("empty") << QByteArray() << MatchList() << 1.0 << QByteArray();
    // One bruteforce byte: max(10, 11) = 11, plus the additive 10000^0.
    QTest::newRow("one byte") << QByteArray("a") << MatchList() << 12.0 << QByteArray("0:0-0");
    QTest::newRow("three bytes") << QByteArray("abc") << MatchList() << 1001.0 << QByteArray("0:0-2");
    // A whole-password word of rank r: 1! x r + 1.
    QTest::newRow("word of rank 1") << QByteArray("password") << MatchList{word("password", 0, 7, 1)} << 2.0
                                    << QByteArray("1/passwords:0-7");
    QTest::newRow("word of rank 57") << QByteArray("sunshine") << MatchList{word("sunshine", 0, 7, 57)} << 58.0
                                     << QByteArray("1/passwords:0-7");
    // Word (minimum 50 as a part) and one bruteforce byte: 2! x 50 x 11 + 10^4.
    QTest::newRow("word then byte") << QByteArray("password1") << MatchList{word("password1", 0, 7, 1)} << 11100.0
                                    << QByteArray("1/passwords:0-7 0:8-8");
    // Gaps on both sides are filled: 3! x 11 x 50 x 11 + 10^8.
    QTest::newRow("gaps on both sides") << QByteArray("xpasswordy") << MatchList{word("xpasswordy", 1, 8, 1)}
                                        << 100036300.0 << QByteArray("0:0-0 1/passwords:1-8 0:9-9");
    // A bruteforce run is extended rather than split.
    QTest::newRow("long bruteforce gap") << QByteArray("qzxpassword") << MatchList{word("qzxpassword", 3, 10, 1)}
                                         << 2.0 * 1000 * 50 + 10000 << QByteArray("0:0-2 1/passwords:3-10");
    // Two words beat one word and a bruteforce tail; the order of the given
    // list does not matter.
    const std::string two = "monkeydragon";
    QTest::newRow("two words, given backwards")
        << QByteArray::fromStdString(two) << MatchList{word(two, 6, 11, 4), word(two, 0, 5, 5)}
        << 2.0 * 50 * 50 + 10000 << QByteArray("1/passwords:0-5 1/passwords:6-11");
    // Overlapping words: the cheaper cover wins (one word over the whole
    // password, rank 900, against two words: 2 x 50 x 50 + 10^4).
    const std::string overlap = "batmanhood";
    QTest::newRow("whole word beats two parts")
        << QByteArray::fromStdString(overlap)
        << MatchList{word(overlap, 0, 5, 3), word(overlap, 6, 9, 2), word(overlap, 0, 9, 900)} << 901.0
        << QByteArray("1/passwords:0-9");
    QTest::newRow("two parts beat a rare whole word")
        << QByteArray::fromStdString(overlap)
        << MatchList{word(overlap, 0, 5, 3), word(overlap, 6, 9, 2), word(overlap, 0, 9, 20000)}
        << 2.0 * 50 * 50 + 10000 << QByteArray("1/passwords:0-5 1/passwords:6-9");
}

void TestScoring::mostGuessableMatchSequence()
{
    QFETCH(QByteArray, password);
    QFETCH(MatchList, matches);
    QFETCH(double, guesses);
    QFETCH(QByteArray, sequence);

    const auto strength = Scoring::mostGuessableMatchSequence(password.toStdString(), matches);
    QCOMPARE(bytes(strength->password), password);
    QCOMPARE(strength->guesses, guesses);
    QCOMPARE(strength->guessesLog10, std::log(guesses) / std::log(10.0));
    QCOMPARE(describeSequence(strength->sequence), sequence);
    // Every match of the sequence carries the guesses the guess models give
    // it (the bruteforce fill included), and they multiply up to the total.
    double product = 1;
    for (const auto &match : strength->sequence) {
        auto fresh = std::make_shared<Match>(*match);
        fresh->guesses = 0;
        QCOMPARE(EstimateGuess(password.toStdString()).guesses(fresh), match->guesses);
        QCOMPARE(fresh->guessesLog10, match->guessesLog10);
        product *= match->guesses;
    }
    const size_t l = strength->sequence.size();
    if (l > 0) {
        double factorial = 1;
        for (size_t d = 2; d <= l; ++d)
            factorial *= double(d);
        QCOMPARE(strength->guesses, factorial * product + std::pow(10000.0, double(l - 1)));
    }
    // Everything else is as a new Strength has it.
    QCOMPARE(strength->score, 0);
    QVERIFY(strength->feedback.warning.empty());
    QVERIFY(strength->feedback.suggestions.empty());
    QVERIFY(strength->crackTimesDisplay.onlineThrottled.empty());
}

void TestScoring::tiesKeepTheFirstCandidate_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<QByteArray>("sequence");

    // The whole-password bruteforce of "ab" totals 100 + 1. A word of rank
    // 100 totals the same; it is tried first (matches before bruteforce), so
    // it stays. One rank more and the bruteforce is strictly cheaper.
    QTest::newRow("equal total, word tried first") << 100 << QByteArray("1/first:0-1");
    QTest::newRow("word cheaper") << 99 << QByteArray("1/first:0-1");
    QTest::newRow("bruteforce cheaper") << 101 << QByteArray("0:0-1");
}

void TestScoring::tiesKeepTheFirstCandidate()
{
    QFETCH(int, rank);
    QFETCH(QByteArray, sequence);

    // Two equal candidates over the same span: the first in the list stays.
    const MatchList matches{word("ab", 0, 1, rank, "first"), word("ab", 0, 1, rank, "second")};
    const auto strength = Scoring::mostGuessableMatchSequence("ab", matches);
    QCOMPARE(describeSequence(strength->sequence), sequence);
    QCOMPARE(strength->guesses, std::min(rank + 1.0, 101.0));

    const MatchList swapped{matches[1], matches[0]};
    const auto other = Scoring::mostGuessableMatchSequence("ab", swapped);
    QCOMPARE(describeSequence(other->sequence), QByteArray(sequence).replace("first", "second"));
}

void TestScoring::infinityBeyond308Bytes_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("finite");

    QTest::newRow("308 bytes") << 308 << true;
    QTest::newRow("309 bytes") << 309 << false;
    QTest::newRow("400 bytes") << 400 << false;
}

void TestScoring::infinityBeyond308Bytes()
{
    QFETCH(int, length);
    QFETCH(bool, finite);

    const std::string password(static_cast<size_t>(length), 'x');
    const auto strength = Scoring::mostGuessableMatchSequence(password, MatchList());
    if (finite) {
        QCOMPARE(strength->guesses, 1e308 + 1);
        QCOMPARE(describeSequence(strength->sequence), QByteArray("0:0-") + QByteArray::number(length - 1));
    } else {
        // 10^309 overflows: nothing is recorded from that position on.
        QCOMPARE(strength->guesses, std::numeric_limits<double>::infinity());
        QVERIFY(strength->sequence.empty());
    }
}

void TestScoring::cachedGuessesAreUsed()
{
    // A guess value already in the match is taken as it is.
    auto match = word("dragon", 0, 5, 4);
    match->guesses = 3;
    const auto strength = Scoring::mostGuessableMatchSequence("dragon", MatchList{match});
    QCOMPARE(strength->guesses, 4.0);
    QCOMPARE(strength->sequence.front().get(), match.get());
}

void TestScoring::matchesOutsideThePasswordAreIgnored()
{
    // A match whose span does not lie in the password cannot be placed.
    const MatchList matches{createDictionaryMatch(2, 9, "xx", "xx", 1, "passwords"),
                            createDictionaryMatch(1, 0, "xx", "xx", 1, "passwords")};
    const auto strength = Scoring::mostGuessableMatchSequence("abc", matches);
    QCOMPARE(strength->guesses, 1001.0);
    QCOMPARE(describeSequence(strength->sequence), QByteArray("0:0-2"));
}

QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
