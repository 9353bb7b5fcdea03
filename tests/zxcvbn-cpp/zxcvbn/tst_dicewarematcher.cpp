/*
 * Tests the Diceware matcher against a three-word list written to a temporary file and loaded into
 * the shared word index. Each match row either gets no match or gets one match over the whole
 * password, with its word count and the separator characters it collected. Other slots reload the
 * index from a messier list, the shipped list or a missing file. Each of those slots ends by
 * calling initTestCase, which restores the three-word list, because the list path and the index
 * are global and later slots expect it.
 */
#include <QtTest>

#include <fstream>

#include "zxcvbn/dicewarematcher.h"
#include "zxcvbn/estimatordata.h"
#include "zxcvbn/matching.h"

class TestDicewareMatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matches_data();
    void matches();
    void loading();
    void shippedList();
    void emptyListMatchesNothing();
    void matchAllTakesTheDicewareMatchAlone();

private:
    QTemporaryDir dir;
    // The content is written in binary mode so that line endings reach the loader unchanged. The
    // Diceware path is then pointed at the file and the shared index is rebuilt from it.
    void loadList(const std::string &content)
    {
        const std::string path = dir.filePath("diceware.txt").toStdString();
        std::ofstream(path, std::ios::binary) << content;
        dataFilePaths[DicewareFile] = path;
        loadDicewareWords();
    }
};

void TestDicewareMatcher::initTestCase()
{
    loadList("11111\taaa\n11112\taaaa\n11113\tabc\n");
}

void TestDicewareMatcher::matches_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("wordCount"); // -1: no match
    QTest::addColumn<QString>("separator");
    // Capitals still match the lower-case entries, and the trailing digit adds no word. That
    // leaves two words joined by one full stop.
    QTest::newRow("capitals, digit, full stop") << "Aaa.Aaaa9" << 2 << ".";
    // Both spaces are kept in the separator, so separators are collected character by character,
    // not once per gap.
    QTest::newRow("two spaces") << "aaa  aaaa" << 2 << "  ";
    // The unknown word counts toward the word count of 3. The next row shows that a single known
    // word is still not enough for a match.
    QTest::newRow("unknown word in between") << "aaa-xyz-aaaa" << 3 << "--";
    QTest::newRow("one known word") << "aaa-xyz" << -1 << "";
    QTest::newRow("same word twice") << "aaa-aaa" << 2 << "-";
    QTest::newRow("slash is no separator") << "aaa/aaaa" << -1 << "";
    // Dropping the digit joins the parts into one unknown word.
    QTest::newRow("digit joins") << "aaa1aaaa" << -1 << "";
    // A run of six different separator characters still joins just two words, and every one of
    // them is kept.
    QTest::newRow("every separator") << "aaa#$,-._abc" << 2 << "#$,-._";
    // The tab splits the words but is not recorded, so the separator stays empty.
    QTest::newRow("tab splits but is no separator") << "aaa\tabc" << 2 << "";
    QTest::newRow("empty") << "" << -1 << "";
    // With no words at all, digits and separators alone give no match.
    QTest::newRow("digits and separators only") << "12-34 56" << -1 << "";
}

void TestDicewareMatcher::matches()
{
    QFETCH(QString, password);
    QFETCH(int, wordCount);
    QFETCH(QString, separator);
    DicewareMatcher matcher;
    const std::string pw = password.toStdString();
    const MatchList found = matcher.match(pw);
    // Rows marked -1 only check that nothing is found.
    if (wordCount < 0) {
        QVERIFY(found.empty());
        return;
    }
    // A match must be the only one and must cover the password from its first byte to its last.
    QCOMPARE(found.size(), size_t(1));
    const Match &m = *found[0];
    QCOMPARE(m.pattern, uint32_t(DicewarePattern));
    QCOMPARE(m.i, 0);
    QCOMPARE(m.j, int(pw.size()) - 1);
    QCOMPARE(m.token, pw);
    QCOMPARE(m.wordCount, wordCount);
    QCOMPARE(QString::fromStdString(m.separator), separator);
}

void TestDicewareMatcher::loading()
{
    // Blank lines and lines of one token are no entries; a repeated word
    // keeps its first number; a carriage return goes with the token split.
    loadList("11111 aaa\n\n   \n11112\n11113\taaaa\n11114 aaa\n11115 abc extra\r\n");
    // Indices count entry lines, not distinct words. "aaa" is 0 and "aaaa" is 1; the repeated
    // "aaa" line takes 2 without replacing the first; "abc" is 3. The trailing "extra" and the
    // carriage return do not change the "abc" entry.
    QCOMPARE(dicewareWordIndex.size(), size_t(3));
    QCOMPARE(dicewareWordIndex.at("aaa"), 0);
    QCOMPARE(dicewareWordIndex.at("aaaa"), 1);
    QCOMPARE(dicewareWordIndex.at("abc"), 3);
    // Words are taken byte for byte.
    loadList("11111 Aaa\n11112 bbb\n");
    // The index holds "Aaa" as written, so the lower-case "aaa" is unknown and "bbb" alone cannot
    // make a match.
    QVERIFY(DicewareMatcher().match("aaa bbb").empty());
    initTestCase();
}

void TestDicewareMatcher::shippedList()
{
    dataFilePaths[DicewareFile] = OSTREL_SOURCE_DIR "/data/diceware_wordlist.txt";
    loadDicewareWords();
    // 7776 is 6 to the fifth power, one entry for each roll of five dice.
    QCOMPARE(dicewareWordIndex.size(), size_t(7776));
    QCOMPARE(dicewareWordIndex.at("a"), 0);
    QCOMPARE(dicewareWordIndex.at("a&p"), 1);
    QCOMPARE(dicewareWordIndex.at("aaaa"), 5);
    QCOMPARE(dicewareWordIndex.at("?"), 7773);
    QCOMPARE(dicewareWordIndex.at("??"), 7774);
    QCOMPARE(dicewareWordIndex.at("@"), 7775);
    // Six capitalised shipped words joined by hyphens make one match of six words.
    const MatchList found = DicewareMatcher().match("Cleft-Cam-Synod-Lacy-Yr-Wok");
    QCOMPARE(found.size(), size_t(1));
    QCOMPARE(found[0]->wordCount, 6);
    initTestCase();
}

void TestDicewareMatcher::emptyListMatchesNothing()
{
    // A list file that does not exist leaves the index empty instead of failing the load.
    dataFilePaths[DicewareFile] = dir.filePath("missing.txt").toStdString();
    loadDicewareWords();
    QVERIFY(dicewareWordIndex.empty());
    QVERIFY(DicewareMatcher().match("aaa aaaa").empty());
    initTestCase();
}

void TestDicewareMatcher::matchAllTakesTheDicewareMatchAlone()
{
    // Other matchers would find the repeat and the sequence; they do not run.
    Matching matching;
    // Matching reads the global index, which initTestCase has restored to the three-word list, so
    // "abc" and "aaaa" are known words here.
    const MatchList found = matching.matchAll("abc-abc-aaaa");
    QCOMPARE(found.size(), size_t(1));
    QCOMPARE(found[0]->pattern, uint32_t(DicewarePattern));
    QCOMPARE(found[0]->wordCount, 3);
}

QTEST_APPLESS_MAIN(TestDicewareMatcher)
#include "tst_dicewarematcher.moc"
