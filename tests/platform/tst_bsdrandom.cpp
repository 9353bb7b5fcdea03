// The generator behind the channel's salt and IV must repeat the main
// application's C-library sequence exactly, for every 32-bit seed.
#include "bsdrandom.h"

#include <QtTest>

class TestBsdRandom : public QObject
{
    Q_OBJECT
private slots:
    void firstValues_data();
    void firstValues();
    void tenThousandthValueAfterSeedOne();
    void zeroStateIsReplacedOnEveryCall();
    void reseedingRestartsTheSequence();
};

void TestBsdRandom::firstValues_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("seed 1") << 1u << QList<int>{16807, 282475249, 1622650073};
    // A seed of 0 behaves as 123459876.
    QTest::newRow("seed 0") << 0u << QList<int>{520932930, 28925691, 822784415};
    QTest::newRow("seed 123459876") << 123459876u << QList<int>{520932930, 28925691, 822784415};
    // The seed is used as it is, also at and above 2^31 - 1, where the
    // step's arithmetic no longer reduces modulo 2^31 - 1 and a 32-bit
    // computation would overflow.
    QTest::newRow("seed 2^31-1 yields 0, then restarts") << 2147483647u
                                                           << QList<int>{0, 520932930, 28925691};
    QTest::newRow("seed 2^31") << 2147483648u << QList<int>{16807, 282475249, 1622650073};
    QTest::newRow("seed 2^32-1") << 4294967295u << QList<int>{16807, 282475249, 1622650073};
    // The hash of the reference channel secret.
    QTest::newRow("seed 1237976533") << 1237976533u << QList<int>{1850017995, 1984200699, 187593830};
}

void TestBsdRandom::firstValues()
{
    QFETCH(quint32, seed);
    QFETCH(QList<int>, expected);
    BsdRandom generator(seed);
    QList<int> values;
    for (int i = 0; i < expected.size(); ++i)
        values << generator.next();
    QCOMPARE(values, expected);
}

void TestBsdRandom::tenThousandthValueAfterSeedOne()
{
    BsdRandom generator(1);
    int value = 0;
    for (int i = 0; i < 10000; ++i)
        value = generator.next();
    QCOMPARE(value, 1043618065);
}

void TestBsdRandom::zeroStateIsReplacedOnEveryCall()
{
    // A state that reaches 0 again later (through 2^31 - 1) is replaced again,
    // not only at the first call.
    BsdRandom generator(2147483647u);
    QCOMPARE(generator.next(), 0);
    QCOMPARE(generator.next(), 520932930);
    generator.seed(2147483647u);
    QCOMPARE(generator.next(), 0);
    QCOMPARE(generator.next(), 520932930);
}

void TestBsdRandom::reseedingRestartsTheSequence()
{
    BsdRandom generator(1);
    generator.next();
    generator.next();
    generator.seed(1);
    QCOMPARE(generator.next(), 16807);
    BsdRandom defaultSeeded;
    QCOMPARE(defaultSeeded.next(), 16807);
}

QTEST_APPLESS_MAIN(TestBsdRandom)
#include "tst_bsdrandom.moc"
