// Streams and bursts of messages against the real helper binary, driven
// through the stand-in main application: verdicts, unlock-and-lock pairs,
// set-up requests and item lists, paced a few milliseconds apart or sent all
// at once. However they come, the helper handles them one after another (no
// wait inside another: its stack stays shallow), frees what each replaces,
// keeps answering, and obeys "QuitHelper" at once.
#include "prerequisite.h"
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
    // The popup up on its unlock page.
    void showLocked(RealHelper &helper)
    {
        helper.standIn().send(QJsonArray{list(0), lockApp()});
        StandInMain::pump(300);
    }

    // The unlock dialog opened and closed again: "ApplicationInactive"
    // answers it once the helper has got to it, behind everything sent
    // before. The time that took, or -1 when no answer came.
    qint64 answerTime(RealHelper &helper, int timeoutMs)
    {
        const int from = helper.sentCount();
        QElapsedTimer clock;
        clock.start();
        helper.standIn().send(QJsonArray{action(QStringLiteral("lockAppDialog"), {{"type", kMaster}}), lockApp()});
        if (helper.standIn().waitForAction(QStringLiteral("ApplicationInactive"), timeoutMs, from) < 0)
            return -1;
        return clock.elapsed();
    }

    // "QuitHelper" ends the helper within a few seconds, with status 0.
    void expectPromptQuit(RealHelper &helper)
    {
        QElapsedTimer clock;
        clock.start();
        helper.standIn().send(action(QStringLiteral("QuitHelper")));
        QVERIFY2(helper.standIn().waitForHelperFinished(5000),
                 qPrintable(QStringLiteral("still running %1 ms after QuitHelper").arg(clock.elapsed())));
        QCOMPARE(helper.standIn().process()->exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.standIn().process()->exitCode(), 0);
    }

private slots:
    void streamThenQuit_data()
    {
        QTest::addColumn<QList<QJsonObject>>("messages");
        QTest::addColumn<int>("intervalMs");
        // How long the helper may take to get through the stream's rest and
        // answer, generous for a sanitizer build on a loaded machine: each
        // pair below unlocks and locks again, which builds a new unlock view
        // (a few seconds in the sanitizer build). A helper that nested the
        // pairs' waits took up to a minute and more, a second of "Unlocked"
        // at a time; its stack, bounded above, gave it away in every run.
        QTest::addColumn<int>("answerWithinS");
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
        QTest::newRow("failure verdicts, 3 ms apart") << failures << 3 << 10;
        QTest::newRow("failure verdicts, all at once") << (failures + failures) << 0 << 10;
        // "Unlocked" for each pair, each lock coming during the wait.
        QTest::newRow("unlockApp and lockApp, 3 ms apart") << pairs << 3 << 15;
        QTest::newRow("unlockApp and lockApp, all at once") << pairs << 0 << 15;
        QTest::newRow("DBNotFound, 3 ms apart") << setups << 3 << 10;
    }

    void streamThenQuit()
    {
        QFETCH(QList<QJsonObject>, messages);
        QFETCH(int, intervalMs);
        QFETCH(int, answerWithinS);
        RealHelper helper;
        QVERIFY(helper.start());
        showLocked(helper);
        helper.standIn().sendPaced(messages, intervalMs);

        const qint64 answered = answerTime(helper, answerWithinS * 1000);
        QVERIFY2(answered >= 0, qPrintable(QStringLiteral("no answer %1 s after the stream").arg(answerWithinS)));
        const qint64 stack = helper.statusKilobytes("VmStk");
        const qint64 resident = helper.statusKilobytes("VmRSS");
        qInfo("answered %lld ms after the stream; stack %lld kB, resident %lld kB", answered, stack, resident);
        QVERIFY2(stack < kStackBoundKb, qPrintable(QStringLiteral("stack %1 kB").arg(stack)));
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
        // unlock view: handled in a time and a memory that grow with the
        // burst, not with its square (the figures are measured by
        // tools/measure-burst.sh; these bounds only catch the pile-up).
        RealHelper helper;
        QVERIFY(helper.start());
        for (int i = 0; i < 2000; ++i)
            helper.standIn().send(QJsonArray{list(i), lockApp()});
        const qint64 answered = answerTime(helper, 180000);
        QVERIFY2(answered >= 0, "the burst was not handled within 180 s");
        const qint64 resident = helper.statusKilobytes("VmRSS");
        const qint64 peak = helper.statusKilobytes("VmHWM");
        qInfo("burst handled in %lld ms; resident %lld kB, peak %lld kB", answered, resident, peak);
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
        StandInMain::pump(200);
        helper.standIn().send(action(QStringLiteral("lockAppDialog"), {{"type", kMaster}}));
        helper.send(list(1));
        QVERIFY(helper.standIn().waitForAction(QStringLiteral("ApplicationInactive"), 5000, from) >= 0);
        const qint64 reported = clock.elapsed();
        QVERIFY2(reported >= 1000, qPrintable(QStringLiteral("reported after %1 ms").arg(reported)));
        expectPromptQuit(helper);
    }

    void oneSetupBoxForAStream()
    {
        // On a display: however many "DBNotFound"s come, one box is up; the
        // helper goes on answering, and Quit ends it with the box up.
        XvfbServer display;
        OSTREL_REQUIRE(display.start(), display.errorString());
        XInput input(display.display());
        OSTREL_REQUIRE(input.isValid(), QStringLiteral("the X test extension (libXtst) on the virtual display"));
        RealHelper helper;
        QVERIFY(helper.start(display.environment()));
        QList<QJsonObject> setups;
        for (int i = 0; i < 300; ++i)
            setups << action(QStringLiteral("DBNotFound"));
        helper.standIn().sendPaced(setups, 3);
        QTRY_COMPARE_WITH_TIMEOUT(input.viewableWindows().size(), 1, 5000);
        StandInMain::pump(500);
        QCOMPARE(input.viewableWindows().size(), 1);
        QVERIFY(answerTime(helper, 10000) >= 0);
        QVERIFY(!helper.standIn().actions().contains(QStringLiteral("openOstrel")));
        expectPromptQuit(helper);
    }
};

QTEST_MAIN(BurstsEndToEnd)
#include "tst_bursts_e2e.moc"
