#ifndef ZXCVBN_SEQUENCEMATCHER_H
#define ZXCVBN_SEQUENCEMATCHER_H

#include "basematcher.h"

#include <cstddef>
#include <string>

// The code point of the UTF-8 sequence that begins at the byte index, or -1
// when none begins there (a continuation byte, a cut-off sequence).
int codePointAt(const std::string &text, std::size_t index);

// Runs of characters whose code points rise or fall by one step.
class SequenceMatcher : public BaseMatcher
{
public:
    explicit SequenceMatcher(int maxDelta);
    MatchList match(std::string password) override;
    // The run from i to j (inclusive) with the given step as a match, or
    // null when it does not qualify.
    std::shared_ptr<Match> makeSequenceMatch(const std::string &password, int32_t i, int32_t j,
                                             int delta) const;

    int maxDelta;
};

#endif
