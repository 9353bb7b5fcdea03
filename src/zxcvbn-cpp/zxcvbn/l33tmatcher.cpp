#include "l33tmatcher.h"

#include "l33tsubenumerator.h"
#include "textutils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <tuple>

std::map<char, std::vector<char>> l33tTable;

void fillL33tTable()
{
    const std::pair<char, std::vector<char>> entries[] = {
        {'a', {'4', '@'}},
        {'b', {'8'}},
        {'c', {'(', '{', '[', '<'}},
        {'e', {'3'}},
        {'g', {'6', '9'}},
        {'i', {'1', '!', '|'}},
        {'l', {'1', '|', '7'}},
        {'o', {'0'}},
        {'s', {'$', '5'}},
        {'t', {'+', '7'}},
        {'x', {'%'}},
        {'z', {'2'}},
    };
    for (const auto &entry : entries)
        l33tTable.insert(entry);
}

namespace {

// A set of substitution maps, by their index in the enumeration.
class MapSet
{
public:
    MapSet() = default;
    MapSet(std::size_t count, bool full) : words_((count + 63) / 64, full ? ~uint64_t(0) : 0)
    {
        if (full && count % 64)
            words_.back() = (uint64_t(1) << (count % 64)) - 1;
    }
    void set(std::size_t index) { words_[index / 64] |= uint64_t(1) << (index % 64); }
    // Becomes the intersection of a and b (sets over the same maps), in the
    // storage it already has; false when that is empty.
    bool assignIntersection(const MapSet &a, const MapSet &b)
    {
        words_.resize(a.words_.size());
        uint64_t any = 0;
        for (std::size_t k = 0; k < words_.size(); ++k) {
            words_[k] = a.words_[k] & b.words_[k];
            any |= words_[k];
        }
        return any != 0;
    }
    // The set's bits, 64 maps to a word.
    const std::vector<uint64_t> &words() const { return words_; }
    // The smallest index in the set; the set is not empty.
    std::size_t first() const
    {
        std::size_t k = 0;
        while (words_[k] == 0)
            ++k;
        return k * 64 + static_cast<std::size_t>(__builtin_ctzll(words_[k]));
    }

private:
    std::vector<uint64_t> words_;
};

// A map set stored in a shared buffer of words (see MapSet::words()).
class StoredMapSet
{
public:
    StoredMapSet(const uint64_t *words, std::size_t count) : words_(words), count_(count) {}
    bool test(std::size_t index) const { return (words_[index / 64] >> (index % 64)) & 1; }
    template<typename F> void forEach(F f) const
    {
        for (std::size_t k = 0; k < count_; ++k) {
            for (uint64_t bits = words_[k]; bits; bits &= bits - 1)
                f(k * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
        }
    }

private:
    const uint64_t *words_;
    std::size_t count_;
};

// How the maps read one look-alike: each letter some map gives it (or 0 for
// the maps that leave it as it is), with the set of maps that read it so.
struct Reading
{
    char letter;
    MapSet maps;
};

// A word found on a walk. Its substitutions (and its map set, when the
// sets are kept) lie in the buffers of the walks (Found), so that a hit
// takes no memory of its own; the word itself is spelled again from the
// password and the substitutions when a match is made.
struct Hit
{
    int32_t i;
    int32_t j;
    uint32_t dictionary;
    int32_t rank;
    // The first map of its set.
    std::size_t firstMap;
    // The (look-alike, letter) pairs: found.subs from subBegin.
    uint32_t subBegin;
    uint32_t subCount;
    // The map set, when the sets are kept: found.mapWords from mapsBegin,
    // wordsPerSet words.
    std::size_t mapsBegin;
};

struct Found
{
    std::vector<Hit> hits;
    std::vector<std::pair<char, char>> subs;
    // Whether the whole map sets are kept (else only their first maps).
    bool keepMapSets = false;
    std::vector<uint64_t> mapWords;
    std::size_t wordsPerSet = 0;

    StoredMapSet maps(const Hit &hit) const { return StoredMapSet(mapWords.data() + hit.mapsBegin, wordsPerSet); }
};

struct Walk
{
    const std::string &lower;
    const RankedDictionary &dictionary;
    std::size_t dictionaryIndex;
    const std::array<std::vector<Reading>, 256> &readings;
    Found &found;
    // One set per depth for the maps that agree with the path, kept from
    // one step to the next; as many as the password has bytes.
    std::vector<MapSet> &narrowedAt;
    int32_t start = 0;
    // The letter chosen for each look-alike on the path (0: left as it is);
    // -1 before the look-alike was met.
    std::array<int, 256> chosen{};
    // The look-alikes on the path read as letters, with their letters, in
    // the order they were met.
    std::vector<std::pair<char, char>> readAsLetters{};

    void extend(std::size_t depth, RankedDictionary::Node node, const MapSet &maps, int substituted)
    {
        const std::size_t p = static_cast<std::size_t>(start) + depth;
        if (p >= lower.size())
            return;
        const auto byte = static_cast<unsigned char>(lower[p]);
        const std::vector<Reading> &options = readings[byte];
        if (options.empty()) {
            arrive(depth, dictionary.child(node, byte), maps, substituted);
            return;
        }
        if (chosen[byte] >= 0) {
            // Met before in this span: every map on the path reads it alike.
            const char letter = static_cast<char>(chosen[byte]);
            arrive(depth, dictionary.child(node, static_cast<unsigned char>(letter ? letter : lower[p])), maps,
                   substituted + (letter != 0));
            return;
        }
        // Each reading that some word goes on with and some map on the
        // path gives (the trie is asked first: far more readings end the
        // walk there than leave no map).
        MapSet &narrowed = narrowedAt[depth];
        for (const Reading &reading : options) {
            const RankedDictionary::Node next =
                dictionary.child(node, static_cast<unsigned char>(reading.letter ? reading.letter : lower[p]));
            if (next == RankedDictionary::noNode || !narrowed.assignIntersection(maps, reading.maps))
                continue;
            chosen[byte] = static_cast<unsigned char>(reading.letter);
            if (reading.letter != 0)
                readAsLetters.emplace_back(static_cast<char>(byte), reading.letter);
            arrive(depth, next, narrowed, substituted + (reading.letter != 0));
            if (reading.letter != 0)
                readAsLetters.pop_back();
            chosen[byte] = -1;
        }
    }

    // The path has gone on to the node, whose prefix ends at the byte at
    // depth (noNode: no word goes on so).
    void arrive(std::size_t depth, RankedDictionary::Node node, const MapSet &maps, int substituted)
    {
        if (node == RankedDictionary::noNode)
            return;
        const int32_t rank = dictionary.rankAt(node);
        // A word without a substituted character stands in the password as
        // it is; words of one byte are not reported.
        if (rank != 0 && substituted > 0 && depth >= 1) {
            // Every look-alike read as a letter on the path lies in the span.
            found.hits.push_back(Hit{start, start + static_cast<int32_t>(depth), static_cast<uint32_t>(dictionaryIndex),
                                     rank, maps.first(), static_cast<uint32_t>(found.subs.size()),
                                     static_cast<uint32_t>(readAsLetters.size()), found.mapWords.size()});
            found.subs.insert(found.subs.end(), readAsLetters.begin(), readAsLetters.end());
            if (found.keepMapSets)
                found.mapWords.insert(found.mapWords.end(), maps.words().begin(), maps.words().end());
        }
        extend(depth + 1, node, maps, substituted);
    }
};

// The substitution maps of a relevant subtable, as the walks read them: for
// every look-alike, the letters the maps read it as (0 for the maps that
// leave it as it is), each letter where the first map that reads it so
// puts it, with the set of maps that read it so.
struct LookAlikeReadings
{
    std::map<char, std::vector<char>> subtable;
    // The maps, up to the empty one that ends the list (it only occurs
    // alone, for a password without look-alikes).
    std::size_t mapCount = 0;
    std::array<std::vector<Reading>, 256> readings;
};

// The readings of the subtable. Those of the last 16 subtables asked for
// are kept for the calls that follow: the strength meter rates a password
// again at every change, its look-alikes change far more rarely than it
// does, and the analyses of its repeated parts ask for their own.
std::shared_ptr<const LookAlikeReadings> readingsFor(std::map<char, std::vector<char>> subtable)
{
    thread_local std::vector<std::shared_ptr<const LookAlikeReadings>> recent;
    for (auto kept = recent.begin(); kept != recent.end(); ++kept) {
        if ((*kept)->subtable == subtable) {
            const std::shared_ptr<const LookAlikeReadings> found = *kept;
            recent.erase(kept);
            recent.insert(recent.begin(), found);
            return found;
        }
    }
    auto built = std::make_shared<LookAlikeReadings>();
    built->subtable = std::move(subtable);
    L33tSubEnumerator enumerator(&built->subtable);
    // The maps as the lists of their pairs, each look-alike once in a list.
    const L33tSubEnumerator::PackedLists maps = enumerator.enumeratePacked();
    // An empty map ends the list (it only occurs alone, for a password
    // without look-alikes).
    std::size_t mapCount = 0;
    while (mapCount < maps.size() && maps.length(mapCount) != 0)
        ++mapCount;
    built->mapCount = mapCount;

    // For every look-alike: the letters the maps read it as, each letter
    // where the first map that reads it so puts it. The letters of every
    // map are first written out by look-alike (a look-alike occurs at most
    // once in a map), then each look-alike's column is read in map order.
    std::vector<unsigned char> lookAlikes;
    std::array<int16_t, 256> placeOf;
    placeOf.fill(-1);
    for (const auto &entry : built->subtable) {
        for (char lookAlike : entry.second) {
            const auto byte = static_cast<unsigned char>(lookAlike);
            if (placeOf[byte] < 0) {
                placeOf[byte] = static_cast<int16_t>(lookAlikes.size());
                lookAlikes.push_back(byte);
            }
        }
    }
    const std::size_t places = lookAlikes.size();
    std::vector<char> letters(places * mapCount, 0);
    for (std::size_t index = 0; index < mapCount; ++index) {
        const std::pair<char, char> *pairs = maps.data(index);
        for (std::size_t k = 0, length = maps.length(index); k < length; ++k) {
            const auto place = static_cast<std::size_t>(placeOf[static_cast<unsigned char>(pairs[k].first)]);
            letters[place * mapCount + index] = pairs[k].second;
        }
    }
    std::array<std::vector<Reading>, 256> &readings = built->readings;
    std::array<int16_t, 256> optionOf;
    for (std::size_t place = 0; place < places; ++place) {
        std::vector<Reading> &options = readings[lookAlikes[place]];
        optionOf.fill(-1);
        const char *column = letters.data() + place * mapCount;
        for (std::size_t index = 0; index < mapCount; ++index) {
            const char letter = column[index];
            int16_t &option = optionOf[static_cast<unsigned char>(letter)];
            if (option < 0) {
                option = static_cast<int16_t>(options.size());
                options.push_back(Reading{letter, MapSet(mapCount, false)});
            }
            options[static_cast<std::size_t>(option)].maps.set(index);
        }
    }

    if (recent.size() == 16)
        recent.pop_back();
    recent.insert(recent.begin(), built);
    return built;
}

std::string subDisplayText(const std::map<char, char> &sub)
{
    // By the look-alike's byte value: the map orders its keys as signed
    // chars, so the bytes below 0x80 come first here and those from 0x80
    // on (negative as chars) after them, each part in the map's order.
    std::string display;
    display.reserve(8 * sub.size());
    for (const bool high : {false, true}) {
        for (const auto &pair : sub) {
            if ((static_cast<unsigned char>(pair.first) >= 0x80) != high)
                continue;
            display += pair.first;
            display += " -> ";
            display += pair.second;
            display += "  ";
        }
    }
    return display;
}

} // namespace

L33tMatcher::L33tMatcher(RankedDictionaryMap *lists) : dictionaries(lists) {}

std::map<char, std::vector<char>> L33tMatcher::relevantL33tSubtable(const std::string &password,
                                                                    const std::map<char, std::vector<char>> &table)
{
    std::array<bool, 256> present{};
    for (char c : password)
        present[static_cast<unsigned char>(c)] = true;
    std::map<char, std::vector<char>> subtable;
    for (const auto &entry : table) {
        std::vector<char> selected;
        for (char c : entry.second) {
            if (present[static_cast<unsigned char>(c)])
                selected.push_back(c);
        }
        if (!selected.empty())
            subtable.emplace(entry.first, std::move(selected));
    }
    return subtable;
}

std::map<char, std::vector<char>> L33tMatcher::relevantL33tSubtable(const std::string &password)
{
    return relevantL33tSubtable(password, l33tTable);
}

MatchList L33tMatcher::match(std::string password)
{
    return collect(password, false);
}

MatchList L33tMatcher::distinctMatches(const std::string &password)
{
    return collect(password, true);
}

L33tWords L33tMatcher::distinctWords(const std::string &password)
{
    L33tWords words;
    collect(password, true, &words);
    return words;
}

std::shared_ptr<Match> L33tWords::makeMatch(const std::string &password, const Word &word) const
{
    const auto length = static_cast<std::size_t>(word.j - word.i + 1);
    std::map<char, char> sub;
    for (uint32_t k = 0; k < word.subCount; ++k)
        sub.emplace(subs[word.subBegin + k]);
    std::string token = password.substr(static_cast<std::size_t>(word.i), length);
    // The word the walk spelled: every look-alike of the map read as its
    // letter, every other byte lower-cased.
    std::string spelled = asciiLower(token);
    for (char &c : spelled) {
        const auto letter = sub.find(c);
        if (letter != sub.end())
            c = letter->second;
    }
    std::string display = subDisplayText(sub);
    return createL33tMatch(word.i, word.j, std::move(token), std::move(spelled), word.rank,
                           dictionaryNames[word.dictionary], false, std::move(sub), std::move(display));
}

MatchList L33tMatcher::collect(const std::string &password, bool eachRecordOnce, L33tWords *words)
{
    MatchList matches;
    if (!dictionaries)
        return matches;
    const std::shared_ptr<const LookAlikeReadings> known = readingsFor(relevantL33tSubtable(password, l33tTable));
    const std::size_t mapCount = known->mapCount;
    if (mapCount == 0)
        return matches;
    const std::array<std::vector<Reading>, 256> &readings = known->readings;

    const std::string lower = asciiLower(password);
    const MapSet allMaps(mapCount, true);
    Found found;
    found.wordsPerSet = allMaps.words().size();
    found.keepMapSets = !eachRecordOnce;
    std::vector<MapSet> narrowedAt(lower.size());
    std::vector<const std::string *> names;
    std::size_t dictionaryIndex = 0;
    for (const auto &entry : *dictionaries) {
        names.push_back(&entry.first);
        const RankedDictionary &dictionary = entry.second;
        if (!dictionary.empty()) {
            const RankedDictionary::Node root = dictionary.root();
            Walk walk{lower, dictionary, dictionaryIndex, readings, found, narrowedAt};
            walk.chosen.fill(-1);
            // A walk reads at most one byte past the longest word of the
            // list, so the starts that follow one in a run of one byte (a
            // key held down), as long as the run goes on that far, make its
            // hits one span further on each. The copies share the
            // substitutions and map sets of the hits they copy.
            const std::size_t window = dictionary.longestWord() + 1;
            for (std::size_t i = 0; i < lower.size();) {
                const std::size_t first = found.hits.size();
                walk.start = static_cast<int32_t>(i);
                walk.extend(0, root, allMaps, 0);
                const std::size_t last = found.hits.size();
                std::size_t next = i + 1;
                if (next < lower.size() && lower[next] == lower[i]) {
                    std::size_t runEnd = next + 1;
                    while (runEnd < lower.size() && lower[runEnd] == lower[i])
                        ++runEnd;
                    for (; next + window <= runEnd; ++next) {
                        const auto shift = static_cast<int32_t>(next - i);
                        for (std::size_t h = first; h < last; ++h) {
                            Hit hit = found.hits[h];
                            hit.i += shift;
                            hit.j += shift;
                            found.hits.push_back(hit);
                        }
                    }
                }
                i = next;
            }
        }
        ++dictionaryIndex;
    }
    const std::vector<Hit> &hits = found.hits;

    // The per-map passes would report, after the final sort by span, the
    // matches of one span by map and then by dictionary. The hits come
    // dictionary by dictionary, so ordered by span and then by the order
    // they were found they are in that order. (Two hits of one span and
    // one dictionary have disjoint map sets, so how such hits are ordered
    // among themselves changes nothing below.) Matches that agree in every
    // field share one record.
    // Two stable counting passes, by end and then by start.
    std::vector<std::size_t> byHit(hits.size());
    {
        std::vector<std::size_t> byEnd(hits.size());
        std::vector<std::size_t> first(lower.size() + 1, 0);
        for (const Hit &hit : hits)
            ++first[static_cast<std::size_t>(hit.j) + 1];
        for (std::size_t k = 1; k < first.size(); ++k)
            first[k] += first[k - 1];
        for (std::size_t h = 0; h < hits.size(); ++h)
            byEnd[first[static_cast<std::size_t>(hits[h].j)]++] = h;
        std::fill(first.begin(), first.end(), 0);
        for (const Hit &hit : hits)
            ++first[static_cast<std::size_t>(hit.i) + 1];
        for (std::size_t k = 1; k < first.size(); ++k)
            first[k] += first[k - 1];
        for (const std::size_t h : byEnd)
            byHit[first[static_cast<std::size_t>(hits[h].i)]++] = h;
    }

    // The words in the found buffers, made into matches as they are listed
    // or listed as they are.
    L33tWords own;
    L33tWords &listing = words ? *words : own;
    listing.subs.swap(found.subs);
    for (const std::string *name : names)
        listing.dictionaryNames.push_back(*name);
    const auto writeWord = [&hits](L33tWords::Word &word, std::size_t h) {
        const Hit &hit = hits[h];
        word.i = hit.i;
        word.j = hit.j;
        word.rank = hit.rank;
        word.dictionary = hit.dictionary;
        word.subBegin = hit.subBegin;
        word.subCount = hit.subCount;
    };
    const auto toWord = [&writeWord](std::size_t h) {
        L33tWords::Word word;
        writeWord(word, h);
        return word;
    };
    const auto makeRecord = [&](std::size_t h) { return listing.makeMatch(password, toWord(h)); };
    const auto listOnce = [&](std::size_t h) {
        if (words)
            // Written field by field where it is kept: a word built aside
            // and copied in is read back whole before its parts have
            // reached memory, which stalls the copy.
            writeWord(words->listed.emplace_back(), h);
        else
            matches.push_back(makeRecord(h));
    };
    // Listed once each, the records are made as they are listed.
    std::vector<std::shared_ptr<Match>> records;
    if (!eachRecordOnce) {
        records.resize(hits.size());
        for (std::size_t h = 0; h < hits.size(); ++h)
            records[h] = makeRecord(h);
    }
    std::size_t total = hits.size();
    if (!eachRecordOnce) {
        total = 0;
        for (const Hit &hit : hits)
            found.maps(hit).forEach([&total](std::size_t) { ++total; });
    }
    // Room for the other matchers' lists, which the omnibus matcher then
    // moves in around this one rather than copying it.
    const size_t room = total + total / 8 + 256;
    if (words)
        words->listed.reserve(total);
    else
        matches.reserve(room);
    std::vector<std::pair<std::size_t, std::size_t>> byFirstMap;
    for (std::size_t first = 0; first < byHit.size();) {
        std::size_t last = first + 1;
        while (last < byHit.size() && hits[byHit[last]].i == hits[byHit[first]].i
               && hits[byHit[last]].j == hits[byHit[first]].j)
            ++last;
        if (last - first == 1) {
            const std::size_t h = byHit[first];
            if (eachRecordOnce)
                listOnce(h);
            else
                found.maps(hits[h]).forEach([&](std::size_t) { matches.push_back(records[h]); });
        } else if (eachRecordOnce) {
            // Listed once, each record of the span goes where its first map
            // puts it: by that map, then in the span's order.
            byFirstMap.clear();
            for (std::size_t k = first; k < last; ++k)
                byFirstMap.emplace_back(hits[byHit[k]].firstMap, k);
            std::sort(byFirstMap.begin(), byFirstMap.end());
            for (const auto &entry : byFirstMap)
                listOnce(byHit[entry.second]);
        } else {
            for (std::size_t map = 0; map < mapCount; ++map) {
                for (std::size_t k = first; k < last; ++k) {
                    if (found.maps(hits[byHit[k]]).test(map))
                        matches.push_back(records[byHit[k]]);
                }
            }
        }
        first = last;
    }
    // Already in span order; the sort keeps it as it is.
    sortMatches(matches);
    return matches;
}
