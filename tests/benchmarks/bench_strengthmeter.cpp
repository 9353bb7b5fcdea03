// The strength meter and the strength widget: rating the costliest 200-byte
// inputs through the meter, and the widget's update for one typed character
// of a typical 16-character password.
//
// The meter finds its data beside the bundle's executable; a benchmark runs
// outside the bundle, so the estimator is built first on the shipped data
// folder, which the meter's estimator then shares.
#include "estimatebench.h"
#include "passwordstrengthwidget.h"
#include "strengthmeter.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

void BM_MeterHeavy200(benchmark::State &state)
{
    StrengthMeter *meter = StrengthMeter::instance();
    const std::string &bytes = lookAlikeHeavyPasswords()[static_cast<size_t>(state.range(0))];
    const QString password = QString::fromStdString(bytes);
    for (auto _ : state) {
        auto result = meter->estimate(password, {});
        benchmark::DoNotOptimize(result.get());
    }
    state.counters["units"] = password.size();
}
BENCHMARK(BM_MeterHeavy200)
    ->DenseRange(0, static_cast<int>(lookAlikeHeavyPasswords().size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_WidgetTypedCharacter(benchmark::State &state)
{
    // Sixteen-character passwords as people type them and as the generator
    // makes them; each step is the change of one typed character.
    const QStringList typed = {
        QStringLiteral("Summer2024!Beach"), QStringLiteral("correcthorse1234"), QStringLiteral("Tr0ub4dor&3xK9!m"),
        QStringLiteral("iloveyou2much!!!"), QStringLiteral("Kxv9#pLq2!zRt8&w"), QStringLiteral("P@ssw0rd_Admin01"),
        QStringLiteral("qwertyuiop123456"), QStringLiteral("MyDogSpot4Ever*!"),
    };
    PasswordStrengthWidget widget;
    widget.setActive(true);
    widget.resize(260, 20);
    widget.show();
    QCoreApplication::processEvents();
    int next = 0;
    for (auto _ : state) {
        widget.passwordChanged(typed.at(next));
        next = (next + 1) % typed.size();
    }
}
BENCHMARK(BM_WidgetTypedCharacter)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    estimator();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
