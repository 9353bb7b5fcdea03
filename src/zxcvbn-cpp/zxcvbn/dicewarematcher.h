#ifndef ZXCVBN_DICEWAREMATCHER_H
#define ZXCVBN_DICEWAREMATCHER_H

#include "basematcher.h"

#include <cstdint>
#include <unordered_map>

// Diceware word to its entry number in the word list.
extern std::unordered_map<std::string, int32_t> dicewareWordIndex;
// Fills dicewareWordIndex from the Diceware file of dataFilePaths.
void loadDicewareWords();

// A password that is mostly a sequence of Diceware words, as one match over the whole password.
class DicewareMatcher : public BaseMatcher
{
public:
    MatchList match(std::string password) override;
};

#endif
