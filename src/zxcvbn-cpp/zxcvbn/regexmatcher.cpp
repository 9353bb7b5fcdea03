#include "regexmatcher.h"

RegexMatcher::RegexMatcher() : patterns{{"recent_year", "19\\d\\d|200\\d|201\\d"}} {}

// Finds nothing until the pattern search is written.
MatchList RegexMatcher::match(std::string password)
{
    (void)password;
    return MatchList();
}
