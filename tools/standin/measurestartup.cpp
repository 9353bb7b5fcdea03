// Starts the real helper again and again through the stand-in main
// application and measures, for each run, the time from starting the
// process to the arrival of its "ready" frame; prints every run and the
// median in milliseconds.
#include "standinmain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures the helper's start-up time to \"ready\"."));
    parser.addHelpOption();
    QCommandLineOption helperOption(QStringLiteral("helper"), QStringLiteral("The helper binary."),
                                    QStringLiteral("path"), QStringLiteral(OSTREL_HELPER_BINARY));
    QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Number of starts."),
                                  QStringLiteral("n"), QStringLiteral("21"));
    QCommandLineOption targetOption(QStringLiteral("target-ms"),
                                    QStringLiteral("Median to stay within; exceeding it gives status 1."),
                                    QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOptions({helperOption, runsOption, targetOption});
    parser.process(app);
    const QString helper = parser.value(helperOption);
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const double target = parser.value(targetOption).toDouble();

    QTextStream out(stdout);
    std::vector<double> times;
    for (int run = 1; run <= runs; ++run) {
        StandInMain standIn;
        if (!standIn.listen()) {
            out << "cannot listen on 127.0.0.1\n";
            return 2;
        }
        QElapsedTimer clock;
        qint64 readyAt = -1;
        // Taken when the frame is handled, not when the wait loop next looks.
        QObject::connect(&standIn, &StandInMain::messageReceived, &standIn, [&](const QJsonValue &frame) {
            if (readyAt < 0 && frame.toObject().value(QStringLiteral("action")).toString() == QLatin1String("ready"))
                readyAt = clock.nsecsElapsed();
        });
        clock.start();
        if (!standIn.startHelper(helper)) {
            out << "cannot start " << helper << '\n';
            return 2;
        }
        if (standIn.waitForAction(QStringLiteral("ready"), 10000) < 0 || readyAt < 0) {
            out << "run " << run << ": no \"ready\" within 10 s\n";
            return 2;
        }
        const double ms = readyAt / 1e6;
        times.push_back(ms);
        out << "run " << run << ": " << QString::number(ms, 'f', 1) << " ms\n";
        out.flush();
        standIn.send(QJsonObject{{QStringLiteral("action"), QStringLiteral("QuitHelper")}});
        standIn.waitForHelperFinished(5000);
    }

    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    out << "start to \"ready\" over " << n << " runs: median " << QString::number(median, 'f', 1)
        << " ms, min " << QString::number(times.front(), 'f', 1) << " ms, max "
        << QString::number(times.back(), 'f', 1) << " ms\n";
    if (target > 0) {
        out << "target " << target << " ms: " << (median <= target ? "met" : "missed") << '\n';
        return median <= target ? 0 : 1;
    }
    return 0;
}
