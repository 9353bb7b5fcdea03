#include "l33tmatcher.h"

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

L33tMatcher::L33tMatcher(RankedDictionaryMap *dictionaries) : dictionaries(dictionaries) {}

// Finds nothing until the substitution search is written.
MatchList L33tMatcher::match(std::string password)
{
    (void)password;
    return MatchList();
}
