#include "datematcher.h"

std::map<int, std::vector<std::pair<int, int>>> DateMatcher::dateSplits;

void DateMatcher::fillDateSplits()
{
    dateSplits.clear();
    dateSplits[4] = {{1, 2}, {2, 3}};
    dateSplits[5] = {{1, 3}, {2, 3}};
    dateSplits[6] = {{1, 2}, {2, 4}, {4, 5}};
    dateSplits[7] = {{1, 3}, {2, 3}, {4, 5}, {4, 6}};
    dateSplits[8] = {{2, 4}, {4, 6}};
}

DateMatcher::DateMatcher() {}

// Finds nothing until the date search is written.
MatchList DateMatcher::match(std::string password)
{
    (void)password;
    return MatchList();
}
