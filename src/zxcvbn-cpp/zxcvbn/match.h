#ifndef ZXCVBN_MATCH_H
#define ZXCVBN_MATCH_H

#include <cstdint>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

// Pattern kind codes of a Match. The order is also the order in which the
// guess models are dispatched.
enum PatternKind : uint32_t {
    BruteforcePattern = 0,
    DictionaryPattern = 1,
    SpatialPattern = 2,
    RepeatPattern = 3,
    SequencePattern = 4,
    RegexPattern = 5,
    DatePattern = 6,
    DicewarePattern = 7
};

struct Match;
using MatchList = std::vector<std::shared_ptr<Match>>;

// One pattern found in a password. Indexes are byte positions into the
// password (UTF-8), both inclusive. A match is always held through a shared
// pointer: the matcher that made it, the scoring tables, the result sequence
// and the base matches of a repeat match all share the same record, so the
// guesses cached in it by the guess models are seen everywhere.
struct Match
{
    // Every field has its initial value below. The constructor is written
    // out so that make_shared, which value-initializes, does not first clear
    // the whole record: estimates make thousands of matches.
    Match() {}

    uint32_t pattern = BruteforcePattern;
    int32_t i = 0;
    int32_t j = 0;
    std::string token;

    // dictionary
    std::string matchedWord;
    int32_t rank = 0;
    std::string dictionaryName;
    bool reversed = false;
    bool l33t = false;
    std::map<char, char> sub;
    std::string subDisplay;

    // sequence
    std::string sequenceName;
    int32_t sequenceSpace = 0;
    bool ascending = false;

    // regex
    std::string regexName;
    std::regex regex;

    // repeat
    std::string baseToken;
    double baseGuesses = 0;
    MatchList baseMatches;
    int32_t repeatCount = 0;

    // spatial
    std::string graph;
    int32_t turns = 0;
    int32_t shiftedCount = 0;

    // date, diceware
    std::string separator;
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;

    // diceware
    int32_t wordCount = 0;

    // Cached estimate; 0 means not yet estimated.
    double guesses = 0;
    double guessesLog10 = 0;
};

// Factories, one per kind. Each sets the kind code, i, j, token and the
// fields named by its arguments; every other field keeps its initial value.
// Texts and maps are taken by value and moved into the match.
std::shared_ptr<Match> createBruteforceMatch(int32_t i, int32_t j, std::string token);
std::shared_ptr<Match> createDictionaryMatch(int32_t i, int32_t j, std::string token,
                                             std::string matchedWord, int32_t rank,
                                             const std::string &dictionaryName);
std::shared_ptr<Match> createReverseDictionaryMatch(int32_t i, int32_t j, std::string token,
                                                    std::string matchedWord, int32_t rank,
                                                    const std::string &dictionaryName);
std::shared_ptr<Match> createL33tMatch(int32_t i, int32_t j, std::string token,
                                       std::string matchedWord, int32_t rank,
                                       const std::string &dictionaryName, bool reversed,
                                       std::map<char, char> sub, std::string subDisplay);
std::shared_ptr<Match> createSpatialMatch(int32_t i, int32_t j, std::string token,
                                          const std::string &graph, int32_t turns, int32_t shiftedCount);
std::shared_ptr<Match> createRepeatMatch(int32_t i, int32_t j, std::string token,
                                         const std::string &baseToken, const MatchList &baseMatches,
                                         int32_t repeatCount, double baseGuesses);
std::shared_ptr<Match> createSequenceMatch(int32_t i, int32_t j, std::string token,
                                           const std::string &sequenceName, int32_t sequenceSpace,
                                           bool ascending);
std::shared_ptr<Match> createRegexMatch(int32_t i, int32_t j, std::string token,
                                        const std::string &regexName, const std::regex &regex);
std::shared_ptr<Match> createDateMatch(int32_t i, int32_t j, std::string token,
                                       const std::string &separator, int32_t year, int32_t month,
                                       int32_t day);
std::shared_ptr<Match> createDicewareMatch(int32_t i, int32_t j, std::string token,
                                           int32_t wordCount, const std::string &separator);

#endif
