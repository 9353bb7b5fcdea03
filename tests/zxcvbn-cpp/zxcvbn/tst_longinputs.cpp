// Long passwords (10,000 bytes) of the shapes that make backtracking
// regular expressions recurse per character or the l33t and repeat matchers
// do the most work: the estimate must complete with a sound result. Also
// what the estimator's reuse of its storage must keep: estimates that agree
// whatever came before them, and the process's allocator left as it was.

#include "zxcvbn/estimatordata.h"
#include "zxcvbn/zxcvbn.h"

#include <QtTest>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>
#include <random>

namespace {

std::string repeated(const std::string &unit, size_t length)
{
    std::string text;
    while (text.size() < length)
        text += unit;
    return text.substr(0, length);
}

std::string randomBytes(size_t length, const std::string &alphabet, unsigned seed)
{
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < length)
        text += alphabet[random() % alphabet.size()];
    return text;
}

} // namespace

class TestLongInputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void estimate_data();
    void estimate();
    void estimatesDoNotDependOnEarlierOnes();
    void allocatorSettingsLeftAlone();
};

void TestLongInputs::initTestCase()
{
    setDataFolder(OSTREL_SOURCE_DIR "/data");
    Zxcvbn zxcvbn;
}

void TestLongInputs::estimate_data()
{
    QTest::addColumn<QByteArray>("password");
    // The score the estimate gives: a short unit repeated, however long, is
    // guessed as the unit times the count of repeats (a letter, a l33t word
    // and a keyboard row are weak; a date and two multi-byte letters a
    // little less so), while random text of any alphabet is out of reach.
    QTest::addColumn<int>("score");
    const size_t n = 10000;
    QTest::newRow("one character") << QByteArray::fromStdString(std::string(n, 'a')) << 0;
    QTest::newRow("two characters") << QByteArray::fromStdString(randomBytes(n, "ab", 1)) << 4;
    QTest::newRow("look-alikes") << QByteArray::fromStdString(repeated("4@8({[<3691!|70$5+%2", n)) << 4;
    QTest::newRow("l33t word") << QByteArray::fromStdString(repeated("p4ssw0rd", n)) << 0;
    QTest::newRow("digits") << QByteArray::fromStdString(randomBytes(n, "0123456789", 2)) << 4;
    QTest::newRow("dates") << QByteArray::fromStdString(repeated("13/04/1987-", n)) << 3;
    QTest::newRow("keyboard") << QByteArray::fromStdString(repeated("qwertyuiop", n)) << 0;
    QTest::newRow("line ends") << QByteArray::fromStdString(randomBytes(n, "aa\n\r", 3)) << 4;
    QTest::newRow("multi-byte") << QByteArray::fromStdString(repeated("\xe2\x82\xac\xc3\xa9", n)) << 2;
    QTest::newRow("diceware words") << QByteArray::fromStdString(repeated("cleft-cam-", n)) << 4;
    std::string all;
    for (int k = 0; k < 256; ++k)
        all += static_cast<char>(k);
    QTest::newRow("every byte") << QByteArray::fromStdString(randomBytes(n, all, 4)) << 4;
}

void TestLongInputs::estimate()
{
    QFETCH(QByteArray, password);
    QFETCH(int, score);
    const std::string pw = password.toStdString();
    Zxcvbn zxcvbn;
    const auto strength = zxcvbn.estimate(pw);
    QVERIFY(strength);
    QCOMPARE(strength->score, score);
    QCOMPARE(strength->password, pw);
    int32_t next = 0;
    for (const auto &match : strength->sequence) {
        QCOMPARE(match->i, next);
        QCOMPARE(match->token, pw.substr(match->i, match->j - match->i + 1));
        next = match->j + 1;
    }
    if (!strength->sequence.empty())
        QCOMPARE(next, int32_t(pw.size()));
}

// A summary of an estimate that differs when any chosen match differs.
static std::string describe(const Strength &strength)
{
    std::string text = std::to_string(strength.guesses);
    for (const auto &match : strength.sequence) {
        text += ' ' + std::to_string(match->pattern) + ':' + std::to_string(match->i) + '-'
            + std::to_string(match->j) + '/' + match->matchedWord + '/' + match->subDisplay + '/'
            + std::to_string(match->guesses);
    }
    return text;
}

void TestLongInputs::estimatesDoNotDependOnEarlierOnes()
{
    // 200-byte inputs whose l33t lists are long enough to be merged through
    // the kept scratch storage, estimated first on their own and then among
    // others.
    const std::vector<std::string> passwords = {
        repeated("4@8({[<3691!|70$5+%2", 200),
        repeated("p4ssw0rd", 96) + repeated("abc", 24) + repeated("l1ttl3|7", 80),
        "Tr0ub4dor&3",
        repeated("l1ttl3|7" "4@8({[<3691!|70$5+%2" "1l0v3y0u!", 200),
        "",
    };
    std::vector<std::string> alone;
    for (const auto &password : passwords) {
        Zxcvbn zxcvbn;
        alone.push_back(describe(*zxcvbn.estimate(password)));
    }
    Zxcvbn zxcvbn;
    for (int round = 0; round < 2; ++round) {
        for (size_t k = passwords.size(); k-- > 0;)
            QCOMPARE(describe(*zxcvbn.estimate(passwords[k])), alone[k]);
    }
}

void TestLongInputs::allocatorSettingsLeftAlone()
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    // The sanitizer build leaves this function out.
    QFAIL("this reads the settings of glibc's own allocator, which this build does not use");
#else
    // The estimates above included the heaviest l33t inputs. A block far
    // beyond glibc's largest dynamic mapping threshold (32 MiB) must still
    // be served as a mapping of its own: it is not when a library has turned
    // mappings off (M_MMAP_MAX 0) for the whole process.
    Zxcvbn zxcvbn;
    zxcvbn.estimate(repeated("4@8({[<3691!|70$5+%2", 10000));
    const size_t size = size_t(64) << 20;
    const size_t before = mallinfo2().hblkhd;
    void *block = std::malloc(size);
    QVERIFY(block);
    const size_t during = mallinfo2().hblkhd;
    std::free(block);
    QVERIFY2(during >= before + size, "large blocks no longer come from their own mappings");
#endif
}

QTEST_APPLESS_MAIN(TestLongInputs)
#include "tst_longinputs.moc"
