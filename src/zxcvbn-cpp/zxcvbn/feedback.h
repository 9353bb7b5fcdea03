#ifndef ZXCVBN_FEEDBACK_H
#define ZXCVBN_FEEDBACK_H

#include "match.h"

#include <memory>
#include <string>
#include <vector>

// Feedback of one estimate: one warning key (or an empty text) and an ordered
// list of suggestion keys. The keys are the literals of feedbackKeys; turning
// them into words is the strength meter's business.
struct Feedback
{
    Feedback() = default;
    explicit Feedback(const std::vector<std::string> &suggestions);
    Feedback(const std::string &warning, const std::vector<std::string> &suggestions);

    std::string warning;
    std::vector<std::string> suggestions;
};

// The 26 feedback keys, in their fixed order; feedbackKeys[0] is key 1.
extern const std::vector<std::string> feedbackKeys;

// Feedback for a whole password from its score and chosen match sequence.
Feedback getFeedback(int32_t score, const MatchList &sequence);
// Feedback for the match that stands for the password.
Feedback getMatchFeedback(const std::shared_ptr<Match> &match, bool isSoleMatch);
// Warning and suggestions for a dictionary match.
Feedback getDictionaryMatchFeedback(const std::shared_ptr<Match> &match, bool isSoleMatch);

#endif
