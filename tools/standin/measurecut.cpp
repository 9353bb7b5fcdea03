// How the real helper ends when the main application quits: the stand-in
// sends "QuitHelper" (alone, or behind a list of a few or of 20,000 items in
// the same frame), waits until it has handed the frame to the system and
// then cuts its connection without a closing handshake, as the system does
// when the main application's process ends; or it closes the connection
// cleanly. Over a number of rounds, each with a helper of its own, it counts
// the helper's exit statuses. Every round should end with status 0.
#include "standinmain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

#include <functional>

namespace {

QJsonObject message(const QString &action, const QJsonObject &more = {})
{
    QJsonObject out = more;
    out.insert(QStringLiteral("action"), action);
    return out;
}

QJsonObject itemList(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{QStringLiteral("title"), QStringLiteral("Item number %1 of a long list").arg(i)},
                                 {QStringLiteral("uuid"), QStringLiteral("uuid-%1").arg(i)},
                                 {QStringLiteral("subTitle"), QString()},
                                 {QStringLiteral("category"), QString()},
                                 {QStringLiteral("iconId"), 0}});
    return message(QStringLiteral("showItems"),
                   {{QStringLiteral("type"), QStringLiteral("search")},
                    {QStringLiteral("data"), items},
                    {QStringLiteral("point"), QJsonObject{{QStringLiteral("x"), 100}, {QStringLiteral("y"), 100}}}});
}

bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= ms)
            return false;
        StandInMain::pump(1);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Counts how the helper ends after \"QuitHelper\" and a cut."));
    parser.addHelpOption();
    QCommandLineOption helperOption(QStringLiteral("helper"), QStringLiteral("The helper binary."),
                                    QStringLiteral("path"), QStringLiteral(OSTREL_HELPER_BINARY));
    QCommandLineOption itemsOption(QStringLiteral("items"),
                                   QStringLiteral("Items of the list in the frame before \"QuitHelper\" (0: none)."),
                                   QStringLiteral("n"), QStringLiteral("0"));
    QCommandLineOption closeOption(QStringLiteral("close"),
                                   QStringLiteral("Close the connection cleanly instead of cutting it."));
    QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds, a helper each."),
                                    QStringLiteral("n"), QStringLiteral("30"));
    QCommandLineOption timeoutOption(QStringLiteral("timeout"), QStringLiteral("Seconds to wait for each step."),
                                     QStringLiteral("s"), QStringLiteral("120"));
    parser.addOptions({helperOption, itemsOption, closeOption, roundsOption, timeoutOption});
    parser.process(app);
    const int items = qMax(0, parser.value(itemsOption).toInt());
    const bool cut = !parser.isSet(closeOption);
    const int rounds = qMax(1, parser.value(roundsOption).toInt());
    const int timeoutMs = qMax(1, parser.value(timeoutOption).toInt()) * 1000;

    const QJsonObject quit = message(QStringLiteral("QuitHelper"));
    const QJsonArray frame = items > 0 ? QJsonArray{itemList(items), quit} : QJsonArray();
    int zero = 0, other = 0, running = 0;
    QTextStream out(stdout);
    for (int round = 0; round < rounds; ++round) {
        StandInMain standIn;
        if (!standIn.listen() || !standIn.startHelper(parser.value(helperOption))
            || standIn.waitForAction(QStringLiteral("ready"), timeoutMs) < 0) {
            QTextStream(stderr) << "the helper did not say \"ready\"\n";
            return 2;
        }
        if (items > 0)
            standIn.send(frame);
        else
            standIn.send(quit);
        // A cut drops what the stand-in has not handed to the system yet.
        if (!waitUntil([&standIn] { return standIn.bytesToWrite() == 0; }, timeoutMs)) {
            QTextStream(stderr) << "the frame was not handed to the system\n";
            return 2;
        }
        if (cut)
            standIn.abortConnection();
        else
            standIn.closeConnection();
        if (!standIn.waitForHelperFinished(timeoutMs)) {
            ++running;
            standIn.process()->kill();
            standIn.process()->waitForFinished(5000);
        } else if (standIn.process()->exitStatus() == QProcess::NormalExit && standIn.process()->exitCode() == 0) {
            ++zero;
        } else {
            ++other;
        }
    }
    out << (items > 0 ? QStringLiteral("[showItems with %1 items, QuitHelper]").arg(items) : QStringLiteral("QuitHelper"))
        << ", then " << (cut ? "cut" : "closed") << ": status 0 in " << zero << " of " << rounds << ", another end in "
        << other << ", still running in " << running << '\n';
    return other + running == 0 ? 0 : 1;
}
