#ifndef ZXCVBN_CRACKTIMESDISPLAY_H
#define ZXCVBN_CRACKTIMESDISPLAY_H

#include <string>
#include <utility>

// Display texts of the four attack-time estimates, in the order of
// CrackTimesSeconds.
struct CrackTimesDisplay
{
    CrackTimesDisplay() = default;
    CrackTimesDisplay(std::string onlineThrottled, std::string onlineUnthrottled,
                      std::string offlineSlowHash, std::string offlineFastHash)
        : onlineThrottled(std::move(onlineThrottled)), onlineUnthrottled(std::move(onlineUnthrottled)),
          offlineSlowHash(std::move(offlineSlowHash)), offlineFastHash(std::move(offlineFastHash))
    {
    }

    std::string onlineThrottled;
    std::string onlineUnthrottled;
    std::string offlineSlowHash;
    std::string offlineFastHash;
};

#endif
