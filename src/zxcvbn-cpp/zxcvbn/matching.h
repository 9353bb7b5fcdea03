#ifndef ZXCVBN_MATCHING_H
#define ZXCVBN_MATCHING_H

#include "estimatordata.h"
#include "match.h"
#include "omnibusmatcher.h"

#include <string>
#include <vector>

// A word list ranked by position (from 1); a word that occurs again keeps
// its first position, and every item advances the position.
RankedDictionary buildRankedDictionary(const std::vector<std::string> &words);

// The matching context of one estimate: installs the user inputs as the
// "user_inputs" dictionary of rankedDictionaries and runs the matchers.
class Matching
{
public:
    // Replaces "user_inputs" with an empty dictionary.
    Matching();
    // Replaces "user_inputs" with the given words (already lower-cased).
    explicit Matching(const std::vector<std::string> &userInputs);

    // Every match found in the password: the Diceware match alone when there
    // is one, else everything the omnibus matcher finds.
    MatchList matchAll(const std::string &password);
    // What matchAll() finds, as candidates for the scoring.
    Candidates candidates(const std::string &password);
    // The same for a text that stands in an analysed password at the offset,
    // outer holding the words found in that password.
    Candidates candidatesWithin(const std::string &text, const Candidates &outer, int32_t offset);

    RankedDictionaryMap *dictionaries;
};

#endif
