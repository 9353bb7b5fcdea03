#include "omnibusmatcher.h"

#include "datematcher.h"
#include "dictionarymatcher.h"
#include "l33tmatcher.h"
#include "regexmatcher.h"
#include "repeatmatcher.h"
#include "reversedictionarymatcher.h"
#include "sequencematcher.h"
#include "spatialmatcher.h"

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

    MatchList matches;
    for (const auto &matcher : matchers) {
        const MatchList found = matcher->match(password);
        matches.insert(matches.end(), found.begin(), found.end());
    }
    return sortMatches(matches);
}
