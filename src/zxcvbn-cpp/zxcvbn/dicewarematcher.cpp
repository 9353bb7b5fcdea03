#include "dicewarematcher.h"

std::unordered_map<std::string, int32_t> dicewareWordIndex;

// Finds nothing until the Diceware list reader is written.
void loadDicewareWords()
{
    dicewareWordIndex.clear();
}

MatchList DicewareMatcher::match(std::string password)
{
    (void)password;
    return MatchList();
}
