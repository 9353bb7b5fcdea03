/*
 * Turns a score and a chosen match sequence into a warning key and suggestion keys drawn from the
 * fixed feedbackKeys table. getFeedback handles the empty and the strong cases itself. Otherwise
 * it picks the longest match and passes it to getMatchFeedback, which branches on the pattern and
 * hands dictionary matches to getDictionaryMatchFeedback. Keys are addressed by their 1-based
 * number, so reordering or inserting entries changes which message each rule picks.
 */
#include "feedback.h"

#include "dictionaryguess.h"
#include "textutils.h"

Feedback::Feedback(const std::vector<std::string> &keys) : suggestions(keys) {}

Feedback::Feedback(const std::string &warningKey, const std::vector<std::string> &keys)
    : warning(warningKey), suggestions(keys)
{
}

// Keys 1 and 2 are the default suggestions for an empty sequence, and key 3 begins every
// suggestion list given for a weak password.
const std::vector<std::string> feedbackKeys = {
    "feedback.default.suggestions.useFewWords",
    "feedback.default.suggestions.noNeedSymbols",
    "feedback.extra.suggestions.addAnotherWord",
    "feedback.spatial.warning.straightRowsOfKeys",
    "feedback.spatial.warning.shortKeyboardPatterns",
    "feedback.spatial.suggestions.UseLongerKeyboardPattern",
    "feedback.repeat.warning.likeAAA",
    "feedback.repeat.warning.likeABCABCABC",
    "feedback.repeat.suggestions.avoidRepeatedWords",
    "feedback.sequence.warning.likeABCor6543",
    "feedback.sequence.suggestions.avoidSequences",
    "feedback.regex.warning.recentYears",
    "feedback.regex.suggestions.avoidRecentYears",
    "feedback.date.warning.dates",
    "feedback.date.suggestions.avoidDates",
    "feedback.dictionary.warning.passwords.top10",
    "feedback.dictionary.warning.passwords.top100",
    "feedback.dictionary.warning.passwords.veryCommon",
    "feedback.dictionary.warning.passwords.similar",
    "feedback.dictionary.warning.englishWikipedia.itself",
    "feedback.dictionary.warning.etc.namesThemselves",
    "feedback.dictionary.warning.etc.namesCommon",
    "feedback.dictionary.suggestions.capitalization",
    "feedback.dictionary.suggestions.allUppercase",
    "feedback.dictionary.suggestions.reversed",
    "feedback.dictionary.suggestions.l33t",
};

namespace {

// Key number n (1-based, as in the table above).
const std::string &key(size_t n)
{
    // n must lie between 1 and the table size; every caller here passes a constant from 1 to 26.
    return feedbackKeys[n - 1];
}

} // namespace

Feedback getFeedback(int32_t score, const MatchList &sequence)
{
    // An empty sequence gets the default suggestions whatever the score.
    if (sequence.empty())
        return Feedback({key(1), key(2)});
    // A score of 3 or more gets empty feedback.
    if (score >= 3)
        return Feedback();

    std::shared_ptr<Match> longest = sequence.front();
    // The strict comparison keeps the earliest match among equally long ones.
    for (const auto &match : sequence) {
        if (match->token.size() > longest->token.size())
            longest = match;
    }
    // isSoleMatch holds only for a one-match sequence, and the dictionary warnings depend on it.
    return getMatchFeedback(longest, sequence.size() == 1);
}

Feedback getMatchFeedback(const std::shared_ptr<Match> &match, bool isSoleMatch)
{
    switch (match->pattern) {
    case DictionaryPattern:
        return getDictionaryMatchFeedback(match, isSoleMatch);
    case SpatialPattern:
        // One turn means a straight row of keys; more turns give the short-pattern warning.
        return Feedback(match->turns == 1 ? key(4) : key(5), {key(3), key(6)});
    case RepeatPattern:
        // A one-character base ("aaa") warns of repeated characters, and a longer base ("abcabc")
        // warns of repeated groups.
        return Feedback(match->baseToken.size() == 1 ? key(7) : key(8), {key(3), key(9)});
    case SequencePattern:
        return Feedback(key(10), {key(3), key(11)});
    case RegexPattern:
        // Only the recent_year regex carries a warning; other regex matches get an empty warning
        // with the same suggestions.
        return Feedback(match->regexName == "recent_year" ? key(12) : std::string(), {key(3), key(13)});
    case DatePattern:
        return Feedback(key(14), {key(3), key(15)});
    default:
        // Brute-force, Diceware and any other pattern get only the add-a-word suggestion.
        return Feedback({key(3)});
    }
}

Feedback getDictionaryMatchFeedback(const std::shared_ptr<Match> &match, bool isSoleMatch)
{
    std::string warning;
    const std::string &name = match->dictionaryName;
    if (name == "passwords") {
        // Example: a sole, plain match of rank 57 gets the top-100 warning. With l33t, reversal or
        // other matches present, it gets the similar-passwords warning only when guessesLog10 is
        // at most 4, and no warning otherwise.
        if (isSoleMatch && !match->l33t && !match->reversed) {
            if (match->rank <= 10)
                warning = key(16);
            else if (match->rank <= 100)
                warning = key(17);
            else
                warning = key(18);
        } else if (match->guessesLog10 <= 4) {
            warning = key(19);
        }
    } else if (name == "english_wikipedia") {
        if (isSoleMatch)
            warning = key(20);
    } else if (name == "surnames" || name == "male_names" || name == "female_names") {
        // Name dictionaries warn even when the match is part of a longer sequence, using the
        // common-names key.
        warning = isSoleMatch ? key(21) : key(22);
    }

    std::vector<std::string> suggestions{key(3)};
    const std::string &token = match->token;
    // A token with only its first letter capitalised suggests capitalization. Otherwise an
    // all-caps token gets the uppercase key only if lower-casing changes it, so "1234" gets
    // neither.
    if (std::regex_search(token, startUpperPattern))
        suggestions.push_back(key(23));
    else if (std::regex_search(token, allUpperPattern) && asciiLower(token) != token)
        suggestions.push_back(key(24));
    // Reversal is mentioned only for tokens of at least four bytes.
    if (match->reversed && token.size() >= 4)
        suggestions.push_back(key(25));
    if (match->l33t)
        suggestions.push_back(key(26));
    return Feedback(warning, suggestions);
}
