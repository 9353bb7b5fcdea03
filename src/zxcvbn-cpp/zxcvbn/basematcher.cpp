#include "basematcher.h"

#include <algorithm>

MatchList &BaseMatcher::sortMatches(MatchList &matches)
{
    std::stable_sort(matches.begin(), matches.end(),
                     [](const std::shared_ptr<Match> &a, const std::shared_ptr<Match> &b) {
                         if (a->i != b->i)
                             return a->i < b->i;
                         return a->j < b->j;
                     });
    return matches;
}

std::string BaseMatcher::translate(std::string text, const std::map<char, char> &charMap)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto mapped = charMap.find(c);
        result += mapped != charMap.end() ? mapped->second : c;
    }
    return result;
}

MatchList &BaseMatcher::appendMatches(MatchList &target, const MatchList &source)
{
    target.insert(target.end(), source.begin(), source.end());
    return target;
}
