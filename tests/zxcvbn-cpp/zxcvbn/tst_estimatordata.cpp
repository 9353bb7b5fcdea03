// The data files, their loader and the ranked dictionaries.

#include "estimatortesthelpers.h"

#include "zxcvbn/datematcher.h"
#include "zxcvbn/dictionarymatcher.h"
#include "zxcvbn/estimatordata.h"
#include "zxcvbn/l33tmatcher.h"
#include "zxcvbn/matching.h"
#include "zxcvbn/rankeddictionary.h"
#include "zxcvbn/regexguess.h"
#include "zxcvbn/sequenceguess.h"
#include "zxcvbn/zxcvbn.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

namespace {

bool hasDictionaryMatch(const MatchList &sequence)
{
    for (const auto &match : sequence) {
        if (match->pattern == DictionaryPattern)
            return true;
    }
    return false;
}

void writeFile(const std::string &path, const std::string &content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
}

} // namespace

class TestEstimatorData : public QObject
{
    Q_OBJECT

private slots:
    // Must run first: it sees the process before any data was loaded.
    void firstConstructionWithoutPaths();
    void loadRankedList_data();
    void loadRankedList();
    void missingFileGivesEmptyDictionary();
    void fixtureFolderLoadsAllSixLists();
    void loadingEmptiesTheUserInputs();
    void buildRankedDictionary();
    void matchingReplacesTheUserInputs();
    void insertionsAfterBuildAreMerged();
    void prefixSearch();

private:
    QTemporaryDir m_dir;
};

// Must run before any other slot, because the first Zxcvbn construction sets estimatorDataLoaded
// and loads data even when no data folder was set. Each list file is then missing, yet all six
// dictionaries still appear, just empty.
void TestEstimatorData::firstConstructionWithoutPaths()
{
    QVERIFY(!estimatorDataLoaded);
    Zxcvbn first;
    QVERIFY(estimatorDataLoaded);
    // No file could be read: the six word lists exist and are empty.
    QCOMPARE(rankedDictionaries.size(), size_t(6));
    for (const auto &entry : rankedDictionaries)
        QVERIFY2(entry.second.empty(), entry.first.c_str());
    // The built-in tables are filled all the same.
    QCOMPARE(obviousSequenceStarts, std::string("aAzZ019"));
    QCOMPARE(charClassBases.size(), size_t(6));
    QCOMPARE(charClassBases.at("alphanumeric"), 62);
    QCOMPARE(l33tTable.size(), size_t(12));
    QCOMPARE(DateMatcher::dateSplits.size(), size_t(5));

    // A later construction does not load again, though the paths now lead to
    // the word lists.
    setDataFolder(fixtureDataFolder());
    Zxcvbn second;
    QVERIFY(rankedDictionaries.at("passwords").empty());
    // The passwords dictionary is still empty, so "password" yields no dictionary match at all.
    QVERIFY(!hasDictionaryMatch(second.estimate("password")->sequence));

    // Loading on request reads the files and leaves the flag alone.
    Zxcvbn::loadData();
    QVERIFY(estimatorDataLoaded);
    QCOMPARE(rankedDictionaries.at("passwords").rank("password"), 1);
    const auto strength = second.estimate("password");
    QVERIFY(hasDictionaryMatch(strength->sequence));
    // With "password" at rank 1 in the fixture list, the whole estimate comes to 2 guesses.
    QCOMPARE(strength->guesses, 2.0);
}

// Each row gives the file bytes, a word to look up, its expected rank (0 means absent) and the
// number of distinct words. The rank is the word's 1-based line number.
void TestEstimatorData::loadRankedList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("size");

    const QByteArray repeated("password\nmonkey\ndragon\nshadow\npassword\nmaster\n");
    QTest::newRow("first line") << repeated << QByteArray("password") << 1 << 5;
    QTest::newRow("after a repeated line") << repeated << QByteArray("master") << 6 << 5;
    QTest::newRow("line before the repeat") << repeated << QByteArray("shadow") << 4 << 5;

    const QByteArray empty("alpha\nbeta\n\ngamma\n");
    QTest::newRow("empty line is the empty word") << empty << QByteArray("") << 3 << 4;
    QTest::newRow("line after an empty line") << empty << QByteArray("gamma") << 4 << 4;

    // Lines split only on LF, so the CR stays part of each word and the bare word is not found.
    const QByteArray crlf("password\r\nmonkey\r\n");
    QTest::newRow("CR LF keeps the CR") << crlf << QByteArray("password\r") << 1 << 2;
    QTest::newRow("CR LF, bare word absent") << crlf << QByteArray("password") << 0 << 2;

    // A final line without LF still counts. A trailing LF adds no extra empty word, so "alpha\n"
    // holds one word.
    QTest::newRow("last line without line feed") << QByteArray("alpha\nbeta") << QByteArray("beta") << 2 << 2;
    QTest::newRow("no extra word after the last line feed") << QByteArray("alpha\n") << QByteArray("") << 0 << 1;
    // Nothing is trimmed or decoded: "Alpha " keeps its trailing space, and the UTF-8 bytes are
    // stored as they appear.
    QTest::newRow("taken byte for byte") << QByteArray("Alpha \n\xc3\xa9t\xc3\xa9\n") << QByteArray("\xc3\xa9t\xc3\xa9")
                                         << 2 << 2;
    QTest::newRow("not lower-cased") << QByteArray("Alpha\n") << QByteArray("alpha") << 0 << 1;
    QTest::newRow("empty file") << QByteArray() << QByteArray("alpha") << 0 << 0;
}

// Every row rewrites the same list.txt; writeFile truncates, so rows don't affect one another. The
// :: prefix calls the free function, not this slot of the same name.
void TestEstimatorData::loadRankedList()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, word);
    QFETCH(int, rank);
    QFETCH(int, size);

    QVERIFY(m_dir.isValid());
    const std::string path = m_dir.filePath("list.txt").toStdString();
    writeFile(path, content.toStdString());
    const RankedDictionary dictionary = ::loadRankedList(path);
    QCOMPARE(dictionary.rank(word.toStdString()), rank);
    QCOMPARE(int(dictionary.size()), size);
}

// Writes every list except surnames, each holding one line "word<slot>". The loop relies on the
// enum running from UsTvAndFilmFile to FemaleNamesFile. The checks below show slot 0 is
// us_tv_and_film, 2 is passwords and 5 is female_names.
void TestEstimatorData::missingFileGivesEmptyDictionary()
{
    QVERIFY(m_dir.isValid());
    const std::string folder = m_dir.filePath("partial").toStdString();
    // The list paths lie under the dictionarys subfolder, as the fixture paths show. writeFile
    // creates no folders, so this one must exist first.
    QVERIFY(QDir().mkpath(QString::fromStdString(folder + "/dictionarys")));
    setDataFolder(folder);
    for (int slot = UsTvAndFilmFile; slot <= FemaleNamesFile; ++slot) {
        if (slot != SurnamesFile)
            writeFile(dataFilePaths[slot], "word" + std::to_string(slot) + "\n");
    }
    loadRankedFrequencyLists();
    QCOMPARE(rankedDictionaries.size(), size_t(6));
    QVERIFY(rankedDictionaries.count("surnames"));
    QVERIFY(rankedDictionaries.at("surnames").empty());
    QCOMPARE(rankedDictionaries.at("passwords").rank("word2"), 1);
    // A folder in place of a list file reads as no words.
    QVERIFY(QDir().mkpath(QString::fromStdString(dataFilePaths[SurnamesFile])));
    loadRankedFrequencyLists();
    QVERIFY(rankedDictionaries.at("surnames").empty());
    QCOMPARE(rankedDictionaries.at("passwords").rank("word2"), 1);
    QCOMPARE(rankedDictionaries.at("us_tv_and_film").rank("word0"), 1);
    QCOMPARE(rankedDictionaries.at("female_names").rank("word5"), 1);
}

// Passwords lives under dictionarys/ while diceware lies at the folder's top level. The diceware
// list is not one of the six ranked dictionaries.
void TestEstimatorData::fixtureFolderLoadsAllSixLists()
{
    setDataFolder(fixtureDataFolder());
    QCOMPARE(dataFilePaths[PasswordsFile], fixtureDataFolder() + "/dictionarys/passwords.txt");
    QCOMPARE(dataFilePaths[DicewareFile], fixtureDataFolder() + "/diceware_wordlist.txt");
    loadRankedFrequencyLists();
    QStringList names;
    for (const auto &entry : rankedDictionaries)
        names << QString::fromStdString(entry.first);
    // The expected names are in alphabetical order, which is the order the container iterates in.
    QCOMPARE(names, QStringList({"english_wikipedia", "female_names", "male_names", "passwords", "surnames",
                                 "us_tv_and_film"}));
    QCOMPARE(rankedDictionaries.at("english_wikipedia").rank("history"), 7);
    // "jordan" has different ranks in the male and female lists, because each list is ranked on
    // its own.
    QCOMPARE(rankedDictionaries.at("male_names").rank("jordan"), 8);
    QCOMPARE(rankedDictionaries.at("female_names").rank("jordan"), 7);
    QCOMPARE(rankedDictionaries.at("surnames").size(), size_t(7));
}

// Constructing Matching adds a seventh entry, user_inputs. Reloading the lists drops it and leaves
// exactly six.
void TestEstimatorData::loadingEmptiesTheUserInputs()
{
    Matching matching(std::vector<std::string>{"ostrel"});
    QCOMPARE(rankedDictionaries.size(), size_t(7));
    loadRankedFrequencyLists();
    QCOMPARE(rankedDictionaries.size(), size_t(6));
    QVERIFY(!rankedDictionaries.count("user_inputs"));
}

void TestEstimatorData::buildRankedDictionary()
{
    // A word's rank is its 1-based position in the vector. A duplicate "alpha" at position 3 adds
    // nothing, so there are 4 distinct words, and the empty string is kept as a word with rank 5.
    const RankedDictionary dictionary = ::buildRankedDictionary({"alpha", "beta", "alpha", "gamma", ""});
    QCOMPARE(dictionary.rank("alpha"), 1);
    QCOMPARE(dictionary.rank("beta"), 2);
    // The repeat keeps its first position but still advances the next one.
    QCOMPARE(dictionary.rank("gamma"), 4);
    QCOMPARE(dictionary.rank(""), 5);
    QCOMPARE(dictionary.size(), size_t(4));
    // An empty input gives an empty dictionary.
    QVERIFY(::buildRankedDictionary({}).empty());
}

void TestEstimatorData::matchingReplacesTheUserInputs()
{
    {
        // Matching points at the global map and fills user_inputs ranked by position in its
        // argument, so "helper", given second, gets rank 2.
        Matching matching(std::vector<std::string>{"ostrel", "helper"});
        QCOMPARE(matching.dictionaries, &rankedDictionaries);
        QCOMPARE(rankedDictionaries.at("user_inputs").rank("helper"), 2);
    }
    // The dictionary stays after the context is gone, until the next one.
    QCOMPARE(rankedDictionaries.at("user_inputs").rank("helper"), 2);
    // A default Matching empties user_inputs instead of removing the entry.
    Matching empty;
    QVERIFY(rankedDictionaries.at("user_inputs").empty());
}

// A word inserted after build() is still found. Inserting a word that already exists keeps its
// first rank. A prefix of a word ("monke") has rank 0, because only whole words carry a rank.
void TestEstimatorData::insertionsAfterBuildAreMerged()
{
    RankedDictionary dictionary;
    dictionary.insert("monkey", 3);
    dictionary.insert("dragon", 1);
    dictionary.build();
    dictionary.insert("shadow", 7);
    dictionary.insert("monkey", 9); // already present: keeps rank 3
    dictionary.insert("apple", 8);
    QCOMPARE(dictionary.size(), size_t(4));
    QCOMPARE(dictionary.rank("monkey"), 3);
    QCOMPARE(dictionary.rank("shadow"), 7);
    QCOMPARE(dictionary.rank("apple"), 8);
    QCOMPARE(dictionary.rank("monke"), 0);
}

void TestEstimatorData::prefixSearch()
{
    // The dictionary works as a byte trie: child() follows one byte or returns noNode, and
    // rankAt() gives 0 on a node that only begins longer words. The root holds the empty word,
    // which has rank 6 here.
    const RankedDictionary dictionary = ::buildRankedDictionary({"ab", "abc", "abd", "b", "\xc3\xa9t\xc3\xa9", ""});
    const RankedDictionary::Node root = dictionary.root();
    QCOMPARE(dictionary.rankAt(root), 6); // the empty word
    const RankedDictionary::Node a = dictionary.child(root, 'a');
    QVERIFY(a != RankedDictionary::noNode);
    QCOMPARE(dictionary.rankAt(a), 0); // "a" only begins words
    const RankedDictionary::Node ab = dictionary.child(a, 'b');
    QCOMPARE(dictionary.rankAt(ab), 1);
    QCOMPARE(dictionary.rankAt(dictionary.child(ab, 'c')), 2);
    QCOMPARE(dictionary.rankAt(dictionary.child(ab, 'd')), 3);
    QCOMPARE(dictionary.child(ab, 'e'), RankedDictionary::noNode);
    QCOMPARE(dictionary.child(dictionary.child(ab, 'c'), 'x'), RankedDictionary::noNode);
    QCOMPARE(dictionary.child(root, 'c'), RankedDictionary::noNode);
    // Bytes of 0x80 and above are labels like any other.
    RankedDictionary::Node node = root;
    // Walks the five bytes of the UTF-8 word. The cast to unsigned char keeps bytes above 0x7f as
    // positive labels.
    for (const int byte : {0xc3, 0xa9, 0x74, 0xc3, 0xa9})
        node = dictionary.child(node, static_cast<unsigned char>(byte));
    QCOMPARE(dictionary.rankAt(node), 5);
    QCOMPARE(dictionary.rank("\xc3\xa9t\xc3\xa9"), 5);
    QCOMPARE(dictionary.rank("\xc3\xa9t"), 0);

    // A node with many children is searched as well as one with few.
    std::vector<std::string> words;
    // Bytes 1, 4, ..., 253 give 85 two-byte words, so the node for "x" has 85 children. Starting
    // at 1 leaves out the NUL byte.
    for (int byte = 1; byte < 256; byte += 3)
        words.push_back(std::string("x") + char(byte));
    const RankedDictionary wide = ::buildRankedDictionary(words);
    for (size_t k = 0; k < words.size(); ++k)
        QCOMPARE(wide.rank(words[k]), int32_t(k + 1));
    // Byte 0x02 is not in the 1-mod-3 set, and "x" alone was never inserted, so both give rank 0.
    QCOMPARE(wide.rank("x\x02"), 0);
    QCOMPARE(wide.rank("x"), 0);
}

// Runs the tests without creating an application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestEstimatorData)
#include "tst_estimatordata.moc"
