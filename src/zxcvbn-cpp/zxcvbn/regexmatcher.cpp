#include "regexmatcher.h"

#include "textpatterns.h"

#include <regex>

namespace {

const char recentYearName[] = "recent_year";
const char recentYearPattern[] = "19\\d\\d|200\\d|201\\d";

// The compiled form of a pattern text, compiled once and then shared: a
// copy of a std::regex shares its automaton.
const std::regex &compiledPattern(const std::string &pattern)
{
    static std::map<std::string, std::regex> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.emplace(pattern, std::regex(pattern, std::regex::ECMAScript)).first;
    return it->second;
}

} // namespace

RegexMatcher::RegexMatcher() : patterns{{recentYearName, recentYearPattern}} {}

MatchList RegexMatcher::match(std::string password)
{
    MatchList matches;
    for (const auto &entry : patterns) {
        const std::string &name = entry.first;
        const std::regex &regex = compiledPattern(entry.second);
        if (entry.second == recentYearPattern) {
            // Every recent year is four bytes long; after a match the search
            // goes on behind it, as a regular-expression iterator does.
            for (std::size_t at = 0; at + 4 <= password.size();) {
                if (TextPatterns::isRecentYearAt(password, at)) {
                    const auto i = static_cast<int32_t>(at);
                    matches.push_back(createRegexMatch(i, i + 3, password.substr(at, 4), name, regex));
                    at += 4;
                } else {
                    ++at;
                }
            }
            continue;
        }
        for (auto it = std::sregex_iterator(password.begin(), password.end(), regex);
             it != std::sregex_iterator(); ++it) {
            const std::string token = it->str(0);
            if (token.empty())
                continue;
            const auto i = static_cast<int32_t>(it->position(0));
            matches.push_back(createRegexMatch(i, i + static_cast<int32_t>(token.size()) - 1, token, name, regex));
        }
    }
    return sortMatches(matches);
}
