// The strength meter when the data folder is missing (this test runs
// outside any bundle): it still rates, on the patterns that need no data.
// Also the entropy rating, which never uses the estimator.

#include "strengthmeter.h"

#include "zxcvbn/estimatordata.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

// Each slot runs once for every row of its _data twin. The estimator rows rely on the data folder
// being absent, and ratesWithoutData checks for that before it rates anything.
class TestStrengthMeterMissingData : public QObject
{
    Q_OBJECT

private slots:
    void ratesWithoutData_data();
    void ratesWithoutData();
    void scoreForEntropy_data();
    void scoreForEntropy();
    void scoreFromEntropy();
};

void TestStrengthMeterMissingData::ratesWithoutData_data()
{
    // Each row gives a password, the score the estimator must give it and the exact warning text,
    // where an empty string means no warning.
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("warning");
    // Without word lists "password" is eight random letters.
    QTest::newRow("common password") << QStringLiteral("password") << 1 << QString();
    // Ten equal letters are still caught as a repeat, with its warning.
    QTest::newRow("repeat") << QStringLiteral("zzzzzzzzzz") << 0 << QStringLiteral("Repeats like 'aaa' are easy to guess.");
    QTest::newRow("sequence") << QStringLiteral("mnopqrst") << 0
                              << QStringLiteral("Sequences like abc or 6543 are easy to guess.");
    // The date matcher still finds this date, so it scores 0 with the date warning.
    QTest::newRow("date") << QStringLiteral("13/04/1987") << 0 << QStringLiteral("Dates are often easy to guess.");
    // Without keyboard layouts a row of keys is ten random characters.
    QTest::newRow("keyboard row") << QStringLiteral("zxcvbnm,./") << 2 << QString();
    // Twenty look-alike characters repeated ten times make 200. With no word lists the row expects
    // the top score of 4 and no warning.
    QTest::newRow("200 look-alikes") << QString::fromLatin1("4@8({[<3691!|70$5+%2").repeated(10) << 4 << QString();
    // An empty password scores 0 with no warning, and it must still get a label.
    QTest::newRow("empty") << QString() << 0 << QString();
}

void TestStrengthMeterMissingData::ratesWithoutData()
{
    QFETCH(QString, password);
    QFETCH(int, score);
    QFETCH(QString, warning);
    // The folder is derived from the test binary's own directory. The failure message prints that
    // path so a stray data folder can be found.
    const QString folder = StrengthMeter::dataFolderFor(QCoreApplication::applicationDirPath());
    QVERIFY2(!QDir(folder).exists(), qPrintable(folder));
    // The path and dictionary checks come after the estimate, so they see the state the estimate
    // left behind.
    const auto result = StrengthMeter::instance()->estimate(password, {});
    // This comparison only holds if dataFolderFor returns a path that ends in a separator, because
    // the file name is appended directly.
    QCOMPARE(QString::fromStdString(dataFilePaths[DicewareFile]), folder + QStringLiteral("diceware_wordlist.txt"));
    // at() requires the "passwords" dictionary key to exist, so it must be present but empty.
    QVERIFY(rankedDictionaries.at("passwords").empty());
    QCOMPARE(result->score, score);
    QCOMPARE(result->warning, warning);
    QVERIFY(!result->label.isEmpty());
}

void TestStrengthMeterMissingData::scoreForEntropy_data()
{
    // The rows pin the bounds. Below 20 scores 0, and exactly 20 already scores 1. Above that each
    // band includes its upper end: 40 scores 1 and 40.01 scores 2; 60 scores 2 and 60.01 scores 3;
    // 80 scores 3 and 80.01 scores 4.
    QTest::addColumn<double>("entropy");
    QTest::addColumn<int>("score");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("19.99") << 19.99 << 0;
    QTest::newRow("20") << 20.0 << 1;
    QTest::newRow("40") << 40.0 << 1;
    QTest::newRow("40.01") << 40.01 << 2;
    QTest::newRow("60") << 60.0 << 2;
    QTest::newRow("60.01") << 60.01 << 3;
    QTest::newRow("80") << 80.0 << 3;
    QTest::newRow("80.01") << 80.01 << 4;
}

void TestStrengthMeterMissingData::scoreForEntropy()
{
    QFETCH(double, entropy);
    QFETCH(int, score);
    QCOMPARE(StrengthMeter::scoreForEntropy(entropy), score);
}

void TestStrengthMeterMissingData::scoreFromEntropy()
{
    StrengthMeter *meter = StrengthMeter::instance();
    // The empty password takes the lowest band, with the weakest label and its colour.
    const auto empty = meter->scoreFromEntropy(QString());
    QCOMPARE(empty->score, 0);
    QCOMPARE(empty->label, QStringLiteral("Very Weak"));
    QCOMPARE(empty->color, QStringLiteral("#B70101"));
    // 16 characters of four classes: 16 x log2(84) = 102.3 bits.
    const auto strong = meter->scoreFromEntropy(QStringLiteral("Kxv9#pLq2!zRt8&w"));
    QCOMPARE(strong->score, 4);
    QCOMPARE(strong->label, QStringLiteral("Strong"));
    QCOMPARE(strong->color, QStringLiteral("#006C24"));
    QVERIFY(strong->warning.isEmpty());
    QVERIFY(strong->suggestions.isEmpty());
    // 6 small letters: 6 x log2(26) = 28.2 bits.
    QCOMPARE(meter->scoreFromEntropy(QStringLiteral("kqzvmw"))->score, 1);
}

QTEST_GUILESS_MAIN(TestStrengthMeterMissingData)
#include "tst_strengthmetermissingdata.moc"
