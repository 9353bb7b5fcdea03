/*
 * Finds runs in which consecutive code points differ by the same step and turns them into sequence
 * matches. codePointAt decodes the UTF-8 character at a byte index; match takes the difference at
 * every byte position, groups equal differences into runs, and hands each run to
 * makeSequenceMatch, which drops runs that do not qualify and names the character class.
 */
#include "sequencematcher.h"

#include "textpatterns.h"

#include <cstdlib>

int codePointAt(const std::string &text, std::size_t index)
{
    if (index >= text.size())
        return -1;
    const std::size_t available = text.size() - index;
    const auto byte = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(text[index + k])); };
    const int b0 = byte(0);
    if (b0 < 0x80)
        return b0;
    if (available >= 2 && (b0 & 0xE0) == 0xC0)
        return (b0 << 6) + byte(1) - 0x3080;
    if (b0 == 0xED) {
        // Lead byte of the surrogate range: only the first half is a code
        // point of its own.
        if (available >= 3 && (byte(1) & 0xA0) != 0xA0)
            return (b0 << 12) + (byte(1) << 6) + byte(2) - 0xE2080;
        return -1;
    }
    if (available >= 3 && (b0 & 0xF0) == 0xE0)
        return (b0 << 12) + (byte(1) << 6) + byte(2) - 0xE2080;
    if (available >= 4 && (b0 & 0xF8) == 0xF0)
        return (b0 << 18) + (byte(1) << 12) + (byte(2) << 6) + byte(3) - 0x3C82080;
    return -1;
}

SequenceMatcher::SequenceMatcher(int largestDelta) : maxDelta(largestDelta) {}

std::shared_ptr<Match> SequenceMatcher::makeSequenceMatch(const std::string &password, int32_t i, int32_t j,
                                                          int delta) const
{
    // A two-character run counts only with a step of 1 or -1; longer runs may use any nonzero step
    // up to maxDelta.
    if (j - i < 2 && std::abs(delta) != 1)
        return nullptr;
    if (delta == 0 || std::abs(delta) > maxDelta)
        return nullptr;
    const std::string token = password.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(j - i + 1));
    std::string name = "unicode";
    int32_t space = 26;
    if (TextPatterns::isLowerRun(token)) {
        name = "lower";
    } else if (TextPatterns::isUpperRun(token)) {
        name = "upper";
    } else if (TextPatterns::isDigitRun(token)) {
        name = "digits";
        space = 10;
    }
    return createSequenceMatch(i, j, token, name, space, delta > 0);
}

MatchList SequenceMatcher::match(std::string password)
{
    MatchList matches;
    const auto n = static_cast<int32_t>(password.size());
    if (n < 2)
        return matches;
    int32_t i = 0;
    int lastDelta = 0;
    for (int32_t k = 1; k < n; ++k) {
        // Differences are taken at every byte index, so a continuation byte of a multibyte
        // character decodes to -1 and breaks the run around it.
        const int delta = codePointAt(password, static_cast<std::size_t>(k))
            - codePointAt(password, static_cast<std::size_t>(k - 1));
        if (k == 1)
            lastDelta = delta;
        if (delta == lastDelta)
            continue;
        if (auto match = makeSequenceMatch(password, i, k - 1, lastDelta))
            matches.push_back(match);
        // The next run starts at the byte where the step changed, so neighbouring runs share one
        // character. Example: abcx emits abc with step 1, then the run cx (step 21, two
        // characters) is dropped at the end.
        i = k - 1;
        lastDelta = delta;
    }
    if (auto match = makeSequenceMatch(password, i, n - 1, lastDelta))
        matches.push_back(match);
    return matches;
}
