#include "reversedictionarymatcher.h"

#include "dictionarymatcher.h"
#include "textutils.h"

#include <algorithm>

ReverseDictionaryMatcher::ReverseDictionaryMatcher(RankedDictionaryMap *lists)
    : dictionaries(lists)
{
}

MatchList ReverseDictionaryMatcher::match(std::string password)
{
    MatchList matches;
    if (!dictionaries)
        return matches;
    const auto n = static_cast<int32_t>(password.size());
    // Byte by byte: a multi-byte character comes out with its bytes reversed.
    std::string reversed = asciiLower(password);
    std::reverse(reversed.begin(), reversed.end());
    // The words of the reversed password, turned around and listed by their
    // span in the password. A span holds at most one word per dictionary,
    // and its words stay in the order of the dictionaries, as they are in
    // the dictionary matcher's list for the reversed password.
    std::vector<DictionaryWordSpan> spans = findDictionaryWords(*dictionaries, reversed);
    for (DictionaryWordSpan &span : spans) {
        const int32_t i = n - 1 - span.j;
        span.j = n - 1 - span.i;
        span.i = i;
    }
    sortWordSpans(spans);
    matches.reserve(spans.size());
    for (const DictionaryWordSpan &span : spans) {
        // The token is the password's own span; the word is the reversed
        // text, as the dictionary holds it.
        const auto length = static_cast<size_t>(span.j - span.i + 1);
        matches.push_back(createReverseDictionaryMatch(
            span.i, span.j, password.substr(static_cast<size_t>(span.i), length),
            reversed.substr(static_cast<size_t>(n - 1 - span.j), length), span.rank, *span.dictionaryName));
    }
    return matches;
}
