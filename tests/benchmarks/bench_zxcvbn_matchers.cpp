// Figures of the pattern matchers inside whole estimates on the shipped
// data: passwords full of look-alikes and repeats (the l33t and repeat
// matchers' worst cases), generated random passwords, Diceware passphrases,
// and inputs of 10,000 bytes.

#include "estimatebench.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string &dataFolder = shippedDataFolder();

// Random passwords as the generator makes them: 18 to 32 characters with
// digits, symbols and capitals, drawn from the generator's character sets.
std::vector<std::string> generatedPasswords(size_t count)
{
    const std::string digits = "01234567892345678923456789";
    const std::string symbols = "~!@#$%^&*()_-+={[}]\\;:<,>.?/";
    const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string small = "abcdefghijkmnopqrstuvwxyz";
    std::mt19937 random(32);
    auto draw = [&random](const std::string &set) {
        return set[std::uniform_int_distribution<size_t>(0, set.size() - 1)(random)];
    };
    std::vector<std::string> passwords;
    for (size_t k = 0; k < count; ++k) {
        const int length = std::uniform_int_distribution<int>(18, 32)(random);
        const int each = std::uniform_int_distribution<int>(1, 4)(random);
        std::string password;
        for (int c = 0; c < each; ++c)
            password += draw(digits);
        for (int c = 0; c < each; ++c)
            password += draw(symbols);
        for (int c = 0; c < each; ++c)
            password += draw(capitals);
        while (static_cast<int>(password.size()) < length)
            password += draw(small);
        std::shuffle(password.begin(), password.end(), random);
        passwords.push_back(password);
    }
    return passwords;
}

// Six-word Diceware passphrases: words of three or more small letters,
// joined by hyphens, one capitalised and one with a digit.
std::vector<std::string> dicewarePassphrases(size_t count)
{
    std::vector<std::string> words;
    std::ifstream file(dataFolder + "/diceware_wordlist.txt");
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string number, word;
        fields >> number >> word;
        if (word.size() >= 3 && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
            words.push_back(word);
    }
    std::vector<std::string> phrases;
    if (words.empty())
        return phrases;
    std::mt19937 random(6);
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    for (size_t k = 0; k < count; ++k) {
        std::string phrase;
        for (int w = 0; w < 6; ++w) {
            std::string word = words[pick(random)];
            if (w == 2)
                word[0] = static_cast<char>(word[0] - 'a' + 'A');
            if (w == 4)
                word += std::to_string(random() % 10);
            phrase += (w ? "-" : "") + word;
        }
        phrases.push_back(phrase);
    }
    return phrases;
}

std::string longInput(int kind)
{
    std::mt19937 random(10000);
    std::string text;
    switch (kind) {
    case 0: // one character
        return std::string(10000, 'a');
    case 1: // look-alikes
        return cut(allLookAlikes, 10000);
    case 2: // digits
        while (text.size() < 10000)
            text += static_cast<char>('0' + random() % 10);
        return text;
    case 3: // a repeated look-alike word
        return cut("p4ssw0rd", 10000);
    case 4: // dates
        return cut("13/04/1987", 10000);
    default: // two letters, squares everywhere
        while (text.size() < 10000)
            text += static_cast<char>('a' + random() % 2);
        return text;
    }
}

void BM_EstimateHeavy200(benchmark::State &state)
{
    Zxcvbn &zxcvbn = estimator();
    const std::string password = lookAlikeHeavyPasswords()[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        auto strength = zxcvbn.estimate(password, std::vector<std::string>(), true);
        benchmark::DoNotOptimize(strength);
    }
    state.counters["bytes"] = static_cast<double>(password.size());
}
BENCHMARK(BM_EstimateHeavy200)
    ->DenseRange(0, static_cast<int>(lookAlikeHeavyPasswords().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_EstimateGeneratedRandom(benchmark::State &state)
{
    estimateInTurn(state, generatedPasswords(256));
}
BENCHMARK(BM_EstimateGeneratedRandom)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_EstimateDiceware6(benchmark::State &state)
{
    estimateInTurn(state, dicewarePassphrases(256), "no Diceware list");
}
BENCHMARK(BM_EstimateDiceware6)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Inputs of 10,000 bytes must stay well under a second.
void BM_EstimateLong10000(benchmark::State &state)
{
    Zxcvbn &zxcvbn = estimator();
    const std::string password = longInput(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto strength = zxcvbn.estimate(password, std::vector<std::string>(), true);
        benchmark::DoNotOptimize(strength);
    }
}
BENCHMARK(BM_EstimateLong10000)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
