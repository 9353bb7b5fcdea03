#ifndef ZXCVBN_L33TMATCHER_H
#define ZXCVBN_L33TMATCHER_H

#include "basematcher.h"

#include "estimatordata.h"

#include <vector>

// Letter to its look-alike characters, in key order.
extern std::map<char, std::vector<char>> l33tTable;
// Fills l33tTable (a step of the one-time data loading); letters already
// present are left unchanged.
void fillL33tTable();

// Dictionary words written with look-alike characters (4 for a, 0 for o, ...).
class L33tMatcher : public BaseMatcher
{
public:
    explicit L33tMatcher(RankedDictionaryMap *dictionaries);
    MatchList match(std::string password) override;

    RankedDictionaryMap *dictionaries;
};

#endif
