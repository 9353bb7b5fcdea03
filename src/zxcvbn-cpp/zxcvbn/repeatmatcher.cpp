#include "repeatmatcher.h"

#include "matching.h"
#include "scoring.h"
#include "textpatterns.h"

#include <memory>
#include <unordered_map>

MatchList RepeatMatcher::match(std::string password)
{
    return match(password, nullptr);
}

MatchList RepeatMatcher::match(const std::string &password, const Candidates *outer)
{
    // The stretches are those of the greedy "(.+)\1+" and the lazy
    // "(.+?)\1+" searched from lastIndex: the longer of the two wins, a tie
    // goes to the lazy one. The greedy unit may itself be a repetition, so
    // its shortest unit is taken again as by "^(.+?)\1+$".
    MatchList matches;
    std::unique_ptr<Matching> context;
    std::unordered_map<std::string, std::shared_ptr<Strength>> analyses;
    TextPatterns::RepeatTable repeats(password);
    std::size_t lastIndex = 0;
    while (lastIndex < password.size()) {
        const TextPatterns::RepeatSearch found = repeats.search(lastIndex);
        if (!found.found)
            break;
        const auto i = static_cast<std::size_t>(found.position);
        std::string token;
        std::string baseToken;
        if (found.greedyLength > found.lazyLength) {
            token = password.substr(i, static_cast<std::size_t>(found.greedyLength));
            const int unit = TextPatterns::anchoredRepeatUnit(token);
            baseToken = unit > 0 ? token.substr(0, static_cast<std::size_t>(unit)) : token;
        } else {
            token = password.substr(i, static_cast<std::size_t>(found.lazyLength));
            baseToken = token.substr(0, static_cast<std::size_t>(found.lazyUnit));
        }
        const std::size_t j = i + token.size() - 1;

        // Price the unit by a full analysis of its own, without user inputs.
        // The analysis reads the unit's text alone, so a unit met again in
        // the password (short units are, in runs of a few characters) takes
        // the analysis made the first time.
        std::shared_ptr<Strength> &analysis = analyses[baseToken];
        if (!analysis) {
            if (!context)
                context = std::make_unique<Matching>();
            const Candidates baseCandidates = outer
                ? context->candidatesWithin(baseToken, *outer, static_cast<int32_t>(i))
                : context->candidates(baseToken);
            analysis = Scoring::mostGuessableMatchSequence(baseToken, baseCandidates);
        }

        const auto repeatCount = static_cast<int32_t>(token.size() / baseToken.size());
        matches.push_back(createRepeatMatch(static_cast<int32_t>(i), static_cast<int32_t>(j), token, baseToken,
                                            analysis->sequence, repeatCount, analysis->guesses));
        lastIndex = j + 1;
    }
    return matches;
}
