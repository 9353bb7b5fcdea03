#include "spatialmatcher.h"

// Finds nothing until the keyboard graphs are written.
SpatialMatcher::SpatialMatcher() {}

MatchList SpatialMatcher::match(std::string password)
{
    (void)password;
    return MatchList();
}
