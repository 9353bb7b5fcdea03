/*
 * Holds the four display strings. The four-argument constructor takes each text by value and moves
 * it into its field.
 */
#ifndef ZXCVBN_CRACKTIMESDISPLAY_H
#define ZXCVBN_CRACKTIMESDISPLAY_H

#include <string>
#include <utility>

// Display texts of the four attack-time estimates, in the order of
// CrackTimesSeconds.
struct CrackTimesDisplay
{
    // A default-built value has four empty texts.
    CrackTimesDisplay() = default;
    CrackTimesDisplay(std::string throttled, std::string unthrottled, std::string slowHash, std::string fastHash)
        : onlineThrottled(std::move(throttled)), onlineUnthrottled(std::move(unthrottled)),
          offlineSlowHash(std::move(slowHash)), offlineFastHash(std::move(fastHash))
    {
    }

    std::string onlineThrottled;
    std::string onlineUnthrottled;
    std::string offlineSlowHash;
    std::string offlineFastHash;
};

#endif
