#ifndef ESTIMATEBENCH_H
#define ESTIMATEBENCH_H

// What the estimator benchmarks share: one estimator over the shipped data
// folder, and a loop that estimates a list of passwords in turn.
#include "zxcvbn/estimatordata.h"
#include "zxcvbn/zxcvbn.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

inline const std::string &shippedDataFolder()
{
    static const std::string folder = std::string(OSTREL_SOURCE_DIR) + "/data";
    return folder;
}

inline Zxcvbn &estimator()
{
    static Zxcvbn *instance = [] {
        setDataFolder(shippedDataFolder());
        return new Zxcvbn;
    }();
    return *instance;
}

// The text repeated and cut to the length.
inline std::string cut(std::string text, size_t length)
{
    while (text.size() < length)
        text += text;
    return text.substr(0, length);
}

// Every look-alike of the l33t table.
const std::string allLookAlikes = "4@8({[<3691!|70$5+%2";

// 200-byte passwords for the l33t and repeat matchers, the costliest
// inputs the strength meter can be given.
inline const std::vector<std::string> &lookAlikeHeavyPasswords()
{
    static const std::vector<std::string> passwords = {
        // Every look-alike of the l33t table, ten times over.
        cut(allLookAlikes, 200),
        // Look-alike words repeated, long runs of one character and of a
        // short unit, and every look-alike once.
        cut(cut("p4ssw0rd", 96) + std::string(30, 'a') + cut("abc", 18) + allLookAlikes + "Tr0ub4dor&3", 200),
        // Words with ambiguous look-alikes among all the others.
        cut("l1ttl3|7" + allLookAlikes + "1l0v3y0u!", 200),
        // Repeats of repeats.
        cut(cut("aab", 24) + cut("xyzxyz!", 42) + std::string(60, '!') + allLookAlikes + cut("12", 40), 200),
        // Common words in l33t, one after the other.
        cut("p@$$w0rd" "l3tm31n" "tr0ub4dor" "5up3rm4n" "m0nk3y" "dr4g0n" "b4s3b4ll" "1l0v3y0u", 200),
        // The look-alikes that stand for more than one letter, among words.
        cut("|1|7|1|7" "w1ll1am" "7!773" "b1ll" "h3ll0" "l1l7", 200),
    };
    return passwords;
}

// Estimates the passwords one after the other, one per iteration; an empty
// list (missing data) is reported as an error.
inline void estimateInTurn(benchmark::State &state, const std::vector<std::string> &passwords,
                           const char *whenEmpty = "no passwords")
{
    if (passwords.empty()) {
        state.SkipWithError(whenEmpty);
        return;
    }
    Zxcvbn &zxcvbn = estimator();
    size_t next = 0;
    for (auto _ : state) {
        auto strength = zxcvbn.estimate(passwords[next], std::vector<std::string>(), true);
        benchmark::DoNotOptimize(strength);
        next = (next + 1) % passwords.size();
    }
}

#endif
