#include <QtTest>

#include "zxcvbn/estimatordata.h"
#include "zxcvbn/keyboard.h"
#include "zxcvbn/spatialmatcher.h"

namespace {

// "graph i-j turns shifted" for each match.
QString describe(const MatchList &matches)
{
    QStringList parts;
    for (const auto &m : matches) {
        parts << QString("%1 %2-%3 t%4 s%5")
                     .arg(QString::fromStdString(m->graph))
                     .arg(m->i)
                     .arg(m->j)
                     .arg(m->turns)
                     .arg(m->shiftedCount);
    }
    return parts.join("; ");
}

} // namespace

class TestSpatialMatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matches_data();
    void matches();
    void tokensAndOrder();
    void noKeyboards();
};

void TestSpatialMatcher::initTestCase()
{
    setDataFolder(OSTREL_SOURCE_DIR "/data");
    loadKeyboards();
    QCOMPARE(keyboardList.size(), size_t(5));
}

void TestSpatialMatcher::matches_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one byte") << "q" << "";
    QTest::newRow("two neighbours only") << "qw" << "";
    // Each step goes right (direction 3), which differs from the starting
    // direction 0, so it counts as one turn.
    QTest::newRow("left to right") << "sdf" << "qwerty 0-2 t1 s0; jis 0-2 t1 s0";
    QTest::newRow("right to left") << "fds" << "qwerty 0-2 t0 s0; jis 0-2 t0 s0";
    QTest::newRow("first letter upper case") << "Sdf" << "qwerty 0-2 t1 s1; jis 0-2 t1 s1";
    QTest::newRow("second letter upper case") << "sDf" << "qwerty 0-2 t1 s1; jis 0-2 t1 s1";
    // Right, down, left: three turns.
    QTest::newRow("turning walk") << "qwsa" << "qwerty 0-3 t3 s0; jis 0-3 t3 s0";
    // z is not next to w: two runs of one turn each.
    QTest::newRow("two columns") << "qazwsx" << "qwerty 0-2 t1 s0; jis 0-2 t1 s0; qwerty 3-5 t1 s0; jis 3-5 t1 s0";
    // The run ends before a byte that is not next to the last key; the next
    // walk starts at that byte.
    QTest::newRow("run then a jump") << "asdfpoi" << "qwerty 0-3 t1 s0; jis 0-3 t1 s0; qwerty 4-6 t0 s0; jis 4-6 t0 s0";
    QTest::newRow("dvorak row") << "aoeu" << "dvorak 0-3 t1 s0";
    QTest::newRow("jis shifted pair") << "@[" << "";
    QTest::newRow("jis row end") << "p@[" << "jis 0-2 t1 s0";
    // Digits are a row on the typing keyboards and a column on the pads.
    QTest::newRow("digits everywhere")
        << "789" << "qwerty 0-2 t1 s0; dvorak 0-2 t1 s0; jis 0-2 t1 s0; keypad 0-2 t1 s0; mac_keypad 0-2 t1 s0";
    QTest::newRow("keypad column") << "8520" << "keypad 0-3 t1 s0; mac_keypad 0-3 t1 s0";
    // The keypads never judge the first character as shifted.
    QTest::newRow("keypad symbols") << "*-+" << "keypad 0-2 t2 s0; mac_keypad 0-2 t1 s0";
    QTest::newRow("multi-byte character ends a run") << "as\xc3\xa9" "df" << "";
}

void TestSpatialMatcher::matches()
{
    QFETCH(QString, password);
    QFETCH(QString, expected);
    SpatialMatcher matcher;
    QCOMPARE(describe(matcher.match(password.toStdString())), expected);
}

void TestSpatialMatcher::tokensAndOrder()
{
    SpatialMatcher matcher;
    const MatchList matches = matcher.match("x789zxcv");
    QCOMPARE(matches.size(), size_t(7));
    // Sorted by start, then end; every match carries its own bytes.
    QCOMPARE(matches.front()->i, 1);
    QCOMPARE(matches.front()->token, std::string("789"));
    QCOMPARE(matches.back()->token, std::string("zxcv"));
    // Equal spans keep the keyboard order.
    QCOMPARE(matches[5]->graph, std::string("qwerty"));
    QCOMPARE(matches.back()->graph, std::string("jis"));
    QCOMPARE(matches.back()->pattern, uint32_t(SpatialPattern));
}

void TestSpatialMatcher::noKeyboards()
{
    const auto saved = keyboardList;
    keyboardList.clear();
    SpatialMatcher matcher;
    QVERIFY(matcher.match("qwerty").empty());
    keyboardList = saved;
}

QTEST_APPLESS_MAIN(TestSpatialMatcher)
#include "tst_spatialmatcher.moc"
