/*
 * Finds keyboard runs in a password. For each keyboard in the list, spatialMatchHelper walks the
 * password from left to right and extends a run while each character appears among the neighbour
 * tokens of the character before it. A run of three or more characters becomes a spatial match
 * that carries its number of turns and of shifted characters. The matches of all keyboards are
 * appended to one list, and that list is sorted before it is returned.
 */
#include "spatialmatcher.h"

#include "textpatterns.h"

namespace {

// A function-local static, so the pattern is compiled once, on the first call, and every matcher
// shares it.
const std::regex &compiledShiftedPattern()
{
    static const std::regex pattern("[~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?]");
    return pattern;
}

} // namespace

SpatialMatcher::SpatialMatcher() : shiftedPattern(compiledShiftedPattern()), keyboards(&keyboardList) {}

MatchList SpatialMatcher::match(std::string password)
{
    MatchList matches;
    // Each keyboard is searched on its own, so runs found on different keyboards may overlap in
    // the sorted result.
    for (const auto &keyboard : *keyboards)
        appendMatches(matches, spatialMatchHelper(password, *keyboard));
    return sortMatches(matches);
}

MatchList spatialMatchHelper(const std::string &password, const Keyboard &keyboard)
{
    MatchList matches;
    const std::size_t n = password.size();
    if (n < 2)
        return matches;
    std::size_t i = 0;
    while (i + 1 < n) {
        int32_t turns = 0;
        int32_t shifted = 0;
        // The first character of a run counts as shifted only on a slanted keyboard; later
        // characters are judged by where they sit in a neighbour token.
        if (keyboard.isSlanted && TextPatterns::isShiftedKey(password[i]))
            shifted = 1;
        // The index of the neighbour list the previous step used; a step in any other direction
        // adds a turn and becomes the new direction.
        std::size_t lastDirection = 0;
        std::size_t j = i + 1;
        for (;;) {
            bool stepped = false;
            if (j < n) {
                const auto entry = keyboard.graph.find(password[j - 1]);
                if (entry != keyboard.graph.end()) {
                    const std::vector<std::string> &neighbours = entry->second;
                    for (std::size_t direction = 0; direction < neighbours.size(); ++direction) {
                        const std::string &token = neighbours[direction];
                        // An empty token stands for a missing neighbour and never matches; a
                        // character found at index 1 of its token counts as one shifted key.
                        const std::size_t at = token.empty() ? std::string::npos : token.find(password[j]);
                        if (at == std::string::npos)
                            continue;
                        if (at == 1)
                            ++shifted;
                        if (direction != lastDirection) {
                            ++turns;
                            lastDirection = direction;
                        }
                        stepped = true;
                        break;
                    }
                }
            }
            if (!stepped)
                break;
            ++j;
        }
        // Runs of two characters are dropped. For example, a break at j = 4 with i = 1 gives a
        // match of length 3 over [1, 3].
        if (j - i >= 3) {
            matches.push_back(createSpatialMatch(static_cast<int32_t>(i), static_cast<int32_t>(j - 1),
                                                 password.substr(i, j - i), keyboard.name, turns, shifted));
        }
        // The scan resumes at the character that broke the run, so runs found on one keyboard
        // never overlap.
        i = j;
    }
    return matches;
}
