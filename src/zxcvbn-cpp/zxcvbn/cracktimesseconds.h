#ifndef ZXCVBN_CRACKTIMESSECONDS_H
#define ZXCVBN_CRACKTIMESSECONDS_H

// Four attack-time estimates in seconds.
struct CrackTimesSeconds
{
    double onlineThrottled = 0;   // 100 guesses per hour
    double onlineUnthrottled = 0; // 10 guesses per second
    double offlineSlowHash = 0;   // 10,000 guesses per second
    double offlineFastHash = 0;   // 10^10 guesses per second
};

#endif
