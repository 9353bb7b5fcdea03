// The generator's random source: uniform draws below n by rejection, the
// replay seam for tests, and frequencies of the real source.

#include "scriptedrandom.h"
#include "securerandom.h"

#include <QtTest>

#include <set>

Q_DECLARE_METATYPE(std::vector<quint32>)

class TestSecureRandom : public QObject
{
    Q_OBJECT

private slots:
    void belowRejectsTheBiasedTail_data();
    void belowRejectsTheBiasedTail();
    void belowOneOrZeroDrawsNothing();
    void seamIsRemovedAgain();
    void drawsAreUniform_data();
    void drawsAreUniform();
    void fillGivesFreshBytes();
};

void TestSecureRandom::belowRejectsTheBiasedTail_data()
{
    QTest::addColumn<quint32>("n");
    QTest::addColumn<std::vector<quint32>>("draws");
    QTest::addColumn<quint32>("result");
    QTest::addColumn<int>("used");

    // 2^32 = 3 x 1431655765 + 1: only the value 2^32 - 1 is rejected.
    QTest::newRow("3, last value rejected") << 3u << std::vector<quint32>{0xFFFFFFFFu, 5} << 2u << 2;
    QTest::newRow("3, value below the limit") << 3u << std::vector<quint32>{0xFFFFFFFEu} << 0xFFFFFFFEu % 3 << 1;
    // 2^32 = 6 x 715827882 + 4: the last four values are rejected.
    QTest::newRow("6, four rejected") << 6u
                                      << std::vector<quint32>{0xFFFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFDu, 0xFFFFFFFCu, 11}
                                      << 5u << 5;
    QTest::newRow("6, first accepted") << 6u << std::vector<quint32>{0xFFFFFFFBu} << 0xFFFFFFFBu % 6 << 1;
    // A power of two divides 2^32: nothing is rejected.
    QTest::newRow("2^31") << 0x80000000u << std::vector<quint32>{0xFFFFFFFFu} << 0x7FFFFFFFu << 1;
    QTest::newRow("7776") << 7776u << std::vector<quint32>{7775} << 7775u << 1;
}

void TestSecureRandom::belowRejectsTheBiasedTail()
{
    QFETCH(quint32, n);
    QFETCH(std::vector<quint32>, draws);
    QFETCH(quint32, result);
    QFETCH(int, used);
    ScriptedRandom script(draws);
    QCOMPARE(SecureRandom::below(n), result);
    QCOMPARE(int(script.used()), used);
    QVERIFY(!script.overrun());
}

void TestSecureRandom::belowOneOrZeroDrawsNothing()
{
    ScriptedRandom script({7});
    QCOMPARE(SecureRandom::below(0), 0u);
    QCOMPARE(SecureRandom::below(1), 0u);
    QCOMPARE(int(script.used()), 0);
    QCOMPARE(SecureRandom::coin(), true);
    QCOMPARE(int(script.used()), 1);
}

void TestSecureRandom::seamIsRemovedAgain()
{
    {
        ScriptedRandom script({});
        QCOMPARE(SecureRandom::next32(), 0u);
        QCOMPARE(SecureRandom::next32(), 0u);
    }
    // Back on the real source: 64 draws that are all 0 happen with
    // probability 2^-2048.
    bool nonZero = false;
    for (int k = 0; k < 64; ++k)
        nonZero = nonZero || SecureRandom::next32() != 0;
    QVERIFY(nonZero);
}

void TestSecureRandom::drawsAreUniform_data()
{
    QTest::addColumn<quint32>("n");
    QTest::newRow("coin") << 2u;
    QTest::newRow("3") << 3u;
    QTest::newRow("6") << 6u;
    QTest::newRow("26") << 26u;
    QTest::newRow("56") << 56u;
}

void TestSecureRandom::drawsAreUniform()
{
    // Each row fails by chance with a probability below 1e-8 (Chernoff
    // bound on the chi-square tail), the five rows below 1e-7 per run.
    QFETCH(quint32, n);
    const int draws = 20000 * int(n);
    std::vector<double> observed(n, 0);
    for (int k = 0; k < draws; ++k) {
        const quint32 value = SecureRandom::below(n);
        QVERIFY(value < n);
        ++observed[value];
    }
    const std::vector<double> expected(n, draws / double(n));
    const double statistic = chiSquare(observed, expected);
    const double limit = chiSquareLimit(int(n) - 1, 1e-8);
    QVERIFY2(statistic < limit, qPrintable(QStringLiteral("chi-square %1, limit %2").arg(statistic).arg(limit)));
}

void TestSecureRandom::fillGivesFreshBytes()
{
    // Blocks of 32 bytes handed out one after the other, across the
    // refills of the block drawn ahead, never repeat (a repeat of 256 bits
    // has probability about 2^-240 here).
    std::set<QByteArray> seen;
    for (int k = 0; k < 100; ++k) {
        QByteArray bytes(32, '\0');
        SecureRandom::fill(bytes.data(), size_t(bytes.size()));
        QVERIFY(seen.insert(bytes).second);
    }
    QByteArray large(4096, '\0');
    SecureRandom::fill(large.data(), size_t(large.size()));
    QVERIFY(large.count('\0') < 64);
}

QTEST_APPLESS_MAIN(TestSecureRandom)
#include "tst_securerandom.moc"
