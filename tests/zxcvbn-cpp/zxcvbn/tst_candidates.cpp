// The estimator's shortcuts against the straightforward computations they
// stand for: the scoring of the candidates (words kept as spans, a repeat's
// analysis taking its words from the password's) against the scoring of
// every match the matchers list, on the shipped word lists and many
// passwords, and both against the scoring programme written plainly (ordered
// maps per position, every candidate tried at every length, nothing passed
// over); the table of stepped binomial coefficients against computing
// each from scratch; the counting sort of word spans against a stable sort.

#include "estimatortesthelpers.h"
#include "zxcvbn/baseguess.h"
#include "zxcvbn/dictionarymatcher.h"
#include "zxcvbn/estimateguess.h"
#include "zxcvbn/estimatordata.h"
#include "zxcvbn/matching.h"
#include "zxcvbn/scoring.h"
#include "zxcvbn/zxcvbn.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <sstream>

namespace {

std::string cut(const std::string &unit, size_t length)
{
    std::string text;
    while (text.size() < length)
        text += unit;
    return text.substr(0, length);
}

std::string exact(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Every field of a match that an estimate shows, its base matches included.
void describeMatch(std::ostream &out, const Match &match)
{
    out << match.pattern << ' ' << match.i << '-' << match.j << " [" << match.token << "] " << match.matchedWord << ' '
        << match.rank << ' ' << match.dictionaryName << ' ' << match.reversed << match.l33t << " {";
    for (const auto &pair : match.sub)
        out << pair.first << pair.second;
    out << "} [" << match.subDisplay << "] " << match.sequenceName << ' ' << match.sequenceSpace << match.ascending
        << ' ' << match.regexName << " [" << match.baseToken << "] " << exact(match.baseGuesses) << ' '
        << match.repeatCount << ' ' << match.graph << ' ' << match.turns << ' ' << match.shiftedCount << " ["
        << match.separator << "] " << match.year << '/' << match.month << '/' << match.day << ' ' << match.wordCount
        << ' ' << exact(match.guesses) << ' ' << exact(match.guessesLog10);
    for (const auto &base : match.baseMatches) {
        out << " (";
        describeMatch(out, *base);
        out << ')';
    }
}

std::string describeStrength(const Strength &strength)
{
    std::ostringstream out;
    out << exact(strength.guesses) << ' ' << exact(strength.guessesLog10);
    for (const auto &match : strength.sequence) {
        out << "\n  ";
        describeMatch(out, *match);
    }
    return out.str();
}

// The scoring programme as its description gives it: for each position an
// ordered map from sequence length to the last match and one to the
// product of guesses; at each position the matches ending there in list
// order at every length recorded before them, then the bruteforce match
// from byte 0 and the bruteforce extensions; a candidate is recorded only
// when its total is strictly smaller than the position's best; the factorial
// formed as 2 x 3 x ... x l and the additive term as 10000^(l - 1).
std::shared_ptr<Strength> plainScoring(const std::string &password, const MatchList &matches)
{
    const auto n = static_cast<int32_t>(password.size());
    EstimateGuess estimator(password);
    std::vector<std::map<int32_t, std::shared_ptr<Match>>> matchByLength(password.size());
    std::vector<std::map<int32_t, double>> piByLength(password.size());
    std::vector<double> bestGuesses(password.size(), std::numeric_limits<double>::infinity());
    std::vector<int32_t> bestLength(password.size(), 0);
    std::vector<MatchList> byEnd(password.size());
    for (const auto &match : matches) {
        if (match->i >= 0 && match->i <= match->j && match->j < n)
            byEnd[static_cast<size_t>(match->j)].push_back(match);
    }
    const auto update = [&](const std::shared_ptr<Match> &match, int32_t length) {
        const auto k = static_cast<size_t>(match->j);
        double pi = estimator.guesses(match);
        if (length > 1)
            pi *= piByLength[static_cast<size_t>(match->i - 1)].at(length - 1);
        double factorial = 1;
        for (int32_t f = 2; f <= length; ++f)
            factorial *= f;
        const double total = factorial * pi + std::pow(10000.0, length - 1);
        if (total < bestGuesses[k]) {
            bestGuesses[k] = total;
            bestLength[k] = length;
            matchByLength[k][length] = match;
            piByLength[k][length] = pi;
        }
    };
    const auto bruteforce = [&password](int32_t i, int32_t j) {
        return createBruteforceMatch(i, j, password.substr(static_cast<size_t>(i), static_cast<size_t>(j - i + 1)));
    };
    for (int32_t k = 0; k < n; ++k) {
        for (const auto &match : byEnd[static_cast<size_t>(k)]) {
            if (match->i > 0) {
                const auto before = matchByLength[static_cast<size_t>(match->i - 1)];
                for (const auto &entry : before)
                    update(match, entry.first + 1);
            } else {
                update(match, 1);
            }
        }
        update(bruteforce(0, k), 1);
        if (k == 0)
            continue;
        const auto before = matchByLength[static_cast<size_t>(k - 1)];
        for (const auto &entry : before) {
            if (entry.second->pattern == BruteforcePattern)
                update(bruteforce(entry.second->i, k), entry.first);
            else
                update(bruteforce(k, k), entry.first + 1);
        }
    }
    auto strength = std::make_shared<Strength>();
    strength->password = password;
    if (n > 0) {
        int32_t k = n - 1;
        int32_t length = bestLength[static_cast<size_t>(k)];
        while (k >= 0) {
            const auto &recorded = matchByLength[static_cast<size_t>(k)];
            const auto found = recorded.find(length);
            if (found == recorded.end())
                break;
            strength->sequence.insert(strength->sequence.begin(), found->second);
            --length;
            k = found->second->i - 1;
        }
    }
    strength->guesses = n == 0 ? 1 : bestGuesses[static_cast<size_t>(n - 1)];
    strength->guessesLog10 = std::log(strength->guesses) / std::log(10.0);
    return strength;
}

std::vector<std::string> lowered(const std::vector<std::string> &inputs)
{
    std::vector<std::string> result;
    for (std::string input : inputs) {
        for (char &c : input) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        result.push_back(input);
    }
    return result;
}

} // namespace

class TestCandidates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void candidatesScoreAsEveryMatch_data();
    void candidatesScoreAsEveryMatch();
    void steppedRowsAreTheCoefficients();
    void coefficientSumsAreStepped();
    void wordSpansSortStably();
};

void TestCandidates::initTestCase()
{
    setDataFolder(OSTREL_SOURCE_DIR "/data");
    Zxcvbn zxcvbn;
}

void TestCandidates::candidatesScoreAsEveryMatch_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QStringList>("userInputs");
    const QStringList none;
    QTest::newRow("passphrase") << QByteArray("correcthorsebatterystaple") << none;
    QTest::newRow("held-down digit") << QByteArray::fromStdString(std::string(200, '1')) << none;
    QTest::newRow("held-down block twice")
        << QByteArray::fromStdString(cut(std::string(99, '1') + "2", 200)) << none;
    QTest::newRow("block with other look-alikes around")
        << QByteArray::fromStdString("@" + cut("p4ss", 40) + "$") << none;
    QTest::newRow("mixed case letter") << QByteArray::fromStdString(cut("aaaAAAaaA", 200)) << none;
    QTest::newRow("keypad walk") << QByteArray::fromStdString(cut("98", 200)) << none;
    QTest::newRow("dates") << QByteArray::fromStdString(cut("13/04/1987-", 120)) << none;
    QTest::newRow("user input repeated") << QByteArray("OstrelOstrelostrel!") << QStringList{"Ostrel"};
    QTest::newRow("user input l33t repeated") << QByteArray("0str3l0str3l") << QStringList{"ostrel", "x"};
    QTest::newRow("diceware") << QByteArray("cleft-cam-synod-lacy-yr") << none;

    // Random passwords over small alphabets full of look-alikes, digits and
    // case changes, some of them repeated blocks.
    std::mt19937 random(2024);
    const std::vector<std::string> alphabets = {
        "1l|!7iI", "aA4@", "0123456789/", "0oO", "p4ssw0rd", "qwerty123", "98765", "$5sS2zZ+7t",
    };
    for (int k = 0; k < 120; ++k) {
        const std::string &alphabet = alphabets[static_cast<size_t>(k) % alphabets.size()];
        const size_t unitLength = 1 + random() % 12;
        std::string unit;
        for (size_t c = 0; c < unitLength; ++c)
            unit += alphabet[random() % alphabet.size()];
        const size_t length = 1 + random() % 200;
        std::string password = k % 3 == 0 ? cut(unit, length) : cut(unit + unit + "#" + unit, length);
        QStringList inputs;
        if (k % 5 == 0)
            inputs << QString::fromStdString(unit);
        QTest::newRow(qPrintable(QString("random %1").arg(k))) << QByteArray::fromStdString(password) << inputs;
    }
}

void TestCandidates::candidatesScoreAsEveryMatch()
{
    QFETCH(QByteArray, password);
    QFETCH(QStringList, userInputs);
    const std::string text = password.toStdString();
    std::vector<std::string> inputs;
    for (const QString &input : userInputs)
        inputs.push_back(input.toStdString());

    Matching everyMatch(lowered(inputs));
    const MatchList matches = everyMatch.matchAll(text);
    const std::string expected = describeStrength(*Scoring::mostGuessableMatchSequence(text, matches));

    Matching asCandidates(lowered(inputs));
    const Candidates candidates = asCandidates.candidates(text);
    const std::string actual = describeStrength(*Scoring::mostGuessableMatchSequence(text, candidates));

    QCOMPARE(QByteArray::fromStdString(actual), QByteArray::fromStdString(expected));

    // The matches of a list of their own, so that no guesses are cached
    // in them yet.
    Matching plainly(lowered(inputs));
    const std::string plain = describeStrength(*plainScoring(text, plainly.matchAll(text)));
    QCOMPARE(QByteArray::fromStdString(expected), QByteArray::fromStdString(plain));
}

void TestCandidates::steppedRowsAreTheCoefficients()
{
    QVERIFY(!steppedBinomialRow(-1));
    QVERIFY(!steppedBinomialRow(steppedBinomialRows));
    for (int32_t n = 0; n < steppedBinomialRows; ++n) {
        const int32_t *row = steppedBinomialRow(n);
        QVERIFY(row);
        for (int32_t k = 0; k <= n; ++k) {
            if (row[k] != binomialCoefficient(n, k))
                QFAIL(qPrintable(QString("C(%1, %2): %3, not %4").arg(n).arg(k).arg(row[k]).arg(binomialCoefficient(n, k))));
        }
    }
}

void TestCandidates::coefficientSumsAreStepped()
{
    // Within the table and past it, up to and beyond n.
    for (int32_t n : {0, 1, 2, 7, 31, 34, 35, 100, 200, 255, 256, 300}) {
        for (int32_t most : {-1, 0, 1, 2, n / 2, n - 1, n, n + 1, n + 5}) {
            int32_t sum = 0;
            int32_t coefficient = 1;
            for (int32_t i = 1; i <= most; ++i) {
                coefficient = nextBinomialCoefficient(coefficient, n, i);
                sum = wrappingAdd(sum, coefficient);
            }
            QCOMPARE(binomialCoefficientSum(n, most), sum);
        }
    }
}

void TestCandidates::wordSpansSortStably()
{
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        const int32_t n = 1 + static_cast<int32_t>(random() % 60);
        std::vector<DictionaryWordSpan> spans;
        const size_t count = random() % 300;
        for (size_t k = 0; k < count; ++k) {
            const int32_t i = static_cast<int32_t>(random() % static_cast<uint32_t>(n));
            const int32_t j = i + static_cast<int32_t>(random() % static_cast<uint32_t>(n - i));
            // The rank tells the spans apart.
            spans.push_back(DictionaryWordSpan{i, j, static_cast<int32_t>(k), nullptr});
        }
        std::vector<DictionaryWordSpan> expected = spans;
        std::stable_sort(expected.begin(), expected.end(), [](const DictionaryWordSpan &a, const DictionaryWordSpan &b) {
            return a.i != b.i ? a.i < b.i : a.j < b.j;
        });
        sortWordSpans(spans);
        QCOMPARE(spans.size(), expected.size());
        for (size_t k = 0; k < spans.size(); ++k) {
            QCOMPARE(spans[k].i, expected[k].i);
            QCOMPARE(spans[k].j, expected[k].j);
            QCOMPARE(spans[k].rank, expected[k].rank);
        }
    }
}

QTEST_APPLESS_MAIN(TestCandidates)
#include "tst_candidates.moc"
