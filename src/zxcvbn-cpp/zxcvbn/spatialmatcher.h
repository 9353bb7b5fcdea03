#ifndef ZXCVBN_SPATIALMATCHER_H
#define ZXCVBN_SPATIALMATCHER_H

#include "basematcher.h"
#include "keyboard.h"

#include <memory>
#include <regex>
#include <vector>

// Keyboard patterns: runs of three or more characters in which each key is
// next to the key before it, on one of the keyboards of keyboardList.
class SpatialMatcher : public BaseMatcher
{
public:
    SpatialMatcher();
    MatchList match(std::string password) override;

    // One character of the shifted layer of a typing keyboard; the first
    // character of a run is judged by it (TextPatterns::isShiftedKey tests
    // the same set).
    std::regex shiftedPattern;
    std::vector<std::shared_ptr<Keyboard>> *keyboards;
};

// The runs of one keyboard, in password order.
MatchList spatialMatchHelper(const std::string &password, const Keyboard &keyboard);

#endif
