#include "l33tsubenumerator.h"

#include <algorithm>
#include <functional>
#include <string_view>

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
    std::vector<char> keys;
    for (const auto &entry : *table)
        keys.push_back(entry.first);
    extendSubs(keys);
    return subs;
}

bool L33tSubEnumerator::PackedLists::same(std::size_t a, std::size_t b) const
{
    return length(a) == length(b)
        && std::equal(pairs.begin() + static_cast<std::ptrdiff_t>(begin(a)),
                      pairs.begin() + static_cast<std::ptrdiff_t>(ends[a]),
                      pairs.begin() + static_cast<std::ptrdiff_t>(begin(b)));
}

void L33tSubEnumerator::extendSubs(const std::vector<char> &keys)
{
    PackedLists lists;
    for (const SubList &list : subs) {
        lists.pairs.insert(lists.pairs.end(), list.begin(), list.end());
        lists.close();
    }
    // Iterative form of the recursion over the keys: each key in turn
    // extends every list found so far.
    for (const char first : keys) {
        PackedLists next;
        const std::vector<char> &lookAlikes = table->at(first);
        next.ends.reserve(2 * lists.size() * lookAlikes.size());
        next.pairs.reserve(2 * (lists.pairs.size() + lists.size()) * lookAlikes.size());
        for (const char lookAlike : lookAlikes) {
            for (std::size_t k = 0; k < lists.size(); ++k) {
                const auto from = lists.pairs.begin() + static_cast<std::ptrdiff_t>(lists.begin(k));
                const auto to = lists.pairs.begin() + static_cast<std::ptrdiff_t>(lists.ends[k]);
                const auto found =
                    std::find_if(from, to, [lookAlike](const auto &pair) { return pair.first == lookAlike; });
                if (found == to) {
                    next.pairs.insert(next.pairs.end(), from, to);
                    next.pairs.emplace_back(lookAlike, first);
                    next.close();
                } else {
                    // The look-alike already stands for an earlier letter:
                    // keep that reading and add the one for this letter.
                    next.pairs.insert(next.pairs.end(), from, to);
                    next.close();
                    next.pairs.insert(next.pairs.end(), from, found);
                    next.pairs.insert(next.pairs.end(), found + 1, to);
                    next.pairs.emplace_back(lookAlike, first);
                    next.close();
                }
            }
        }
        lists = dedup(next);
    }
    subs.clear();
    subs.reserve(lists.size());
    for (std::size_t k = 0; k < lists.size(); ++k) {
        subs.emplace_back(lists.pairs.begin() + static_cast<std::ptrdiff_t>(lists.begin(k)),
                          lists.pairs.begin() + static_cast<std::ptrdiff_t>(lists.ends[k]));
    }
}

L33tSubEnumerator::PackedLists L33tSubEnumerator::dedup(const PackedLists &lists)
{
    // Two lists are the same when they hold the same pairs at the same
    // positions. A list is kept when no list before it equals it: the first
    // of every group of equal lists stays, and the kept lists keep their
    // order. The kept lists are found through an open-addressed table of
    // their hashes (the list numbers, plus one; 0 for a free slot).
    std::size_t slots = 16;
    while (slots < 2 * lists.size())
        slots *= 2;
    std::vector<std::size_t> table(slots, 0);
    std::vector<std::size_t> hashes(lists.size());
    PackedLists result;
    result.pairs.reserve(lists.pairs.size());
    result.ends.reserve(lists.size());
    for (std::size_t k = 0; k < lists.size(); ++k) {
        const std::string_view bytes(reinterpret_cast<const char *>(lists.pairs.data() + lists.begin(k)),
                                     lists.length(k) * sizeof(std::pair<char, char>));
        const std::size_t hash = std::hash<std::string_view>()(bytes);
        hashes[k] = hash;
        std::size_t slot = hash & (slots - 1);
        bool seen = false;
        while (table[slot] != 0) {
            const std::size_t other = table[slot] - 1;
            if (hashes[other] == hash && lists.same(other, k)) {
                seen = true;
                break;
            }
            slot = (slot + 1) & (slots - 1);
        }
        if (seen)
            continue;
        table[slot] = k + 1;
        result.pairs.insert(result.pairs.end(), lists.pairs.begin() + static_cast<std::ptrdiff_t>(lists.begin(k)),
                            lists.pairs.begin() + static_cast<std::ptrdiff_t>(lists.ends[k]));
        result.close();
    }
    return result;
}
