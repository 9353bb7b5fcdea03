// Attack times, the score and the feedback keys.

#include "zxcvbn/attacktimes.h"
#include "zxcvbn/feedback.h"
#include "zxcvbn/match.h"

#include <QtTest>

#include <limits>

// Registers MatchList so it can be a column type in QTest data rows.
Q_DECLARE_METATYPE(MatchList)

namespace {

// Feedback keys are compared verbatim as strings, so these must match the vocabulary byte for
// byte.
const char *const useFewWords = "feedback.default.suggestions.useFewWords";
const char *const noNeedSymbols = "feedback.default.suggestions.noNeedSymbols";
const char *const addAnotherWord = "feedback.extra.suggestions.addAnotherWord";

// Builds a dictionary match that covers bytes i to i+size-1, with the token and matched word the
// same; for example, word("james",...,1,1,3) covers 3 to 7. guessesLog10 is set afterwards because
// feedback reads it, as the 4.0 against 4.01 rows show.
std::shared_ptr<Match> word(const std::string &token, const std::string &dictionary, int32_t rank,
                            double guessesLog10 = 1, int32_t i = 0)
{
    auto match = createDictionaryMatch(i, i + static_cast<int32_t>(token.size()) - 1, token, token, rank, dictionary);
    match->guessesLog10 = guessesLog10;
    return match;
}

// Every reversed match starts at 0 and has rank 5; only the token length and the dictionary vary
// between rows.
std::shared_ptr<Match> reversedWord(const std::string &token, const std::string &dictionary)
{
    return createReverseDictionaryMatch(0, static_cast<int32_t>(token.size()) - 1, token, token, 5, dictionary);
}

// The token is j-i+1 copies of 'q', so bruteforce(6, 7) is "qq". Only its span matters to
// feedback.
std::shared_ptr<Match> bruteforce(int32_t i, int32_t j)
{
    return createBruteforceMatch(i, j, std::string(static_cast<size_t>(j - i + 1), 'q'));
}

// Flattens feedback to "warning|s1,s2,..." so each row compares one string. An empty warning
// leaves a leading '|', and suggestion order counts.
QByteArray joined(const Feedback &feedback)
{
    QByteArray text = QByteArray::fromStdString(feedback.warning) + '|';
    for (size_t k = 0; k < feedback.suggestions.size(); ++k) {
        if (k > 0)
            text += ',';
        text += QByteArray::fromStdString(feedback.suggestions[k]);
    }
    return text;
}

// Builds the same format from literals, so expected and actual text line up exactly.
QByteArray keys(const char *warning, std::initializer_list<const char *> suggestions)
{
    QByteArray text = QByteArray(warning) + '|';
    bool first = true;
    for (const char *suggestion : suggestions) {
        if (!first)
            text += ',';
        first = false;
        text += suggestion;
    }
    return text;
}

} // namespace

class TestFeedback : public QObject
{
    Q_OBJECT

private slots:
    void score_data();
    void score();
    void attackTimes();
    void displayTime_data();
    void displayTime();
    void feedbackKeysAreTheFixedVocabulary();
    void feedback_data();
    void feedback();
};

// Each pair of rows straddles a score boundary: guesses of 1e6+4 stay at score 0 and 1e6+5 reach
// 1. Likewise 1e8+5 reaches 2, 1e10+5 reaches 3 and 1e11+5 reaches 4. Infinity stays at 4.
void TestFeedback::score_data()
{
    QTest::addColumn<double>("guesses");
    QTest::addColumn<int>("score");

    QTest::newRow("1") << 1.0 << 0;
    QTest::newRow("1e6 + 4") << 1000004.0 << 0;
    QTest::newRow("1e6 + 5") << 1000005.0 << 1;
    QTest::newRow("1e8 + 4") << 100000004.0 << 1;
    QTest::newRow("1e8 + 5") << 100000005.0 << 2;
    QTest::newRow("1e10 + 4") << 10000000004.0 << 2;
    QTest::newRow("1e10 + 5") << 10000000005.0 << 3;
    QTest::newRow("1e11 + 4") << 100000000004.0 << 3;
    QTest::newRow("1e11 + 5") << 100000000005.0 << 4;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 4;
}

void TestFeedback::score()
{
    QFETCH(double, guesses);
    QFETCH(int, score);
    QCOMPARE(estimateAttackTimes(guesses).score, score);
}

// The times for 12 guesses imply these rates: 12/432 = 1/36 guesses per second online throttled,
// 10 per second online unthrottled, 1e4 per second slow hash and 1e10 per second fast hash. The
// 432 seconds (7.2 minutes) display as "7 minutes", and the 1.2 seconds as "1 second".
void TestFeedback::attackTimes()
{
    const AttackTimes times = estimateAttackTimes(12);
    QCOMPARE(times.crackTimesSeconds.onlineThrottled, 432.0);
    QCOMPARE(times.crackTimesSeconds.onlineUnthrottled, 1.2);
    QCOMPARE(times.crackTimesSeconds.offlineSlowHash, 0.0012);
    QCOMPARE(times.crackTimesSeconds.offlineFastHash, 1.2e-9);
    QCOMPARE(times.crackTimesDisplay.onlineThrottled, std::string("7 minutes"));
    QCOMPARE(times.crackTimesDisplay.onlineUnthrottled, std::string("1 second"));
    QCOMPARE(times.crackTimesDisplay.offlineSlowHash, std::string("less than a second"));
    QCOMPARE(times.crackTimesDisplay.offlineFastHash, std::string("less than a second"));
}

// 90 seconds is 1.5 minutes and shows as "2 minutes", so halves round up. A month here is 2678400
// s (31 days) and a year 32140800 s (12 such months). 99 years still reads in years, while 100
// years (3214080000 s) becomes "centuries".
void TestFeedback::displayTime_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("0") << 0.0 << QByteArray("less than a second");
    QTest::newRow("0.99") << 0.99 << QByteArray("less than a second");
    QTest::newRow("1") << 1.0 << QByteArray("1 second");
    QTest::newRow("42") << 42.0 << QByteArray("42 seconds");
    QTest::newRow("90") << 90.0 << QByteArray("2 minutes");
    QTest::newRow("3 hours") << 3 * 3600.0 << QByteArray("3 hours");
    QTest::newRow("1 day") << 86400.0 << QByteArray("1 day");
    QTest::newRow("2 months") << 2 * 2678400.0 << QByteArray("2 months");
    QTest::newRow("1 year") << 32140800.0 << QByteArray("1 year");
    QTest::newRow("99 years") << 99 * 32140800.0 << QByteArray("99 years");
    QTest::newRow("centuries") << 3214080000.0 << QByteArray("centuries");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray("centuries");
}

void TestFeedback::displayTime()
{
    QFETCH(double, seconds);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(::displayTime(seconds)), text);
}

// The vocabulary holds 26 keys in a fixed order; this checks the first, the sixth and the last.
void TestFeedback::feedbackKeysAreTheFixedVocabulary()
{
    QCOMPARE(feedbackKeys.size(), size_t(26));
    QCOMPARE(feedbackKeys.front(), std::string(useFewWords));
    QCOMPARE(feedbackKeys[5], std::string("feedback.spatial.suggestions.UseLongerKeyboardPattern"));
    QCOMPARE(feedbackKeys.back(), std::string("feedback.dictionary.suggestions.l33t"));
}

void TestFeedback::feedback_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<MatchList>("sequence");
    QTest::addColumn<QByteArray>("expected");

    const char *const top10 = "feedback.dictionary.warning.passwords.top10";
    const char *const top100 = "feedback.dictionary.warning.passwords.top100";
    const char *const veryCommon = "feedback.dictionary.warning.passwords.veryCommon";
    const char *const similar = "feedback.dictionary.warning.passwords.similar";
    const char *const capitalization = "feedback.dictionary.suggestions.capitalization";
    const char *const allUppercase = "feedback.dictionary.suggestions.allUppercase";
    const char *const reversed = "feedback.dictionary.suggestions.reversed";

    // With no matches there is never a warning, only the two default suggestions, whatever the
    // score.
    QTest::newRow("empty sequence") << 0 << MatchList() << keys("", {useFewWords, noNeedSymbols});
    QTest::newRow("empty sequence, score 4") << 4 << MatchList() << keys("", {useFewWords, noNeedSymbols});
    // A score of 3 or more gives empty feedback, even for the top-ranked password.
    QTest::newRow("score 3 silences a common word") << 3 << MatchList{word("password", "passwords", 1)}
                                                    << keys("", {});
    QTest::newRow("score 4") << 4 << MatchList{word("password", "passwords", 1)} << keys("", {});

    // For a sole password match, the rank picks the warning: up to 10 gives top10, up to 100 gives
    // top100, and above that veryCommon. addAnotherWord comes first among the suggestions whenever
    // there are matches and the score is below 3.
    QTest::newRow("sole password of rank 2") << 0 << MatchList{word("monkey", "passwords", 2)}
                                             << keys(top10, {addAnotherWord});
    QTest::newRow("sole password of rank 10") << 0 << MatchList{word("monkey", "passwords", 10)}
                                              << keys(top10, {addAnotherWord});
    QTest::newRow("sole password of rank 11") << 0 << MatchList{word("monkey", "passwords", 11)}
                                              << keys(top100, {addAnotherWord});
    QTest::newRow("sole password of rank 100") << 0 << MatchList{word("monkey", "passwords", 100)}
                                               << keys(top100, {addAnotherWord});
    QTest::newRow("sole password of rank 101") << 0 << MatchList{word("monkey", "passwords", 101)}
                                               << keys(veryCommon, {addAnotherWord});
    // A capital first letter adds the capitalization suggestion and an all-capital token adds
    // allUppercase. An all-digit token has no letters, so it gets neither.
    QTest::newRow("capitalised sole password") << 0 << MatchList{word("Monkey", "passwords", 2)}
                                               << keys(top10, {addAnotherWord, capitalization});
    QTest::newRow("upper-case sole password") << 0 << MatchList{word("MONKEY", "passwords", 2)}
                                              << keys(top10, {addAnotherWord, allUppercase});
    QTest::newRow("digits only are not all upper case") << 0 << MatchList{word("123456", "passwords", 1)}
                                                        << keys(top10, {addAnotherWord});
    // When the password match is not the only match, it warns "similar" only while guessesLog10 is
    // at most 4. At 4.01 there is no warning.
    QTest::newRow("password in a longer password, log10 4")
        << 1 << MatchList{word("monkey", "passwords", 2, 4.0), bruteforce(6, 7)} << keys(similar, {addAnotherWord});
    QTest::newRow("password in a longer password, log10 above 4")
        << 1 << MatchList{word("monkey", "passwords", 2, 4.01), bruteforce(6, 7)} << keys("", {addAnotherWord});

    // A reversed match warns "similar" even as a sole rank-5 password. The reversed suggestion
    // needs at least 4 bytes, so the 3-byte "eht" does not get it.
    QTest::newRow("reversed password of 4 bytes") << 0 << MatchList{reversedWord("drow", "passwords")}
                                                  << keys(similar, {addAnotherWord, reversed});
    QTest::newRow("reversed word of 3 bytes") << 0 << MatchList{reversedWord("eht", "passwords")}
                                              << keys(similar, {addAnotherWord});
    // A sole l33t password with rank 5 and guessesLog10 5 gets no warning. The l33t suggestion
    // follows addAnotherWord.
    auto l33t = createL33tMatch(0, 3, "p4ss", "pass", 5, "passwords", false, {{'4', 'a'}}, "4 -> a  ");
    l33t->guessesLog10 = 5;
    QTest::newRow("l33t password") << 0 << MatchList{l33t}
                                   << keys("", {addAnotherWord, "feedback.dictionary.suggestions.l33t"});

    // The wikipedia warning appears only for a sole match. Names warn namesThemselves when alone
    // and namesCommon alongside other matches. Film words and user inputs never warn.
    QTest::newRow("sole wikipedia word") << 0 << MatchList{word("river", "english_wikipedia", 3)}
                                         << keys("feedback.dictionary.warning.englishWikipedia.itself",
                                                 {addAnotherWord});
    QTest::newRow("wikipedia word with more") << 0 << MatchList{word("river", "english_wikipedia", 3), bruteforce(5, 5)}
                                              << keys("", {addAnotherWord});
    QTest::newRow("sole surname") << 0 << MatchList{word("smith", "surnames", 1)}
                                  << keys("feedback.dictionary.warning.etc.namesThemselves", {addAnotherWord});
    QTest::newRow("male name with more") << 0 << MatchList{word("james", "male_names", 1), bruteforce(5, 5)}
                                         << keys("feedback.dictionary.warning.etc.namesCommon", {addAnotherWord});
    QTest::newRow("sole female name") << 0 << MatchList{word("Mary", "female_names", 1)}
                                      << keys("feedback.dictionary.warning.etc.namesThemselves",
                                              {addAnotherWord, capitalization});
    QTest::newRow("film word") << 0 << MatchList{word("dude", "us_tv_and_film", 1)} << keys("", {addAnotherWord});
    QTest::newRow("user input") << 0 << MatchList{word("ostrel", "user_inputs", 1)} << keys("", {addAnotherWord});

    // The longest match speaks; among equal lengths the earliest.
    QTest::newRow("longest match wins")
        << 1 << MatchList{bruteforce(0, 2), word("james", "male_names", 1, 1, 3)}
        << keys("feedback.dictionary.warning.etc.namesCommon", {addAnotherWord});
    // "river" (bytes 0–4) and "james" (bytes 5–9) are both 5 bytes long, so the earlier "river"
    // decides. A wikipedia word with other matches gives no warning.
    QTest::newRow("equal lengths, earliest wins")
        << 1 << MatchList{word("river", "english_wikipedia", 1), word("james", "male_names", 1, 1, 5)}
        << keys("", {addAnotherWord});
    // Bruteforce and diceware matches bring no warning of their own, only addAnotherWord.
    QTest::newRow("bruteforce") << 0 << MatchList{bruteforce(0, 3)} << keys("", {addAnotherWord});
    QTest::newRow("diceware") << 0 << MatchList{createDicewareMatch(0, 6, "abc def", 2, " ")}
                              << keys("", {addAnotherWord});

    // One turn warns of straight rows of keys, and two turns of short keyboard patterns. Both add
    // the longer-pattern suggestion.
    QTest::newRow("spatial, one turn") << 0 << MatchList{createSpatialMatch(0, 3, "asdf", "qwerty", 1, 0)}
                                       << keys("feedback.spatial.warning.straightRowsOfKeys",
                                               {addAnotherWord, "feedback.spatial.suggestions.UseLongerKeyboardPattern"});
    QTest::newRow("spatial, two turns") << 0 << MatchList{createSpatialMatch(0, 3, "qwsa", "qwerty", 2, 0)}
                                        << keys("feedback.spatial.warning.shortKeyboardPatterns",
                                                {addAnotherWord, "feedback.spatial.suggestions.UseLongerKeyboardPattern"});
    // A repeated unit of one byte gives likeAAA and a longer unit gives likeABCABCABC.
    QTest::newRow("repeat of one byte") << 0 << MatchList{createRepeatMatch(0, 2, "aaa", "a", MatchList(), 3, 12)}
                                        << keys("feedback.repeat.warning.likeAAA",
                                                {addAnotherWord, "feedback.repeat.suggestions.avoidRepeatedWords"});
    QTest::newRow("repeat of a longer unit")
        << 0 << MatchList{createRepeatMatch(0, 5, "abcabc", "abc", MatchList(), 2, 12)}
        << keys("feedback.repeat.warning.likeABCABCABC",
                {addAnotherWord, "feedback.repeat.suggestions.avoidRepeatedWords"});
    QTest::newRow("sequence") << 0 << MatchList{createSequenceMatch(0, 2, "abc", "lower", 26, true)}
                              << keys("feedback.sequence.warning.likeABCor6543",
                                      {addAnotherWord, "feedback.sequence.suggestions.avoidSequences"});
    // Only a recent_year regex warns; any other regex gets no warning but still the
    // avoidRecentYears suggestion.
    QTest::newRow("recent year") << 0 << MatchList{createRegexMatch(0, 3, "2015", "recent_year", std::regex("2"))}
                                 << keys("feedback.regex.warning.recentYears",
                                         {addAnotherWord, "feedback.regex.suggestions.avoidRecentYears"});
    QTest::newRow("other regex") << 0 << MatchList{createRegexMatch(0, 3, "abcd", "alpha_lower", std::regex("a"))}
                                 << keys("", {addAnotherWord, "feedback.regex.suggestions.avoidRecentYears"});
    QTest::newRow("date") << 0 << MatchList{createDateMatch(0, 5, "1.1.90", ".", 1990, 1, 1)}
                          << keys("feedback.date.warning.dates",
                                  {addAnotherWord, "feedback.date.suggestions.avoidDates"});
}

// Builds feedback from the row's score and sequence and compares its flattened text with the
// expected keys.
void TestFeedback::feedback()
{
    QFETCH(int, score);
    QFETCH(MatchList, sequence);
    QFETCH(QByteArray, expected);
    QCOMPARE(joined(getFeedback(score, sequence)), expected);
}

// Runs the tests without an application object; the moc include serves the Q_OBJECT class declared
// in this file.
QTEST_APPLESS_MAIN(TestFeedback)
#include "tst_feedback.moc"
