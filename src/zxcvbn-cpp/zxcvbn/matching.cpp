/*
 * Sets up the matching context of an estimate and runs its matchers. The constructors put the user
 * inputs into the "user_inputs" entry of the dictionary map, and each query first tries the
 * Diceware matcher, returning its matches alone when there are any, else deferring to the omnibus
 * matcher over the same dictionaries.
 */
#include "matching.h"

#include "dicewarematcher.h"
#include "omnibusmatcher.h"

RankedDictionary buildRankedDictionary(const std::vector<std::string> &words)
{
    RankedDictionary dictionary;
    // Every word advances the rank, repeats included: for {"a","b","a"} the inserts pass 1, 2 and
    // 3.
    int32_t rank = 1;
    for (const auto &word : words)
        dictionary.insert(word, rank++);
    dictionary.build();
    return dictionary;
}

Matching::Matching() : Matching(std::vector<std::string>()) {}

// dictionaries points at rankedDictionaries, so the entry set here is the one seen by everything
// else reading that map.
Matching::Matching(const std::vector<std::string> &userInputs) : dictionaries(&rankedDictionaries)
{
    // Without user inputs an empty dictionary already in place stays (the
    // repeat matcher makes a context for every repeat it analyses).
    if (userInputs.empty()) {
        const auto current = dictionaries->find("user_inputs");
        if (current != dictionaries->end() && current->second.empty())
            return;
    }
    // Erasing first is needed because emplace keeps an existing entry and would leave the old user
    // inputs in place.
    dictionaries->erase("user_inputs");
    dictionaries->emplace("user_inputs", buildRankedDictionary(userInputs));
}

MatchList Matching::matchAll(const std::string &password)
{
    DicewareMatcher diceware;
    MatchList matches = diceware.match(password);
    if (!matches.empty())
        return matches;
    OmnibusMatcher omnibus(dictionaries);
    return omnibus.match(password);
}

Candidates Matching::candidates(const std::string &password)
{
    DicewareMatcher diceware;
    MatchList matches = diceware.match(password);
    if (!matches.empty()) {
        Candidates found;
        found.diceware = std::move(matches);
        return found;
    }
    OmnibusMatcher omnibus(dictionaries);
    return omnibus.candidates(password);
}

Candidates Matching::candidatesWithin(const std::string &text, const Candidates &outer, int32_t offset)
{
    DicewareMatcher diceware;
    MatchList matches = diceware.match(text);
    if (!matches.empty()) {
        Candidates found;
        found.diceware = std::move(matches);
        return found;
    }
    OmnibusMatcher omnibus(dictionaries);
    // The offset lets the omnibus matcher take outer's words within the text's span instead of
    // searching again.
    return omnibus.candidates(text, &outer, offset);
}
