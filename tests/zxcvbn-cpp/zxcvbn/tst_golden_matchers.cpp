// Whole estimates of passwords that each pattern matcher decides, against a
// small fixture: short word lists, a four-word Diceware list and the shipped
// keyboard layouts.

#include "estimatortesthelpers.h"

#include "zxcvbn/estimatordata.h"
#include "zxcvbn/zxcvbn.h"

#include <QtTest>

class TestGoldenMatchers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void estimate_data();
    void estimate();

private:
    std::unique_ptr<Zxcvbn> m_zxcvbn;
};

void TestGoldenMatchers::initTestCase()
{
    setDataFolder(std::string(OSTREL_TEST_DIR) + "/golden_matchers/data");
    for (int slot = QwertyFile; slot <= MacKeypadFile; ++slot)
        dataFilePaths[slot] = std::string(OSTREL_SOURCE_DIR) + "/data/" + dataFileNames[slot];
    m_zxcvbn.reset(new Zxcvbn);
}

void TestGoldenMatchers::estimate_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<double>("guesses");
    QTest::addColumn<int>("score");
    QTest::addColumn<QByteArray>("sequence");
    QTest::addColumn<QByteArray>("warning");

    const QByteArray straightRow("feedback.spatial.warning.straightRowsOfKeys");
    const QByteArray similar("feedback.dictionary.warning.passwords.similar");

    // Spatial: 5 lengths x 94 starts x degree 9, doubled without shifts.
    QTest::newRow("keyboard row") << QByteArray("zxcvbn") << 8461.0 << 0 << QByteArray("2:0-5") << straightRow;
    QTest::newRow("keypad column") << QByteArray("8520") << 451.0 << 0 << QByteArray("2:0-3") << straightRow;
    // All four keys shifted (the first by the shifted-key test): doubled.
    QTest::newRow("two walks") << QByteArray("!QAZ1qaz") << 2 * 5076.0 * 5076.0 + 10000 << 1
                               << QByteArray("2:0-3 2:4-7") << straightRow;
    // L33t: rank 1, capital x2, two look-alikes with no plain letter x2 x2.
    QTest::newRow("l33t word") << QByteArray("P4ssw0rd") << 9.0 << 0 << QByteArray("1/passwords:0-7") << similar;
    QTest::newRow("l33t with symbols") << QByteArray("p@$$w0rd!") << 11100.0 << 0
                                       << QByteArray("1/passwords:0-7 0:8-8") << similar;
    QTest::newRow("ambiguous look-alike") << QByteArray("l3tm31n") << 25.0 << 0 << QByteArray("1/passwords:0-6")
                                          << similar;
    // Repeat: the unit's own estimate times the count.
    QTest::newRow("one character repeated") << QByteArray("aaaaaa") << 73.0 << 0 << QByteArray("3:0-5")
                                            << QByteArray("feedback.repeat.warning.likeAAA");
    QTest::newRow("sequence repeated") << QByteArray("abcabcabc") << 40.0 << 0 << QByteArray("3:0-8")
                                       << QByteArray("feedback.repeat.warning.likeABCABCABC");
    QTest::newRow("word repeated") << QByteArray("monkeymonkey") << 11.0 << 0 << QByteArray("3:0-11")
                                   << QByteArray("feedback.repeat.warning.likeABCABCABC");
    // Sequence: obvious start 4 x length, doubled when descending.
    QTest::newRow("ascending run") << QByteArray("abcdef") << 25.0 << 0 << QByteArray("4:0-5")
                                   << QByteArray("feedback.sequence.warning.likeABCor6543");
    QTest::newRow("descending capitals") << QByteArray("ZYXWVU") << 49.0 << 0 << QByteArray("4:0-5")
                                         << QByteArray("feedback.sequence.warning.likeABCor6543");
    // Regex: a recent year, at least 20.
    QTest::newRow("recent year") << QByteArray("1987") << 21.0 << 0 << QByteArray("5:0-3")
                                 << QByteArray("feedback.regex.warning.recentYears");
    QTest::newRow("word and year") << QByteArray("qwerty2015") << 15000.0 << 0
                                   << QByteArray("1/passwords:0-5 5:6-9") << similar;
    // Date: 20 years x 365, x4 for a separator ("none" counts as one).
    QTest::newRow("date with slashes") << QByteArray("13/04/1987") << 29201.0 << 0 << QByteArray("6:0-9")
                                       << QByteArray("feedback.date.warning.dates");
    QTest::newRow("date of digits") << QByteArray("13041987") << 29201.0 << 0 << QByteArray("6:0-7")
                                    << QByteArray("feedback.date.warning.dates");
    QTest::newRow("year first date") << QByteArray("2015_06_04") << 29201.0 << 0 << QByteArray("6:0-9")
                                     << QByteArray("feedback.date.warning.dates");
    // Diceware: 7775 per word, the only match.
    QTest::newRow("passphrase") << QByteArray("Correct-Horse-Battery-Staple") << 7775.0 * 7775 * 7775 * 7775 + 1 << 4
                                << QByteArray("7:0-27") << QByteArray();
    QTest::newRow("two words") << QByteArray("horse staple") << 7775.0 * 7775 + 1 << 1 << QByteArray("7:0-11")
                               << QByteArray();
    // One Diceware word only: the general matchers decide.
    QTest::newRow("one diceware word") << QByteArray("horse the") << 1010000.0 << 1
                                       << QByteArray("1/english_wikipedia:0-4 0:5-8") << QByteArray();
}

void TestGoldenMatchers::estimate()
{
    QFETCH(QByteArray, password);
    QFETCH(double, guesses);
    QFETCH(int, score);
    QFETCH(QByteArray, sequence);
    QFETCH(QByteArray, warning);
    const auto strength = m_zxcvbn->estimate(password.toStdString());
    QCOMPARE(strength->guesses, guesses);
    QCOMPARE(strength->score, score);
    QCOMPARE(describeSequence(strength->sequence), sequence);
    QCOMPARE(bytes(strength->feedback.warning), warning);
}

QTEST_APPLESS_MAIN(TestGoldenMatchers)
#include "tst_golden_matchers.moc"
