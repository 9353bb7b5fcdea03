// Differential test: the hand-written pattern scanners against std::regex on
// many random strings over small alphabets that include line feeds, carriage
// returns and bytes of multi-byte characters.
#include <QtTest>

#include <random>
#include <regex>
#include <string>

#include "zxcvbn/textpatterns.h"

namespace {

// Draws a length between minLength and maxLength inclusive, then fills it with bytes picked
// uniformly from alphabet. A byte listed twice, like the a in aab, comes up twice as often. The
// alphabet must not be empty.
std::string randomText(std::mt19937 &rng, const std::string &alphabet, int minLength, int maxLength)
{
    std::uniform_int_distribution<int> length(minLength, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int k = length(rng); k > 0; --k)
        text += alphabet[pick(rng)];
    return text;
}

QByteArray show(const std::string &text)
{
    // Percent-encoding makes line feeds, carriage returns and lone bytes of multi-byte characters
    // readable in failure messages.
    return QByteArray::fromStdString(text).toPercentEncoding();
}

} // namespace

class TestTextPatterns : public QObject
{
    Q_OBJECT

private slots:
    void repeatSearchAgreesWithRegex();
    void repeatTableAgreesWithSearch();
    void anchoredRepeatAgreesWithRegex();
    void dateShapesAgreeWithRegex();
    void recentYearsAgreeWithRegex();
    void runClassesAgreeWithRegex();
    void shiftedKeysAgreeWithRegex();
    void longInputIsFast();
};

void TestTextPatterns::repeatSearchAgreesWithRegex()
{
    // Under std::regex's default ECMAScript grammar, '.' matches neither line feed nor carriage
    // return, so no unit these regexes accept spans either.
    const std::regex greedy("(.+)\\1+");
    const std::regex lazy("(.+?)\\1+");
    std::mt19937 rng(20261216);
    const std::string alphabets[] = {std::string("ab\n"), std::string("abc\r\n"),
                                     std::string("aab\xc3\xa9"), std::string("a\xe2\x82\xac\r")};
    int found = 0;
    for (int round = 0; round < 12000; ++round) {
        const std::string text = randomText(rng, alphabets[round % 4], 0, 18);
        // The start runs from 0 to the text's size inclusive, so some searches begin at the very
        // end and must find nothing.
        const std::size_t from = text.empty() ? 0 : std::uniform_int_distribution<std::size_t>(0, text.size())(rng);
        const std::string subject = text.substr(from);
        std::smatch g, l;
        const bool hasGreedy = std::regex_search(subject, g, greedy);
        const bool hasLazy = std::regex_search(subject, l, lazy);
        // Both patterns succeed at a position exactly when two equal adjacent units start there,
        // and both try positions left to right, so they agree on whether and where.
        QCOMPARE(hasLazy, hasGreedy);
        // searchRepeats reads the whole text from the start offset and reports positions in the
        // whole text, which is why from is added to the regex positions below.
        const TextPatterns::RepeatSearch r = TextPatterns::searchRepeats(text, from);
        QVERIFY2(r.found == hasGreedy, show(text) + " from " + QByteArray::number(int(from)));
        if (!hasGreedy)
            continue;
        ++found;
        QCOMPARE(r.position, int(from + g.position(0)));
        QCOMPARE(r.position, int(from + l.position(0)));
        // For aaaaa the greedy regex takes unit aa twice, length 4, while the lazy one takes unit
        // a five times, length 5. The scanner must report both.
        QVERIFY2(r.greedyLength == int(g.length(0)), show(text));
        QCOMPARE(r.greedyUnit, int(g.length(1)));
        QVERIFY2(r.lazyLength == int(l.length(0)), show(text));
        QCOMPARE(r.lazyUnit, int(l.length(1)));
    }
    // The alphabets are small enough that most strings hold a repeat.
    QVERIFY2(found > 4000, QByteArray::number(found));
}

void TestTextPatterns::repeatTableAgreesWithSearch()
{
    // Texts up to and past the table's limit: random ones, periodic ones
    // with a byte changed here and there, and runs of one byte as long as
    // the lengths kept in the table allow.
    std::mt19937 rng(20261217);
    const std::string alphabets[] = {std::string("ab\n"), std::string("abc\r"), std::string("a\xc3\xa9"),
                                     std::string("xyz"), std::string("\n\r")};
    // Hand-picked texts put runs of one byte around lengths 255 to 257, and up to 300, with a
    // different byte before or after the run.
    std::vector<std::string> texts = {std::string(256, 'a'),        std::string(255, 'a') + "b",
                                      std::string(257, 'a'),        std::string(255, 'a') + "\n",
                                      "\n" + std::string(255, 'a'), "b" + std::string(255, 'a'),
                                      "b" + std::string(256, 'a'),  "b" + std::string(299, 'a')};
    for (int round = 0; round < 600; ++round) {
        // Every fiftieth round may reach 300 bytes; the rest stay at or under 260.
        const auto length = std::uniform_int_distribution<int>(0, round % 50 == 0 ? 300 : 260)(rng);
        const std::string &alphabet = alphabets[round % 5];
        std::string text;
        // Odd rounds are random text. Even rounds repeat a unit of up to 40 bytes, cut to length,
        // then set up to six bytes to alphabet[0], which may leave the text periodic.
        if (round % 2) {
            text = randomText(rng, alphabet, length, length);
        } else {
            const std::string unit = randomText(rng, alphabet + "ab", 1, 40);
            while (static_cast<int>(text.size()) < length)
                text += unit;
            text.resize(static_cast<std::size_t>(length));
            for (int changes = round % 7; changes > 0 && !text.empty(); --changes)
                text[std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng)] = alphabet[0];
        }
        texts.push_back(text);
    }
    const auto same = [](const TextPatterns::RepeatSearch &a, const TextPatterns::RepeatSearch &b) {
        return a.found == b.found && a.position == b.position && a.greedyLength == b.greedyLength
            && a.greedyUnit == b.greedyUnit && a.lazyLength == b.lazyLength && a.lazyUnit == b.lazyUnit;
    };
    int found = 0;
    for (const std::string &text : texts) {
        // First as the repeat matcher searches, each search from the end of
        // the repeat found before, then from positions drawn at random.
        TextPatterns::RepeatTable table(text);
        std::vector<std::size_t> froms;
        // Each next start is the end of the longer of the two repeats just found. For aaaaa the
        // first search gives position 0 and max(4, 5), so the loop stops at 5, the text's size.
        for (std::size_t from = 0; from < text.size();) {
            froms.push_back(from);
            const TextPatterns::RepeatSearch r = TextPatterns::searchRepeats(text, from);
            if (!r.found)
                break;
            from = static_cast<std::size_t>(r.position + std::max(r.greedyLength, r.lazyLength));
        }
        for (int k = 0; k < 8; ++k)
            froms.push_back(std::uniform_int_distribution<std::size_t>(0, text.size())(rng));
        for (const std::size_t from : froms) {
            const TextPatterns::RepeatSearch expected = TextPatterns::searchRepeats(text, from);
            // Counts successful searches across both kinds of start, so the closing check shows
            // the texts held enough repeats.
            found += expected.found;
            // The table is built once per text and must answer each start exactly as a fresh
            // searchRepeats does, in every field.
            QVERIFY2(same(table.search(from), expected),
                     show(text) + " from " + QByteArray::number(static_cast<qulonglong>(from)));
        }
    }
    QVERIFY2(found > 2000, QByteArray::number(found));
}

void TestTextPatterns::anchoredRepeatAgreesWithRegex()
{
    // The whole text must be two or more copies of one shortest unit. So abab gives 2, while aba
    // and a single copy give 0, which is what anchoredRepeatUnit must return.
    const std::regex anchored("^(.+?)\\1+$");
    std::mt19937 rng(7);
    int repeats = 0;
    for (int round = 0; round < 12000; ++round) {
        std::string text;
        if (round % 3 == 0) {
            // A lead byte with no byte following it makes sure the unit is found over bytes, not
            // characters.
            text = randomText(rng, "ab\n\xc3", 0, 14);
        } else {
            // Periodic text, sometimes with one byte changed or cut off.
            const std::string unit = randomText(rng, "abb\r\xa9", 1, 4);
            for (int k = std::uniform_int_distribution<int>(1, 5)(rng); k > 0; --k)
                text += unit;
            if (round % 3 == 2 && !text.empty())
                text[std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng)] = 'b';
            if (round % 7 == 0 && !text.empty())
                text.pop_back();
        }
        std::smatch m;
        const int expected = std::regex_search(text, m, anchored) ? int(m.length(1)) : 0;
        repeats += expected > 0;
        QVERIFY2(TextPatterns::anchoredRepeatUnit(text) == expected, show(text));
    }
    QVERIFY2(repeats > 2000, QByteArray::number(repeats));
}

void TestTextPatterns::dateShapesAgreeWithRegex()
{
    const std::regex digits("^\\d{4,8}$");
    // This expects three digit groups of 1-4, 1-2 and 1-4 digits. The back-reference \2 forces the
    // second separator to equal the first, and \s admits space, tab, vertical tab, form feed, line
    // feed and carriage return.
    const std::regex separated("^(\\d{1,4})([\\s/\\\\_.-])(\\d{1,2})\\2(\\d{1,4})$");
    std::mt19937 rng(99);
    int dates = 0;
    for (int round = 0; round < 30000; ++round) {
        std::string text;
        if (round % 3 == 0) {
            const std::string alphabet = round % 2 ? "0123456789/-" : "019/-. \t\v\f\n\r_\\a\xc3+";
            text = randomText(rng, alphabet, 3, 11);
        } else {
            // Shaped like a date: digit groups around two separators, which
            // mostly agree; group lengths run one past the limits.
            const std::string separators = "/-. \t\v\f\n\r_\\a+\xc3";
            const char sep = randomText(rng, separators, 1, 1)[0];
            // Only when round is a multiple of five is the second separator drawn on its own. It
            // may then differ, and the date must be rejected.
            const char sep2 = round % 5 ? sep : randomText(rng, separators, 1, 1)[0];
            // Groups of up to 5, 3 and 5 digits reach one past each limit, and empty groups also
            // occur, which the regex rejects.
            text = randomText(rng, "0123456789", 0, 5) + sep + randomText(rng, "0123456789", 0, 3) + sep2
                + randomText(rng, "0123456789", 0, 5);
        }
        std::smatch m;
        QVERIFY2(TextPatterns::isDigits(text, 4, 8) == std::regex_search(text, m, digits), show(text));
        std::string a, b, c;
        char sep = 0;
        const bool expected = std::regex_search(text, m, separated);
        QVERIFY2(TextPatterns::matchSeparatedDate(text, a, sep, b, c) == expected, show(text));
        if (!expected)
            continue;
        ++dates;
        QCOMPARE(a, m.str(1));
        QCOMPARE(std::string(1, sep), m.str(2));
        QCOMPARE(b, m.str(3));
        QCOMPARE(c, m.str(4));
    }
    QVERIFY2(dates > 2000, QByteArray::number(dates));
}

void TestTextPatterns::recentYearsAgreeWithRegex()
{
    const std::regex year("19\\d\\d|200\\d|201\\d");
    std::mt19937 rng(2019);
    int years = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string text = randomText(rng, "1902\n9a\xc3", 0, 16);
        std::vector<std::pair<int, int>> expected, actual;
        // sregex_iterator finds non-overlapping years from left to right. The loop below does the
        // same by stepping four bytes after a year and one otherwise, so 191919 yields one year at
        // 0.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), year); it != std::sregex_iterator(); ++it)
            expected.emplace_back(int(it->position(0)), int(it->length(0)));
        for (std::size_t at = 0; at < text.size();) {
            if (TextPatterns::isRecentYearAt(text, at)) {
                actual.emplace_back(int(at), 4);
                at += 4;
            } else {
                ++at;
            }
        }
        years += int(expected.size());
        QVERIFY2(actual == expected, show(text));
    }
    QVERIFY2(years > 1000, QByteArray::number(years));
}

void TestTextPatterns::runClassesAgreeWithRegex()
{
    // Each pattern needs the whole text in one class, so empty text satisfies none, since + needs
    // at least one byte.
    const std::regex lower("^[a-z]+$"), upper("^[A-Z]+$"), digit("^\\d+$");
    std::mt19937 rng(5);
    int hits = 0;
    for (int round = 0; round < 20000; ++round) {
        // The mixed alphabet holds the bytes just outside each range: backtick and { around a-z, @
        // and [ around A-Z, / and : around the digits.
        const std::string text = randomText(rng, round % 2 ? "az" : "azAZ09\n\r`{@[/:\xc3\xa9", 0, 5);
        std::smatch m;
        const bool l = std::regex_search(text, m, lower);
        const bool u = std::regex_search(text, m, upper);
        const bool d = std::regex_search(text, m, digit);
        hits += l + u + d;
        QVERIFY2(TextPatterns::isLowerRun(text) == l, show(text));
        QVERIFY2(TextPatterns::isUpperRun(text) == u, show(text));
        QVERIFY2(TextPatterns::isDigitRun(text) == d, show(text));
    }
    QVERIFY(hits > 5000);
}

void TestTextPatterns::shiftedKeysAgreeWithRegex()
{
    const std::regex shifted("[~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?]");
    int count = 0;
    // Every byte value is tried, so any byte outside the 47 listed characters, including every
    // byte from 128 up, must be rejected.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, char(byte));
        const bool expected = std::regex_search(text, shifted);
        count += expected;
        QVERIFY2(TextPatterns::isShiftedKey(char(byte)) == expected, QByteArray::number(byte));
    }
    QCOMPARE(count, 47);
}

void TestTextPatterns::longInputIsFast()
{
    // std::regex recurses per character and would exhaust the stack here;
    // the scanners must give the answer without trouble.
    std::string text(100000, 'x');
    text += "yy";
    // The leftmost repeat is the run of 100000 x's. Its lazy unit is one x, and its greedy unit is
    // half the run, 50000, taken twice. The yy after it is never reported.
    const TextPatterns::RepeatSearch r = TextPatterns::searchRepeats(text);
    QVERIFY(r.found);
    QCOMPARE(r.position, 0);
    QCOMPARE(r.lazyUnit, 1);
    QCOMPARE(r.lazyLength, 100000);
    QCOMPARE(r.greedyUnit, 50000);
    QCOMPARE(r.greedyLength, 100000);
    QCOMPARE(TextPatterns::anchoredRepeatUnit(std::string(100000, 'x')), 1);
}

QTEST_APPLESS_MAIN(TestTextPatterns)
#include "tst_textpatterns.moc"
