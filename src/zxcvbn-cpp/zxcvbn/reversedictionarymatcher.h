#ifndef ZXCVBN_REVERSEDICTIONARYMATCHER_H
#define ZXCVBN_REVERSEDICTIONARYMATCHER_H

#include "basematcher.h"
#include "estimatordata.h"

// Dictionary words that stand in the password backwards.
class ReverseDictionaryMatcher : public BaseMatcher
{
public:
    explicit ReverseDictionaryMatcher(RankedDictionaryMap *dictionaries);
    MatchList match(std::string password) override;

    RankedDictionaryMap *dictionaries;
};

#endif
