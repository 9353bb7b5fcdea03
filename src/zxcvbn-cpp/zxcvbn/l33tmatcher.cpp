#include "l33tmatcher.h"

#include "l33tsubenumerator.h"
#include "matchbuffers.h"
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
    bool test(std::size_t index) const { return (words_[index / 64] >> (index % 64)) & 1; }
    // The smallest index in the set; the set is not empty.
    std::size_t first() const
    {
        std::size_t k = 0;
        while (words_[k] == 0)
            ++k;
        return k * 64 + static_cast<std::size_t>(__builtin_ctzll(words_[k]));
    }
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
    template<typename F> void forEach(F f) const
    {
        for (std::size_t k = 0; k < words_.size(); ++k) {
            for (uint64_t bits = words_[k]; bits; bits &= bits - 1)
                f(k * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
        }
    }

private:
    std::vector<uint64_t> words_;
};

// How the maps read one look-alike: each letter some map gives it (or 0 for
// the maps that leave it as it is), with the set of maps that read it so.
struct Reading
{
    char letter;
    MapSet maps;
};

struct Hit
{
    int32_t i;
    int32_t j;
    std::size_t dictionary;
    int32_t rank;
    std::string word;
    std::map<char, char> sub;
    MapSet maps;
};

struct Walk
{
    const std::string &lower;
    const RankedDictionary &dictionary;
    std::size_t dictionaryIndex;
    const std::array<std::vector<Reading>, 256> &readings;
    std::vector<Hit> &hits;
    // One set per depth for the maps that agree with the path, kept from
    // one step to the next; as many as the password has bytes.
    std::vector<MapSet> &narrowedAt;
    int32_t start = 0;
    std::string word{};
    // The letter chosen for each look-alike on the path (0: left as it is);
    // -1 before the look-alike was met.
    std::array<int, 256> chosen{};

    void extend(std::size_t depth, RankedDictionary::Node node, const MapSet &maps, int substituted)
    {
        const std::size_t p = static_cast<std::size_t>(start) + depth;
        if (p >= lower.size())
            return;
        const auto byte = static_cast<unsigned char>(lower[p]);
        const std::vector<Reading> &options = readings[byte];
        if (options.empty()) {
            step(depth, node, maps, substituted, lower[p]);
            return;
        }
        if (chosen[byte] >= 0) {
            // Met before in this span: every map on the path reads it alike.
            const char letter = static_cast<char>(chosen[byte]);
            step(depth, node, maps, substituted + (letter != 0), letter ? letter : lower[p]);
            return;
        }
        MapSet &narrowed = narrowedAt[depth];
        for (const Reading &reading : options) {
            if (!narrowed.assignIntersection(maps, reading.maps))
                continue;
            chosen[byte] = static_cast<unsigned char>(reading.letter);
            step(depth, node, narrowed, substituted + (reading.letter != 0),
                 reading.letter ? reading.letter : lower[p]);
            chosen[byte] = -1;
        }
    }

    void step(std::size_t depth, RankedDictionary::Node node, const MapSet &maps, int substituted, char next)
    {
        node = dictionary.child(node, static_cast<unsigned char>(next));
        if (node == RankedDictionary::noNode)
            return;
        word.push_back(next);
        const int32_t rank = dictionary.rankAt(node);
        // A word without a substituted character stands in the password as
        // it is; words of one byte are not reported.
        if (rank != 0 && substituted > 0 && depth >= 1) {
            Hit hit{start, start + static_cast<int32_t>(depth), dictionaryIndex, rank, word, {}, maps};
            for (std::size_t k = 0; k <= depth; ++k) {
                const auto b = static_cast<unsigned char>(lower[static_cast<std::size_t>(start) + k]);
                if (!readings[b].empty() && chosen[b] > 0)
                    hit.sub.emplace(static_cast<char>(b), static_cast<char>(chosen[b]));
            }
            hits.push_back(std::move(hit));
        }
        extend(depth + 1, node, maps, substituted);
        word.pop_back();
    }
};

std::string subDisplayText(const std::map<char, char> &sub)
{
    std::vector<std::pair<unsigned char, char>> entries;
    for (const auto &pair : sub)
        entries.emplace_back(static_cast<unsigned char>(pair.first), pair.second);
    std::sort(entries.begin(), entries.end());
    std::string display;
    for (const auto &entry : entries) {
        display += static_cast<char>(entry.first);
        display += " -> ";
        display += entry.second;
        display += "  ";
    }
    return display;
}

} // namespace

L33tMatcher::L33tMatcher(RankedDictionaryMap *dictionaries) : dictionaries(dictionaries) {}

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

MatchList L33tMatcher::collect(const std::string &password, bool eachRecordOnce)
{
    MatchList matches;
    if (!dictionaries)
        return matches;
    const auto subtable = relevantL33tSubtable(password, l33tTable);
    L33tSubEnumerator enumerator(&subtable);
    // The maps as the lists of their pairs, each look-alike once in a list.
    std::vector<L33tSubEnumerator::SubList> maps = enumerator.enumerateLists();
    // An empty map ends the list (it only occurs alone, for a password
    // without look-alikes).
    const auto firstEmpty = std::find_if(maps.begin(), maps.end(), [](const auto &m) { return m.empty(); });
    maps.erase(firstEmpty, maps.end());
    if (maps.empty())
        return matches;

    // For every look-alike: the letters the maps read it as.
    std::array<std::vector<Reading>, 256> readings;
    for (const auto &entry : subtable) {
        for (char lookAlike : entry.second) {
            std::vector<Reading> &options = readings[static_cast<unsigned char>(lookAlike)];
            if (!options.empty())
                continue;
            for (std::size_t index = 0; index < maps.size(); ++index) {
                const auto found = std::find_if(maps[index].begin(), maps[index].end(),
                                                [lookAlike](const auto &pair) { return pair.first == lookAlike; });
                const char letter = found == maps[index].end() ? 0 : found->second;
                auto option = std::find_if(options.begin(), options.end(),
                                           [letter](const Reading &r) { return r.letter == letter; });
                if (option == options.end()) {
                    options.push_back(Reading{letter, MapSet(maps.size(), false)});
                    option = options.end() - 1;
                }
                option->maps.set(index);
            }
        }
    }

    const std::string lower = asciiLower(password);
    const MapSet allMaps(maps.size(), true);
    std::vector<Hit> hits;
    std::vector<MapSet> narrowedAt(lower.size());
    std::vector<const std::string *> names;
    std::size_t dictionaryIndex = 0;
    for (const auto &entry : *dictionaries) {
        names.push_back(&entry.first);
        const RankedDictionary &dictionary = entry.second;
        if (!dictionary.empty()) {
            const RankedDictionary::Node root = dictionary.root();
            Walk walk{lower, dictionary, dictionaryIndex, readings, hits, narrowedAt};
            walk.chosen.fill(-1);
            for (std::size_t i = 0; i < lower.size(); ++i) {
                walk.start = static_cast<int32_t>(i);
                walk.word.clear();
                walk.extend(0, root, allMaps, 0);
            }
        }
        ++dictionaryIndex;
    }

    // The per-map passes would report, after the final sort by span, the
    // matches of one span by map and then by dictionary. Matches that agree
    // in every field share one record.
    std::vector<std::size_t> byHit(hits.size());
    for (std::size_t h = 0; h < hits.size(); ++h)
        byHit[h] = h;
    std::sort(byHit.begin(), byHit.end(), [&hits](std::size_t a, std::size_t b) {
        return std::tie(hits[a].i, hits[a].j, hits[a].dictionary) < std::tie(hits[b].i, hits[b].j, hits[b].dictionary);
    });
    std::vector<std::shared_ptr<Match>> records(hits.size());
    for (std::size_t h = 0; h < hits.size(); ++h) {
        const Hit &hit = hits[h];
        records[h] = createL33tMatch(hit.i, hit.j,
                                     password.substr(static_cast<std::size_t>(hit.i),
                                                     static_cast<std::size_t>(hit.j - hit.i + 1)),
                                     hit.word, hit.rank, *names[hit.dictionary], false, hit.sub,
                                     subDisplayText(hit.sub));
    }
    std::size_t total = hits.size();
    if (!eachRecordOnce) {
        total = 0;
        for (const Hit &hit : hits)
            hit.maps.forEach([&total](std::size_t) { ++total; });
    }
    // Room for the other matchers' lists, which the omnibus matcher then
    // moves in around this one rather than copying it. A long list takes
    // the storage kept from the previous estimate.
    const size_t room = total + total / 8 + 256;
    if (total > 4096)
        matches = MatchBuffers::take(room);
    else
        matches.reserve(room);
    for (std::size_t first = 0; first < byHit.size();) {
        std::size_t last = first + 1;
        while (last < byHit.size() && hits[byHit[last]].i == hits[byHit[first]].i
               && hits[byHit[last]].j == hits[byHit[first]].j)
            ++last;
        if (last - first == 1) {
            const std::size_t h = byHit[first];
            if (eachRecordOnce)
                matches.push_back(records[h]);
            else
                hits[h].maps.forEach([&](std::size_t) { matches.push_back(records[h]); });
        } else if (eachRecordOnce) {
            // Listed once, each record of the span goes where its first map
            // puts it: by that map, then in the span's order.
            std::vector<std::pair<std::size_t, std::size_t>> byFirstMap;
            for (std::size_t k = first; k < last; ++k)
                byFirstMap.emplace_back(hits[byHit[k]].maps.first(), k);
            std::sort(byFirstMap.begin(), byFirstMap.end());
            for (const auto &entry : byFirstMap)
                matches.push_back(records[byHit[entry.second]]);
        } else {
            for (std::size_t map = 0; map < maps.size(); ++map) {
                for (std::size_t k = first; k < last; ++k) {
                    if (hits[byHit[k]].maps.test(map))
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
