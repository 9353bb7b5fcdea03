// Sends the real helper a burst of messages in one go through the stand-in
// main application and measures what it costs: the time until the helper
// has handled the whole burst, its resident memory then and at its peak, and
// how long it takes to obey "QuitHelper" afterwards.
//
// The burst is N frames, each one message list: ["showItems", "lockApp"]
// (the popup shows a list, then locks, replacing its unlock view), or a
// failed unlock verdict after the popup was locked. The end of the burst is
// found with a marker sent right behind it, which the helper answers only
// once it gets to it: "lockAppDialog" opens the unlock dialog and "lockApp"
// closes it again, which reports "ApplicationInactive".
#include "processortime.h"
#include "standinmain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

namespace {

QJsonObject message(const QString &action, const QJsonObject &more = {})
{
    QJsonObject out = more;
    out.insert(QStringLiteral("action"), action);
    return out;
}

QJsonObject itemList(int index)
{
    QJsonArray items;
    for (int i = 0; i < 3; ++i)
        items.append(QJsonObject{{QStringLiteral("title"), QStringLiteral("Item %1.%2").arg(index).arg(i)},
                                 {QStringLiteral("uuid"), QStringLiteral("uuid-%1-%2").arg(index).arg(i)},
                                 {QStringLiteral("subTitle"), QStringLiteral("user%1@example.com").arg(i)},
                                 {QStringLiteral("category"), QStringLiteral("login")},
                                 {QStringLiteral("iconId"), i}});
    return message(QStringLiteral("showItems"),
                   {{QStringLiteral("type"), QStringLiteral("domain")},
                    {QStringLiteral("tabUrl"), QStringLiteral("https://example.com/")},
                    {QStringLiteral("data"), items},
                    {QStringLiteral("point"), QJsonObject{{QStringLiteral("x"), 100}, {QStringLiteral("y"), 100}}}});
}

QJsonObject lock()
{
    return message(QStringLiteral("lockApp"), {{QStringLiteral("type"), QStringLiteral("LOCKTYPEMASTERPASSWORD")}});
}

// "VmRSS" or "VmHWM" of the process, in MB (10^6 bytes); -1 when unreadable.
double statusMegabytes(qint64 pid, const char *key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() * 1024 / 1e6;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures what a burst of messages costs the helper."));
    parser.addHelpOption();
    QCommandLineOption helperOption(QStringLiteral("helper"), QStringLiteral("The helper binary."),
                                    QStringLiteral("path"), QStringLiteral(OSTREL_HELPER_BINARY));
    QCommandLineOption countOption(QStringLiteral("count"), QStringLiteral("Frames in the burst."),
                                   QStringLiteral("n"), QStringLiteral("500"));
    QCommandLineOption kindOption(QStringLiteral("kind"),
                                  QStringLiteral("\"items-lock\" (showItems, lockApp) or \"failures\" (failed "
                                                 "unlock verdicts)."),
                                  QStringLiteral("kind"), QStringLiteral("items-lock"));
    QCommandLineOption timeoutOption(QStringLiteral("timeout"), QStringLiteral("Seconds to wait for the marker."),
                                     QStringLiteral("s"), QStringLiteral("1800"));
    parser.addOptions({helperOption, countOption, kindOption, timeoutOption});
    parser.process(app);
    const int count = qMax(1, parser.value(countOption).toInt());
    const QString kind = parser.value(kindOption);
    if (kind != QLatin1String("items-lock") && kind != QLatin1String("failures")) {
        QTextStream(stderr) << "unknown kind " << kind << '\n';
        return 2;
    }

    QTextStream out(stdout);
    StandInMain standIn;
    if (!standIn.listen() || !standIn.startHelper(parser.value(helperOption))
        || standIn.waitForAction(QStringLiteral("ready"), 10000) < 0) {
        out << "the helper did not come up\n";
        return 2;
    }
    const qint64 pid = standIn.process()->processId();
    if (kind == QLatin1String("failures")) {
        standIn.send(QJsonArray{itemList(0), lock()});
        StandInMain::pump(300);
    }
    const double idleMb = statusMegabytes(pid, "VmRSS:");
    const double cpuBefore = processorSeconds(pid);

    QElapsedTimer clock;
    clock.start();
    const QJsonObject failure{{QStringLiteral("type"), QStringLiteral("unlock")},
                              {QStringLiteral("action"), QStringLiteral("unlockFailed")}};
    for (int i = 0; i < count; ++i) {
        if (kind == QLatin1String("failures"))
            standIn.send(failure);
        else
            standIn.send(QJsonArray{itemList(i), lock()});
    }
    const int from = standIn.messages().size();
    standIn.send(QJsonArray{message(QStringLiteral("lockAppDialog"),
                                    {{QStringLiteral("type"), QStringLiteral("LOCKTYPEMASTERPASSWORD")}}),
                            lock()});
    const int timeoutMs = parser.value(timeoutOption).toInt() * 1000;
    const bool drained = standIn.waitForAction(QStringLiteral("ApplicationInactive"), timeoutMs, from) >= 0;
    const qint64 drainMs = clock.elapsed();
    const double rssMb = statusMegabytes(pid, "VmRSS:");
    const double peakMb = statusMegabytes(pid, "VmHWM:");
    const double cpu = processorSeconds(pid) - cpuBefore;

    clock.restart();
    standIn.send(message(QStringLiteral("QuitHelper")));
    const bool ended = standIn.waitForHelperFinished(60000);
    const qint64 quitMs = clock.elapsed();
    const int status = ended && standIn.process()->exitStatus() == QProcess::NormalExit
        ? standIn.process()->exitCode()
        : -1;

    out << kind << " x " << count << ": ";
    if (drained)
        out << "drained in " << QString::number(drainMs / 1000.0, 'f', 2) << " s (helper's processor time "
            << QString::number(cpu, 'f', 2) << " s)";
    else
        out << "not drained after " << QString::number(drainMs / 1000.0, 'f', 0) << " s";
    out << ", VmRSS " << QString::number(rssMb, 'f', 1) << " MB (idle " << QString::number(idleMb, 'f', 1)
        << " MB, peak " << QString::number(peakMb, 'f', 1) << " MB), QuitHelper obeyed in ";
    if (ended)
        out << quitMs << " ms, exit status " << status << '\n';
    else
        out << "- (still running after 60 s)\n";
    return drained && status == 0 ? 0 : 1;
}
