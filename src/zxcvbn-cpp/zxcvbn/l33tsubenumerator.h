#ifndef ZXCVBN_L33TSUBENUMERATOR_H
#define ZXCVBN_L33TSUBENUMERATOR_H

#include <map>
#include <string>
#include <utility>
#include <vector>

// Lists every consistent way of reading the look-alikes of a l33t table back
// as letters: each look-alike stands for one of its letters or for none, and
// no letter takes two look-alikes in the same reading.
class L33tSubEnumerator
{
public:
    using Table = std::map<char, std::vector<char>>;
    using SubList = std::vector<std::pair<char, char>>; // (look-alike, letter)

    explicit L33tSubEnumerator(const Table *table);

    // The substitution maps (look-alike to letter), in enumeration order.
    std::vector<std::map<char, char>> enumerate();
    // The substitution lists that the maps of enumerate() are made from, in
    // the same order; no look-alike occurs twice in a list.
    std::vector<SubList> enumerateLists();

    // Substitution lists one after the other in one buffer, so that the
    // thousands of lists an enumeration goes through take no allocation of
    // their own: list k holds the pairs from begin(k) to ends[k].
    struct PackedLists
    {
        std::vector<std::pair<char, char>> pairs;
        std::vector<std::size_t> ends;

        std::size_t size() const { return ends.size(); }
        std::size_t begin(std::size_t k) const { return k == 0 ? 0 : ends[k - 1]; }
        std::size_t length(std::size_t k) const { return ends[k] - begin(k); }
        const std::pair<char, char> *data(std::size_t k) const { return pairs.data() + begin(k); }
        void close() { ends.push_back(pairs.size()); }
    };
    // The lists of enumerateLists(), packed.
    PackedLists enumeratePacked();

    // The duplicate-free form of lists: in order, the first of every group
    // of lists that hold the same pairs at the same positions. The
    // enumeration drops those lists as it makes them, with the same result.
    static std::vector<SubList> dedup(const std::vector<SubList> &lists);

    const Table *table;
    std::vector<SubList> subs;

private:
    PackedLists extendSubs(const std::vector<char> &keys) const;
};

#endif
