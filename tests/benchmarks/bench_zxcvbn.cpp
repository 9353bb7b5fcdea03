// Figures of the password strength estimator on the shipped word lists:
// loading the six lists, the memory they hold, and single estimates.

#include "estimatebench.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

const std::string &dataFolder = shippedDataFolder();

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Random passwords as the generator makes them: 18 characters drawn from
// the printable ASCII characters.
std::vector<std::string> randomPasswords(size_t count)
{
    std::mt19937 random(18);
    std::uniform_int_distribution<int> character(0x21, 0x7e);
    std::vector<std::string> passwords;
    for (size_t k = 0; k < count; ++k) {
        std::string password;
        for (int c = 0; c < 18; ++c)
            password += static_cast<char>(character(random));
        passwords.push_back(password);
    }
    return passwords;
}

// Passphrases of five words joined by hyphens, the words drawn from the
// Wikipedia list.
std::vector<std::string> passphrases(size_t count)
{
    std::vector<std::string> words;
    std::ifstream file(dataFolder + "/dictionarys/english_wikipedia.txt");
    for (std::string line; std::getline(file, line);)
        words.push_back(line);
    std::vector<std::string> result;
    if (words.empty())
        return result;
    std::mt19937 random(5);
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    for (size_t k = 0; k < count; ++k) {
        std::string phrase;
        for (int w = 0; w < 5; ++w)
            phrase += (w ? "-" : "") + words[pick(random)];
        result.push_back(phrase);
    }
    return result;
}

void BM_LoadWordLists(benchmark::State &state)
{
    setDataFolder(dataFolder);
    size_t words = 0;
    for (auto _ : state) {
        loadRankedFrequencyLists();
        benchmark::ClobberMemory();
    }
    for (const auto &entry : rankedDictionaries)
        words += entry.second.size();
    state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_LoadWordLists)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_WordListMemory(benchmark::State &state)
{
    setDataFolder(dataFolder);
    double retained = 0;
    double tables = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rankedDictionaries.clear();
        const size_t before = heapInUse();
        state.ResumeTiming();
        loadRankedFrequencyLists();
        state.PauseTiming();
        retained = static_cast<double>(heapInUse() - before);
        tables = 0;
        for (const auto &entry : rankedDictionaries)
            tables += static_cast<double>(entry.second.memoryUsage());
        state.ResumeTiming();
    }
    // Heap bytes the six lists hold after loading, in MB (10^6 bytes).
    state.counters["heap_MB"] = retained / 1e6;
    state.counters["tables_MB"] = tables / 1e6;
}
BENCHMARK(BM_WordListMemory)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EstimateRandom18(benchmark::State &state)
{
    estimateInTurn(state, randomPasswords(256));
}
BENCHMARK(BM_EstimateRandom18)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_EstimatePassphrase5(benchmark::State &state)
{
    estimateInTurn(state, passphrases(256), "no word list");
}
BENCHMARK(BM_EstimatePassphrase5)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
