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
            // Walk the trie along the password from byte i; once no word
            // begins with the span, no longer span can be a word either.
            RankedDictionary::Node node = dictionary.root();
            for (size_t j = i; j < n; ++j) {
                node = dictionary.child(node, static_cast<unsigned char>(lower[j]));
                if (node == RankedDictionary::noNode)
                    break;
                const int32_t rank = dictionary.rankAt(node);
                if (rank != 0) {
                    const size_t length = j - i + 1;
                    matches.push_back(createDictionaryMatch(static_cast<int32_t>(i), static_cast<int32_t>(j),
                                                            password.substr(i, length), lower.substr(i, length),
                                                            rank, entry.first));
                }
            }
        }
    }
    return sortMatches(matches);
}
