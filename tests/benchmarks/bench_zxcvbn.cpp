// Figures of the password strength estimator on the shipped word lists:
// loading the six lists, the memory they hold, single estimates, and the
// costliest 200-byte shapes beside a repeated passphrase.

#include "estimatebench.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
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

// 200-byte inputs of the shapes that cost the estimator most, the first one
// the yardstick they are measured against: a passphrase of dictionary
// words repeated to 200 characters.
struct Shape
{
    const char *name;
    std::string password;
};

const std::vector<Shape> &shapes200()
{
    static const std::vector<Shape> shapes = {
        {"repeated passphrase (baseline)", cut("correcthorsebatterystaple", 200)},
        // A digit that stands for two letters, held down: every span a word of
        // digits, a date and a l33t word at once.
        {"one look-alike digit held down", std::string(200, '1')},
        // One letter in both cases: a word at every span, each with its own
        // case variations, and long sequences of short matches.
        {"one letter in mixed case", cut("aaaAAAaaA", 200)},
        // A digit and its look-alike letter, in both cases: a keyboard walk
        // with a turn and a shift at nearly every key.
        {"digit and look-alike letter alternating", cut("0o0O", 200)},
        // Two neighbouring keypad digits alternating: the same on the keypad.
        {"neighbouring keypad digits alternating", cut("98", 200)},
        // Words written with look-alikes one after the other: hundreds of
        // substitution maps.
        {"look-alike words",
         "m@9@2!n34$50[|@+3d5+47|0n{077@80r4+|0nw00k|357u8<h3v3|73m0n!+0rd0d93r4mpu7<{8||7805$p0r7w0m@n@m5+3rd@m!"
         "|4n4f745h1[h@n3783r+h3770f@+h3r5p@(3w@7{hh37m3+5@y@n6!73m$90n20qu33n574ndwh3315fr06@1r1|n3[jkyw+q"},
        // A digit held down 99 times and closed by another digit, typed
        // twice: the repeat's unit is the 100-byte block, so its own full
        // analysis (words, dates and l33t words at every span) comes on top.
        {"held-down digit block typed twice", [] {
             const std::string block = std::string(99, '1') + "2";
             return block + block;
         }()},
        // The same with a date separator closing the block.
        {"held-down digit block with a separator typed twice", [] {
             const std::string block = std::string(99, '1') + "/";
             return block + block;
         }()},
        // The same closed by a letter.
        {"held-down digit block closed by a letter typed twice", [] {
             const std::string block = std::string(99, '1') + "a";
             return block + block;
         }()},
        // Repeats of repeats: a 50-byte held-down block typed twice, cut and
        // closed to 100 bytes, and that typed twice.
        {"held-down digit block nested in a repeat typed twice", [] {
             const std::string inner = std::string(49, '1') + "q";
             const std::string block = (inner + inner).substr(0, 99) + "z";
             return block + block;
         }()},
        // One letter in mixed case cut to 100 bytes, typed twice.
        {"one letter in mixed case, 100-byte block typed twice", cut(cut("aaaAAAaaA", 100), 200)},
        // A letter and its look-alike digit in mixed case for 100 bytes, then
        // common words written with look-alikes: hundreds of substitution
        // maps, each look-alike read several ways at every span.
        {"letter and look-alike digit in mixed case, then l33t words",
         "aaAaAa4aA4a44aAaAaa4aAAA4A4Aa4aAaaa44aAaAAAaaa44aa4AA444AAaa4A44AaaaaAaaa4Aaa4aa4Aa4AaaAaAA4aa4AaA4A"
         "6r33n1h3{+0r1995r0(k3+$n0w8@175n00py$<0++3||j4hqw3r7yu!0n1(013m00k!3m1[h!94n1010d|r7yr0(k3rn1rv@n4w0"},
        // Common words written with look-alikes of every kind, some capitals
        // and digit runs among them.
        {"l33t words of every look-alike",
         "22222v3r0N1{45w337!3s3r3n!+Ym@rkU$3x+r3M3848y1221d3n!512345qb@8Yd01773qu|la80N3$$4d!3mu|d3Rp4|4(3pr0"
         "d!9y123456@Wh@73v3R|nf1n!71[h3R0Ke3ne17|30909094444t3DDyW@73r413%S<r4ppYdAv35[008ydoh0m3run{|4ud38|u"},
        // Three digits at random: dates and digit words at nearly every
        // span, each run of digits read anew.
        {"three digits at random", [] {
             std::mt19937 random(7);
             std::string digits;
             for (int k = 0; k < 200; ++k)
                 digits += static_cast<char>('0' + random() % 3);
             return digits;
         }()},
        // A letter and its look-alike in mixed case, then look-alike words.
        {"letter and look-alike in mixed case, then words",
         "BBb8Bb8888Bb8BBBb8BbBB8Bb8bbbb8bBBbbBb8BBbb8B8BB8BB8Bb88bbB8B888bb888B88b88B8b8b888b8Bb8bBb8B88B8bbB8"
         "BbbbB88BBBb8b88b0|<U8128r1d6372323f47|m@3m!n3m3V37Yn(r0wnd|57r!<+5pr@<+1<3$d34+h1{h@n93(0nv|<+3d<r3"},
    };
    return shapes;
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

// The costliest 200-byte shapes found and the repeated passphrase they are
// compared with, in one run (the ratio to the first is what matters).
void BM_EstimateShape200(benchmark::State &state)
{
    Zxcvbn &zxcvbn = estimator();
    const Shape &shape = shapes200()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        auto strength = zxcvbn.estimate(shape.password, std::vector<std::string>(), true);
        benchmark::DoNotOptimize(strength);
    }
    state.SetLabel(shape.name);
}
BENCHMARK(BM_EstimateShape200)
    ->DenseRange(0, static_cast<int>(shapes200().size()) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Each shape against the repeated passphrase, measured in turns: blocks of
// estimates of the passphrase and of the shape alternate, so that both see
// the same machine and the same state of the heap, and the ratio of their
// median blocks is the figure (a machine whose speed drifts, or a heap
// left in another state by the shapes before, moves both alike).
void BM_EstimateShape200AgainstPassphrase(benchmark::State &state)
{
    Zxcvbn &zxcvbn = estimator();
    const Shape &baseline = shapes200().front();
    const Shape &shape = shapes200()[static_cast<size_t>(state.range(0))];
    const auto blockOf = [&zxcvbn](const std::string &password) {
        const auto start = std::chrono::steady_clock::now();
        for (int k = 0; k < 10; ++k) {
            auto strength = zxcvbn.estimate(password, std::vector<std::string>(), true);
            benchmark::DoNotOptimize(strength);
        }
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / 10;
    };
    std::vector<double> baselineBlocks;
    std::vector<double> shapeBlocks;
    for (auto _ : state) {
        baselineBlocks.push_back(blockOf(baseline.password));
        const double shapeBlock = blockOf(shape.password);
        shapeBlocks.push_back(shapeBlock);
        state.SetIterationTime(shapeBlock / 1e6);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    const double passphrase = median(baselineBlocks);
    state.counters["passphrase_us"] = passphrase;
    state.counters["ratio"] = passphrase > 0 ? median(shapeBlocks) / passphrase : 0;
    state.SetLabel(shape.name);
}
BENCHMARK(BM_EstimateShape200AgainstPassphrase)
    ->DenseRange(1, static_cast<int>(shapes200().size()) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(40);

} // namespace

BENCHMARK_MAIN();
