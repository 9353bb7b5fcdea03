// The password generator's operations as the generator form calls them:
// one random-character password and one Diceware passphrase.
#include "utils.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RandomPassword20(benchmark::State &state)
{
    // 20 characters with the form's default counts, look-alikes avoided.
    for (auto _ : state) {
        QString password = Utils::GeneratePassword(20, 3, 5, 5, false);
        benchmark::DoNotOptimize(password.constData());
    }
}
BENCHMARK(BM_RandomPassword20)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Passphrase6(benchmark::State &state)
{
    // Six words with digits and capitals.
    const QString separator = QStringLiteral("-");
    for (auto _ : state) {
        QString passphrase = generateWordPassword(6, true, true, separator);
        benchmark::DoNotOptimize(passphrase.constData());
    }
}
BENCHMARK(BM_Passphrase6)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
