// Whole estimates against the fixture word lists.

#include "estimatortesthelpers.h"

#include "zxcvbn/dicewarematcher.h"
#include "zxcvbn/estimatordata.h"
#include "zxcvbn/matching.h"
#include "zxcvbn/zxcvbn.h"

#include <QtTest>

#include <cmath>

namespace {

// Copies each QByteArray into a std::string byte for byte, in list order; an empty list gives an
// empty vector, which is how rows without user inputs still go through the two-argument estimate.
std::vector<std::string> toStd(const QByteArrayList &list)
{
    std::vector<std::string> result;
    for (const QByteArray &item : list)
        result.push_back(item.toStdString());
    return result;
}

// Walks the chosen sequence and returns true at the first match whose dictionary name is
// "user_inputs"; any other match, bruteforce included, counts as not found.
bool hasUserInputMatch(const Strength &strength)
{
    for (const auto &match : strength.sequence) {
        if (match->dictionaryName == "user_inputs")
            return true;
    }
    return false;
}

} // namespace

// One estimator instance serves every slot, so besides their expected values the slots also show
// that an estimate keeps nothing from the calls made before it.
class TestZxcvbn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void estimate_data();
    void estimate();
    void emptyPassword();
    void repeatedUserInputsKeepTheirPositions();
    void userInputsDoNotOutliveTheNextEstimate();
    void flagChangesNothing();
    void dicewareMatchStandsAlone();

private:
    // Built once in initTestCase and reused by every slot below; null until then.
    std::unique_ptr<Zxcvbn> m_zxcvbn;
};

// The data folder is switched to the fixture lists before the estimator is created, so the ranks,
// guesses and warnings expected below are those of the fixture lists.
void TestZxcvbn::initTestCase()
{
    setDataFolder(fixtureDataFolder());
    m_zxcvbn.reset(new Zxcvbn);
}

// A "sequence" value lists the chosen matches in order: the pattern number, then "/" and the
// dictionary name for dictionary matches, then ":" and the first and last offsets, both inclusive.
// A "~" after the name marks a reversed match, and a bare "0:" is a bruteforce stretch. Offsets
// count bytes, not characters. An empty "warning" means no warning key is expected.
void TestZxcvbn::estimate_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArrayList>("userInputs");
    QTest::addColumn<double>("guesses");
    QTest::addColumn<int>("score");
    QTest::addColumn<QByteArray>("sequence");
    QTest::addColumn<QByteArray>("warning");

    // The empty user-input list is shared by most rows; the warning keys are kept in locals
    // because several rows expect the same one.
    const QByteArrayList none;
    const QByteArray top10("feedback.dictionary.warning.passwords.top10");
    const QByteArray similar("feedback.dictionary.warning.passwords.similar");
    const QByteArray wikipedia("feedback.dictionary.warning.englishWikipedia.itself");

    // The passwords are chosen so that only the dictionary matchers and the
    // bruteforce fill decide them: no keyboard layouts or Diceware list in
    // the fixture, no repeats, runs, dates or look-alikes that could price a
    // part below what the words and bruteforce give.
    QTest::newRow("one byte") << QByteArray("a") << none << 12.0 << 0 << QByteArray("0:0-0") << QByteArray();
    QTest::newRow("common password") << QByteArray("password") << none << 2.0 << 0
                                     << QByteArray("1/passwords:0-7") << top10;
    QTest::newRow("capitalised") << QByteArray("Password") << none << 3.0 << 0 << QByteArray("1/passwords:0-7")
                                 << top10;
    QTest::newRow("all capitals") << QByteArray("PASSWORD") << none << 3.0 << 0 << QByteArray("1/passwords:0-7")
                                  << top10;
    // Same word and rank as the all-capitals row, but capitals inside the word raise the expected
    // guesses from 3 to 37.
    QTest::newRow("inner capitals") << QByteArray("PassWord") << none << 37.0 << 0
                                    << QByteArray("1/passwords:0-7") << top10;
    // The reversed word costs the same 3 guesses as the capitalised one, but it earns the
    // "similar" warning instead of the top-ten one.
    QTest::newRow("reversed") << QByteArray("drowssap") << none << 3.0 << 0 << QByteArray("1/passwords~:0-7")
                              << similar;
    // A password-list word followed by one bruteforce byte, here and in the symbol row, expects
    // 11100 guesses and the "similar" warning rather than top10.
    QTest::newRow("word and digit") << QByteArray("password1") << none << 11100.0 << 0
                                    << QByteArray("1/passwords:0-7 0:8-8") << similar;
    QTest::newRow("four words") << QByteArray("correcthorsebatterystaple") << none << 1000150000000.0 << 4
                                << QByteArray("1/english_wikipedia:0-6 1/english_wikipedia:7-11 "
                                              "1/english_wikipedia:12-18 1/english_wikipedia:19-24")
                                << QByteArray();
    QTest::newRow("two words, capitalised") << QByteArray("Correcthorse") << none << 15000.0 << 0
                                            << QByteArray("1/english_wikipedia:0-6 1/english_wikipedia:7-11")
                                            << QByteArray();
    QTest::newRow("four short words") << QByteArray("thehistoryofmusic") << none << 1000150000000.0 << 4
                                      << QByteArray("1/english_wikipedia:0-2 1/english_wikipedia:3-9 "
                                                    "1/english_wikipedia:10-11 1/english_wikipedia:12-16")
                                      << QByteArray();
    // The name stands in three lists; only the female_names match survives in the sequence, and
    // the warning is the one for names.
    QTest::newRow("name in three lists, lowest rank") << QByteArray("jordan") << none << 8.0 << 0
                                                      << QByteArray("1/female_names:0-5")
                                                      << QByteArray("feedback.dictionary.warning.etc.namesThemselves");
    QTest::newRow("random letters") << QByteArray("zqxjvk") << none << 1000001.0 << 0 << QByteArray("0:0-5")
                                    << QByteArray();
    QTest::newRow("two passwords") << QByteArray("monkeyshadow") << none << 15000.0 << 0
                                   << QByteArray("1/passwords:0-5 1/passwords:6-11") << similar;
    // The rank rows expect guesses one more than the rank in their names: 8 gives 9, 10 gives 11
    // and 17 gives 18. Rank 17 also moves the warning from top10 to top100.
    QTest::newRow("rank 8") << QByteArray("iloveyou") << none << 9.0 << 0 << QByteArray("1/passwords:0-7") << top10;
    QTest::newRow("rank 10") << QByteArray("princess") << none << 11.0 << 0 << QByteArray("1/passwords:0-7")
                             << top10;
    QTest::newRow("rank 17") << QByteArray("freedom") << none << 18.0 << 0 << QByteArray("1/passwords:0-6")
                             << QByteArray("feedback.dictionary.warning.passwords.top100");
    QTest::newRow("word and symbol") << QByteArray("Dragon!") << none << 11100.0 << 0
                                     << QByteArray("1/passwords:0-5 0:6-6") << similar;
    // The user input is given capitalised, yet it matches the lower-case start of the password and
    // comes back under dictionary "user_inputs".
    QTest::newRow("user input and film word") << QByteArray("ostrelwizard") << QByteArrayList{"Ostrel"} << 15000.0
                                              << 0 << QByteArray("1/user_inputs:0-5 1/us_tv_and_film:6-11")
                                              << QByteArray();
    // The word is both a user input and a password-list entry; the user-input match is chosen and,
    // unlike the password-list rows, no warning is expected.
    QTest::newRow("user input beats the password list")
        << QByteArray("secret") << QByteArrayList{"Secret"} << 2.0 << 0 << QByteArray("1/user_inputs:0-5")
        << QByteArray();
    // Nine bytes for eight characters: the two-byte letter keeps every dictionary from matching,
    // so one bruteforce stretch covers offsets 0 to 8 and the score rises to 2.
    QTest::newRow("two-byte letter") << QByteArray("p\xc3\xa4ssword") << none << 1000000001.0 << 2
                                     << QByteArray("0:0-8") << QByteArray();
    // The three bytes of the euro sign form one bruteforce stretch at offsets 6 to 8, after the
    // six-byte word at 0 to 5.
    QTest::newRow("word and euro sign") << QByteArray("garden\xe2\x82\xac") << none << 110000.0 << 0
                                        << QByteArray("1/english_wikipedia:0-5 0:6-8") << QByteArray();
    QTest::newRow("three lists") << QByteArray("whateverpeopleknow") << none << 100750000.0 << 2
                                 << QByteArray("1/passwords:0-7 1/english_wikipedia:8-13 1/us_tv_and_film:14-17")
                                 << similar;
    QTest::newRow("wikipedia word") << QByteArray("river") << none << 16.0 << 0
                                    << QByteArray("1/english_wikipedia:0-4") << wikipedia;
    QTest::newRow("capitalised wikipedia word") << QByteArray("Garden") << none << 33.0 << 0
                                                << QByteArray("1/english_wikipedia:0-5") << wikipedia;
    QTest::newRow("upper-case wikipedia word") << QByteArray("WINDOW") << none << 35.0 << 0
                                               << QByteArray("1/english_wikipedia:0-5") << wikipedia;
    // The leading byte stays bruteforce, while the remaining six bytes match a wikipedia word
    // reversed; no warning is expected.
    QTest::newRow("byte and reversed word") << QByteArray("nwodniw") << none << 11100.0 << 0
                                            << QByteArray("0:0-0 1/english_wikipedia~:1-6") << QByteArray();
    QTest::newRow("two heroes") << QByteArray("batmansuperman") << none << 15000.0 << 0
                                << QByteArray("1/passwords:0-5 1/passwords:6-13") << similar;
    QTest::newRow("film words") << QByteArray("dudewhat") << none << 15000.0 << 0
                                << QByteArray("1/us_tv_and_film:0-3 1/us_tv_and_film:4-7") << QByteArray();
    QTest::newRow("first name and surname") << QByteArray("elizabethsmith") << none << 15000.0 << 0
                                            << QByteArray("1/female_names:0-8 1/surnames:9-13")
                                            << QByteArray("feedback.dictionary.warning.etc.namesCommon");
    // The space is in no word list, so it becomes its own one-byte bruteforce stretch at offset 6,
    // between the two words.
    QTest::newRow("words and a space") << QByteArray("purple castle") << none << 100165000.0 << 2
                                       << QByteArray("1/english_wikipedia:0-5 0:6-6 1/english_wikipedia:7-12")
                                       << QByteArray();
}

// Runs one row through the two-argument estimate and checks every field it can: the echoed
// password, guesses, their log, score, sequence, warning, one crack time, a display text and the
// time taken.
void TestZxcvbn::estimate()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArrayList, userInputs);
    QFETCH(double, guesses);
    QFETCH(int, score);
    QFETCH(QByteArray, sequence);
    QFETCH(QByteArray, warning);

    const auto strength = m_zxcvbn->estimate(password.toStdString(), toStd(userInputs));
    QCOMPARE(bytes(strength->password), password);
    // Guesses are compared with a relative tolerance of one in a billion rather than exactly; on
    // failure the actual value is printed with 17 significant digits, so it can be copied into the
    // row.
    QVERIFY2(std::abs(strength->guesses - guesses) <= 1e-9 * guesses,
             QByteArray::number(strength->guesses, 'g', 17).constData());
    // guessesLog10 must be the base-10 logarithm of the returned guesses, computed here as a ratio
    // of natural logarithms; QCOMPARE on doubles allows fuzzy equality.
    QCOMPARE(strength->guessesLog10, std::log(strength->guesses) / std::log(10.0));
    QCOMPARE(strength->score, score);
    QCOMPARE(describeSequence(strength->sequence), sequence);
    QCOMPARE(bytes(strength->feedback.warning), warning);
    // The unthrottled online crack time is tied to guesses divided by 10: 11100 guesses give 1110
    // seconds.
    QCOMPARE(strength->crackTimesSeconds.onlineUnthrottled, strength->guesses / 10);
    QVERIFY(!strength->crackTimesDisplay.offlineFastHash.empty());
    // calcTime is only required to lie between 0 and 1 inclusive.
    QVERIFY(strength->calcTime >= 0 && strength->calcTime <= 1);
    // The sequence covers the password without gaps.
    int32_t next = 0;
    // Each match must start at the byte after the previous match ended, and its token must equal
    // that byte range of the password. The check after the loop then requires the last match to
    // end on the final byte. Together these rule out gaps, overlaps and an uncovered tail: for
    // "password1", 0-7 then 8-8 leaves next at 9, the size.
    for (const auto &match : strength->sequence) {
        QCOMPARE(match->i, next);
        QCOMPARE(bytes(match->token), password.mid(match->i, match->j - match->i + 1));
        next = match->j + 1;
    }
    QCOMPARE(next, int32_t(password.size()));
}

// The empty password uses the one-argument estimate and expects the floor values: one guess, log
// 0, score 0, no matches and no warning. The suggestions and the throttled crack-time text are
// still filled in.
void TestZxcvbn::emptyPassword()
{
    const auto strength = m_zxcvbn->estimate("");
    QCOMPARE(strength->guesses, 1.0);
    QCOMPARE(strength->guessesLog10, 0.0);
    QCOMPARE(strength->score, 0);
    QVERIFY(strength->sequence.empty());
    QVERIFY(strength->feedback.warning.empty());
    QCOMPARE(strength->feedback.suggestions,
             std::vector<std::string>({"feedback.default.suggestions.useFewWords",
                                       "feedback.default.suggestions.noNeedSymbols"}));
    QCOMPARE(strength->crackTimesDisplay.onlineThrottled, std::string("36 seconds"));
}

// User inputs match case-insensitively and are ranked by their position in the list. The duplicate
// "alpha" gets no rank of its own but still counts, so the third entry "OSTREL" ranks 3 and the
// whole-password match costs 4 guesses. The second estimate checks that the first spelling keeps
// rank 1.
void TestZxcvbn::repeatedUserInputsKeepTheirPositions()
{
    // "alpha" keeps rank 1; its second occurrence still advances "ostrel"
    // to rank 3.
    const auto strength = m_zxcvbn->estimate("ostrel", std::vector<std::string>{"Alpha", "alpha", "OSTREL"});
    QCOMPARE(describeSequence(strength->sequence), QByteArray("1/user_inputs:0-5"));
    QCOMPARE(strength->sequence.front()->rank, 3);
    QCOMPARE(strength->guesses, 4.0);
    const auto first = m_zxcvbn->estimate("alpha", std::vector<std::string>{"Alpha", "alpha", "OSTREL"});
    QCOMPARE(first->sequence.front()->rank, 1);
}

// The same estimator is asked twice; the second call, with no user inputs, must find no
// "user_inputs" match and so needs more guesses than the first.
void TestZxcvbn::userInputsDoNotOutliveTheNextEstimate()
{
    const auto with = m_zxcvbn->estimate("ostrelwizard", std::vector<std::string>{"ostrel"});
    QVERIFY(hasUserInputMatch(*with));
    const auto without = m_zxcvbn->estimate("ostrelwizard");
    QVERIFY(!hasUserInputMatch(*without));
    QVERIFY(without->guesses > with->guesses);
}

// For three passwords of different kinds, setting the boolean argument to true must leave guesses,
// the chosen sequence and the suggestions as they are with false. This holds both for the overload
// without a user-input list and for the one with an empty list.
void TestZxcvbn::flagChangesNothing()
{
    for (const char *password : {"password1", "zqxjvk", "elizabethsmith"}) {
        const auto off = m_zxcvbn->estimate(password, false);
        const auto on = m_zxcvbn->estimate(password, true);
        const auto listOn = m_zxcvbn->estimate(password, std::vector<std::string>(), true);
        QCOMPARE(on->guesses, off->guesses);
        QCOMPARE(listOn->guesses, off->guesses);
        QCOMPARE(describeSequence(on->sequence), describeSequence(off->sequence));
        QCOMPARE(on->feedback.suggestions, off->feedback.suggestions);
    }
}

// Swaps in a two-word Diceware table, runs the Diceware matcher, the full matching and an estimate
// with it, then puts the saved table back.
void TestZxcvbn::dicewareMatchStandsAlone()
{
    // Two words of the Diceware list, both also in the password list: the
    // Diceware match is the only match, and no other matcher runs.
    const std::string password = "Password-dragon";
    const auto saved = dicewareWordIndex;
    dicewareWordIndex = {{"password", 0}, {"dragon", 1}};
    const MatchList diceware = DicewareMatcher().match(password);
    // QVERIFY2 returns from the slot on failure, so the table is restored here first when nothing
    // matched; otherwise it stays swapped in until the last call that needs it.
    if (diceware.empty())
        dicewareWordIndex = saved;
    QVERIFY2(!diceware.empty(), "the Diceware matcher finds no passphrases: its word table is missing from this build");
    const MatchList matches = Matching().matchAll(password);
    const auto strength = m_zxcvbn->estimate(password);
    // Restored before the comparisons below, any of which may return early.
    dicewareWordIndex = saved;

    QCOMPARE(matches.size(), size_t(1));
    QCOMPARE(matches.front()->pattern, uint32_t(DicewarePattern));
    // Pattern 7 is expected to cover all 15 bytes as a single match.
    QCOMPARE(describeSequence(strength->sequence), QByteArray("7:0-14"));
    // The expected count, 7775 * 7775 + 1 = 60450626, does not follow from the two entries of the
    // swapped table.
    QCOMPARE(strength->guesses, 7775.0 * 7775.0 + 1);
    QCOMPARE(strength->feedback.suggestions, std::vector<std::string>{"feedback.extra.suggestions.addAnotherWord"});
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestZxcvbn)
#include "tst_zxcvbn.moc"
