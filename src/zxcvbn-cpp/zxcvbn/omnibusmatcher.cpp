#include "omnibusmatcher.h"

#include "datematcher.h"
#include "dictionarymatcher.h"
#include "l33tmatcher.h"
#include "regexmatcher.h"
#include "repeatmatcher.h"
#include "reversedictionarymatcher.h"
#include "sequencematcher.h"
#include "spatialmatcher.h"
#include "textutils.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace {

bool spanBefore(const std::shared_ptr<Match> &a, const std::shared_ptr<Match> &b)
{
    return a->i != b->i ? a->i < b->i : a->j < b->j;
}

// Calls f for each word of words (ordered by start) that lies within the
// span from first to last, in their order.
template<typename W, typename F> void forEachWithin(const std::vector<W> &words, int32_t first, int32_t last, F f)
{
    auto word = std::lower_bound(words.begin(), words.end(), first, [](const W &w, int32_t i) { return w.i < i; });
    for (; word != words.end() && word->i <= last; ++word) {
        if (word->j <= last)
            f(*word);
    }
}

// Whether the two texts hold the same look-alikes of the l33t table, that
// is whether their relevant l33t subtables are the same.
bool sameLookAlikes(const std::string &a, const std::string &b)
{
    std::array<bool, 256> inA{};
    std::array<bool, 256> inB{};
    for (const char c : a)
        inA[static_cast<unsigned char>(c)] = true;
    for (const char c : b)
        inB[static_cast<unsigned char>(c)] = true;
    for (const auto &entry : l33tTable) {
        for (const char lookAlike : entry.second) {
            if (inA[static_cast<unsigned char>(lookAlike)] != inB[static_cast<unsigned char>(lookAlike)])
                return false;
        }
    }
    return true;
}

} // namespace

OmnibusMatcher::OmnibusMatcher(RankedDictionaryMap *lists) : dictionaries(lists) {}

MatchList OmnibusMatcher::match(std::string password)
{
    // The order matters: matches with equal spans keep it through the sort,
    // and the scoring keeps the first of two equally guessable candidates.
    const auto l33t = std::make_shared<L33tMatcher>(dictionaries);
    const std::vector<std::shared_ptr<Matcher>> matchers = {
        std::make_shared<DictionaryMatcher>(dictionaries),
        std::make_shared<ReverseDictionaryMatcher>(dictionaries),
        l33t,
        std::make_shared<SpatialMatcher>(),
        std::make_shared<RepeatMatcher>(),
        std::make_shared<SequenceMatcher>(5),
        std::make_shared<RegexMatcher>(),
        std::make_shared<DateMatcher>(),
    };

    // The lists are gathered first so that the merged list is allocated
    // once. The l33t matcher lists each of its records once: listed again
    // for every substitution map that reads it, a record changes nothing in
    // the scoring, and a password full of look-alikes would then give
    // hundreds of thousands of entries.
    std::vector<MatchList> found;
    size_t total = 0;
    for (const auto &matcher : matchers) {
        found.push_back(matcher == l33t ? l33t->distinctMatches(password) : matcher->match(password));
        total += found.back().size();
    }
    for (MatchList &list : found)
        sortMatches(list);

    // A stable sort of the lists one after the other is a merge of the
    // sorted lists in which, for equal spans, the earlier matcher's come
    // first. The short lists before and after the longest are merged among
    // themselves, and then with the longest one inside its own storage
    // (the l33t matcher leaves room for the others), so that the longest
    // list is neither copied nor sorted again.
    size_t longest = 0;
    for (size_t k = 1; k < found.size(); ++k) {
        if (found[k].size() > found[longest].size())
            longest = k;
    }
    const auto mergeRange = [&found](size_t from, size_t to) {
        MatchList merged;
        for (size_t k = from; k < to; ++k) {
            MatchList next;
            next.reserve(merged.size() + found[k].size());
            std::merge(std::make_move_iterator(merged.begin()), std::make_move_iterator(merged.end()),
                       std::make_move_iterator(found[k].begin()), std::make_move_iterator(found[k].end()),
                       std::back_inserter(next), spanBefore);
            merged.swap(next);
            MatchList().swap(found[k]);
        }
        return merged;
    };
    MatchList before = mergeRange(0, longest);
    MatchList after = mergeRange(longest + 1, found.size());

    MatchList matches = std::move(found[longest]);
    found.clear();
    if (matches.capacity() < total) {
        MatchList larger;
        larger.reserve(total);
        larger.insert(larger.end(), std::make_move_iterator(matches.begin()), std::make_move_iterator(matches.end()));
        matches.swap(larger);
    }
    const size_t shift = before.size() + after.size();
    const size_t ownCount = matches.size();
    matches.resize(total);
    std::move_backward(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(ownCount), matches.end());
    // The output position never passes the longest list's next entry, and
    // once the short lists are used up the rest already stands in place.
    size_t out = 0, b = 0, a = 0, own = shift;
    while (b + a < shift) {
        std::shared_ptr<Match> *pick = nullptr;
        size_t *from = nullptr;
        if (b < before.size()) {
            pick = &before[b];
            from = &b;
        }
        if (own < total && (!pick || spanBefore(matches[own], *pick))) {
            pick = &matches[own];
            from = &own;
        }
        if (a < after.size() && (!pick || spanBefore(after[a], *pick))) {
            pick = &after[a];
            from = &a;
        }
        matches[out++] = std::move(*pick);
        ++*from;
    }
    return matches;
}

Candidates OmnibusMatcher::candidates(const std::string &password, const Candidates *outer, int32_t offset)
{
    Candidates found;
    const auto n = static_cast<int32_t>(password.size());
    if (dictionaries) {
        // The names are copied: a later matcher (the repeat matcher's own
        // analysis) replaces the "user_inputs" dictionary.
        std::vector<const std::string *> names;
        for (const auto &entry : *dictionaries) {
            names.push_back(&entry.first);
            found.dictionaryNames.push_back(entry.first);
        }
        found.lower = asciiLower(password);
        found.reversedLower.assign(found.lower.rbegin(), found.lower.rend());
        if (outer && outer->dictionaryNames == found.dictionaryNames) {
            // The dictionary matchers read a span alone, so the words of the
            // password are those of outer within its span, in the same
            // order, but for the words of the user inputs when these are
            // no longer a dictionary (as in the repeat matcher's analysis).
            const auto userInputs = std::find(found.dictionaryNames.begin(), found.dictionaryNames.end(), "user_inputs");
            const auto userIndex = static_cast<uint32_t>(userInputs - found.dictionaryNames.begin());
            const bool userInputsLeft = userInputs != found.dictionaryNames.end()
                && !dictionaries->at("user_inputs").empty();
            const int32_t last = offset + n - 1;
            const auto keep = [&](uint32_t dictionary) { return userInputsLeft || dictionary != userIndex; };
            forEachWithin(outer->dictionaryWords, offset, last, [&](const Candidates::Word &word) {
                if (keep(word.dictionary))
                    found.dictionaryWords.push_back(Candidates::Word{word.i - offset, word.j - offset, word.rank, word.dictionary});
            });
            forEachWithin(outer->reversedWords, offset, last, [&](const Candidates::Word &word) {
                if (keep(word.dictionary))
                    found.reversedWords.push_back(Candidates::Word{word.i - offset, word.j - offset, word.rank, word.dictionary});
            });
            // The l33t matcher reads a span alone too once its substitution
            // maps are the same, which they are when the two passwords hold
            // the same look-alikes. Only the substitutions of the words kept
            // are copied, each word's pairs after those of the word before.
            if (sameLookAlikes(found.lower, outer->lower)) {
                const L33tWords &from = outer->l33tWords;
                found.l33tWords.dictionaryNames = from.dictionaryNames;
                forEachWithin(from.listed, offset, last, [&](const L33tWords::Word &word) {
                    if (!keep(word.dictionary))
                        return;
                    L33tWords::Word shifted = word;
                    shifted.i -= offset;
                    shifted.j -= offset;
                    shifted.subBegin = static_cast<uint32_t>(found.l33tWords.subs.size());
                    const auto subs = from.subs.begin() + static_cast<std::ptrdiff_t>(word.subBegin);
                    found.l33tWords.subs.insert(found.l33tWords.subs.end(), subs,
                                                subs + static_cast<std::ptrdiff_t>(word.subCount));
                    found.l33tWords.listed.push_back(shifted);
                });
            } else {
                found.l33tWords = L33tMatcher(dictionaries).distinctWords(password);
            }
        } else {
            const auto toWords = [&names](const std::vector<DictionaryWordSpan> &spans) {
                std::vector<Candidates::Word> words;
                words.reserve(spans.size());
                for (const DictionaryWordSpan &span : spans) {
                    const auto at = std::find(names.begin(), names.end(), span.dictionaryName);
                    words.push_back(
                        Candidates::Word{span.i, span.j, span.rank, static_cast<uint32_t>(at - names.begin())});
                }
                return words;
            };
            // As the dictionary matcher finds and orders its words.
            std::vector<DictionaryWordSpan> spans = findDictionaryWords(*dictionaries, found.lower);
            sortWordSpans(spans);
            found.dictionaryWords = toWords(spans);
            // As the reverse dictionary matcher does.
            spans = findDictionaryWords(*dictionaries, found.reversedLower);
            for (DictionaryWordSpan &span : spans) {
                const int32_t i = n - 1 - span.j;
                span.j = n - 1 - span.i;
                span.i = i;
            }
            sortWordSpans(spans);
            found.reversedWords = toWords(spans);
            found.l33tWords = L33tMatcher(dictionaries).distinctWords(password);
        }
    }
    // The repeat matcher's analyses take their words from these.
    found.others.push_back(SpatialMatcher().match(password));
    found.others.push_back(RepeatMatcher().match(password, &found));
    found.others.push_back(SequenceMatcher(5).match(password));
    found.others.push_back(RegexMatcher().match(password));
    found.others.push_back(DateMatcher().match(password));
    for (MatchList &list : found.others)
        sortMatches(list);
    return found;
}
