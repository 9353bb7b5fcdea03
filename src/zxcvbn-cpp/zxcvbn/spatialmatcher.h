#ifndef ZXCVBN_SPATIALMATCHER_H
#define ZXCVBN_SPATIALMATCHER_H

#include "basematcher.h"

// Keyboard patterns: runs of neighbouring keys on one of the keyboards.
class SpatialMatcher : public BaseMatcher
{
public:
    SpatialMatcher();
    MatchList match(std::string password) override;
};

#endif
