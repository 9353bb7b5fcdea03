/*
 * The constructor loads the estimator data once per process and sets a flag so that later
 * constructions skip the load. estimate lower-cases the user inputs and builds a Matching from
 * them. It scores the password's candidates into a Strength and times that work in whole seconds.
 * Then it derives the crack times, the score and the feedback from the guess count.
 */
#include "zxcvbn.h"

#include "attacktimes.h"
#include "estimatordata.h"
#include "matching.h"
#include "scoring.h"
#include "textutils.h"

#include <chrono>

Zxcvbn::Zxcvbn()
{
    // The data loads only while the flag is unset; loadData reloads it whatever the flag says.
    if (!estimatorDataLoaded) {
        loadEstimatorData();
        estimatorDataLoaded = true;
    }
}

void Zxcvbn::loadData()
{
    loadEstimatorData();
}

std::shared_ptr<Strength> Zxcvbn::estimate(const std::string &password, bool flag)
{
    return estimate(password, std::vector<std::string>(), flag);
}

std::shared_ptr<Strength> Zxcvbn::estimate(const std::string &password, const std::vector<std::string> &userInputs,
                                           bool flag)
{
    (void)flag;
    // The inputs are ASCII-lower-cased before they reach the matcher; bytes outside A to Z pass
    // through unchanged.
    std::vector<std::string> lowerInputs;
    lowerInputs.reserve(userInputs.size());
    for (const auto &input : userInputs)
        lowerInputs.push_back(asciiLower(input));

    // calcTime counts whole wall-clock seconds, so an estimate that takes under a second usually
    // records 0.
    const int64_t start = currentTimeSeconds();
    auto matching = std::make_unique<Matching>(lowerInputs);
    // The scoring of the candidates gives what the scoring of matchAll()'s
    // list gives, without making a match of every dictionary word found.
    const Candidates candidates = matching->candidates(password);
    std::shared_ptr<Strength> strength = Scoring::mostGuessableMatchSequence(password, candidates);
    strength->calcTime = currentTimeSeconds() - start;

    // The score and crack times depend only on the guess count; the feedback also reads the match
    // sequence the scoring chose.
    const AttackTimes times = estimateAttackTimes(strength->guesses);
    strength->crackTimesSeconds = times.crackTimesSeconds;
    strength->crackTimesDisplay = times.crackTimesDisplay;
    strength->score = times.score;
    strength->feedback = getFeedback(strength->score, strength->sequence);
    return strength;
}

int64_t currentTimeSeconds()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
