#ifndef ZXCVBN_REGEXMATCHER_H
#define ZXCVBN_REGEXMATCHER_H

#include "basematcher.h"

// The parts of the password that match a table of named patterns.
class RegexMatcher : public BaseMatcher
{
public:
    RegexMatcher();
    MatchList match(std::string password) override;

    std::map<std::string, std::string> patterns;
};

#endif
