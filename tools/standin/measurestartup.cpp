// Starts the real helper again and again through the stand-in main
// application and measures, for each run, the time from starting the
// process to the arrival of its first frame ("ready") and the process's
// resident memory at that moment. With a floor program, the floor is
// started in the same way in every run, in turns with the helper (which of
// the two goes first alternates), and the helper's figures are reported
// beside the floor's: the ratio of the median times and the difference of
// the median resident memories.
#include "residentmemory.h"
#include "standinmain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Sorts its own by-value copy, so the caller's series keeps run order. With an even count it
// averages the two middle values: {4, 1, 3, 2} sorts to {1, 2, 3, 4} and gives (2 + 3) / 2 = 2.5.
// With an odd count it takes the middle one.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A value of -1 marks "not measured yet". The frame handler in measureOnce fills the sample only
// while ms is still negative, so only the first frame counts.
struct Sample
{
    double ms = -1;
    double megabytes = -1;
};

// Both vectors get one entry per run, pushed in run order, so index i of times and of memories
// belongs to the same start.
struct Series
{
    QString name;
    std::vector<double> times;
    std::vector<double> memories;
};

// One start of the program: the time to its first frame and its resident
// memory then. The helper is told to quit; the floor ends when the channel
// closes.
bool measureOnce(const QString &program, bool isHelper, Sample &sample, QTextStream &out)
{
    StandInMain standIn;
    if (!standIn.listen()) {
        out << "cannot listen on 127.0.0.1\n";
        return false;
    }
    // The clock starts before startHelper, so the measured span includes creating the process,
    // waiting for it to start and writing the secret line.
    QElapsedTimer clock;
    // Taken when the frame is read, not when the wait loop next looks.
    QObject::connect(&standIn, &StandInMain::frameArrived, &standIn, [&] {
        // frameArrived fires for every text frame. This guard keeps the figures of the first
        // frame, and later frames leave the sample unchanged.
        if (sample.ms >= 0)
            return;
        sample.ms = clock.nsecsElapsed() / 1e6;
        // Read from /proc for the child's pid at the moment the first frame is handled, in MB of
        // 10^6 bytes; it is -1 when the status file cannot be read.
        sample.megabytes = residentMegabytes(QString::number(standIn.process()->processId()));
    });
    clock.start();
    if (!standIn.startHelper(program)) {
        out << "cannot start " << program << '\n';
        return false;
    }
    QElapsedTimer wait;
    wait.start();
    // The loop ends when a frame has arrived, after 10 s, or when the process has ended. pump(1)
    // runs the event loop, so the connection is accepted and frames are handled.
    while (sample.ms < 0 && wait.elapsed() < 10000 && standIn.process()->state() != QProcess::NotRunning)
        StandInMain::pump(1);
    if (sample.ms < 0) {
        out << program << ": no frame within 10 s\n";
        return false;
    }
    // Looks through every recorded message, from the first, for one whose action is "ready",
    // waiting up to 5 s. The floor's frame is plain text, so it is not checked this way.
    if (isHelper && standIn.waitForAction(QStringLiteral("ready"), 5000) < 0) {
        out << program << ": the first frame is not \"ready\"\n";
        return false;
    }
    if (isHelper)
        standIn.send(QJsonObject{{QStringLiteral("action"), QStringLiteral("QuitHelper")}});
    else
        standIn.closeConnection();
    standIn.waitForHelperFinished(5000);
    return true;
}

// Fixed-point text: 12.345 with the default 1 decimal gives "12.3", and a ratio of 1.5 with 2
// decimals gives "1.50".
QString figure(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

void report(const Series &series, QTextStream &out)
{
    const std::vector<double> &t = series.times;
    out << series.name << ": start to first frame over " << t.size() << " runs: median "
        << figure(median(t)) << " ms (min " << figure(*std::min_element(t.begin(), t.end())) << ", max "
        << figure(*std::max_element(t.begin(), t.end())) << "); resident memory then: median "
        << figure(median(series.memories)) << " MB\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures the helper's start-up to \"ready\"."));
    parser.addHelpOption();
    QCommandLineOption helperOption(QStringLiteral("helper"), QStringLiteral("The helper binary."),
                                    QStringLiteral("path"), QStringLiteral(OSTREL_HELPER_BINARY));
    QCommandLineOption floorOption(QStringLiteral("floor"),
                                   QStringLiteral("The floor program, measured in turns with the helper."),
                                   QStringLiteral("path"));
    QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Number of starts of each."),
                                  QStringLiteral("n"), QStringLiteral("21"));
    QCommandLineOption targetOption(QStringLiteral("target-ms"),
                                    QStringLiteral("Median to stay within; exceeding it gives status 1."),
                                    QStringLiteral("ms"), QStringLiteral("0"));
    QCommandLineOption ratioOption(QStringLiteral("target-ratio"),
                                   QStringLiteral("Largest ratio of the helper's median time to the floor's."),
                                   QStringLiteral("ratio"), QStringLiteral("0"));
    QCommandLineOption memoryOption(QStringLiteral("target-extra-mb"),
                                    QStringLiteral("Largest resident memory above the floor's, in MB."),
                                    QStringLiteral("MB"), QStringLiteral("0"));
    parser.addOptions({helperOption, floorOption, runsOption, targetOption, ratioOption, memoryOption});
    parser.process(app);
    const QString helper = parser.value(helperOption);
    const QString floor = parser.value(floorOption);
    // A count that does not parse or is not positive becomes 1: "abc" gives toInt 0, so the tool
    // makes one run.
    const int runs = qMax(1, parser.value(runsOption).toInt());
    // Each target defaults to "0". Only a value above 0 is checked, so 0, a negative number or
    // text that does not parse switches that check off.
    const double target = parser.value(targetOption).toDouble();
    const double targetRatio = parser.value(ratioOption).toDouble();
    const double targetExtra = parser.value(memoryOption).toDouble();

    QTextStream out(stdout);
    Series helperSeries{QStringLiteral("helper"), {}, {}};
    Series floorSeries{QStringLiteral("floor"), {}, {}};
    for (int run = 1; run <= runs; ++run) {
        Sample helperSample;
        Sample floorSample;
        // With a floor, even runs start the floor first and odd runs start the helper first. For
        // runs 1 to 4 the order is H F, F H, H F, F H, so each program goes first in about half
        // the runs.
        const bool floorFirst = !floor.isEmpty() && run % 2 == 0;
        // Any failed start ends the tool at once with status 2, before any report. Status 1 is
        // kept for missed targets.
        if (floorFirst && !measureOnce(floor, false, floorSample, out))
            return 2;
        if (!measureOnce(helper, true, helperSample, out))
            return 2;
        if (!floor.isEmpty() && !floorFirst && !measureOnce(floor, false, floorSample, out))
            return 2;
        // The figures are pushed only after every start of this run has succeeded, so the two
        // series always have the same length.
        helperSeries.times.push_back(helperSample.ms);
        helperSeries.memories.push_back(helperSample.megabytes);
        out << "run " << run << ": helper " << figure(helperSample.ms) << " ms, "
            << figure(helperSample.megabytes) << " MB";
        if (!floor.isEmpty()) {
            floorSeries.times.push_back(floorSample.ms);
            floorSeries.memories.push_back(floorSample.megabytes);
            out << "; floor " << figure(floorSample.ms) << " ms, " << figure(floorSample.megabytes) << " MB";
        }
        out << '\n';
        // Flushed after each run, so progress shows while the later runs go on.
        out.flush();
    }

    report(helperSeries, out);
    int status = 0;
    // The target is met when the median is at most the target: with a target of 300 and a median
    // of 310 it is missed and the status becomes 1.
    const double helperMs = median(helperSeries.times);
    if (target > 0) {
        out << "target " << target << " ms: " << (helperMs <= target ? "met" : "missed") << '\n';
        if (helperMs > target)
            status = 1;
    }
    if (!floor.isEmpty()) {
        report(floorSeries, out);
        // The ratio is taken between medians: a helper median of 240 ms against a floor median of
        // 160 ms gives 1.50.
        const double ratio = helperMs / median(floorSeries.times);
        // The difference can be negative when the helper's median resident memory is below the
        // floor's.
        const double extra = median(helperSeries.memories) - median(floorSeries.memories);
        out << "helper / floor: time " << figure(ratio, 2) << " times the floor's, resident memory "
            << figure(extra) << " MB above it\n";
        if (targetRatio > 0) {
            out << "target ratio " << targetRatio << ": " << (ratio <= targetRatio ? "met" : "missed") << '\n';
            if (ratio > targetRatio)
                status = 1;
        }
        if (targetExtra > 0) {
            out << "target " << targetExtra << " MB above the floor: " << (extra <= targetExtra ? "met" : "missed")
                << '\n';
            if (extra > targetExtra)
                status = 1;
        }
    }
    // The status is 0 when every target that was set was met, or when none was set, and 1 when any
    // was missed.
    return status;
}
