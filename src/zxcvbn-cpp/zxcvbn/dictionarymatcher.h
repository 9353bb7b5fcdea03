#ifndef ZXCVBN_DICTIONARYMATCHER_H
#define ZXCVBN_DICTIONARYMATCHER_H

#include "basematcher.h"
#include "estimatordata.h"

// Every span of the password (lower-cased, ASCII only) that is a word of one
// of the ranked dictionaries, in every dictionary that holds it.
class DictionaryMatcher : public BaseMatcher
{
public:
    explicit DictionaryMatcher(RankedDictionaryMap *dictionaries);
    MatchList match(std::string password) override;

    RankedDictionaryMap *dictionaries;
};

#endif
