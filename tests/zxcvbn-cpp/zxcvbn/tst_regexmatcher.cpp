/*
 * Checks RegexMatcher on a table of passwords, where each row names the years from 1900 to 2019
 * that should be found, as start-end byte spans joined by spaces. A second test checks that a
 * match carries a regex that can be run on its own.
 */
#include <QtTest>

#include "zxcvbn/regexmatcher.h"

class TestRegexMatcher : public QObject
{
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void matchCarriesThePattern();
};

void TestRegexMatcher::matches_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    // These are the first and last year of each band, 19xx, 200x and 201x. The rows for 1899 and
    // 2020 sit just outside and give no span.
    for (const char *year : {"1900", "1999", "2000", "2009", "2010", "2019"})
        QTest::newRow(year) << year << "0-3";
    QTest::newRow("1899") << "1899" << "";
    QTest::newRow("2020") << "2020" << "";
    QTest::newRow("behind letters") << "abc1987" << "3-6";
    QTest::newRow("two years") << "19872015" << "0-3 4-7";
    // Matches never overlap: the search goes on behind the first year.
    QTest::newRow("overlapping years") << "191919" << "0-3";
    QTest::newRow("no year") << "password12" << "";
}

void TestRegexMatcher::matches()
{
    QFETCH(QString, password);
    QFETCH(QString, expected);
    RegexMatcher matcher;
    QStringList spans;
    for (const auto &m : matcher.match(password.toStdString())) {
        QCOMPARE(m->pattern, uint32_t(RegexPattern));
        QCOMPARE(m->regexName, std::string("recent_year"));
        QCOMPARE(m->token, password.toStdString().substr(m->i, 4));
        // j is inclusive, so the year at byte 3 of abc1987 gives 3-6. With no match the list joins
        // to the empty string those rows expect.
        spans << QString("%1-%2").arg(m->i).arg(m->j);
    }
    QCOMPARE(spans.join(' '), expected);
}

void TestRegexMatcher::matchCarriesThePattern()
{
    RegexMatcher matcher;
    const MatchList found = matcher.match("x2015");
    QCOMPARE(found.size(), size_t(1));
    QVERIFY(std::regex_match(std::string("2019"), found[0]->regex));
    QVERIFY(!std::regex_match(std::string("2020"), found[0]->regex));
}

QTEST_APPLESS_MAIN(TestRegexMatcher)
#include "tst_regexmatcher.moc"
