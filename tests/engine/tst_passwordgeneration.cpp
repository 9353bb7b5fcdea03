// The password generator's operations: the character sets and their
// weights, random-character passwords with their counts, look-alikes and
// excluded symbols, the shuffle, Diceware passphrases and their word table,
// PINs and pronounceable passwords.
//
// Frequency tests run on the real random source. Each compares counts with
// the weights of the literals by a chi-square test whose limit a fair
// source exceeds with a probability below 1e-8 (Chernoff bound); with the
// other statistical checks below, a correct build fails a run by chance
// with a probability below 1e-6. Exact sequences are checked with draws
// replayed through the source's test seam.

#include "dicewarewords.h"
#include "scriptedrandom.h"
#include "utils.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <functional>
#include <map>

namespace {

// The full symbol set, used both as the equal-weight literal for symbol draws and as an exclusion
// list that removes every symbol.
const QString kAllSymbols = QStringLiteral("~!@#$%^&*()_-+={[}]\\;:<,>.?/");

// The first four values follow the order of the expected counts (digits, symbols, capitals, small
// letters); randomCharacters indexes its tally by int(kind), so Other must stay last.
enum class Kind { Digit, Symbol, Capital, Small, Other };

Kind kindOf(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return Kind::Digit;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return Kind::Capital;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return Kind::Small;
    // Checked only after the digit and letter ranges; anything outside all four sets is Other,
    // which randomCharacters rejects.
    if (kAllSymbols.contains(c))
        return Kind::Symbol;
    return Kind::Other;
}

// Draws from the weights of a literal: a character's expected share is its
// number of places in the literal.
void checkFrequencies(const QString &drawn, const QString &literal)
{
    // A character's weight is the number of times it occurs in the literal. Example: the 26-place
    // digit literal holds '0' once and '2' three times, so 100,000 draws expect about 3,846 zeros
    // and 11,538 twos.
    std::map<QChar, double> weights;
    for (const QChar c : literal)
        weights[c] += 1;
    std::map<QChar, double> counts;
    for (const QChar c : drawn) {
        // Any drawn character outside the literal fails the test.
        QVERIFY2(weights.count(c), qPrintable(QStringLiteral("%1 is not in the set").arg(c)));
        counts[c] += 1;
    }
    std::vector<double> observed, expected;
    for (const auto &weight : weights) {
        // operator[] yields zero for a character never drawn, so a missing character adds its full
        // expected count to the statistic.
        observed.push_back(counts[weight.first]);
        expected.push_back(drawn.size() * weight.second / literal.size());
    }
    const double statistic = chiSquare(observed, expected);
    // Degrees of freedom are the number of distinct characters minus one.
    const double limit = chiSquareLimit(int(weights.size()) - 1, 1e-8);
    QVERIFY2(statistic < limit, qPrintable(QStringLiteral("chi-square %1, limit %2").arg(statistic).arg(limit)));
}

// Five dice values for an index of the Diceware table.
std::vector<quint32> dice(int index)
{
    // Writes the index in base 6, most significant place first, each value 0 to 5. Example: 7775
    // becomes 5,5,5,5,5 and 6 becomes 0,0,0,1,0.
    std::vector<quint32> values(5);
    for (int k = 4; k >= 0; --k) {
        values[size_t(k)] = quint32(index % 6);
        index /= 6;
    }
    return values;
}

// Concatenates draw scripts; the left operand is taken by value, so neither argument changes.
std::vector<quint32> operator+(std::vector<quint32> a, const std::vector<quint32> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QSet<QString> usableWords()
{
    QSet<QString> words;
    // Only indexes accepted by isUsableDicewareIndex enter the set, and a repeated word collapses
    // into one entry, so the size counts distinct usable words.
    for (int k = 0; k < dicewareWordCount; ++k) {
        if (isUsableDicewareIndex(k))
            words.insert(QString::fromLatin1(dicewareWords[k]));
    }
    return words;
}

// Whether the text is consonant-vowel syllables of the lists, the last one
// possibly cut short.
bool isSyllables(const QString &text, const QStringList &consonants, const QStringList &vowels, bool consonantNext)
{
    // An empty remainder means every part has been consumed; an empty text also passes.
    if (text.isEmpty())
        return true;
    // The flag picks the list for the next part and flips on each recursive step; callers start
    // with a consonant.
    for (const QString &part : consonantNext ? consonants : vowels) {
        if (part.startsWith(text))
            return true; // the cut at the end
        // Backtracks over every part that prefixes the text, because entries overlap (c, ch, chh)
        // and the first match can lead to a dead end.
        if (text.startsWith(part) && isSyllables(text.mid(part.size()), consonants, vowels, !consonantNext))
            return true;
    }
    return false;
}

} // namespace

using Draw = std::function<QString()>;
// Needed so QTest data columns can hold Draw values.
Q_DECLARE_METATYPE(Draw)
Q_DECLARE_METATYPE(std::vector<quint32>)

class TestPasswordGeneration : public QObject
{
    Q_OBJECT

private slots:
    void setsDrawWithTheWeightsOfTheirLiterals_data();
    void setsDrawWithTheWeightsOfTheirLiterals();

    void randomCharacters_data();
    void randomCharacters();
    void excludedSymbolsNeverAppear();
    void shuffleTakesEveryOrderEquallyOften();
    void shuffleDrawsFromWhatRemains();

    void dicewareTableIsTheShippedList();
    void dicewareWordsSkipRetiredAndFilteredEntries();
    void dicewareWordsCoverEveryUsableWord();
    void passphrases_data();
    void passphrases();
    void passphraseDrawOrder();

    void pin();
    void pronounceable_data();
    void pronounceable();
};

void TestPasswordGeneration::setsDrawWithTheWeightsOfTheirLiterals_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QString>("literal");
    // Each row draws n characters; the test body checks the size before the frequencies.
    const int n = 100000;
    // n characters from one of the append operations.
    const auto appended = [](std::function<void(QString &)> append) {
        return Draw([append] {
            QString s;
            append(s);
            return s;
        });
    };
    // As the row names show, the third flag selects PIN digits and the fourth allows look-alikes:
    // with them, 0 and 1 weigh one place each and 2 to 9 three.
    QTest::newRow("digits") << appended([](QString &s) { Utils::appendRandomDigits(n, s, false, true); })
                            << QStringLiteral("01234567892345678923456789");
    QTest::newRow("digits without look-alikes")
        << appended([](QString &s) { Utils::appendRandomDigits(n, s, false, false); })
        << QStringLiteral("234567892345678923456789");
    // PIN digits are uniform over all ten, even with the look-alike flag false.
    QTest::newRow("PIN digits") << appended([](QString &s) { Utils::appendRandomDigits(n, s, true, false); })
                                << QStringLiteral("0123456789");
    QTest::newRow("symbols") << appended([](QString &s) { Utils::appendRandomSymbols(n, s); }) << kAllSymbols;
    // The excluded characters drop out and the remaining symbols keep equal weights.
    QTest::newRow("symbols, some excluded")
        << appended([](QString &s) { Utils::appendRandomSymbols(n, s, QStringLiteral("<>!?\\")); })
        << QStringLiteral("~@#$%^&*()_-+={[}];:,./");
    QTest::newRow("capitals") << appended([](QString &s) { Utils::appendRandomUppercase(n, s, true); })
                              << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QTest::newRow("capitals without look-alikes")
        << appended([](QString &s) { Utils::appendRandomUppercase(n, s, false); })
        << QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ");
    // The literal lacks 'l' even with look-alikes allowed; without them 'o' is dropped as well.
    QTest::newRow("small letters") << appended([](QString &s) { Utils::appendRandomLowercase(n, s, true); })
                                   << QStringLiteral("abcdefghijkmnopqrstuvwxyz");
    QTest::newRow("small letters without look-alikes")
        << appended([](QString &s) { Utils::appendRandomLowercase(n, s, false); })
        << QStringLiteral("abcdefghijkmnpqrstuvwxyz");
}

void TestPasswordGeneration::setsDrawWithTheWeightsOfTheirLiterals()
{
    QFETCH(Draw, draw);
    QFETCH(QString, literal);
    const QString drawn = draw();
    QCOMPARE(drawn.size(), 100000);
    checkFrequencies(drawn, literal);
}

void TestPasswordGeneration::randomCharacters_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("symbols");
    QTest::addColumn<int>("capitals");
    QTest::addColumn<bool>("lookAlikes");
    QTest::addColumn<QString>("excluded");
    // Expected counts of digits, symbols, capitals and small letters.
    QTest::addColumn<QVector<int>>("counts");

    // Small letters fill whatever the three counts leave: 18 - 3 - 5 - 5 = 5.
    QTest::newRow("18, 3, 5, 5, look-alikes avoided") << 18 << 3 << 5 << 5 << false << QString()
                                                      << QVector<int>{3, 5, 5, 5};
    // When the counts exceed the length, digits are kept and symbols are cut: length 4 with 3
    // digits leaves room for 1 symbol.
    QTest::newRow("counts beyond the length cut symbols") << 4 << 3 << 5 << 0 << true << QString()
                                                          << QVector<int>{3, 1, 0, 0};
    // Capitals are cut before symbols: length 6 with 2 digits and 2 symbols leaves 2 capitals and
    // no small letters.
    QTest::newRow("capitals are cut first") << 6 << 2 << 2 << 5 << true << QString() << QVector<int>{2, 2, 2, 0};
    QTest::newRow("all counts 0") << 12 << 0 << 0 << 0 << true << QString() << QVector<int>{0, 0, 0, 12};
    // Negative counts act as zero, so every character is a small letter.
    QTest::newRow("negative counts") << 8 << -1 << -3 << -2 << true << QString() << QVector<int>{0, 0, 0, 8};
    // 100 - 3 × 32 = 4 small letters.
    QTest::newRow("100 characters") << 100 << 32 << 32 << 32 << false << QString() << QVector<int>{32, 32, 32, 4};
    QTest::newRow("some symbols excluded") << 20 << 2 << 10 << 2 << true << QStringLiteral("!@#$%^&*()")
                                           << QVector<int>{2, 10, 2, 6};
    // With every symbol excluded, none are drawn and their share goes to small letters: 8 - 2 - 1
    // = 5.
    QTest::newRow("every symbol excluded") << 8 << 2 << 3 << 1 << true << kAllSymbols << QVector<int>{2, 0, 1, 5};
    // Length 4 holds the 3 digits and 1 of the 3 capitals; no symbols can be drawn.
    QTest::newRow("every symbol excluded, counts beyond the length") << 4 << 3 << 5 << 3 << true << kAllSymbols
                                                                     << QVector<int>{3, 0, 1, 0};
    QTest::newRow("length 0") << 0 << 3 << 5 << 5 << true << QString() << QVector<int>{0, 0, 0, 0};
    // A length of zero or below yields an empty password.
    QTest::newRow("negative length") << -5 << 3 << 5 << 5 << true << QString() << QVector<int>{0, 0, 0, 0};
}

void TestPasswordGeneration::randomCharacters()
{
    QFETCH(int, length);
    QFETCH(int, digits);
    QFETCH(int, symbols);
    QFETCH(int, capitals);
    QFETCH(bool, lookAlikes);
    QFETCH(QString, excluded);
    QFETCH(QVector<int>, counts);
    // Repeated because a single random run could meet the counts by chance.
    for (int run = 0; run < 300; ++run) {
        const QString password = Utils::GeneratePassword(length, digits, symbols, capitals, lookAlikes, excluded);
        QVector<int> found(4, 0);
        for (const QChar c : password) {
            const Kind kind = kindOf(c);
            QVERIFY2(kind != Kind::Other, qPrintable(password));
            // Relies on Kind's order matching the counts vector.
            ++found[int(kind)];
            QVERIFY2(!excluded.contains(c), qPrintable(password));
            if (!lookAlikes)
                QVERIFY2(!QStringLiteral("01IOlo").contains(c), qPrintable(password));
            // 'l' is rejected whether or not look-alikes are allowed, matching the small-letter
            // literals.
            QVERIFY2(c != QLatin1Char('l'), qPrintable(password));
        }
        QCOMPARE(found, counts);
    }
}

void TestPasswordGeneration::excludedSymbolsNeverAppear()
{
    // 100,000 symbols drawn inside passwords; the symbols left keep their
    // weights (chi-square, as above).
    const QString excluded = QStringLiteral("~!@#$%^&*()_-+=");
    QString symbolsDrawn;
    for (int run = 0; run < 10000; ++run) {
        // 10,000 passwords with 10 symbols each give exactly 100,000 symbols, which the size check
        // below relies on.
        const QString password = Utils::GeneratePassword(16, 2, 10, 2, true, excluded);
        for (const QChar c : password) {
            QVERIFY2(!excluded.contains(c), qPrintable(password));
            if (kindOf(c) == Kind::Symbol)
                symbolsDrawn += c;
        }
    }
    QCOMPARE(symbolsDrawn.size(), 100000);
    checkFrequencies(symbolsDrawn, QStringLiteral("{[}]\\;:<,>.?/"));
    // Characters of the list that are no symbols of the set change nothing.
    QCOMPARE(Utils::symbolSet(QStringLiteral("abc19 ")), Utils::symbolSet());
    QCOMPARE(Utils::symbolSet().size(), 56);
}

void TestPasswordGeneration::shuffleTakesEveryOrderEquallyOften()
{
    // Counts how often each arrangement of "abc" comes out.
    std::map<QString, double> counts;
    const int runs = 60000;
    for (int run = 0; run < runs; ++run) {
        QString text = QStringLiteral("abc");
        const QString shuffled = Utils::shuffleString(text);
        // shuffleString consumes its argument, leaving it empty.
        QVERIFY(text.isEmpty());
        counts[shuffled] += 1;
    }
    // All 3! = 6 orders must appear; each expects 10,000 of the 60,000 runs, tested with 5 degrees
    // of freedom.
    QCOMPARE(int(counts.size()), 6);
    std::vector<double> observed, expected;
    for (const auto &entry : counts) {
        observed.push_back(entry.second);
        expected.push_back(runs / 6.0);
    }
    QVERIFY(chiSquare(observed, expected) < chiSquareLimit(5, 1e-8));
}

void TestPasswordGeneration::shuffleDrawsFromWhatRemains()
{
    // Position 1 of "abcd", then 0 of "acd" and 1 of "cd"; the last
    // character needs no draw.
    ScriptedRandom script({1, 0, 1});
    QString text = QStringLiteral("abcd");
    QCOMPARE(Utils::shuffleString(text), QStringLiteral("badc"));
    QVERIFY(text.isEmpty());
    // used() counts the draws consumed and overrun() reports a request past the script's end; four
    // characters must take exactly three draws.
    QCOMPARE(int(script.used()), 3);
    QVERIFY(!script.overrun());
}

void TestPasswordGeneration::dicewareTableIsTheShippedList()
{
    // Each line of the shipped file holds two tab-separated fields, and the word is the second
    // one.
    QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/data/diceware_wordlist.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // One more element than words, because the trailing newline leaves an empty last piece after
    // the split.
    QCOMPARE(lines.size(), dicewareWordCount + 1);
    for (int k = 0; k < dicewareWordCount; ++k) {
        const QList<QByteArray> fields = lines.at(k).split('\t');
        QCOMPARE(fields.size(), 2);
        QCOMPARE(QByteArray(dicewareWords[k]), fields.at(1));
    }
    // Spot checks at both ends of the table, including entries that are not letter words.
    const std::map<int, QByteArray> telling = {{0, "a"},    {1, "a&p"},  {2, "a's"}, {3, "aa"},
                                               {5, "aaaa"}, {7773, "?"}, {7774, "??"}, {7775, "@"}};
    for (const auto &row : telling)
        QCOMPARE(QByteArray(dicewareWords[row.first]), row.second);
    QCOMPARE(usableWords().size(), 6704);
    // These indexes exist in the table but must be rejected.
    for (const int retired : {384, 1727, 4664, 4694, 5142})
        QVERIFY(!isUsableDicewareIndex(retired));
}

void TestPasswordGeneration::dicewareWordsSkipRetiredAndFilteredEntries()
{
    {
        // Dice 1-1-1-1-1 read as index 0, 6-6-6-6-6 as 7775.
        ScriptedRandom script(dice(0) + dice(7775) + dice(1727));
        // rollDicewareIndex returns the raw index from five draws, even a retired one such as
        // 1727.
        QCOMPARE(rollDicewareIndex(), 0);
        QCOMPARE(rollDicewareIndex(), 7775);
        QCOMPARE(rollDicewareIndex(), 1727);
    }
    // A retired index, "aa", "a&p", "a's", "9th" and "@" are passed over
    // until "aaron" (index 6) comes.
    std::vector<quint32> draws;
    // randomDicewareWord rejects each unusable index and rolls again, each roll consuming five
    // fresh draws.
    for (const int index : {384, 3, 1, 2, 4664, 7775, 4694, 5142, 1727, 6})
        draws = draws + dice(index);
    // The index of "9th" is looked up rather than fixed, and its roll is placed first.
    int ninth = -1;
    for (int k = 0; k < dicewareWordCount; ++k) {
        if (QByteArray(dicewareWords[k]) == "9th")
            ninth = k;
    }
    QVERIFY(ninth >= 0);
    draws = dice(ninth) + draws;
    ScriptedRandom script(draws);
    QCOMPARE(randomDicewareWord(), QStringLiteral("aaron"));
    QVERIFY(!script.overrun());
    // Eleven rolls of five draws each: every one is consumed and none more are requested.
    QCOMPARE(script.used(), draws.size());
}

void TestPasswordGeneration::dicewareWordsCoverEveryUsableWord()
{
    // 200,000 words: every one usable, and every usable word among them. A
    // given word is missed with probability (1 - 1/6704)^200000 < 1.2e-13,
    // any of them below 1e-9.
    const QSet<QString> usable = usableWords();
    QSet<QString> seen;
    for (int k = 0; k < 200000; ++k) {
        const QString word = randomDicewareWord();
        QVERIFY2(usable.contains(word), qPrintable(word));
        seen.insert(word);
    }
    QCOMPARE(seen.size(), usable.size());
}

void TestPasswordGeneration::passphrases_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<QString>("separator");
    QTest::newRow("4 words, plain") << 4 << false << false << QStringLiteral("-");
    QTest::newRow("5 words, digits and capitals") << 5 << true << true << QStringLiteral(" ");
    QTest::newRow("1 word with a digit") << 1 << true << false << QStringLiteral("_");
    QTest::newRow("1 word, capitalised") << 1 << false << true << QStringLiteral("_");
    QTest::newRow("10 words") << 10 << true << true << QStringLiteral("#");
    QTest::newRow("2 words, empty separator") << 2 << false << false << QString();
    QTest::newRow("6 words, long separator") << 6 << true << false << QStringLiteral("--");
}

void TestPasswordGeneration::passphrases()
{
    QFETCH(int, count);
    QFETCH(bool, digits);
    QFETCH(bool, mixed);
    QFETCH(QString, separator);
    const QSet<QString> usable = usableWords();
    // Captures an optional leading digit, the letters, and an optional trailing digit.
    const QRegularExpression wordPattern(QStringLiteral("^([0-9]?)([A-Za-z]+)([0-9]?)$"));
    // Splitting at an empty separator is not possible: that row is read
    // word by word from the table instead.
    const QRegularExpression phrasePattern(QStringLiteral("[0-9]?[A-Z]?[a-z]+[0-9]?"));
    bool sawDigitBefore = false, sawDigitAfter = false;
    for (int run = 0; run < 500; ++run) {
        const QString phrase = generateWordPassword(count, digits, mixed, separator);
        QStringList parts;
        if (separator.isEmpty()) {
            auto it = phrasePattern.globalMatch(phrase);
            while (it.hasNext())
                parts << it.next().captured(0);
        } else {
            parts = phrase.split(separator);
        }
        if (separator.isEmpty() && parts.size() != count)
            continue; // two words can run together; the split is ambiguous
        QCOMPARE(parts.size(), count);
        int digitWords = 0, capitalised = 0;
        for (const QString &part : parts) {
            const auto match = wordPattern.match(part);
            QVERIFY2(match.hasMatch(), qPrintable(phrase));
            const QString word = match.captured(2);
            // A word never carries digits on both sides.
            QVERIFY2(!(match.capturedLength(1) && match.capturedLength(3)), qPrintable(phrase));
            if (match.capturedLength(1) || match.capturedLength(3))
                ++digitWords;
            sawDigitBefore = sawDigitBefore || match.capturedLength(1);
            sawDigitAfter = sawDigitAfter || match.capturedLength(3);
            // Only the first letter may be a capital.
            QVERIFY2(word.mid(1) == word.mid(1).toLower(), qPrintable(phrase));
            if (word.at(0).isUpper())
                ++capitalised;
            // The lowercased word must be a usable table entry.
            QVERIFY2(usable.contains(word.toLower()), qPrintable(phrase));
        }
        // Digits go on count / 2 + 1 words: 5 words give 3, 1 word gives 1, 10 words give 6.
        QCOMPARE(digitWords, digits ? count / 2 + 1 : 0);
        // With mixed case at least one word must be capitalised; without it none may be.
        if (mixed)
            QVERIFY2(capitalised >= 1, qPrintable(phrase));
        else
            QCOMPARE(capitalised, 0);
    }
    // Each side of a word takes its digit with probability 1/2: 500
    // phrases without one side happen with probability below 2^-500.
    if (digits) {
        QVERIFY(sawDigitBefore);
        QVERIFY(sawDigitAfter);
    }
    // A count of zero or below yields an empty phrase.
    QCOMPARE(generateWordPassword(0, true, true, QStringLiteral("-")), QString());
    QCOMPARE(generateWordPassword(-2, true, true, QStringLiteral("-")), QString());
}

void TestPasswordGeneration::passphraseDrawOrder()
{
    // Digit positions 1, 1 again (skipped) and 0; then per word: the side
    // of its digit, five dice, the case coin, the digit.
    ScriptedRandom script(std::vector<quint32>{1, 1, 0} + std::vector<quint32>{1} + dice(6)
                          + std::vector<quint32>{1, 7} + std::vector<quint32>{0} + dice(10)
                          + std::vector<quint32>{1, 3});
    // The last word is capitalised although its coin said no: none before
    // it was.
    QCOMPARE(generateWordPassword(2, true, true, QStringLiteral("-")), QStringLiteral("aaron7-3Aback"));
    QVERIFY(!script.overrun());
    QCOMPARE(script.used(), size_t(19));
}

void TestPasswordGeneration::pin()
{
    for (int run = 0; run < 100; ++run) {
        // The PIN has exactly the requested length and only digits.
        const QString pin = Utils::GeneratePin(6);
        QCOMPARE(pin.size(), 6);
        for (const QChar c : pin)
            QCOMPARE(kindOf(c), Kind::Digit);
    }
    QCOMPARE(Utils::GeneratePin(0), QString());
    QCOMPARE(Utils::GeneratePin(-1), QString());
    // Not shuffled: the draws come out in order.
    ScriptedRandom script({29, 0, 15, 9});
    // Four scripted draws give four digits in draw order.
    QCOMPARE(Utils::GeneratePin(4), QStringLiteral("9059"));
}

void TestPasswordGeneration::pronounceable_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("mixed");
    // From the separator mapping below: 0 means hyphens, 1 digits, 2 symbols, and any other value
    // (3, -1) none.
    QTest::addColumn<int>("separatorType");
    QTest::addColumn<bool>("lookAlikes");
    QTest::newRow("10, hyphens") << 10 << false << 0 << true;
    QTest::newRow("16, mixed, digits, look-alikes avoided") << 16 << true << 1 << false;
    QTest::newRow("9, symbols") << 9 << false << 2 << true;
    QTest::newRow("20, no separators") << 20 << false << 3 << true;
    QTest::newRow("13, no separators, look-alikes avoided") << 13 << true << -1 << false;
    QTest::newRow("3") << 3 << false << 0 << true;
    QTest::newRow("1") << 1 << true << 0 << true;
}

void TestPasswordGeneration::pronounceable()
{
    QFETCH(int, length);
    QFETCH(bool, mixed);
    QFETCH(int, separatorType);
    QFETCH(bool, lookAlikes);
    // Without look-alikes, vowel groups containing 'o' are left out.
    const QStringList vowels = (lookAlikes ? QStringLiteral("a,ai,au,e,ea,ee,i,ia,io,o,oa,oi,oo,ou,u")
                                           : QStringLiteral("a,ai,au,e,ea,ee,i,ia,i,u"))
                                   .split(QLatin1Char(','));
    // Without look-alikes, consonant groups containing 'l' are left out.
    const QStringList consonants =
        (lookAlikes ? QStringLiteral("b,bh,c,ch,chh,cl,d,dh,f,ff,g,gh,gl,j,jh,k,kh,l,ll,m,mn,n,p,ph,ps,r,rh,s,sc,sh,"
                                     "sk,st,t,th,v,w,x,y,z")
                    : QStringLiteral("b,bh,c,ch,chh,d,dh,f,ff,g,gh,j,jh,k,kh,m,mn,n,p,ph,ps,r,rh,s,sc,sh,sk,st,t,th,v,"
                                     "w,x,y,z"))
            .split(QLatin1Char(','));
    // Without look-alikes, the digit separators lose 0 and 1.
    const QString separators = separatorType == 0 ? QStringLiteral("-")
        : separatorType == 1 ? (lookAlikes ? QStringLiteral("0123456789") : QStringLiteral("23456789"))
        : separatorType == 2 ? QStringLiteral("~!@#$%^&*()_+={[}];:<>.?/")
                             : QString();
    for (int run = 0; run < 500; ++run) {
        const QString password = Utils::generatePronounceablePassword(length, mixed, separatorType, lookAlikes);
        // The length includes any separators.
        QCOMPARE(password.size(), length);
        QList<int> at;
        int capitals = 0;
        for (int k = 0; k < password.size(); ++k) {
            const QChar c = password.at(k);
            if (c.isUpper())
                ++capitals;
            // Every non-letter must come from the chosen separator set; its position is recorded
            // for the gap checks.
            if (!c.isLetter()) {
                QVERIFY2(separators.contains(c), qPrintable(password));
                at << k;
            }
        }
        // With mixed case, capitals are capped at length / 3 + 1 (6 for 16 characters); otherwise
        // none may appear.
        QVERIFY2(capitals <= (mixed ? length / 3 + 1 : 0), qPrintable(password));
        // The first separator at 3 to 5, each next 4 to 6 further, none at
        // the last position.
        for (int k = 0; k < at.size(); ++k) {
            // The first gap is measured from position 0. Example: separators at 4, 9 and 14 in 16
            // characters give gaps of 4, 5 and 5, and 14 < 15 keeps the last position free.
            const int gap = at[k] - (k ? at[k - 1] : 0);
            QVERIFY2(k ? gap >= 4 && gap <= 6 : gap >= 3 && gap <= 5, qPrintable(password));
            QVERIFY2(at[k] < length - 1, qPrintable(password));
        }
        // The syllable check runs only without separators, since separators break the
        // consonant-vowel alternation; lowercasing removes mixed case.
        if (separators.isEmpty()) {
            QVERIFY2(isSyllables(password.toLower(), consonants, vowels, true), qPrintable(password));
            if (!lookAlikes)
                QVERIFY2(!password.toLower().contains(QLatin1Char('l')) && !password.toLower().contains(QLatin1Char('o')),
                         qPrintable(password));
        }
    }
    // A length of 0 yields an empty password.
    QCOMPARE(Utils::generatePronounceablePassword(0, true, 0, true), QString());
}

// No QApplication is created; these tests use no GUI objects.
QTEST_APPLESS_MAIN(TestPasswordGeneration)
#include "tst_passwordgeneration.moc"
