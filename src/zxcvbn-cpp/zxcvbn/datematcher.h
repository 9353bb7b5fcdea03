#ifndef ZXCVBN_DATEMATCHER_H
#define ZXCVBN_DATEMATCHER_H

#include "basematcher.h"

#include <utility>
#include <vector>

// Parts of the password that read as calendar dates.
class DateMatcher : public BaseMatcher
{
public:
    DateMatcher();

    // Token length to the split points (k, l) of a digit-only date.
    static std::map<int, std::vector<std::pair<int, int>>> dateSplits;
    // Fills dateSplits (a step of the one-time data loading).
    static void fillDateSplits();
    MatchList match(std::string password) override;
};

#endif
