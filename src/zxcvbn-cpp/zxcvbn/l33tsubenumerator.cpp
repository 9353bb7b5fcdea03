#include "l33tsubenumerator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>

L33tSubEnumerator::L33tSubEnumerator(const Table *lookAlikes) : table(lookAlikes), subs(1) {}

std::vector<std::map<char, char>> L33tSubEnumerator::enumerate()
{
    std::vector<std::map<char, char>> maps;
    const std::vector<SubList> lists = enumerateLists();
    maps.reserve(lists.size());
    for (const SubList &list : lists) {
        std::map<char, char> map;
        for (const auto &pair : list)
            map.insert(pair); // the first pair of a look-alike wins
        maps.push_back(std::move(map));
    }
    return maps;
}

std::vector<L33tSubEnumerator::SubList> L33tSubEnumerator::enumerateLists()
{
    const PackedLists lists = enumeratePacked();
    subs.clear();
    subs.reserve(lists.size());
    for (std::size_t k = 0; k < lists.size(); ++k)
        subs.emplace_back(lists.data(k), lists.data(k) + lists.length(k));
    return subs;
}

L33tSubEnumerator::PackedLists L33tSubEnumerator::enumeratePacked()
{
    std::vector<char> keys;
    for (const auto &entry : *table)
        keys.push_back(entry.first);
    return extendSubs(keys);
}

std::vector<L33tSubEnumerator::SubList> L33tSubEnumerator::dedup(const std::vector<SubList> &lists)
{
    // Equal lists have the same label: for each pair at position p, the
    // look-alike, the letter, a comma and p, the parts joined with hyphens.
    std::vector<SubList> kept;
    std::set<std::string> labels;
    for (const SubList &list : lists) {
        std::string label;
        for (std::size_t p = 0; p < list.size(); ++p) {
            if (p)
                label += '-';
            label += list[p].first;
            label += list[p].second;
            label += ',';
            label += std::to_string(p);
        }
        if (labels.insert(label).second)
            kept.push_back(list);
    }
    return kept;
}

namespace {

// FNV-1a over a list's pairs, so that the hash of a list with one more
// pair follows from that of the list.
constexpr uint64_t emptyListHash = 14695981039346656037ull;

uint64_t extendHash(uint64_t hash, std::pair<char, char> pair)
{
    hash = (hash ^ static_cast<unsigned char>(pair.first)) * 1099511628211ull;
    return (hash ^ static_cast<unsigned char>(pair.second)) * 1099511628211ull;
}

uint64_t listHash(const std::pair<char, char> *pairs, std::size_t count)
{
    uint64_t hash = emptyListHash;
    for (std::size_t k = 0; k < count; ++k)
        hash = extendHash(hash, pairs[k]);
    return hash;
}

} // namespace

L33tSubEnumerator::PackedLists L33tSubEnumerator::extendSubs(const std::vector<char> &keys) const
{
    PackedLists lists;
    // The hash of every list of lists (hashes: of the lists being made).
    std::vector<uint64_t> listHashes;
    for (const SubList &list : subs) {
        lists.pairs.insert(lists.pairs.end(), list.begin(), list.end());
        lists.close();
        listHashes.push_back(listHash(list.data(), list.size()));
    }
    // Iterative form of the recursion over the keys: each key in turn
    // extends every list found so far. Of the lists a key makes, one that
    // equals (the same pairs at the same positions) a list made before it
    // is dropped as soon as it is made, so the first of every group of
    // equal lists stays and the lists keep their order. The lists kept are
    // found through an open-addressed table of their hashes (the list
    // numbers, plus one; 0 for a free slot).
    PackedLists next;
    std::vector<std::size_t> slotOf;
    std::vector<uint64_t> hashes;
    for (const char first : keys) {
        const std::vector<char> &lookAlikes = table->at(first);
        const std::size_t most = 2 * lists.size() * lookAlikes.size();
        next.pairs.clear();
        next.ends.clear();
        next.ends.reserve(most);
        next.pairs.reserve(2 * (lists.pairs.size() + lists.size()) * lookAlikes.size());
        hashes.clear();
        hashes.reserve(most);
        std::size_t slots = 16;
        while (slots < 2 * most)
            slots *= 2;
        slotOf.assign(slots, 0);
        // Closes the list just written at the end of next.pairs (of that
        // hash), or drops it when a list before it is the same.
        const auto closeIfNew = [&](uint64_t hash) {
            const std::size_t begin = next.ends.empty() ? 0 : next.ends.back();
            const std::size_t length = next.pairs.size() - begin;
            const std::pair<char, char> *pairs = next.pairs.data() + begin;
            std::size_t slot = static_cast<std::size_t>(hash) & (slots - 1);
            while (slotOf[slot] != 0) {
                const std::size_t other = slotOf[slot] - 1;
                if (hashes[other] == hash && next.length(other) == length
                    && std::memcmp(next.data(other), pairs, length * sizeof(std::pair<char, char>)) == 0) {
                    next.pairs.resize(begin);
                    return;
                }
                slot = (slot + 1) & (slots - 1);
            }
            slotOf[slot] = next.ends.size() + 1;
            hashes.push_back(hash);
            next.close();
        };
        for (const char lookAlike : lookAlikes) {
            for (std::size_t k = 0; k < lists.size(); ++k) {
                const auto from = lists.pairs.begin() + static_cast<std::ptrdiff_t>(lists.begin(k));
                const auto to = lists.pairs.begin() + static_cast<std::ptrdiff_t>(lists.ends[k]);
                const auto found =
                    std::find_if(from, to, [lookAlike](const auto &pair) { return pair.first == lookAlike; });
                const std::pair<char, char> added(lookAlike, first);
                if (found == to) {
                    next.pairs.insert(next.pairs.end(), from, to);
                    next.pairs.push_back(added);
                    closeIfNew(extendHash(listHashes[k], added));
                } else {
                    // The look-alike already stands for an earlier letter:
                    // keep that reading and add the one for this letter.
                    next.pairs.insert(next.pairs.end(), from, to);
                    closeIfNew(listHashes[k]);
                    const std::size_t begin = next.pairs.size();
                    next.pairs.insert(next.pairs.end(), from, found);
                    next.pairs.insert(next.pairs.end(), found + 1, to);
                    next.pairs.push_back(added);
                    closeIfNew(listHash(next.pairs.data() + begin, next.pairs.size() - begin));
                }
            }
        }
        lists.pairs.swap(next.pairs);
        lists.ends.swap(next.ends);
        listHashes.swap(hashes);
    }
    return lists;
}
