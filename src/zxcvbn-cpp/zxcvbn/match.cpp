#include "match.h"

namespace {

std::shared_ptr<Match> baseMatch(uint32_t pattern, int32_t i, int32_t j, const std::string &token)
{
    auto match = std::make_shared<Match>();
    match->pattern = pattern;
    match->i = i;
    match->j = j;
    match->token = token;
    return match;
}

} // namespace

std::shared_ptr<Match> createBruteforceMatch(int32_t i, int32_t j, const std::string &token)
{
    return baseMatch(BruteforcePattern, i, j, token);
}

std::shared_ptr<Match> createDictionaryMatch(int32_t i, int32_t j, const std::string &token,
                                             const std::string &matchedWord, int32_t rank,
                                             const std::string &dictionaryName)
{
    auto match = baseMatch(DictionaryPattern, i, j, token);
    match->matchedWord = matchedWord;
    match->rank = rank;
    match->dictionaryName = dictionaryName;
    return match;
}

std::shared_ptr<Match> createReverseDictionaryMatch(int32_t i, int32_t j, const std::string &token,
                                                    const std::string &matchedWord, int32_t rank,
                                                    const std::string &dictionaryName)
{
    auto match = createDictionaryMatch(i, j, token, matchedWord, rank, dictionaryName);
    match->reversed = true;
    return match;
}

std::shared_ptr<Match> createL33tMatch(int32_t i, int32_t j, const std::string &token,
                                       const std::string &matchedWord, int32_t rank,
                                       const std::string &dictionaryName, bool reversed,
                                       const std::map<char, char> &sub, const std::string &subDisplay)
{
    auto match = createDictionaryMatch(i, j, token, matchedWord, rank, dictionaryName);
    match->reversed = reversed;
    match->l33t = true;
    match->sub = sub;
    match->subDisplay = subDisplay;
    return match;
}

std::shared_ptr<Match> createSpatialMatch(int32_t i, int32_t j, const std::string &token,
                                          const std::string &graph, int32_t turns, int32_t shiftedCount)
{
    auto match = baseMatch(SpatialPattern, i, j, token);
    match->graph = graph;
    match->turns = turns;
    match->shiftedCount = shiftedCount;
    return match;
}

std::shared_ptr<Match> createRepeatMatch(int32_t i, int32_t j, const std::string &token,
                                         const std::string &baseToken, const MatchList &baseMatches,
                                         int32_t repeatCount, double baseGuesses)
{
    auto match = baseMatch(RepeatPattern, i, j, token);
    match->baseToken = baseToken;
    match->baseMatches = baseMatches;
    match->repeatCount = repeatCount;
    match->baseGuesses = baseGuesses;
    return match;
}

std::shared_ptr<Match> createSequenceMatch(int32_t i, int32_t j, const std::string &token,
                                           const std::string &sequenceName, int32_t sequenceSpace,
                                           bool ascending)
{
    auto match = baseMatch(SequencePattern, i, j, token);
    match->sequenceName = sequenceName;
    match->sequenceSpace = sequenceSpace;
    match->ascending = ascending;
    return match;
}

std::shared_ptr<Match> createRegexMatch(int32_t i, int32_t j, const std::string &token,
                                        const std::string &regexName, const std::regex &regex)
{
    auto match = baseMatch(RegexPattern, i, j, token);
    match->regexName = regexName;
    match->regex = regex;
    return match;
}

std::shared_ptr<Match> createDateMatch(int32_t i, int32_t j, const std::string &token,
                                       const std::string &separator, int32_t year, int32_t month,
                                       int32_t day)
{
    auto match = baseMatch(DatePattern, i, j, token);
    match->separator = separator;
    match->year = year;
    match->month = month;
    match->day = day;
    return match;
}

std::shared_ptr<Match> createDicewareMatch(int32_t i, int32_t j, const std::string &token,
                                           int32_t wordCount, const std::string &separator)
{
    auto match = baseMatch(DicewarePattern, i, j, token);
    match->wordCount = wordCount;
    match->separator = separator;
    return match;
}
