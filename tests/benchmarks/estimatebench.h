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
