// Resident memory of the real helper after its first rating: the binary
// started through the stand-in main application on a virtual X display,
// its popup shown with one item, and the generator button pressed, so that
// the generator's form rates its first password. The figure is the helper
// process's VmRSS from /proc/<pid>/status, in MB (10^6 bytes), read once
// the menu is up; the benchmark only reports it.
#include "realhelper.h"
#include "residentmemory.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonArray>

namespace {

double rssPopup = -1;
double rssAfter = -1;
QString failure;

void measure()
{
    XvfbServer display;
    if (!display.start()) {
        failure = display.errorString();
        return;
    }
    // Without the toolkit's OpenGL integration: on a virtual display it
    // would load the software renderer (Mesa with LLVM, some 50 MB) that
    // nothing of the helper draws with.
    QProcessEnvironment environment = display.environment();
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    RealHelper helper;
    if (!helper.start(environment, QJsonObject{{"language", "default"}})) {
        failure = QStringLiteral("the helper did not start");
        return;
    }
    XInput input(display.display());
    if (!input.isValid()) {
        failure = QStringLiteral("the X test extension library is not available");
        return;
    }
    const QPoint popupAt(120, 80);
    helper.send(TestMessages::showItems(QStringLiteral("domain"),
                                        QJsonArray{TestMessages::item(QStringLiteral("Mail"), QStringLiteral("u1"))},
                                        QStringLiteral("example.org"), popupAt));
    StandInMain::pump(800);
    const QString pid = QString::number(helper.standIn().process()->processId());
    rssPopup = residentMegabytes(pid);
    // The generator button; the form rates its first password as it opens.
    input.click(popupAt + QPoint(24, 285));
    StandInMain::pump(1500);
    rssAfter = residentMegabytes(pid);
    if (input.viewableWindows().size() < 2)
        failure = QStringLiteral("the generator menu did not open");
    helper.quit();
}

void BM_RealHelperResidentAfterFirstRating(benchmark::State &state)
{
    if (!failure.isEmpty() || rssAfter < 0) {
        state.SkipWithError(failure.isEmpty() ? "no VmRSS for the helper" : qPrintable(failure));
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(rssAfter);
    state.counters["rss_MB"] = rssAfter;
    state.counters["popup_shown_MB"] = rssPopup;
}
BENCHMARK(BM_RealHelperResidentAfterFirstRating)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication application(argc, argv);
    measure();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
