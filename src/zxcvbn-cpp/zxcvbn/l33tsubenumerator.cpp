#include "l33tsubenumerator.h"

#include <set>

L33tSubEnumerator::L33tSubEnumerator(const Table *table) : table(table), subs(1) {}

std::vector<std::map<char, char>> L33tSubEnumerator::enumerate()
{
    std::vector<char> keys;
    for (const auto &entry : *table)
        keys.push_back(entry.first);
    extendSubs(keys);
    std::vector<std::map<char, char>> maps;
    maps.reserve(subs.size());
    for (const SubList &list : subs) {
        std::map<char, char> map;
        for (const auto &pair : list)
            map.insert(pair); // the first pair of a look-alike wins
        maps.push_back(std::move(map));
    }
    return maps;
}

void L33tSubEnumerator::extendSubs(const std::vector<char> &keys)
{
    // Iterative form of the recursion over the keys: each key in turn
    // extends every list found so far.
    for (const char first : keys) {
        std::vector<SubList> next;
        for (const char lookAlike : table->at(first)) {
            for (const SubList &list : subs) {
                std::size_t position = list.size();
                for (std::size_t k = 0; k < list.size(); ++k) {
                    if (list[k].first == lookAlike) {
                        position = k;
                        break;
                    }
                }
                if (position == list.size()) {
                    SubList extended = list;
                    extended.emplace_back(lookAlike, first);
                    next.push_back(std::move(extended));
                } else {
                    // The look-alike already stands for an earlier letter:
                    // keep that reading and add the one for this letter.
                    next.push_back(list);
                    SubList replaced = list;
                    replaced.erase(replaced.begin() + static_cast<std::ptrdiff_t>(position));
                    replaced.emplace_back(lookAlike, first);
                    next.push_back(std::move(replaced));
                }
            }
        }
        subs = dedup(next);
    }
}

std::vector<L33tSubEnumerator::SubList> L33tSubEnumerator::dedup(const std::vector<SubList> &lists)
{
    // Two lists are the same when they hold the same pairs at the same
    // positions, which is what comparing them as sequences decides.
    std::vector<SubList> result;
    std::set<SubList> seen;
    for (const SubList &list : lists) {
        if (seen.insert(list).second)
            result.push_back(list);
    }
    return result;
}
