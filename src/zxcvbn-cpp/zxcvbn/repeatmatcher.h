#ifndef ZXCVBN_REPEATMATCHER_H
#define ZXCVBN_REPEATMATCHER_H

#include "basematcher.h"

// Stretches that repeat one unit two or more times, each priced by a full analysis of the unit.
struct Candidates;

class RepeatMatcher : public BaseMatcher
{
public:
    MatchList match(std::string password) override;
    // The same, where the dictionary, reverse dictionary and l33t words of
    // the password are already found (outer, which may be partly filled):
    // the analysis of a repeated unit takes its words from there when they
    // are what it would find itself.
    MatchList match(const std::string &password, const Candidates *outer);
};

#endif
