// Resident memory of the helper after its first rating: a process that
// builds the helper (its application object and popup), shows the popup,
// and rates the first generated password through the strength meter. The
// figure is the process's VmRSS from /proc/self/status, in MB (10^6
// bytes), read once the rating has returned; the benchmark only reports it.
//
// The meter finds its data beside the bundle's executable; this program runs
// outside the bundle, so the estimator is built first on the shipped data
// folder, which the meter's estimator then uses: the same tables are loaded.
#include "estimatebench.h"
#include "helperapplication.h"
#include "pluginwindow.h"
#include "residentmemory.h"
#include "strengthmeter.h"
#include "utils.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>


namespace {

double rssBefore = -1;
double rssAfter = -1;
int firstScore = -1;

void BM_ResidentAfterFirstRating(benchmark::State &state)
{
    if (rssAfter < 0) {
        state.SkipWithError("/proc/self/status has no VmRSS");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(rssAfter);
    state.counters["rss_MB"] = rssAfter;
    state.counters["before_rating_MB"] = rssBefore;
    state.counters["score"] = firstScore;
}
BENCHMARK(BM_ResidentAfterFirstRating)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application's standard-input reader blocks on a pipe that is
    // never written to, so no secret arrives and no connection is tried.
    int fds[2];
    if (::pipe(fds) != 0 || ::dup2(fds[0], STDIN_FILENO) < 0)
        return 1;
    ::close(fds[0]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    static int appArgc = 2;
    static char port[] = "1";
    static char *appArgv[] = {argv[0], port, nullptr};
    HelperApplication application(appArgc, appArgv);
    PluginWindow *popup = PluginWindow::instance();
    popup->show();
    QCoreApplication::processEvents();
    rssBefore = residentMegabytes();
    estimator();
    const QString password = Utils::GeneratePassword(18, 3, 5, 5, false);
    firstScore = StrengthMeter::instance()->estimate(password, {})->score;
    QCoreApplication::processEvents();
    rssAfter = residentMegabytes();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The reader thread is still blocked on its pipe; end without waiting.
    std::_Exit(0);
}
