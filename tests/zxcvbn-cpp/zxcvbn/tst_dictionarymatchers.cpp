// The matcher framework and the dictionary and reverse-dictionary matchers.

#include "estimatortesthelpers.h"

#include "zxcvbn/basematcher.h"
#include "zxcvbn/dictionarymatcher.h"
#include "zxcvbn/estimatordata.h"
#include "zxcvbn/matching.h"
#include "zxcvbn/omnibusmatcher.h"
#include "zxcvbn/reversedictionarymatcher.h"

#include <QtTest>

#include <algorithm>
#include <random>
#include <tuple>
#include <unordered_map>

namespace {

// A match reduced to what identifies it, for exact comparison of lists.
using MatchKey = std::tuple<int32_t, int32_t, std::string, std::string, int32_t, std::string, bool, bool>;

// Keys keep the matcher's order, so comparing two key lists checks the order of the matches as
// well as their content.
std::vector<MatchKey> keysOf(const MatchList &matches)
{
    std::vector<MatchKey> keys;
    for (const auto &m : matches)
        keys.emplace_back(m->i, m->j, m->token, m->matchedWord, m->rank, m->dictionaryName, m->reversed, m->l33t);
    return keys;
}

// Each line shows the span, the token and matched word, the dictionary and rank, and "rev" for
// reversed matches. The l33t flag is compared in the keys but not printed.
QByteArray describe(const std::vector<MatchKey> &keys)
{
    QByteArray text;
    for (const auto &key : keys) {
        text += QByteArray::number(std::get<0>(key)) + '-' + QByteArray::number(std::get<1>(key)) + ' '
                + QByteArray::fromStdString(std::get<2>(key)) + '/' + QByteArray::fromStdString(std::get<3>(key))
                + ' ' + QByteArray::fromStdString(std::get<5>(key)) + '#' + QByteArray::number(std::get<4>(key))
                + (std::get<6>(key) ? " rev" : "") + '\n';
    }
    return text;
}

// Only A to Z are folded. Bytes of 0x80 and above pass through, so an upper-case accented letter
// in UTF-8 keeps its case.
std::string lowerAscii(std::string text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// The plain reference: every span of the lower-cased password looked up in a
// hash map of every dictionary, in dictionary-name order, then sorted by span.
std::vector<MatchKey> referenceMatches(const std::map<std::string, std::vector<std::string>> &lists,
                                       const std::string &password)
{
    // For each password this tries every span of every dictionary, which is quadratic in the
    // length. That is fine only because the test passwords are short.
    std::vector<MatchKey> keys;
    const std::string lower = lowerAscii(password);
    for (const auto &list : lists) {
        // Ranks start at 1 in list order, and emplace keeps the first rank of a duplicate. For
        // example, "ab" in alpha stays rank 1 rather than 6. The empty word can never be found
        // because every span has at least one byte.
        std::unordered_map<std::string, int32_t> ranks;
        int32_t rank = 1;
        for (const auto &word : list.second)
            ranks.emplace(word, rank++);
        for (size_t i = 0; i < lower.size(); ++i) {
            for (size_t j = i; j < lower.size(); ++j) {
                const std::string span = lower.substr(i, j - i + 1);
                const auto found = ranks.find(span);
                if (found != ranks.end())
                    keys.emplace_back(int32_t(i), int32_t(j), password.substr(i, j - i + 1), span, found->second,
                                      list.first, false, false);
            }
        }
    }
    // The sort is stable and compares only (i, j). Matches on the same span therefore stay in
    // dictionary-name order, which is the order std::map iterates the lists.
    std::stable_sort(keys.begin(), keys.end(), [](const MatchKey &a, const MatchKey &b) {
        return std::make_pair(std::get<0>(a), std::get<1>(a)) < std::make_pair(std::get<0>(b), std::get<1>(b));
    });
    return keys;
}

RankedDictionaryMap toDictionaries(const std::map<std::string, std::vector<std::string>> &lists)
{
    // Each list becomes a ranked dictionary under the same name it had in the fixture.
    RankedDictionaryMap dictionaries;
    for (const auto &list : lists)
        dictionaries[list.first] = buildRankedDictionary(list.second);
    return dictionaries;
}

// The fixture of the differential test: short words over a small alphabet,
// so that random passwords hold many words, some overlapping, some in
// several dictionaries; a one-letter word; a repeated word; the empty word;
// a word with a two-byte character and one with a capital (never matched,
// since the password is lower-cased).
const std::map<std::string, std::vector<std::string>> smallLists = {
    {"alpha", {"ab", "abc", "b", "ba", "abcab", "ab", "cc", "", "bca"}},
    {"beta", {"ca", "abc", "\xc3\xa9", "a\xc3\xa9" "b", "bbbb", "Ab"}},
    {"gamma", {"cab", "acab", "c"}},
    {"user_inputs", {"bb", "cabbage", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}},
};

// The shared operations on their own.
class PlainMatcher : public BaseMatcher
{
public:
    // match finds nothing. The class exists only to call the sorting, translating and appending
    // helpers that BaseMatcher provides to every matcher.
    MatchList match(std::string) override { return MatchList(); }
};

} // namespace

class TestDictionaryMatchers : public QObject
{
    Q_OBJECT

private slots:
    void sortMatches();
    void translate();
    void appendMatches();
    void differentialAgainstAllSubstrings();
    void reverseDifferentialAgainstAllSubstrings();
    void dictionaryMatch_data();
    void dictionaryMatch();
    void reverseDictionaryMatch();
    void palindromeIsFoundBothWays();
    void emptyPasswordFindsNothing();
    void omnibusKeepsDuplicatesInMatcherOrder();
};

void TestDictionaryMatchers::sortMatches()
{
    MatchList matches{createBruteforceMatch(1, 1, "b"), createBruteforceMatch(0, 4, "abcde"),
                      createBruteforceMatch(0, 2, "abc")};
    // sortMatches sorts the list in place and returns that same list, ordered by i and then by j:
    // 0-2, then 0-4, then 1-1.
    MatchList &sorted = PlainMatcher().sortMatches(matches);
    QCOMPARE(&sorted, &matches);
    QCOMPARE(describeSequence(matches), QByteArray("0:0-2 0:0-4 0:1-1"));

    // Equal spans keep their order.
    auto first = createDictionaryMatch(0, 1, "ab", "ab", 1, "first");
    auto second = createDictionaryMatch(0, 1, "ab", "ab", 1, "second");
    // The bruteforce match at 2-2 moves behind both 0-1 matches, while the "first" and "second"
    // matches keep their order.
    MatchList equal{createBruteforceMatch(2, 2, "c"), first, second};
    PlainMatcher().sortMatches(equal);
    QCOMPARE(equal[0].get(), first.get());
    QCOMPARE(equal[1].get(), second.get());
}

void TestDictionaryMatchers::translate()
{
    const std::map<char, char> map{{'4', 'a'}, {'$', 's'}};
    // The translation maps single bytes. Bytes with no entry, such as '0', stay as they are, and
    // each '4' and '$' is replaced wherever it occurs.
    QCOMPARE(PlainMatcher().translate("p4$$w0rd4", map), std::string("passw0rda"));
    // Multi-byte characters pass through byte for byte; the length stays.
    const std::string accented = "\xc3\xa9" "4\xe2\x82\xac";
    // The map has only ASCII keys, so the bytes of the two-byte and three-byte characters are left
    // untouched and the length in bytes stays the same.
    QCOMPARE(PlainMatcher().translate(accented, map), std::string("\xc3\xa9" "a\xe2\x82\xac"));
    QCOMPARE(PlainMatcher().translate("", map), std::string());
    QCOMPARE(PlainMatcher().translate("p4ss", {}), std::string("p4ss"));
}

void TestDictionaryMatchers::appendMatches()
{
    MatchList target{createBruteforceMatch(0, 0, "a"), createBruteforceMatch(1, 1, "b")};
    const MatchList source{createBruteforceMatch(2, 2, "c"), createBruteforceMatch(3, 3, "d"),
                           createBruteforceMatch(4, 4, "e")};
    PlainMatcher matcher;
    // appendMatches returns the target it was given, and an empty source leaves the target's two
    // matches unchanged.
    QCOMPARE(&matcher.appendMatches(target, MatchList()), &target);
    QCOMPARE(target.size(), size_t(2));
    // The source matches go after the existing ones, in their own order, and the source list
    // itself keeps all three.
    matcher.appendMatches(target, source);
    QCOMPARE(describeSequence(target), QByteArray("0:0-0 0:1-1 0:2-2 0:3-3 0:4-4"));
    QCOMPARE(target[2].get(), source[0].get()); // shared, not copied
    QCOMPARE(source.size(), size_t(3));
}

void TestDictionaryMatchers::differentialAgainstAllSubstrings()
{
    RankedDictionaryMap dictionaries = toDictionaries(smallLists);
    // The matcher is checked against the brute-force reference on random passwords built from the
    // small fixture lists.
    DictionaryMatcher matcher(&dictionaries);
    // Lower and upper case letters, the two bytes of the accented letter and
    // a byte no word holds.
    const std::vector<std::string> alphabet{"a", "b", "c", "A", "B", "C", "\xc3\xa9", "\xc3", "\xa9", "x"};
    // A fixed seed makes every run try the same 3000 passwords.
    std::mt19937 random(20261216);
    int totalMatches = 0;
    for (int round = 0; round < 3000; ++round) {
        // The length counts alphabet pieces, not bytes, because the accented piece is two bytes.
        // The first 2900 rounds use up to 14 pieces and the last 100 rounds up to 80.
        const int length = std::uniform_int_distribution<int>(0, round < 2900 ? 14 : 80)(random);
        std::string password;
        for (int k = 0; k < length; ++k)
            password += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
        const std::vector<MatchKey> expected = referenceMatches(smallLists, password);
        const std::vector<MatchKey> actual = keysOf(matcher.match(password));
        totalMatches += int(actual.size());
        // On any difference the test prints the password and both lists, so the failing case can
        // be rerun by hand.
        if (actual != expected)
            QFAIL(QByteArray("password '" + QByteArray::fromStdString(password) + "'\nexpected:\n" + describe(expected)
                             + "actual:\n" + describe(actual))
                      .constData());
    }
    // The fixture is dense enough that the comparison covers many matches.
    QVERIFY2(totalMatches > 10000, QByteArray::number(totalMatches).constData());
}

void TestDictionaryMatchers::reverseDifferentialAgainstAllSubstrings()
{
    RankedDictionaryMap dictionaries = toDictionaries(smallLists);
    // Same method as the forward test, but the reference is built by matching the reversed
    // password and mapping each result back.
    ReverseDictionaryMatcher matcher(&dictionaries);
    std::mt19937 random(1216);
    const std::string alphabet = "abcABx";
    for (int round = 0; round < 1000; ++round) {
        std::string password;
        for (int k = std::uniform_int_distribution<int>(0, 12)(random); k > 0; --k)
            password += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
        const int32_t n = int32_t(password.size());
        std::string reversed(password.rbegin(), password.rend());
        std::vector<MatchKey> expected;
        for (const auto &key : referenceMatches(smallLists, reversed)) {
            std::string token = std::get<2>(key);
            std::reverse(token.begin(), token.end());
            // A span i-j of the reversed string maps back to n-1-j to n-1-i of the password. With
            // n = 5, reversed span 0-1 becomes 3-4. The token is reversed again so that it shows
            // the password's own bytes.
            expected.emplace_back(n - 1 - std::get<1>(key), n - 1 - std::get<0>(key), token, std::get<3>(key),
                                  std::get<4>(key), std::get<5>(key), true, false);
        }
        // Mapping back reverses the order of the spans, so the expected list is sorted again by
        // (i, j), just as the matcher's output is.
        std::stable_sort(expected.begin(), expected.end(), [](const MatchKey &a, const MatchKey &b) {
            return std::make_pair(std::get<0>(a), std::get<1>(a)) < std::make_pair(std::get<0>(b), std::get<1>(b));
        });
        const std::vector<MatchKey> actual = keysOf(matcher.match(password));
        if (actual != expected)
            QFAIL(QByteArray("password '" + QByteArray::fromStdString(password) + "'\nexpected:\n" + describe(expected)
                             + "actual:\n" + describe(actual))
                      .constData());
    }
}

void TestDictionaryMatchers::dictionaryMatch_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("expected");

    // Each line: i-j token/matchedWord dictionary#rank.
    QTest::newRow("mixed case keeps the token") << QByteArray("PaSsWoRd")
                                                << QByteArray("0-7 PaSsWoRd/password passwords#1\n");
    QTest::newRow("positions in the whole password") << QByteArray("xypassword")
                                                     << QByteArray("2-9 password/password passwords#1\n");
    // A word found in several dictionaries gives one match per dictionary, listed in
    // dictionary-name order with each dictionary's own rank.
    QTest::newRow("word in two dictionaries")
        << QByteArray("jordan")
        << QByteArray("0-5 jordan/jordan female_names#7\n0-5 jordan/jordan male_names#8\n"
                      "0-5 jordan/jordan passwords#16\n");
    QTest::newRow("overlapping words in span order")
        << QByteArray("theworld")
        << QByteArray("0-2 the/the english_wikipedia#1\n3-7 world/world english_wikipedia#13\n");
    // The forward matcher never reverses, so a backwards word is not found.
    QTest::newRow("backwards word is not found") << QByteArray("drowssap") << QByteArray();
    // The upper-case É bytes are not folded by the ASCII-only lowering, so "café" is not matched.
    QTest::newRow("upper-case accented letter is not folded") << QByteArray("caf\xc3\x89") << QByteArray();
    // Lowering affects only "CAF", which gives the "caf\xc3\xa9" entry that the row adds to
    // us_tv_and_film with rank 14.
    QTest::newRow("accented word") << QByteArray("CAF\xc3\xa9")
                                   << QByteArray("0-4 CAF\xc3\xa9/caf\xc3\xa9 us_tv_and_film#14\n");
    QTest::newRow("user input, any ASCII case") << QByteArray("OstRel")
                                                << QByteArray("0-5 OstRel/ostrel user_inputs#1\n");
}

void TestDictionaryMatchers::dictionaryMatch()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, expected);

    // Each row reloads the fixture lists, which throws away the entry added by the previous row
    // before it is inserted again.
    setDataFolder(fixtureDataFolder());
    loadRankedFrequencyLists();
    rankedDictionaries.at("us_tv_and_film").insert("caf\xc3\xa9", 14);
    // The user_inputs row expects "ostrel" at rank 1 in the shared dictionaries once a Matching is
    // built with it. The Matching object is not used after that.
    Matching matching(std::vector<std::string>{"ostrel"});
    DictionaryMatcher matcher(&rankedDictionaries);
    QCOMPARE(describe(keysOf(matcher.match(password.toStdString()))), expected);
}

void TestDictionaryMatchers::reverseDictionaryMatch()
{
    setDataFolder(fixtureDataFolder());
    loadRankedFrequencyLists();
    ReverseDictionaryMatcher matcher(&rankedDictionaries);
    // The token keeps the password's own case and order, while the matched word is the dictionary
    // word found after reversing and lowering.
    const MatchList matches = matcher.match("xxDrowssaP");
    QCOMPARE(describe(keysOf(matches)), QByteArray("2-9 DrowssaP/password passwords#1 rev\n"));
    QVERIFY(matches.front()->reversed);
    QVERIFY(!matches.front()->l33t);
    // Reversed, "password" reads "drowssap", which no list holds, so the reverse matcher finds
    // nothing.
    QVERIFY(matcher.match("password").empty());
    // Byte-wise reversal: a multi-byte character does not survive it, so the
    // accented word written backwards character by character is not found.
    RankedDictionaryMap accented{{"words", buildRankedDictionary({"\xc3\xa9t"})}};
    ReverseDictionaryMatcher bytewise(&accented);
    // Reversing byte by byte turns "t\xc3\xa9" into "\xa9\xc3t", which does not equal the listed
    // word. "t\xa9\xc3", by contrast, reverses to exactly "\xc3\xa9t".
    QVERIFY(bytewise.match("t\xc3\xa9").empty());
    QCOMPARE(bytewise.match("t\xa9\xc3").size(), size_t(1));
}

void TestDictionaryMatchers::palindromeIsFoundBothWays()
{
    RankedDictionaryMap dictionaries{{"words", buildRankedDictionary({"level"})}};
    // A palindrome reads the same both ways, so each matcher finds it once over the same span 0-4,
    // and only the reverse match is marked as reversed.
    const MatchList forward = DictionaryMatcher(&dictionaries).match("level");
    const MatchList backward = ReverseDictionaryMatcher(&dictionaries).match("level");
    QCOMPARE(forward.size(), size_t(1));
    QCOMPARE(backward.size(), size_t(1));
    QVERIFY(!forward.front()->reversed);
    QVERIFY(backward.front()->reversed);
    QCOMPARE(backward.front()->i, 0);
    QCOMPARE(backward.front()->j, 4);
}

void TestDictionaryMatchers::emptyPasswordFindsNothing()
{
    RankedDictionaryMap dictionaries = toDictionaries(smallLists);
    QVERIFY(DictionaryMatcher(&dictionaries).match("").empty());
    QVERIFY(ReverseDictionaryMatcher(&dictionaries).match("").empty());
    // The empty password gives no match from either dictionary matcher or from the omnibus matcher
    // built on them.
    QVERIFY(OmnibusMatcher(&dictionaries).match("").empty());
}

void TestDictionaryMatchers::omnibusKeepsDuplicatesInMatcherOrder()
{
    // A palindrome is found by the dictionary and the reverse-dictionary
    // matcher over the same span: both matches stay, dictionary first.
    RankedDictionaryMap dictionaries{{"words", buildRankedDictionary({"abba", "b"})}};
    MatchList matches;
    // Only dictionary matches are kept, because the omnibus matcher may also return other patterns
    // on this password.
    for (const auto &match : OmnibusMatcher(&dictionaries).match("xabba")) {
        if (match->pattern == DictionaryPattern)
            matches.push_back(match);
    }
    // Matches are ordered by span. Within each span the forward match comes before the reversed
    // one, and the one-letter "b" is found both ways at positions 2 and 3.
    QCOMPARE(describeSequence(matches),
             QByteArray("1/words:1-4 1/words~:1-4 1/words:2-2 1/words~:2-2 1/words:3-3 1/words~:3-3"));
}

QTEST_APPLESS_MAIN(TestDictionaryMatchers)
#include "tst_dictionarymatchers.moc"
