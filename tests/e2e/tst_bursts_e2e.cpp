// Streams and bursts of messages against the real helper binary, driven
// through the stand-in main application: verdicts, unlock-and-lock pairs,
// set-up requests and item lists, paced a few milliseconds apart or sent all
// at once. However they come, the helper handles them one after another (no
// wait inside another: its stack stays shallow), frees what each replaces,
// keeps answering, and obeys "QuitHelper" at once.
#include "prerequisite.h"
#include "processortime.h"
#include "realhelper.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using TestMessages::action;

namespace {
const QString kMaster = QStringLiteral("LOCKTYPEMASTERPASSWORD");

// The stack of a helper that never nests one wait inside another stays at
// the 132 kB it starts with, in the sanitizer build too; each nested wait
// takes a few kB more, and a helper that nested the waits of the pairs
// below grew it past 500 kB.
const qint64 kStackBoundKb = 256;

// How long the helper may take to get through a stream and answer the
// marker behind it at all. Only a helper that never gets there reaches it:
// the current one takes milliseconds (a second or two in the sanitizer
// build), a machine under load and a sanitizer build take several times
// that, and a helper that nested the waits of the pairs below took 39 to
// 48 s. Whether it nests is told by its stack, which no load changes.
const int kAnswerBoundMs = 120000;

// The processor time the helper may spend on the burst of lists and locks
// below: a sanitizer build takes about 30 s of it, and a normal one a
// quarter of that; one that piled up what the burst replaces took far more.
// Processor time, unlike the wall time, does not grow with the load beside
// it.
const double kBurstProcessorSeconds = 120;
// The wall time the burst may take at all, with the load beside it.
const int kBurstBoundMs = 180000;

// The processor time the helper may spend from "QuitHelper" to its end: it
// drops what is still waiting and ends; the sanitizer build's leak check,
// the most of it, takes about a second. A helper that worked off what was
// waiting first would spend it there.
const double kQuitProcessorSeconds = 5;
// How long the end may take at all: a sanitizer build under load takes a
// few seconds, and a thread that is ready to run was seen to wait most of a
// minute for a processor on a loaded machine; each wait still open that the
// helper sat out before it ended would add up to a second.
const int kQuitBoundMs = 120000;

// Resident memory is bounded only in a normal build: a sanitizer build
// keeps freed memory in quarantine for a while and adds shadow memory.
#if defined(__SANITIZE_ADDRESS__)
const bool kMemoryBounded = false;
#else
const bool kMemoryBounded = true;
#endif

QJsonObject list(int index)
{
    const QJsonArray items{TestMessages::item(QStringLiteral("Item %1").arg(index), QStringLiteral("u-%1").arg(index)),
                           TestMessages::item(QStringLiteral("Other %1").arg(index), QStringLiteral("o-%1").arg(index))};
    return TestMessages::showItems(QStringLiteral("domain"), items, QStringLiteral("https://example.com/"));
}

QJsonObject lockApp()
{
    return TestMessages::lock(QStringLiteral("lockApp"), kMaster);
}

QJsonObject failure()
{
    return QJsonObject{{"type", "unlock"}, {"action", "unlockFailed"}};
}
} // namespace

class BurstsEndToEnd : public QObject
{
    Q_OBJECT

private:
    // The popup up on its unlock page. What follows is sent at once: the
    // helper handles what comes in order, so the first message behind
    // meets the unlock page however long the page takes to come up.
    void showLocked(RealHelper &helper)
    {
        helper.standIn().send(QJsonArray{list(0), lockApp()});
    }

    // What the helper sent since `from` up to the answer of the marker sent
    // now, which it gives once it has got through everything sent before;
    // the time that took goes to the log. False when no answer came within
    // the bound.
    bool answered(RealHelper &helper, int from, int boundMs, QStringList &sent)
    {
        QElapsedTimer clock;
        clock.start();
        sent = helper.actionsToTheEnd(from, boundMs);
        if (sent == QStringList{QStringLiteral("(no answer to the marker)")})
            return false;
        qInfo("answered %lld ms after the marker was sent", clock.elapsed());
        return true;
    }

    // "QuitHelper" ends the helper with status 0, having spent next to no
    // processor time after it. The time is read until the process is gone
    // (the last reading falls short of the whole by at most one turn).
    void expectPromptQuit(RealHelper &helper)
    {
        QProcess *process = helper.standIn().process();
        const qint64 pid = process->processId();
        const double before = processorSeconds(pid);
        QVERIFY2(before >= 0, "the helper's processor time could not be read");
        double last = before;
        QElapsedTimer clock;
        clock.start();
        helper.standIn().send(action(QStringLiteral("QuitHelper")));
        while (process->state() != QProcess::NotRunning && clock.elapsed() < kQuitBoundMs) {
            const double now = processorSeconds(pid);
            if (now > last)
                last = now;
            StandInMain::pump(5);
        }
        QVERIFY2(process->state() == QProcess::NotRunning,
                 qPrintable(QStringLiteral("still running %1 ms after QuitHelper").arg(clock.elapsed())));
        qInfo("ended %lld ms after QuitHelper, with %.2f s of processor time", clock.elapsed(), last - before);
        QVERIFY2(last - before < kQuitProcessorSeconds,
                 qPrintable(QStringLiteral("%1 s of processor time after QuitHelper").arg(last - before)));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

private slots:
    void streamThenQuit_data()
    {
        QTest::addColumn<QList<QJsonObject>>("messages");
        QTest::addColumn<int>("intervalMs");
        QList<QJsonObject> failures;
        for (int i = 0; i < 1000; ++i)
            failures << failure();
        QList<QJsonObject> pairs;
        for (int i = 0; i < 300; ++i)
            pairs << TestMessages::unlockVerdict(true) << lockApp();
        QList<QJsonObject> setups;
        for (int i = 0; i < 1000; ++i)
            setups << action(QStringLiteral("DBNotFound"));
        // A shake for each verdict, each started while the last still runs.
        QTest::newRow("failure verdicts, 3 ms apart") << failures << 3;
        QTest::newRow("failure verdicts, all at once") << (failures + failures) << 0;
        // "Unlocked" for each pair, each lock coming during the wait: a
        // helper that handled the next pair inside the wait of the last one
        // went 300 waits deep, past 500 kB of stack.
        QTest::newRow("unlockApp and lockApp, 3 ms apart") << pairs << 3;
        QTest::newRow("unlockApp and lockApp, all at once") << pairs << 0;
        QTest::newRow("DBNotFound, 3 ms apart") << setups << 3;
    }

    void streamThenQuit()
    {
        // The helper gets through the stream, reporting nothing of it, with
        // its stack as shallow as it started: one wait at a time.
        QFETCH(QList<QJsonObject>, messages);
        QFETCH(int, intervalMs);
        RealHelper helper;
        QVERIFY(helper.start());
        showLocked(helper);
        const int from = helper.sentCount();
        helper.standIn().sendPaced(messages, intervalMs);

        QStringList sent;
        QVERIFY2(answered(helper, from, kAnswerBoundMs, sent),
                 qPrintable(QStringLiteral("no answer %1 s after the stream").arg(kAnswerBoundMs / 1000)));
        QCOMPARE(sent, QStringList());
        const qint64 stack = helper.statusKilobytes("VmStk");
        const qint64 resident = helper.statusKilobytes("VmRSS");
        qInfo("stack %lld kB, resident %lld kB", stack, resident);
        QVERIFY2(stack > 0 && stack < kStackBoundKb, qPrintable(QStringLiteral("stack %1 kB").arg(stack)));
        if (kMemoryBounded)
            QVERIFY2(resident < 150 * 1000, qPrintable(QStringLiteral("resident %1 kB").arg(resident)));
        expectPromptQuit(helper);
    }

    void quitDuringAStream()
    {
        // "QuitHelper" in the middle of a stream of failure verdicts.
        RealHelper helper;
        QVERIFY(helper.start());
        showLocked(helper);
        QList<QJsonObject> failures;
        for (int i = 0; i < 600; ++i)
            failures << failure();
        helper.standIn().sendPaced(failures, 3);
        expectPromptQuit(helper);
    }

    void burstOfListsAndLocks()
    {
        // 2000 frames in one go, each a list and a lock, which replaces the
        // unlock view: handled in a processor time and a memory that grow
        // with the burst, not with its square (the figures are measured by
        // tools/measure-burst.sh; these bounds only catch the pile-up).
        RealHelper helper;
        QVERIFY(helper.start());
        const qint64 pid = helper.standIn().process()->processId();
        const double before = processorSeconds(pid);
        QVERIFY2(before >= 0, "the helper's processor time could not be read");
        const int from = helper.sentCount();
        for (int i = 0; i < 2000; ++i)
            helper.standIn().send(QJsonArray{list(i), lockApp()});
        QStringList sent;
        QVERIFY2(answered(helper, from, kBurstBoundMs, sent),
                 qPrintable(QStringLiteral("the burst was not handled within %1 s").arg(kBurstBoundMs / 1000)));
        const double spent = processorSeconds(pid) - before;
        const qint64 resident = helper.statusKilobytes("VmRSS");
        const qint64 peak = helper.statusKilobytes("VmHWM");
        qInfo("burst handled with %.1f s of processor time; resident %lld kB, peak %lld kB", spent, resident, peak);
        QVERIFY2(spent < kBurstProcessorSeconds, qPrintable(QStringLiteral("%1 s of processor time").arg(spent)));
        if (kMemoryBounded)
            QVERIFY2(peak < 200 * 1000, qPrintable(QStringLiteral("peak %1 kB").arg(peak)));
        expectPromptQuit(helper);
    }

    void requestsDuringTheSuccessWaitFollowIt()
    {
        // "Unlocked" is shown for a second; what arrives meanwhile is handled
        // after it, in order: the unlock dialog opens, then the list closes
        // it again, which reports "ApplicationInactive". The other way round
        // nothing would be reported.
        RealHelper helper;
        QVERIFY(helper.start());
        showLocked(helper);
        const int from = helper.sentCount();
        QElapsedTimer clock;
        clock.start();
        helper.send(TestMessages::unlockVerdict(true));
        // So that the rest comes while the second runs. On a slow machine
        // the helper may not have got to the verdict yet: then the rest is
        // waiting when the second begins, and is held all the same.
        StandInMain::pump(200);
        helper.standIn().send(action(QStringLiteral("lockAppDialog"), {{"type", kMaster}}));
        helper.send(list(1));
        QVERIFY(helper.standIn().waitForAction(QStringLiteral("ApplicationInactive"), kAnswerBoundMs, from) >= 0);
        // The second is the least: a slow machine only adds to it.
        const qint64 reported = clock.elapsed();
        QVERIFY2(reported >= 1000, qPrintable(QStringLiteral("reported after %1 ms").arg(reported)));
        expectPromptQuit(helper);
    }

    void oneSetupBoxForAStream()
    {
        // On a display: however many "DBNotFound"s come, one box is up; the
        // helper goes on answering, and Quit ends it with the box open.
        XvfbServer display;
        OSTREL_REQUIRE(display.start(), display.errorString());
        XInput input(display.display());
        OSTREL_REQUIRE(input.isValid(), QStringLiteral("the X test extension (libXtst) on the virtual display"));
        RealHelper helper;
        QVERIFY(helper.start(display.environment()));
        QList<QJsonObject> setups;
        for (int i = 0; i < 300; ++i)
            setups << action(QStringLiteral("DBNotFound"));
        const int from = helper.sentCount();
        helper.standIn().sendPaced(setups, 3);
        QVERIFY(QTest::qWaitFor([&] { return !input.viewableWindows().isEmpty(); }, kAnswerBoundMs));
        QCOMPARE(input.viewableWindows().size(), 1);
        const QRect box = input.viewableWindows().constFirst();
        // The unlock dialog, asked for behind the stream, comes up after
        // every box the stream could have brought: once the display shows
        // it, it shows whatever else the helper made before. The box is
        // the only other window.
        helper.standIn().send(action(QStringLiteral("lockAppDialog"), {{"type", kMaster}}));
        QVERIFY(QTest::qWaitFor([&] { return !input.frontWindowBesides(box).isNull(); }, kAnswerBoundMs));
        const QList<QRect> windows = input.viewableWindows();
        QCOMPARE(windows.size(), 2);
        QVERIFY(windows.contains(box));
        // The lock closes the dialog, which answers; nothing came before,
        // no "openOstrel" in particular.
        helper.standIn().send(lockApp());
        const int closed = helper.standIn().waitForAction(QStringLiteral("ApplicationInactive"), kAnswerBoundMs, from);
        QVERIFY(closed >= 0);
        QCOMPARE(TestMessages::withoutIdleNotices(helper.standIn().actions().mid(from, closed - from)), QStringList());
        expectPromptQuit(helper);
    }
};

QTEST_MAIN(BurstsEndToEnd)
#include "tst_bursts_e2e.moc"
