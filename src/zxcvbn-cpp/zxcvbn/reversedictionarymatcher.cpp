#include "reversedictionarymatcher.h"

#include "dictionarymatcher.h"

#include <algorithm>

ReverseDictionaryMatcher::ReverseDictionaryMatcher(RankedDictionaryMap *dictionaries)
    : dictionaries(dictionaries)
{
}

MatchList ReverseDictionaryMatcher::match(std::string password)
{
    const auto n = static_cast<int32_t>(password.size());
    // Byte by byte: a multi-byte character comes out with its bytes reversed.
    std::reverse(password.begin(), password.end());
    DictionaryMatcher matcher(dictionaries);
    const MatchList found = matcher.match(password);

    MatchList matches;
    matches.reserve(found.size());
    for (const auto &m : found) {
        std::string token = m->token;
        std::reverse(token.begin(), token.end());
        matches.push_back(createReverseDictionaryMatch(n - 1 - m->j, n - 1 - m->i, token, m->matchedWord,
                                                       m->rank, m->dictionaryName));
    }
    return sortMatches(matches);
}
