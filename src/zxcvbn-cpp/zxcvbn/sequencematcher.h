#ifndef ZXCVBN_SEQUENCEMATCHER_H
#define ZXCVBN_SEQUENCEMATCHER_H

#include "basematcher.h"

// Runs of characters whose code points rise or fall by one step.
class SequenceMatcher : public BaseMatcher
{
public:
    explicit SequenceMatcher(int maxDelta);
    MatchList match(std::string password) override;

    int maxDelta;
};

#endif
