#ifndef ZXCVBN_BASEMATCHER_H
#define ZXCVBN_BASEMATCHER_H

#include "matcher.h"

#include <map>
#include <string>

// The operations every concrete matcher shares.
class BaseMatcher : public Matcher
{
public:
    // Sorts by start index, then end index, in place; matches with equal
    // spans keep their order (the order in which the matchers found them).
    virtual MatchList &sortMatches(MatchList &matches);
    // The text with every byte that is a key of charMap replaced by its
    // mapped byte; the result has the text's length.
    virtual std::string translate(std::string text, const std::map<char, char> &charMap);
    // Appends the source's matches (shared, not copied) to the target.
    virtual MatchList &appendMatches(MatchList &target, const MatchList &source);
};

#endif
