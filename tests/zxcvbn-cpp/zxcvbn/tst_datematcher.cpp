/*
 * Tests the date matcher in two ways. On whole passwords, each row lists the expected matches as a
 * span, a day/month/year and a separator. On three integers, each row checks the single day, month
 * and year they are read as. DateMatcher::fillDateSplits runs once before any row. Every match
 * found must carry the pattern code for dates, and its token must be exactly its span of the
 * password.
 */
#include <QtTest>

#include "zxcvbn/datematcher.h"

namespace {

// "i-j day/month/year separator" for each match.
QString describe(const MatchList &matches)
{
    // Matches are joined in the order the matcher returns them. An empty list gives an empty
    // string, which is what the rows expecting no match compare against.
    QStringList parts;
    for (const auto &m : matches) {
        parts << QString("%1-%2 %3/%4/%5 %6")
                     .arg(m->i)
                     .arg(m->j)
                     .arg(m->day)
                     .arg(m->month)
                     .arg(m->year)
                     .arg(QString::fromStdString(m->separator));
    }
    return parts.join("; ");
}

} // namespace

class TestDateMatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matches_data();
    void matches();
    void readings_data();
    void readings();
};

void TestDateMatcher::initTestCase()
{
    DateMatcher::fillDateSplits();
}

void TestDateMatcher::matches_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    // A password without digits yields no date at all.
    QTest::newRow("no digits") << "password" << "";
    // 1/3/87 and 13/8/7 are both readings; 2007 is nearer to 2016.
    QTest::newRow("four digits") << "1387" << "0-3 13/8/2007 none";
    QTest::newRow("eight digits") << "13041987" << "0-7 13/4/1987 none";
    QTest::newRow("slashes") << "13/04/87" << "0-7 13/4/1987 /";
    // Year first is the only reading from 1000 to 2050; of (4, 13) only
    // the reversed pair is a day and a month.
    QTest::newRow("year first") << "1987-04-13" << "0-9 13/4/1987 -";
    QTest::newRow("full stops") << "13.4.1987" << "0-8 13/4/1987 .";
    // Here the separator is a space, so the expected text ends with two spaces.
    QTest::newRow("spaces") << "13 04 87" << "0-7 13/4/1987  ";
    // Two different separators: only the digit run is a date.
    QTest::newRow("mixed separators") << "13.4-1987" << "5-8 19/8/2007 none";
    // The dates inside the whole (15_06_04, 2015, ...) are dropped.
    QTest::newRow("nested dates dropped") << "2015_06_04" << "0-9 6/4/2015 _";
    // The same three numbers appear again in the readings row "two-digit year", where they give
    // the same date.
    QTest::newRow("two-digit years walked in order") << "10-3-12" << "0-6 3/12/2010 -";
    QTest::newRow("inside text") << "born13/04/87!" << "4-11 13/4/1987 /";
    // Five characters with separators are expected to give no match.
    QTest::newRow("too short for separators") << "1/1/1" << "";
    // Four zeros give no date under any split.
    QTest::newRow("zeros") << "0000" << "";
    // 20/9/9 reads as 20 September 2009.
    QTest::newRow("year out of reach, other reading") << "2099" << "0-3 20/9/2009 none";
}

void TestDateMatcher::matches()
{
    QFETCH(QString, password);
    QFETCH(QString, expected);
    DateMatcher matcher;
    // The rows are all ASCII, so the byte offsets of the std::string equal the character positions
    // that i and j are checked against below.
    const MatchList found = matcher.match(password.toStdString());
    QCOMPARE(describe(found), expected);
    for (const auto &m : found) {
        QCOMPARE(m->pattern, uint32_t(DatePattern));
        // The span is inclusive: a match over 0-7 covers the eight bytes from i through j.
        QCOMPARE(m->token, password.toStdString().substr(m->i, m->j - m->i + 1));
    }
}

void TestDateMatcher::readings_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("expected");
    QTest::newRow("year last") << 13 << 4 << 1987 << "13/4/1987";
    QTest::newRow("year first") << 1987 << 4 << 13 << "13/4/1987";
    QTest::newRow("two-digit year") << 10 << 3 << 12 << "3/12/2010";
    // Two-digit years above 50 go to the 1900s and years up to 50 go to the 2000s: 51 becomes
    // 1951, while 50 becomes 2050.
    QTest::newRow("51 is last century") << 1 << 2 << 51 << "1/2/1951";
    QTest::newRow("50 is this century") << 1 << 2 << 50 << "1/2/2050";
    QTest::newRow("middle out of range") << 1 << 32 << 1987 << "";
    QTest::newRow("three-digit number") << 1 << 2 << 999 << "";
    // The year 2051 is beyond the maximum, and no other split of 1, 2 and 2051 is a date.
    QTest::newRow("beyond the maximum year") << 1 << 2 << 2051 << "";
    QTest::newRow("two above 31") << 40 << 2 << 45 << "";
    QTest::newRow("all above 12") << 13 << 14 << 15 << "";
    // With two zeros, no ordering gives a valid day and month.
    QTest::newRow("two zeros") << 0 << 1 << 0 << "";
    // The four-digit year decides alone, even when its pair fails.
    QTest::newRow("four-digit year whose pair fails") << 1304 << 19 << 87 << "";
}

void TestDateMatcher::readings()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(QString, expected);
    DateMatcher matcher;
    // An empty expected string stands for "no reading", which is the result compared when
    // mapIntsToDmy gives nothing back.
    const auto dmy = matcher.mapIntsToDmy({a, b, c});
    QCOMPARE(dmy ? QString("%1/%2/%3").arg(dmy->day).arg(dmy->month).arg(dmy->year) : QString(), expected);
}

QTEST_APPLESS_MAIN(TestDateMatcher)
#include "tst_datematcher.moc"
