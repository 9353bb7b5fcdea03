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

    const Table *table;
    std::vector<SubList> subs;

private:
    void extendSubs(const std::vector<char> &keys);
    static std::vector<SubList> dedup(const std::vector<SubList> &lists);
};

#endif
