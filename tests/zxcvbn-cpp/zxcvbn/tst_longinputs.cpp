// Long passwords (10,000 bytes) of the shapes that make backtracking
// regular expressions recurse per character or the l33t and repeat matchers
// do the most work: the estimate must complete with a sound result.

#include "zxcvbn/estimatordata.h"
#include "zxcvbn/zxcvbn.h"

#include <QtTest>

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
};

void TestLongInputs::initTestCase()
{
    setDataFolder(OSTREL_SOURCE_DIR "/data");
    Zxcvbn zxcvbn;
}

void TestLongInputs::estimate_data()
{
    QTest::addColumn<QByteArray>("password");
    const size_t n = 10000;
    QTest::newRow("one character") << QByteArray::fromStdString(std::string(n, 'a'));
    QTest::newRow("two characters") << QByteArray::fromStdString(randomBytes(n, "ab", 1));
    QTest::newRow("look-alikes") << QByteArray::fromStdString(repeated("4@8({[<3691!|70$5+%2", n));
    QTest::newRow("l33t word") << QByteArray::fromStdString(repeated("p4ssw0rd", n));
    QTest::newRow("digits") << QByteArray::fromStdString(randomBytes(n, "0123456789", 2));
    QTest::newRow("dates") << QByteArray::fromStdString(repeated("13/04/1987-", n));
    QTest::newRow("keyboard") << QByteArray::fromStdString(repeated("qwertyuiop", n));
    QTest::newRow("line ends") << QByteArray::fromStdString(randomBytes(n, "aa\n\r", 3));
    QTest::newRow("multi-byte") << QByteArray::fromStdString(repeated("\xe2\x82\xac\xc3\xa9", n));
    QTest::newRow("diceware words") << QByteArray::fromStdString(repeated("cleft-cam-", n));
    std::string all;
    for (int k = 0; k < 256; ++k)
        all += static_cast<char>(k);
    QTest::newRow("every byte") << QByteArray::fromStdString(randomBytes(n, all, 4));
}

void TestLongInputs::estimate()
{
    QFETCH(QByteArray, password);
    const std::string pw = password.toStdString();
    Zxcvbn zxcvbn;
    const auto strength = zxcvbn.estimate(pw);
    QVERIFY(strength);
    QVERIFY(strength->score >= 0 && strength->score <= 4);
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

QTEST_APPLESS_MAIN(TestLongInputs)
#include "tst_longinputs.moc"
