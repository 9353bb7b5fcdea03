#include "dictionarymatcher.h"

#include "textutils.h"

DictionaryMatcher::DictionaryMatcher(RankedDictionaryMap *dictionaries) : dictionaries(dictionaries) {}

MatchList DictionaryMatcher::match(std::string password)
{
    MatchList matches;
    if (!dictionaries)
        return matches;
    const std::string lower = asciiLower(password);
    const size_t n = lower.size();
    for (const auto &entry : *dictionaries) {
        const RankedDictionary &dictionary = entry.second;
        if (dictionary.empty())
            continue;
        for (size_t i = 0; i < n; ++i) {
            // Extend the span one byte at a time while some word of the
            // dictionary still begins with it; a span no word begins with
            // cannot grow into a word.
            RankedDictionary::Range range = dictionary.all();
            for (size_t j = i; j < n; ++j) {
                const size_t depth = j - i;
                range = dictionary.narrow(range, depth, static_cast<unsigned char>(lower[j]));
                if (range.empty())
                    break;
                const int32_t rank = dictionary.exactRank(range, depth + 1);
                if (rank != 0) {
                    const auto i32 = static_cast<int32_t>(i);
                    const auto j32 = static_cast<int32_t>(j);
                    matches.push_back(createDictionaryMatch(i32, j32, password.substr(i, depth + 1),
                                                            lower.substr(i, depth + 1), rank, entry.first));
                }
            }
        }
    }
    return sortMatches(matches);
}
