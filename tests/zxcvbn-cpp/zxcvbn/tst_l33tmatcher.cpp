#include <QtTest>

#include <random>
#include <set>

#include "zxcvbn/datematcher.h"
#include "zxcvbn/dictionarymatcher.h"
#include "zxcvbn/estimatordata.h"
#include "zxcvbn/l33tmatcher.h"
#include "zxcvbn/l33tsubenumerator.h"
#include "zxcvbn/matching.h"
#include "zxcvbn/omnibusmatcher.h"
#include "zxcvbn/regexmatcher.h"
#include "zxcvbn/repeatmatcher.h"
#include "zxcvbn/reversedictionarymatcher.h"
#include "zxcvbn/scoring.h"
#include "zxcvbn/sequencematcher.h"
#include "zxcvbn/spatialmatcher.h"
#include "zxcvbn/textutils.h"

using SubMaps = std::vector<std::map<char, char>>;
Q_DECLARE_METATYPE(SubMaps)

namespace {


// The matcher as the per-map passes describe it: translate the password
// through each map and run a dictionary pass on the translation.
MatchList referenceMatches(const std::string &password, RankedDictionaryMap *dictionaries)
{
    MatchList result;
    const auto subtable = L33tMatcher::relevantL33tSubtable(password, l33tTable);
    L33tSubEnumerator enumerator(&subtable);
    DictionaryMatcher base(nullptr);
    for (const auto &map : enumerator.enumerate()) {
        if (map.empty())
            break;
        const std::string translated = base.translate(password, map);
        DictionaryMatcher dictionary(dictionaries);
        for (const auto &d : dictionary.match(translated)) {
            const std::string token = password.substr(d->i, d->j - d->i + 1);
            if (asciiLower(token) == d->matchedWord)
                continue;
            std::map<char, char> used;
            for (const auto &pair : map) {
                if (token.find(pair.first) != std::string::npos)
                    used.insert(pair);
            }
            std::string display;
            for (const auto &pair : used)
                display += std::string(1, pair.first) + " -> " + pair.second + "  ";
            result.push_back(createL33tMatch(d->i, d->j, token, d->matchedWord, d->rank, d->dictionaryName, false,
                                             used, display));
        }
    }
    MatchList kept;
    for (const auto &m : result) {
        if (m->token.size() >= 2)
            kept.push_back(m);
    }
    return base.sortMatches(kept);
}

QByteArray describe(const MatchList &matches)
{
    QByteArray text;
    for (const auto &m : matches) {
        text += QByteArray::number(m->i) + "-" + QByteArray::number(m->j) + " " + m->token.c_str() + ">"
            + m->matchedWord.c_str() + "/" + m->dictionaryName.c_str() + "#" + QByteArray::number(m->rank) + " ["
            + m->subDisplay.c_str() + "]" + (m->l33t ? "" : " not-l33t") + (m->reversed ? " reversed" : "") + "; ";
    }
    return text;
}

// Two match lists agree field by field, in order.
bool sameMatches(const MatchList &a, const MatchList &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k) {
        const Match &x = *a[k], &y = *b[k];
        if (x.pattern != y.pattern || x.i != y.i || x.j != y.j || x.token != y.token || x.matchedWord != y.matchedWord
            || x.rank != y.rank || x.dictionaryName != y.dictionaryName || x.reversed != y.reversed || x.l33t != y.l33t
            || x.sub != y.sub || x.subDisplay != y.subDisplay)
            return false;
    }
    return true;
}

// The enumeration as the recursion over the letters describes it, with the
// duplicate-free form decided by the text labels of the lists.
std::vector<L33tSubEnumerator::SubList> referenceLists(const L33tSubEnumerator::Table &table)
{
    std::vector<L33tSubEnumerator::SubList> subs(1);
    for (const auto &entry : table) {
        std::vector<L33tSubEnumerator::SubList> next;
        for (const char lookAlike : entry.second) {
            for (const auto &list : subs) {
                const auto found = std::find_if(list.begin(), list.end(),
                                                [lookAlike](const auto &pair) { return pair.first == lookAlike; });
                if (found == list.end()) {
                    next.push_back(list);
                    next.back().emplace_back(lookAlike, entry.first);
                } else {
                    next.push_back(list);
                    auto replaced = list;
                    replaced.erase(replaced.begin() + (found - list.begin()));
                    replaced.emplace_back(lookAlike, entry.first);
                    next.push_back(replaced);
                }
            }
        }
        std::set<std::string> labels;
        subs.clear();
        for (const auto &list : next) {
            std::string label;
            for (size_t p = 0; p < list.size(); ++p)
                label += (p ? "-" : "") + std::string{list[p].first, list[p].second} + "," + std::to_string(p);
            if (labels.insert(label).second)
                subs.push_back(list);
        }
    }
    return subs;
}

// The list with every record after its first place left out.
MatchList firstPlaces(const MatchList &matches)
{
    MatchList kept;
    std::set<const Match *> seen;
    for (const auto &match : matches) {
        if (seen.insert(match.get()).second)
            kept.push_back(match);
    }
    return kept;
}

// What the omnibus matcher would list with the l33t matcher's records at
// every place it lists them: the eight matchers' lists merged by span, the
// earlier matcher's first for equal spans.
MatchList everyPlaceMatches(const std::string &password, RankedDictionaryMap *dictionaries)
{
    MatchList all;
    const std::vector<std::shared_ptr<Matcher>> matchers = {
        std::make_shared<DictionaryMatcher>(dictionaries), std::make_shared<ReverseDictionaryMatcher>(dictionaries),
        std::make_shared<L33tMatcher>(dictionaries),       std::make_shared<SpatialMatcher>(),
        std::make_shared<RepeatMatcher>(),                 std::make_shared<SequenceMatcher>(5),
        std::make_shared<RegexMatcher>(),                  std::make_shared<DateMatcher>()};
    for (const auto &matcher : matchers) {
        const MatchList found = matcher->match(password);
        all.insert(all.end(), found.begin(), found.end());
    }
    std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) {
        return a->i != b->i ? a->i < b->i : a->j < b->j;
    });
    return all;
}

// A match sequence with every field the estimate reports.
QByteArray describeChosen(const std::shared_ptr<Strength> &strength)
{
    QByteArray text = QByteArray::number(strength->guesses, 'g', 17) + " "
        + QByteArray::number(strength->guessesLog10, 'g', 17) + ":";
    for (const auto &m : strength->sequence) {
        text += " " + QByteArray::number(m->pattern) + "/" + QByteArray::number(m->i) + "-" + QByteArray::number(m->j)
            + "/" + m->matchedWord.c_str() + "/" + m->dictionaryName.c_str() + "/" + m->subDisplay.c_str() + "/"
            + QByteArray::number(m->guesses, 'g', 17);
    }
    return text;
}

} // namespace

class TestL33tMatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void enumerationOrder_data();
    void enumerationOrder();
    void everyLookAlikeGives736Maps();
    void relevantSubtable();
    void matches_data();
    void matches();
    void duplicatesAcrossMaps();
    void agreesWithPerMapPasses_data();
    void agreesWithPerMapPasses();
    void agreesOnShippedDictionaries();
    void heldDownKeysAgreeWithPerMapPasses();
    void enumerationAgreesWithReference();
    void dedupKeepsTheFirstOfEachGroup();
    void distinctMatchesKeepFirstPlaces();
    void estimateScoresAsWithEveryPlace();

private:
    RankedDictionaryMap fixture;
};

void TestL33tMatcher::initTestCase()
{
    fillL33tTable();
    fixture["alpha"] = buildRankedDictionary({"password", "pass", "lit", "ill", "tilt", "a", "leet", "eat"});
    fixture["beta"] = buildRankedDictionary({"pass", "ass", "sass", "bit", "it", "tit", "ll"});
}

void TestL33tMatcher::enumerationOrder_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<SubMaps>("expected");
    QTest::newRow("no look-alike") << "password" << SubMaps{{}};
    QTest::newRow("1") << "x1" << SubMaps{{{'1', 'i'}}, {{'1', 'l'}}};
    QTest::newRow("1 and bar") << "1|"
                               << SubMaps{{{'1', 'i'}},
                                          {{'1', 'l'}},
                                          {{'1', 'l'}, {'|', 'i'}},
                                          {{'1', 'i'}, {'|', 'l'}},
                                          {{'|', 'i'}},
                                          {{'|', 'l'}}};
    // One letter never takes two look-alikes in one map.
    QTest::newRow("4 and at") << "@4" << SubMaps{{{'4', 'a'}}, {{'@', 'a'}}};
    QTest::newRow("1 and 7") << "71" << SubMaps{{{'1', 'i'}, {'7', 't'}}, {{'1', 'l'}, {'7', 't'}}, {{'1', 'i'}, {'7', 'l'}}};
    QTest::newRow("independent letters") << "4$0" << SubMaps{{{'$', 's'}, {'0', 'o'}, {'4', 'a'}}};
    QTest::newRow("two for s") << "5$3" << SubMaps{{{'$', 's'}, {'3', 'e'}}, {{'5', 's'}, {'3', 'e'}}};
}

void TestL33tMatcher::enumerationOrder()
{
    QFETCH(QString, password);
    QFETCH(SubMaps, expected);
    const auto subtable = L33tMatcher::relevantL33tSubtable(password.toStdString(), l33tTable);
    L33tSubEnumerator enumerator(&subtable);
    QCOMPARE(enumerator.enumerate(), expected);
}

void TestL33tMatcher::everyLookAlikeGives736Maps()
{
    const std::string all = "4@8({[<3691!|70$5+%2";
    const auto subtable = L33tMatcher::relevantL33tSubtable(all, l33tTable);
    L33tSubEnumerator enumerator(&subtable);
    const SubMaps maps = enumerator.enumerate();
    QCOMPARE(maps.size(), size_t(736));
    // All different, none empty.
    const std::set<std::map<char, char>> distinct(maps.begin(), maps.end());
    QCOMPARE(distinct.size(), size_t(736));
    QVERIFY(std::none_of(maps.begin(), maps.end(), [](const auto &m) { return m.empty(); }));
}

void TestL33tMatcher::relevantSubtable()
{
    const auto subtable = L33tMatcher::relevantL33tSubtable("p|7x\xc3\xa9", l33tTable);
    const std::map<char, std::vector<char>> expected = {{'i', {'|'}}, {'l', {'|', '7'}}, {'t', {'7'}}};
    QCOMPARE(subtable, expected);
    QVERIFY(L33tMatcher::relevantL33tSubtable("password", l33tTable).empty());
}

void TestL33tMatcher::matches_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("no look-alike") << "password" << "";
    QTest::newRow("mixed case kept, subs in byte order")
        << "P4$$word"
        << "0-3 P4$$>pass/alpha#2 [$ -> s  4 -> a  ]; 0-3 P4$$>pass/beta#1 [$ -> s  4 -> a  ]; "
           "0-7 P4$$word>password/alpha#1 [$ -> s  4 -> a  ]; 1-3 4$$>ass/beta#2 [$ -> s  4 -> a  ]; ";
    // A word without a substituted character is not reported, whatever its
    // case; one-byte words found through a look-alike are dropped.
    QTest::newRow("unsubstituted word") << "PASS4" << "";
    QTest::newRow("single look-alike") << "x4x" << "";
    // The 1 reads as i in one map and as l in the other.
    QTest::newRow("ambiguous 1") << "b1t"
                                 << "0-2 b1t>bit/beta#4 [1 -> i  ]; 1-2 1t>it/beta#5 [1 -> i  ]; ";
    // Maps {1 i, 7 t}, {1 l, 7 t}, {1 i, 7 l} read tilt, tllt and till.
    QTest::newRow("every reading of 1 and 7") << "t1l7"
                                              << "0-3 t1l7>tilt/alpha#5 [1 -> i  7 -> t  ]; "
                                                 "1-2 1l>ll/beta#7 [1 -> l  ]; "
                                                 "1-3 1l7>ill/alpha#4 [1 -> i  7 -> l  ]; "
                                                 "2-3 l7>ll/beta#7 [7 -> l  ]; ";
}

void TestL33tMatcher::matches()
{
    QFETCH(QString, password);
    QFETCH(QString, expected);
    const std::string pw = password.toStdString();
    L33tMatcher matcher(&fixture);
    const MatchList found = matcher.match(pw);
    // Every expectation is checked against the per-map passes as well, so
    // that the table itself cannot drift.
    QCOMPARE(QString::fromUtf8(describe(found)), expected);
    QVERIFY2(sameMatches(found, referenceMatches(pw, &fixture)), describe(found));
}

void TestL33tMatcher::duplicatesAcrossMaps()
{
    // "b1t" with a bar elsewhere: the maps {1 i}, {1 i, bar l} both read bit,
    // so it is reported twice with the same sub.
    L33tMatcher matcher(&fixture);
    const MatchList found = matcher.match("b1t|");
    MatchList bits;
    for (const auto &m : found) {
        if (m->matchedWord == "bit")
            bits.push_back(m);
    }
    QCOMPARE(bits.size(), size_t(2));
    QCOMPARE(bits[0]->sub, (std::map<char, char>{{'1', 'i'}}));
    QCOMPARE(bits[1]->sub, bits[0]->sub);
    QCOMPARE(bits[0]->subDisplay, std::string("1 -> i  "));
    QVERIFY(sameMatches(found, referenceMatches("b1t|", &fixture)));
}

void TestL33tMatcher::agreesWithPerMapPasses_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("maxLength");
    // Each byte drawn is typed that many times at most, as by a key held
    // down.
    QTest::addColumn<int>("longestRun");
    QTest::newRow("letters and look-alikes") << "pasword1l7|!it4@$5ae3" << 10 << 1;
    QTest::newRow("many look-alikes") << "4@8({[<3691!|70$5+%2ptlas" << 12 << 1;
    QTest::newRow("upper case and bytes of a multi-byte character") << "PASsw1|7\xc3\xa9" << 9 << 1;
    QTest::newRow("keys held down") << "1|7!4@$5slatip" << 40 << 14;
}

void TestL33tMatcher::agreesWithPerMapPasses()
{
    QFETCH(QString, alphabet);
    QFETCH(int, maxLength);
    QFETCH(int, longestRun);
    const QByteArray bytes = alphabet.toUtf8();
    std::mt19937 rng(1234);
    L33tMatcher matcher(&fixture);
    int nonEmpty = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string pw;
        const auto length = static_cast<size_t>(std::uniform_int_distribution<int>(0, maxLength)(rng));
        while (pw.size() < length) {
            const char byte = bytes[std::uniform_int_distribution<int>(0, bytes.size() - 1)(rng)];
            pw.append(static_cast<size_t>(std::uniform_int_distribution<int>(1, longestRun)(rng)), byte);
        }
        pw.resize(length);
        const MatchList found = matcher.match(pw);
        nonEmpty += !found.empty();
        QVERIFY2(sameMatches(found, referenceMatches(pw, &fixture)),
                 QByteArray::fromStdString(pw) + ": " + describe(found));
    }
    QVERIFY(nonEmpty > 100);
}

void TestL33tMatcher::agreesOnShippedDictionaries()
{
    setDataFolder(OSTREL_SOURCE_DIR "/data");
    loadRankedFrequencyLists();
    const char *passwords[] = {"P4$$w0rd", "Tr0ub4dor&3", "1l0v3y0u!", "@dm1n1str4t0r", "5unsh1n3|7",
                               "m0nk3y!23", "(h4rl13)", "b4$3b4ll+7"};
    L33tMatcher matcher(&rankedDictionaries);
    for (const char *pw : passwords) {
        const MatchList found = matcher.match(pw);
        QVERIFY2(!found.empty(), pw);
        QVERIFY2(sameMatches(found, referenceMatches(pw, &rankedDictionaries)), pw);
    }
    rankedDictionaries.clear();
}

void TestL33tMatcher::heldDownKeysAgreeWithPerMapPasses()
{
    // Words as long as the longest of their list spelled by a run of one
    // look-alike, some closed by another: a start far enough from the
    // run's end finds what the start before it found, one place on, and
    // one nearer the end finds the words that reach past the run.
    RankedDictionaryMap lists;
    lists["gamma"] = buildRankedDictionary({"lllllli", "lllll", "ll", "ttttttl", "iii"});
    lists["delta"] = buildRankedDictionary({"llll", "lllllll", "llllllt"});
    L33tMatcher matcher(&lists);
    int checked = 0;
    for (const char key : {'1', '|', '7'}) {
        for (const char *close : {"", "!", "7", "1", "!7", "|7"}) {
            for (size_t run = 1; run <= 24; ++run) {
                for (const char *open : {"", "!", "7!"}) {
                    const std::string pw = std::string(open) + std::string(run, key) + close;
                    const MatchList every = matcher.match(pw);
                    QVERIFY2(sameMatches(every, referenceMatches(pw, &lists)),
                             QByteArray::fromStdString(pw) + ": " + describe(every));
                    QVERIFY2(sameMatches(matcher.distinctMatches(pw), firstPlaces(every)),
                             QByteArray::fromStdString(pw));
                    checked += !every.empty();
                }
            }
        }
    }
    QVERIFY(checked > 600);
}

void TestL33tMatcher::enumerationAgreesWithReference()
{
    // Subtables of random sets of look-alikes, and the whole table.
    const std::string lookAlikes = "4@8({[<3691!|70$5+%2";
    std::mt19937 rng(736);
    for (int round = 0; round <= 300; ++round) {
        std::string password;
        for (const char c : lookAlikes) {
            if (round == 300 || rng() % 3 == 0)
                password += c;
        }
        const auto subtable = L33tMatcher::relevantL33tSubtable(password, l33tTable);
        const auto expected = referenceLists(subtable);
        L33tSubEnumerator lists(&subtable);
        QVERIFY2(lists.enumerateLists() == expected, password.c_str());
        // The packed lists, with their duplicates dropped as they are made,
        // hold the same lists in the same order.
        L33tSubEnumerator packed(&subtable);
        const L33tSubEnumerator::PackedLists packedLists = packed.enumeratePacked();
        std::vector<L33tSubEnumerator::SubList> unpacked;
        for (std::size_t k = 0; k < packedLists.size(); ++k)
            unpacked.emplace_back(packedLists.data(k), packedLists.data(k) + packedLists.length(k));
        QVERIFY2(unpacked == expected, password.c_str());
        SubMaps maps;
        for (const auto &list : expected)
            maps.emplace_back(list.begin(), list.end());
        L33tSubEnumerator enumerator(&subtable);
        QVERIFY2(enumerator.enumerate() == maps, password.c_str());
    }
}

void TestL33tMatcher::dedupKeepsTheFirstOfEachGroup()
{
    using List = L33tSubEnumerator::SubList;
    // Lists equal only with their pairs at the same positions: the same
    // pairs in another order form a group of their own.
    const List a{{'4', 'a'}, {'1', 'l'}};
    const List aReordered{{'1', 'l'}, {'4', 'a'}};
    const List b{{'1', 'i'}};
    const List empty;
    const std::vector<List> lists{a, b, aReordered, a, empty, b, empty, aReordered};
    const std::vector<List> expected{a, b, aReordered, empty};
    QVERIFY(L33tSubEnumerator::dedup(lists) == expected);
    QVERIFY(L33tSubEnumerator::dedup({}).empty());

    // The lists of an enumeration are already duplicate-free.
    const auto subtable = L33tMatcher::relevantL33tSubtable("1|7l3+", l33tTable);
    L33tSubEnumerator enumerator(&subtable);
    const std::vector<List> enumerated = enumerator.enumerateLists();
    QCOMPARE(L33tSubEnumerator::dedup(enumerated).size(), enumerated.size());
}

void TestL33tMatcher::distinctMatchesKeepFirstPlaces()
{
    // "71t" reads as tit (beta) under the first map, {1 i, 7 t}, and as lit
    // (alpha) under the third, {1 i, 7 l}: tit comes first although its
    // dictionary sorts after lit's.
    L33tMatcher matcher(&fixture);
    QCOMPARE(describe(matcher.distinctMatches("71t")),
             QByteArray("0-2 71t>tit/beta#6 [1 -> i  7 -> t  ]; 0-2 71t>lit/alpha#3 [1 -> i  7 -> l  ]; "
                        "1-2 1t>it/beta#5 [1 -> i  ]; "));
    const QByteArray bytes("pasword1l7|!it4@$5ae3PA");
    std::mt19937 rng(99);
    int repeated = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string pw = round == 0 ? "71t" : "";
        const int length = std::uniform_int_distribution<int>(0, 14)(rng);
        for (int k = 0; k < length; ++k)
            pw += bytes[std::uniform_int_distribution<int>(0, bytes.size() - 1)(rng)];
        const MatchList every = matcher.match(pw);
        const MatchList expected = firstPlaces(every);
        repeated += expected.size() < every.size();
        const MatchList distinct = matcher.distinctMatches(pw);
        QVERIFY2(sameMatches(distinct, expected), QByteArray::fromStdString(pw) + ": " + describe(distinct));
        QCOMPARE(firstPlaces(distinct).size(), distinct.size());
    }
    QVERIFY(repeated > 100);
}

void TestL33tMatcher::estimateScoresAsWithEveryPlace()
{
    // The omnibus matcher lists each l33t record once; the scoring chooses
    // the same sequence, with the same guesses, as from the list that holds
    // the records at every place the per-map passes give them.
    setDataFolder(OSTREL_SOURCE_DIR "/data");
    loadEstimatorData();
    const QByteArray bytes("p4ssw0rd1l7|!it@$53eaoPAS");
    std::mt19937 rng(5);
    int shorter = 0;
    for (int round = 0; round < 300; ++round) {
        std::string pw;
        const int length = std::uniform_int_distribution<int>(1, 24)(rng);
        for (int k = 0; k < length; ++k)
            pw += bytes[std::uniform_int_distribution<int>(0, bytes.size() - 1)(rng)];
        if (round % 4 == 0)
            pw += pw;
        const MatchList listed = OmnibusMatcher(&rankedDictionaries).match(pw);
        const MatchList every = everyPlaceMatches(pw, &rankedDictionaries);
        shorter += listed.size() < every.size();
        QCOMPARE(firstPlaces(listed).size(), listed.size());
        const QByteArray chosen = describeChosen(Scoring::mostGuessableMatchSequence(pw, listed));
        QCOMPARE(chosen, describeChosen(Scoring::mostGuessableMatchSequence(pw, every)));
    }
    QVERIFY(shorter > 100);
    rankedDictionaries.clear();
}

QTEST_APPLESS_MAIN(TestL33tMatcher)
#include "tst_l33tmatcher.moc"
