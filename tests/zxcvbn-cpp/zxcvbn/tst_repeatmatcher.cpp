#include <QtTest>

#include "zxcvbn/estimatordata.h"
#include "zxcvbn/matching.h"
#include "zxcvbn/repeatmatcher.h"
#include "zxcvbn/scoring.h"

#include <set>

namespace {

// "i-j base xcount" for each match.
QString describe(const MatchList &matches)
{
    QStringList parts;
    for (const auto &m : matches) {
        parts << QString("%1-%2 %3 x%4")
                     .arg(m->i)
                     .arg(m->j)
                     .arg(QString::fromLatin1(QByteArray::fromStdString(m->baseToken).toPercentEncoding()))
                     .arg(m->repeatCount);
    }
    return parts.join("; ");
}

} // namespace

class TestRepeatMatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matches_data();
    void matches();
    void baseAnalysis();
    void eachUnitPricedByItsOwnAnalysis_data();
    void eachUnitPricedByItsOwnAnalysis();
    void userInputsDoNotPriceTheUnit();
};

void TestRepeatMatcher::initTestCase()
{
    // Built-in tables only: no word lists, so base tokens are priced by
    // the other matchers and brute force.
    loadEstimatorData();
}

void TestRepeatMatcher::matches_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("nothing repeats") << QByteArray("abcd") << "";
    // Greedy covers aaaa (aa twice), lazy all five: the lazy one is longer.
    QTest::newRow("one character five times") << QByteArray("aaaaa") << "0-4 a x5";
    QTest::newRow("even count, tie goes to lazy") << QByteArray("aaaa") << "0-3 a x4";
    // Lazy stops at the doubled a; greedy covers all, its unit re-derived.
    QTest::newRow("unit starting with a double") << QByteArray("aabaab") << "0-5 aab x2";
    QTest::newRow("greedy unit is itself a repeat") << QByteArray("aabaabaabaab") << "0-11 aab x4";
    QTest::newRow("three copies") << QByteArray("abcabcabc") << "0-8 abc x3";
    QTest::newRow("four copies of a pair") << QByteArray("abababab") << "0-7 ab x4";
    QTest::newRow("separate repeats") << QByteArray("aaxbbxcc") << "0-1 a x2; 3-4 b x2; 6-7 c x2";
    QTest::newRow("inside text") << QByteArray("xyzqqqq!") << "3-6 q x4";
    QTest::newRow("multi-byte unit") << QByteArray("\xe2\x82\xac\xe2\x82\xac") << "0-5 %E2%82%AC x2";
    // Bytes, not characters: U+2000 ends in two equal bytes.
    QTest::newRow("inside a character") << QByteArray("\xe2\x80\x80") << "1-2 %80 x2";
    QTest::newRow("line feed breaks a unit") << QByteArray("ab\nab") << "";
    QTest::newRow("carriage return is never repeated") << QByteArray("\r\r\r") << "";
    QTest::newRow("around line feeds") << QByteArray("aa\naa") << "0-1 a x2; 3-4 a x2";
}

void TestRepeatMatcher::matches()
{
    QFETCH(QByteArray, password);
    QFETCH(QString, expected);
    RepeatMatcher matcher;
    const MatchList found = matcher.match(password.toStdString());
    QCOMPARE(describe(found), expected);
    for (const auto &m : found) {
        QCOMPARE(m->pattern, uint32_t(RepeatPattern));
        QCOMPARE(m->token, password.toStdString().substr(m->i, m->j - m->i + 1));
    }
}

void TestRepeatMatcher::baseAnalysis()
{
    RepeatMatcher matcher;
    // "a" alone: one brute-force byte, 11 guesses, plus the one-match term.
    MatchList found = matcher.match("aaaaa");
    QCOMPARE(found.size(), size_t(1));
    QCOMPARE(found[0]->baseGuesses, 12.0);
    QCOMPARE(found[0]->baseMatches.size(), size_t(1));
    QCOMPARE(found[0]->baseMatches[0]->pattern, uint32_t(BruteforcePattern));
    // "abc" is an ascending sequence from an obvious start: 4 x 3 + 1.
    found = matcher.match("abcabcabc");
    QCOMPARE(found[0]->baseGuesses, 13.0);
    QCOMPARE(found[0]->baseMatches.size(), size_t(1));
    QCOMPARE(found[0]->baseMatches[0]->pattern, uint32_t(SequencePattern));
    QCOMPARE(found[0]->token, std::string("abcabcabc"));
    QCOMPARE(found[0]->baseToken, std::string("abc"));
}

void TestRepeatMatcher::eachUnitPricedByItsOwnAnalysis_data()
{
    QTest::addColumn<QByteArray>("password");
    // Units met more than once, and units of one length with other texts
    // and other guesses (a sequence, brute force, a year, a keyboard walk).
    QTest::newRow("pairs") << QByteArray("ababxqxqab!abab..xqxq&cdcd");
    QTest::newRow("years and walks") << QByteArray("19911991qwerqwerzxcvzxcv1991199119911991qwerqwer");
    QTest::newRow("single bytes") << QByteArray("aa1bb1aa1cc1aa%%");
    // Longer than the table the matcher keeps for a password the meter
    // rates: each search starts afresh.
    QByteArray longer;
    const char *const pairs[] = {"abab", "xqxq", "cdcd", "aa"};
    for (int k = 0; longer.size() < 300; ++k)
        longer += QByteArray(pairs[k % 4]) + QByteArray::number(k) + "-";
    QTest::newRow("past the table's length") << longer;
}

void TestRepeatMatcher::eachUnitPricedByItsOwnAnalysis()
{
    // Whether the matcher reads the password alone or with its words
    // already found, every repeat carries what an analysis of its own unit
    // gives.
    QFETCH(QByteArray, password);
    const std::string pw = password.toStdString();
    Matching matching;
    const Candidates outer = matching.candidates(pw);
    for (const MatchList &found : {RepeatMatcher().match(pw), RepeatMatcher().match(pw, &outer)}) {
        std::set<std::string> units;
        for (const auto &repeat : found) {
            units.insert(repeat->baseToken);
            const std::shared_ptr<Strength> own =
                Scoring::mostGuessableMatchSequence(repeat->baseToken, Matching().candidates(repeat->baseToken));
            QVERIFY2(repeat->baseGuesses == own->guesses, repeat->baseToken.c_str());
            QCOMPARE(repeat->baseMatches.size(), own->sequence.size());
            for (size_t k = 0; k < own->sequence.size(); ++k) {
                QCOMPARE(repeat->baseMatches[k]->pattern, own->sequence[k]->pattern);
                QCOMPARE(repeat->baseMatches[k]->token, own->sequence[k]->token);
                QCOMPARE(repeat->baseMatches[k]->guesses, own->sequence[k]->guesses);
            }
        }
        // Some unit came back, and several units of one length differ.
        QVERIFY2(units.size() >= 3 && units.size() < found.size(), describe(found).toUtf8());
    }
}

void TestRepeatMatcher::userInputsDoNotPriceTheUnit()
{
    Matching matching({"qzx"});
    const MatchList matches = matching.matchAll("qzxqzx");
    int userInputMatches = 0;
    std::shared_ptr<Match> repeat;
    for (const auto &m : matches) {
        if (m->pattern == DictionaryPattern && m->dictionaryName == "user_inputs")
            ++userInputMatches;
        if (m->pattern == RepeatPattern)
            repeat = m;
    }
    QCOMPARE(userInputMatches, 2);
    QVERIFY(repeat);
    QCOMPARE(repeat->baseToken, std::string("qzx"));
    for (const auto &m : repeat->baseMatches)
        QVERIFY(m->dictionaryName != "user_inputs");
    // The base analysis left the shared dictionary empty.
    QVERIFY(rankedDictionaries.at("user_inputs").empty());
}

QTEST_APPLESS_MAIN(TestRepeatMatcher)
#include "tst_repeatmatcher.moc"
