#include "dictionarymatcher.h"

#include "textutils.h"

#include <algorithm>

std::vector<DictionaryWordSpan> findDictionaryWords(const RankedDictionaryMap &dictionaries, const std::string &lower)
{
    std::vector<DictionaryWordSpan> spans;
    const size_t n = lower.size();
    for (const auto &entry : dictionaries) {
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
                if (rank != 0)
                    spans.push_back(DictionaryWordSpan{static_cast<int32_t>(i), static_cast<int32_t>(j), rank, &entry.first});
            }
        }
    }
    return spans;
}

void sortWordSpans(std::vector<DictionaryWordSpan> &spans)
{
    // Stable by span, so that the order of one span's words (by dictionary)
    // stays: two stable counting passes, by end and then by start.
    if (spans.size() < 2)
        return;
    int32_t last = 0;
    for (const DictionaryWordSpan &span : spans)
        last = std::max(last, std::max(span.i, span.j));
    std::vector<size_t> first(static_cast<size_t>(last) + 2);
    std::vector<DictionaryWordSpan> byEnd(spans.size());
    for (const DictionaryWordSpan &span : spans)
        ++first[static_cast<size_t>(span.j) + 1];
    for (size_t k = 1; k < first.size(); ++k)
        first[k] += first[k - 1];
    for (const DictionaryWordSpan &span : spans)
        byEnd[first[static_cast<size_t>(span.j)]++] = span;
    std::fill(first.begin(), first.end(), 0);
    for (const DictionaryWordSpan &span : spans)
        ++first[static_cast<size_t>(span.i) + 1];
    for (size_t k = 1; k < first.size(); ++k)
        first[k] += first[k - 1];
    for (const DictionaryWordSpan &span : byEnd)
        spans[first[static_cast<size_t>(span.i)]++] = span;
}

DictionaryMatcher::DictionaryMatcher(RankedDictionaryMap *lists) : dictionaries(lists) {}

MatchList DictionaryMatcher::match(std::string password)
{
    MatchList matches;
    if (!dictionaries)
        return matches;
    const std::string lower = asciiLower(password);
    // The words are found dictionary by dictionary and listed by span, as
    // a stable sort of the matches in the order found would list them.
    std::vector<DictionaryWordSpan> spans = findDictionaryWords(*dictionaries, lower);
    sortWordSpans(spans);
    matches.reserve(spans.size());
    for (const DictionaryWordSpan &span : spans) {
        const auto i = static_cast<size_t>(span.i);
        const size_t length = static_cast<size_t>(span.j) - i + 1;
        matches.push_back(createDictionaryMatch(span.i, span.j, password.substr(i, length), lower.substr(i, length),
                                                span.rank, *span.dictionaryName));
    }
    return matches;
}
