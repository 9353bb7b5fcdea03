/*
 * Checks SequenceMatcher by turning each match into its start-end span, sequence name, space size
 * and direction, and comparing the joined text with each row. It also checks the UTF-8 decoder
 * codePointAt, which gives -1 wherever no valid character starts.
 */
#include <QtTest>

#include "zxcvbn/sequencematcher.h"

namespace {

// "i-j name space up|down" for each match.
QString describe(const MatchList &matches)
{
    QStringList parts;
    for (const auto &m : matches) {
        // One entry per match, joined by "; ", so several runs read in the order the matcher
        // returns them.
        parts << QString("%1-%2 %3 %4 %5")
                     .arg(m->i)
                     .arg(m->j)
                     .arg(QString::fromStdString(m->sequenceName))
                     .arg(m->sequenceSpace)
                     .arg(m->ascending ? "up" : "down");
    }
    return parts.join("; ");
}

} // namespace

class TestSequenceMatcher : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void codePoints_data();
    void codePoints();
};

void TestSequenceMatcher::matches_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("one byte") << QByteArray("a") << "";
    QTest::newRow("alphabet run") << QByteArray("abc") << "0-2 lower 26 up";
    QTest::newRow("backwards") << QByteArray("cba") << "0-2 lower 26 down";
    QTest::newRow("two neighbours") << QByteArray("ab") << "0-1 lower 26 up";
    // Two characters must be neighbours, while three already allow a step of up to five, as the
    // next three rows show.
    QTest::newRow("two letters two apart") << QByteArray("ac") << "";
    QTest::newRow("step two") << QByteArray("ace") << "0-2 lower 26 up";
    QTest::newRow("step five") << QByteArray("afk") << "0-2 lower 26 up";
    QTest::newRow("step six") << QByteArray("agm") << "";
    // The c at byte 2 ends the rising run and starts the falling one, so the two spans share that
    // byte.
    QTest::newRow("up and down share the turn") << QByteArray("abcba") << "0-2 lower 26 up; 2-4 lower 26 down";
    QTest::newRow("equal characters") << QByteArray("aaa") << "";
    QTest::newRow("upper") << QByteArray("XYZ") << "0-2 upper 26 up";
    QTest::newRow("digits") << QByteArray("9753") << "0-3 digits 10 down";
    // Runs outside one letter or digit class are named unicode and still report 26, even when they
    // begin in digits.
    QTest::newRow("punctuation") << QByteArray("#$%") << "0-2 unicode 26 up";
    QTest::newRow("from digits into punctuation") << QByteArray("89:") << "0-2 unicode 26 up";
    QTest::newRow("inside text") << QByteArray("x1234x") << "1-4 digits 10 up";
    // No run continues through a multi-byte character.
    QTest::newRow("before a multi-byte character") << QByteArray("ab\xc3\xa9") << "0-1 lower 26 up";
    QTest::newRow("greek letters") << QByteArray("\xce\xb1\xce\xb2\xce\xb3") << "";
}

void TestSequenceMatcher::matches()
{
    QFETCH(QByteArray, password);
    QFETCH(QString, expected);
    SequenceMatcher matcher(5);
    const MatchList found = matcher.match(password.toStdString());
    QCOMPARE(describe(found), expected);
    // Each token is exactly bytes i to j, inclusive, of the password.
    for (const auto &m : found)
        QCOMPARE(m->token, password.toStdString().substr(m->i, m->j - m->i + 1));
}

void TestSequenceMatcher::codePoints_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("ascii") << QByteArray("a") << 0 << 0x61;
    QTest::newRow("two bytes") << QByteArray("\xc3\xa9") << 0 << 0xE9;
    // Byte 1 lies inside the two-byte character, not at its start.
    QTest::newRow("continuation byte") << QByteArray("\xc3\xa9") << 1 << -1;
    QTest::newRow("three bytes") << QByteArray("\xe2\x82\xac") << 0 << 0x20AC;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80") << 0 << 0x1F600;
    // 0xD7FF still decodes, while the encoded surrogate 0xD800 just after it is refused.
    QTest::newRow("below the surrogates") << QByteArray("\xed\x9f\xbf") << 0 << 0xD7FF;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << 0 << -1;
    // A three-byte lead with only one following byte is cut off and gives -1, as does an index at
    // or past the end.
    QTest::newRow("cut off") << QByteArray("\xe2\x82") << 0 << -1;
    QTest::newRow("past the end") << QByteArray("a") << 1 << -1;
}

void TestSequenceMatcher::codePoints()
{
    QFETCH(QByteArray, text);
    QFETCH(int, index);
    QFETCH(int, expected);
    QCOMPARE(codePointAt(text.toStdString(), index), expected);
}

QTEST_APPLESS_MAIN(TestSequenceMatcher)
#include "tst_sequencematcher.moc"
