#ifndef ZXCVBN_DICTIONARYMATCHER_H
#define ZXCVBN_DICTIONARYMATCHER_H

#include "basematcher.h"
#include "estimatordata.h"

#include <cstdint>
#include <string>
#include <vector>

// Every span of the password (lower-cased, ASCII only) that is a word of one
// of the ranked dictionaries, in every dictionary that holds it.
class DictionaryMatcher : public BaseMatcher
{
public:
    explicit DictionaryMatcher(RankedDictionaryMap *dictionaries);
    MatchList match(std::string password) override;

    RankedDictionaryMap *dictionaries;
};

// A span of a text that is a word of a dictionary.
struct DictionaryWordSpan
{
    int32_t i;
    int32_t j;
    int32_t rank;
    const std::string *dictionaryName;
};

// Every span of the lower-cased text that is a word, dictionary by
// dictionary in the map's order, and within one by start and then end.
std::vector<DictionaryWordSpan> findDictionaryWords(const RankedDictionaryMap &dictionaries, const std::string &lower);
// Orders the spans (of a text, so none negative) by start and then end;
// spans alike keep their order.
void sortWordSpans(std::vector<DictionaryWordSpan> &spans);

#endif
