#include "sequencematcher.h"

SequenceMatcher::SequenceMatcher(int maxDelta) : maxDelta(maxDelta) {}

// Finds nothing until the sequence walk is written.
MatchList SequenceMatcher::match(std::string password)
{
    (void)password;
    return MatchList();
}
