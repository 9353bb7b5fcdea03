#ifndef ZXCVBN_OMNIBUSMATCHER_H
#define ZXCVBN_OMNIBUSMATCHER_H

#include "basematcher.h"
#include "estimatordata.h"

// Runs the eight general matchers on one password and merges what they find
// into one list sorted by span.
class OmnibusMatcher : public BaseMatcher
{
public:
    explicit OmnibusMatcher(RankedDictionaryMap *dictionaries);
    MatchList match(std::string password) override;

    RankedDictionaryMap *dictionaries;
};

#endif
