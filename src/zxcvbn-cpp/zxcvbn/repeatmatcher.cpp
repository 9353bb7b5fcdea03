#include "repeatmatcher.h"

// Finds nothing until the repeat analysis is written.
MatchList RepeatMatcher::match(std::string password)
{
    (void)password;
    return MatchList();
}
