#ifndef ZXCVBN_REPEATMATCHER_H
#define ZXCVBN_REPEATMATCHER_H

#include "basematcher.h"

// Stretches that repeat one unit two or more times, each priced by a full analysis of the unit.
class RepeatMatcher : public BaseMatcher
{
public:
    MatchList match(std::string password) override;
};

#endif
