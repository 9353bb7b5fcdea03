#include "omnibusmatcher.h"

#include "datematcher.h"
#include "dictionarymatcher.h"
#include "l33tmatcher.h"
#include "regexmatcher.h"
#include "repeatmatcher.h"
#include "reversedictionarymatcher.h"
#include "sequencematcher.h"
#include "spatialmatcher.h"

#include <iterator>
#include <vector>

OmnibusMatcher::OmnibusMatcher(RankedDictionaryMap *dictionaries) : dictionaries(dictionaries) {}

MatchList OmnibusMatcher::match(std::string password)
{
    // The order matters: matches with equal spans keep it through the sort,
    // and the scoring keeps the first of two equally guessable candidates.
    const std::vector<std::shared_ptr<Matcher>> matchers = {
        std::make_shared<DictionaryMatcher>(dictionaries),
        std::make_shared<ReverseDictionaryMatcher>(dictionaries),
        std::make_shared<L33tMatcher>(dictionaries),
        std::make_shared<SpatialMatcher>(),
        std::make_shared<RepeatMatcher>(),
        std::make_shared<SequenceMatcher>(5),
        std::make_shared<RegexMatcher>(),
        std::make_shared<DateMatcher>(),
    };

    // The lists are gathered first so that the merged list is allocated
    // once: the l33t matcher's list can hold hundreds of thousands of
    // entries.
    std::vector<MatchList> found;
    size_t total = 0;
    for (const auto &matcher : matchers) {
        found.push_back(matcher->match(password));
        total += found.back().size();
    }
    // When the longest list has room for all (the l33t matcher leaves some),
    // the others are moved in around it instead of copying it.
    size_t longest = 0;
    for (size_t k = 1; k < found.size(); ++k) {
        if (found[k].size() > found[longest].size())
            longest = k;
    }
    MatchList matches;
    if (found[longest].capacity() >= total) {
        matches = std::move(found[longest]);
        MatchList before;
        for (size_t k = 0; k < longest; ++k)
            before.insert(before.end(), std::make_move_iterator(found[k].begin()),
                          std::make_move_iterator(found[k].end()));
        matches.insert(matches.begin(), std::make_move_iterator(before.begin()), std::make_move_iterator(before.end()));
        for (size_t k = longest + 1; k < found.size(); ++k)
            matches.insert(matches.end(), std::make_move_iterator(found[k].begin()),
                           std::make_move_iterator(found[k].end()));
    } else {
        matches.reserve(total);
        for (MatchList &list : found) {
            matches.insert(matches.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
            MatchList().swap(list);
        }
    }
    found.clear();
    sortMatches(matches);
    return matches;
}
