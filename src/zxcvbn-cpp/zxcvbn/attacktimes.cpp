/*
 * Turns a guess count into four attack times, their English display texts and a 0 to 4 score.
 * estimateAttackTimes divides the guesses by each attack's rate in guesses per second. It passes
 * each time through displayTime, which picks the largest unit the duration reaches and rounds the
 * count through formatTimeCount. guessesToScore gives the score.
 */
#include "attacktimes.h"

#include <cmath>

AttackTimes estimateAttackTimes(double guesses)
{
    AttackTimes times;
    // 100 guesses per hour is 100/3600 per second; 1e6 guesses take 3.6e7 seconds, about 1.12 of
    // this file's years, shown as "1 year".
    times.crackTimesSeconds.onlineThrottled = guesses / (100.0 / 3600.0);
    times.crackTimesSeconds.onlineUnthrottled = guesses / 10.0;
    times.crackTimesSeconds.offlineSlowHash = guesses / 1e4;
    times.crackTimesSeconds.offlineFastHash = guesses / 1e10;
    times.crackTimesDisplay = CrackTimesDisplay(displayTime(times.crackTimesSeconds.onlineThrottled),
                                                displayTime(times.crackTimesSeconds.onlineUnthrottled),
                                                displayTime(times.crackTimesSeconds.offlineSlowHash),
                                                displayTime(times.crackTimesSeconds.offlineFastHash));
    times.score = guessesToScore(guesses);
    return times;
}

int32_t guessesToScore(double guesses)
{
    // A small margin above each power of ten, so that a guess count that is
    // exactly a power of ten (plus the additive term of the scoring) does not
    // step up a score.
    const double delta = 5;
    // The bounds are 1e6, 1e8, 1e10 and 1e11, each plus delta: 1e6 guesses score 0, and 1e6 + 5
    // score 1.
    if (guesses < 1e3 * 1e3 + delta)
        return 0;
    if (guesses < 1e6 * 1e2 + delta)
        return 1;
    if (guesses < 1e8 * 1e2 + delta)
        return 2;
    if (guesses < 1e10 * 1e1 + delta)
        return 3;
    return 4;
}

std::string formatTimeCount(const std::string &unit, double value)
{
    const double rounded = std::round(value);
    std::string text = std::to_string(static_cast<long long>(rounded)) + " " + unit;
    // The plural follows the rounded count: 1.4 hours gives "1 hour", and 1.6 hours gives "2
    // hours".
    if (rounded != 1)
        text += "s";
    return text;
}

std::string displayTime(double seconds)
{
    const double minute = 60;
    const double hour = minute * 60;
    const double day = hour * 24;
    // A month is 31 days and a year is 12 such months (372 days), so the unit steps come a little
    // later than calendar ones.
    const double month = day * 31;
    const double year = month * 12;
    const double century = year * 100;
    if (seconds < 1)
        return "less than a second";
    if (seconds < minute)
        return formatTimeCount("second", seconds);
    if (seconds < hour)
        return formatTimeCount("minute", seconds / minute);
    if (seconds < day)
        return formatTimeCount("hour", seconds / hour);
    if (seconds < month)
        return formatTimeCount("day", seconds / day);
    if (seconds < year)
        return formatTimeCount("month", seconds / month);
    if (seconds < century)
        return formatTimeCount("year", seconds / year);
    return "centuries";
}
