#ifndef ZXCVBN_MATCHER_H
#define ZXCVBN_MATCHER_H

#include "match.h"

#include <string>

// The interface of every matcher: the patterns of one kind found in a
// password (UTF-8 bytes), as a new list of shared matches.
class Matcher
{
public:
    virtual ~Matcher() = default;
    // The password is passed by value: the matcher may change its own copy.
    virtual MatchList match(std::string password) = 0;
};

#endif
