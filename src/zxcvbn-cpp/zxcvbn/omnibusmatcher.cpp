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
    MatchList matches;
    matches.reserve(total);
    for (MatchList &list : found) {
        matches.insert(matches.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
        MatchList().swap(list);
    }
    sortMatches(matches);
    return matches;
}
