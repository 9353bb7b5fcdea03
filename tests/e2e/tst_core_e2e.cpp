// End-to-end tests of the helper's core: the real binary, started the way the
// main application starts it, against the stand-in main application.
#include "memoryscan.h"
#include "prerequisite.h"
#include "standinmain.h"
#include "testmessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using TestMessages::action;

namespace {
// Generous: a sanitizer build on a loaded machine takes seconds where a
// quiet one takes milliseconds, and a thread that is ready to run was seen
// to wait most of a minute for a processor on a loaded machine.
const int kTimeout = 120000;

// A number from the process's status file ("VmRSS:" gives the resident set
// in kB); -1 when it cannot be read.
long statusValue(qint64 pid, const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Sends a request that the helper answers and waits for the answer: the
// unlock dialog, dismissed by "lockApp", reports that it was left. Messages
// are handled in order, so everything sent before has been handled then.
// The answer's index among the messages, or -1 when none came.
int roundTripAnswer(StandInMain &standIn, int timeoutMs)
{
    const int from = standIn.messages().size();
    standIn.send(action(QStringLiteral("lockAppDialog")));
    standIn.send(action(QStringLiteral("lockApp")));
    return standIn.waitForAction(QStringLiteral("ApplicationInactive"), timeoutMs, from);
}

bool roundTrip(StandInMain &standIn, int timeoutMs)
{
    return roundTripAnswer(standIn, timeoutMs) >= 0;
}
} // namespace

class CoreEndToEnd : public QObject
{
    Q_OBJECT

private:
    // Starts the helper and waits for its "ready".
    void startConnected(StandInMain &standIn)
    {
        QVERIFY(standIn.listen());
        QVERIFY(standIn.startHelper(QStringLiteral(OSTREL_HELPER_BINARY)));
        QVERIFY2(standIn.waitForAction(QStringLiteral("ready"), kTimeout) >= 0, "no ready");
    }

    void expectExit(StandInMain &standIn, int status)
    {
        QVERIFY2(standIn.waitForHelperFinished(kTimeout), "the helper is still running");
        QCOMPARE(standIn.process()->exitStatus(), QProcess::NormalExit);
        QCOMPARE(standIn.process()->exitCode(), status);
    }

private slots:
    void readyIsTheFirstMessage()
    {
        StandInMain standIn;
        startConnected(standIn);
        const QList<QJsonObject> messages = standIn.messages();
        QCOMPARE(messages.first(), (QJsonObject{{QStringLiteral("type"), QStringLiteral("status")},
                                                 {QStringLiteral("action"), QStringLiteral("ready")},
                                                 {QStringLiteral("senderId"), QStringLiteral("OstrelHelper")}}));
        QVERIFY(standIn.clientOrigin().startsWith(QStringLiteral("helper:")));
        QVERIFY(standIn.clientOrigin().size() > 7);
        QVERIFY2(standIn.clientRequestUrl().endsWith(QStringLiteral("?sender=OstrelPortableHelper")),
                 qPrintable(standIn.clientRequestUrl()));
        QCOMPARE(standIn.undecodableFrames(), 0);
        standIn.send(action(QStringLiteral("QuitHelper")));
        expectExit(standIn, 0);
        // Nothing is ever written to standard output.
        QCOMPARE(standIn.process()->readAllStandardOutput(), QByteArray());
    }

    void secretLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("secret");
        QTest::newRow("plain") << QByteArray("c2VjcmV0\n") << QStringLiteral("secret");
        // The secret ends at the first NUL byte of the decoded line.
        QTest::newRow("nul inside") << QByteArray("YWJjAGRlZg==\n") << QStringLiteral("abc");
        // Standard input ending without a line terminator still gives a line.
        QTest::newRow("no terminator") << QByteArray("c2VjcmV0") << QStringLiteral("secret");
        QTest::newRow("empty line") << QByteArray("\n") << QString();
        QTest::newRow("not base64") << QByteArray("*!*\n") << QString();
        QTest::newRow("utf-8") << QByteArray("w6nDqcOp4oKs\n") << QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xe2\x82\xac");
    }

    void secretLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, secret);
        StandInMain standIn(secret);
        QVERIFY(standIn.listen());
        QProcess *helper = standIn.process();
        helper->start(QStringLiteral(OSTREL_HELPER_BINARY), {QString::number(standIn.port())});
        QVERIFY(helper->waitForStarted());
        helper->write(line);
        if (!line.endsWith('\n'))
            helper->closeWriteChannel();
        // The stand-in decrypts "ready" only when both derived the same key.
        QVERIFY(standIn.waitForAction(QStringLiteral("ready"), kTimeout) >= 0);
        QCOMPARE(standIn.undecodableFrames(), 0);
        standIn.send(action(QStringLiteral("QuitHelper")));
        expectExit(standIn, 0);
    }

    void quitRoads_data()
    {
        QTest::addColumn<QJsonValue>("message");
        QTest::addColumn<bool>("quits");
        QTest::newRow("QuitHelper") << QJsonValue(action(QStringLiteral("QuitHelper"))) << true;
        QTest::newRow("in a list") << QJsonValue(QJsonArray{action(QStringLiteral("hideWindow")),
                                                              action(QStringLiteral("QuitHelper"))}) << true;
        // Only the exact case quits.
        QTest::newRow("lower case") << QJsonValue(action(QStringLiteral("quithelper"))) << false;
        QTest::newRow("upper case") << QJsonValue(action(QStringLiteral("QUITHELPER"))) << false;
    }

    void quitRoads()
    {
        QFETCH(QJsonValue, message);
        QFETCH(bool, quits);
        StandInMain standIn;
        startConnected(standIn);
        if (message.isArray())
            standIn.send(message.toArray());
        else
            standIn.send(message.toObject());
        if (quits) {
            expectExit(standIn, 0);
            return;
        }
        // Handled, and the helper still answers.
        QVERIFY2(roundTrip(standIn, kTimeout), "the helper did not answer after the message");
        QCOMPARE(standIn.process()->state(), QProcess::Running);
        standIn.send(action(QStringLiteral("QuitHelper")));
        expectExit(standIn, 0);
    }

    void quitWhileTheSetupBoxIsOpen()
    {
        StandInMain standIn;
        startConnected(standIn);
        // The box is up, and a second one asked for; messages are still
        // dispatched (a request behind them is answered) and "QuitHelper"
        // ends the helper with the box open.
        standIn.send(action(QStringLiteral("DBNotFound")));
        standIn.send(action(QStringLiteral("DBNotFound")));
        QVERIFY2(roundTrip(standIn, kTimeout), "no answer with the box open");
        QVERIFY(!standIn.actions().contains(QStringLiteral("openOstrel")));
        standIn.send(action(QStringLiteral("QuitHelper")));
        expectExit(standIn, 0);
        QVERIFY(!standIn.actions().contains(QStringLiteral("openOstrel")));
    }

    void socketErrorEndsWithOne()
    {
        StandInMain standIn;
        startConnected(standIn);
        standIn.abortConnection();
        expectExit(standIn, 1);
    }

    void closedChannelEndsWithOne_data()
    {
        QTest::addColumn<bool>("setupBoxOpen");
        QTest::newRow("idle") << false;
        // The setup box is up (shown without a loop of its own, so the
        // helper goes on reading the channel): the close still ends the
        // helper with status 1.
        QTest::newRow("setup box open") << true;
    }

    void closedChannelEndsWithOne()
    {
        // The main application closes the channel cleanly: the helper never
        // reconnects, so it ends as on a socket error.
        QFETCH(bool, setupBoxOpen);
        StandInMain standIn;
        startConnected(standIn);
        // The helper takes the frames in order, the close last: the box is
        // up when the close comes.
        if (setupBoxOpen)
            standIn.send(action(QStringLiteral("DBNotFound")));
        standIn.closeConnection();
        expectExit(standIn, 1);
    }

    void quitThenCloseEndsWithZero()
    {
        // "QuitHelper" and the close right behind it: the helper was told to
        // quit before the channel went, and ends with 0.
        for (int i = 0; i < 5; ++i) {
            StandInMain standIn;
            startConnected(standIn);
            standIn.send(action(QStringLiteral("QuitHelper")));
            standIn.closeConnection();
            expectExit(standIn, 0);
        }
    }

    void closeBehindAFrame_data()
    {
        QTest::addColumn<int>("itemCount");
        QTest::addColumn<bool>("withQuit");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("status");
        // Some 3 MB of base64 with 20,000 items, read off the helper's main
        // thread; a few items are read at once. Alike, a "QuitHelper" in the
        // frame ends the helper with 0 and the end of the channel alone with
        // 1, whether the channel is closed with the closing handshake or cut
        // without one, as when the main application's process ends.
        for (const bool cut : {false, true}) {
            const char *end = cut ? "cut" : "closed";
            QTest::addRow("long frame, QuitHelper in it, %s", end) << 20000 << true << cut << 0;
            QTest::addRow("long frame, %s", end) << 20000 << false << cut << 1;
            QTest::addRow("short frame, QuitHelper in it, %s", end) << 3 << true << cut << 0;
            QTest::addRow("short frame, %s", end) << 3 << false << cut << 1;
        }
    }

    void closeBehindAFrame()
    {
        // One frame, a list with or without "QuitHelper" behind it in the
        // same frame, and the channel's end at once.
        QFETCH(int, itemCount);
        QFETCH(bool, withQuit);
        QFETCH(bool, cut);
        QFETCH(int, status);
        QJsonArray items;
        for (int i = 0; i < itemCount; ++i)
            items.append(TestMessages::item(QStringLiteral("Item number %1 of a long list").arg(i),
                                            QStringLiteral("uuid-%1").arg(i)));
        QJsonArray frame{TestMessages::showItems(QStringLiteral("search"), items)};
        if (withQuit)
            frame.append(action(QStringLiteral("QuitHelper")));
        StandInMain standIn;
        startConnected(standIn);
        standIn.send(frame);
        if (cut) {
            // A cut drops what the stand-in has not yet handed to the
            // system; what it has is on its way, as when a process ends.
            QVERIFY2(QTest::qWaitFor([&] { return standIn.bytesToWrite() == 0; }, kTimeout),
                     "the frame was not handed to the system");
            standIn.abortConnection();
        } else {
            standIn.closeConnection();
        }
        expectExit(standIn, status);
    }

    void unreachableOrBadPortEndsWithOne_data()
    {
        QTest::addColumn<QString>("port");
        QTest::newRow("nobody listening") << QString();
        QTest::newRow("not a number") << QStringLiteral("abc");
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("too large") << QStringLiteral("70000");
        QTest::newRow("another host") << QStringLiteral("1@example.org:80");
        QTest::newRow("a path") << QStringLiteral("80/evil");
        QTest::newRow("signed") << QStringLiteral("+80");
    }

    void unreachableOrBadPortEndsWithOne()
    {
        QFETCH(QString, port);
        QString argument = port;
        if (argument.isEmpty()) {
            // A port that was free a moment ago: the connection is refused.
            StandInMain probe;
            QVERIFY(probe.listen());
            argument = QString::number(probe.port());
        }
        StandInMain standIn;
        QVERIFY(standIn.listen());
        QProcess *helper = standIn.process();
        helper->start(QStringLiteral(OSTREL_HELPER_BINARY), {argument});
        QVERIFY(helper->waitForStarted());
        helper->write(QByteArray("c2VjcmV0\n"));
        expectExit(standIn, 1);
        QVERIFY(!standIn.isConnected());
    }

    void damagedFramesAreDropped_data()
    {
        QTest::addColumn<QString>("frame");
        StandInMain encoder;
        const QString good = encoder.encrypt("{\"action\":\"showItems\"}");
        QTest::newRow("not base64") << QStringLiteral("%%%% not base64 %%%%");
        QTest::newRow("empty") << QString();
        QTest::newRow("short block") << QString::fromLatin1(QByteArray("0123456789").toBase64());
        QTest::newRow("last byte changed") << [&] {
            QByteArray raw = QByteArray::fromBase64(good.toLatin1());
            raw[raw.size() - 1] = static_cast<char>(raw.at(raw.size() - 1) ^ 0x5a);
            return QString::fromLatin1(raw.toBase64());
        }();
        QTest::newRow("truncated") << good.left(good.size() - 8);
        QTest::newRow("not json") << encoder.encrypt("QuitHelper");
        QTest::newRow("plain json") << QStringLiteral("{\"action\":\"QuitHelper\"}");
        QTest::newRow("json scalar") << encoder.encrypt("42");
        QTest::newRow("other key") << [] {
            StandInMain other(QStringLiteral("another secret"));
            return other.encrypt("{\"action\":\"QuitHelper\"}");
        }();
        // "QuitHelper" in two whole blocks: the damage falls on the block of
        // padding alone, and everything before it is the intact message.
        QByteArray quit("{\"action\":\"QuitHelper\"}");
        quit.append(QByteArray(32 - quit.size(), ' '));
        const QByteArray sealed = QByteArray::fromBase64(encoder.encrypt(quit).toLatin1());
        QByteArray flipped = sealed;
        flipped[flipped.size() - 1] = static_cast<char>(flipped.at(flipped.size() - 1) ^ 0x5a);
        QTest::newRow("whole-block quit, last byte changed") << QString::fromLatin1(flipped.toBase64());
        QTest::newRow("whole-block quit, one byte cut off") << QString::fromLatin1(sealed.left(sealed.size() - 1).toBase64());
    }

    void damagedFramesAreDropped()
    {
        QFETCH(QString, frame);
        StandInMain standIn;
        startConnected(standIn);
        const int before = standIn.messages().size();
        standIn.sendRaw(frame);
        // Nothing answers the frame: the first message behind it is the
        // answer to a request sent after it, and the helper still runs.
        const int answer = roundTripAnswer(standIn, kTimeout);
        QVERIFY2(answer >= 0, "the helper did not answer after the frame");
        QCOMPARE(TestMessages::withoutIdleNotices(standIn.actions().mid(before, answer - before)), QStringList());
        QCOMPARE(standIn.process()->state(), QProcess::Running);
        // The channel still works afterwards.
        standIn.send(action(QStringLiteral("QuitHelper")));
        expectExit(standIn, 0);
    }

    void anyJsonTypeInEveryField()
    {
        StandInMain standIn;
        startConnected(standIn);
        const QJsonArray odd{QJsonValue(), 1.5, QStringLiteral("x"), QJsonArray{1, 2}, QJsonObject{{"a", 1}}, true};
        QJsonArray messages;
        const QStringList keys{"type", "action", "senderId", "tabUrl", "point", "data", "extra",
                               "isWindowOnTrayIcon", "IsCardFavorite", "isShowButtonShown", "url",
                               "isCreditCard", "isLogin", "isIdentity", "isHttpAuthentication", "tabID"};
        for (const QJsonValue &value : odd) {
            QJsonObject message;
            for (const QString &key : keys)
                message.insert(key, value);
            messages.append(message);
            messages.append(value);
        }
        standIn.send(messages);
        QVERIFY2(roundTrip(standIn, kTimeout), "the helper did not answer after the odd messages");
        QCOMPARE(standIn.process()->state(), QProcess::Running);
        standIn.send(action(QStringLiteral("QuitHelper")));
        expectExit(standIn, 0);
    }

    void largeFrames_data()
    {
        QTest::addColumn<QByteArray>("json");
        QByteArray big = "{\"action\":\"gotcardwithuuid\",\"data\":\"";
        big.append(QByteArray(16 * 1024 * 1024, 'x'));
        big.append("\"}");
        QTest::newRow("16 MiB") << big;
        QJsonArray many;
        for (int i = 0; i < 100000; ++i)
            many.append(i % 2 ? QJsonValue(action(QStringLiteral("hideWindow"))) : QJsonValue(i));
        QTest::newRow("100,000 elements") << QJsonDocument(many).toJson(QJsonDocument::Compact);
    }

    void largeFrames()
    {
        QFETCH(QByteArray, json);
        StandInMain standIn;
        startConnected(standIn);
        standIn.sendEncrypted(json);
        standIn.send(action(QStringLiteral("QuitHelper")));
        expectExit(standIn, 0);
    }

    void repeatedLanguageSettingsKeepMemoryBounded_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("systemLocale");
        QTest::newRow("one language") << QStringList{QStringLiteral("de")} << QString();
        QTest::newRow("the system's") << QStringList{QStringLiteral("default")} << QStringLiteral("de_AT.UTF-8");
        QTest::newRow("two in turn") << QStringList{QStringLiteral("de"), QStringLiteral("fr")} << QString();
    }

    void repeatedLanguageSettingsKeepMemoryBounded()
    {
        // Every settings message that carries "language", 2,000 of them:
        // the helper's resident memory stays where the first ones left it.
        QFETCH(QStringList, languages);
        QFETCH(QString, systemLocale);
        StandInMain standIn;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!systemLocale.isEmpty())
            environment.insert(QStringLiteral("LC_ALL"), systemLocale);
        // In a sanitizer build freed memory is held back on purpose; without
        // that quarantine it is reused as in a normal build.
        const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("quarantine_size_mb=0"));
        standIn.process()->setProcessEnvironment(environment);
        startConnected(standIn);
        const qint64 pid = standIn.process()->processId();
        // Sends the settings and waits until the helper has handled them.
        const auto sendSettings = [&](int count) {
            for (int i = 0; i < count; ++i) {
                standIn.send(TestMessages::settings(QJsonObject{{QStringLiteral("language"),
                                                                 languages.at(i % languages.size())}}));
            }
            return roundTrip(standIn, kTimeout);
        };
        QVERIFY(sendSettings(40));
        const long before = statusValue(pid, "VmRSS:");
        QVERIFY(before > 0);
        QVERIFY(sendSettings(2000));
        const long after = statusValue(pid, "VmRSS:");
        QVERIFY2(after - before < 8 * 1024,
                 qPrintable(QStringLiteral("resident memory from %1 kB to %2 kB").arg(before).arg(after)));
        standIn.send(action(QStringLiteral("QuitHelper")));
        expectExit(standIn, 0);
    }

    void secretLeavesNoCopyInTheHelper()
    {
        // Once the channel is set up, neither the secret (as UTF-8 or as
        // text) nor the line it came in is anywhere in the helper's memory.
        // The secret is long enough that its line outgrows the reader's
        // first buffer. The helper runs with freed blocks kept from reuse,
        // so that each copy that it frees without wiping is still there
        // whole when the search comes (a sanitizer build keeps freed blocks
        // aside by itself); otherwise whether a copy is found depends on
        // what the helper happens to allocate after it.
        const QString secret = QStringLiteral("e2e channel secret 7Qm2Zr9Kx4Lw1Np8 \u00e9\u20ac").repeated(12);
        StandInMain standIn(secret);
#ifdef OSTREL_KEEPFREED_LIBRARY
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(OSTREL_KEEPFREED_LIBRARY));
        standIn.process()->setProcessEnvironment(environment);
#endif
        startConnected(standIn);
        standIn.send(action(QStringLiteral("hideWindow")));
        standIn.send(TestMessages::settings(QJsonObject{{QStringLiteral("language"), QStringLiteral("de")}}));
        QVERIFY(roundTrip(standIn, kTimeout));
        const qint64 pid = standIn.process()->processId();
#ifdef OSTREL_KEEPFREED_LIBRARY
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(maps.readAll().contains(OSTREL_KEEPFREED_LIBRARY), "the helper does not keep its freed blocks");
#endif

        // The origin the helper keeps as text: the search finds what is there.
        const int origin = MemoryScan::occurrences(pid, MemoryScan::maskedUtf16(standIn.clientOrigin()));
        OSTREL_REQUIRE(origin >= 0, QStringLiteral("reading the helper's memory (/proc/<pid>/mem)"));
        QVERIFY(origin > 0);

        const QByteArray line = secret.toUtf8().toBase64();
        const QByteArray forms[] = {MemoryScan::maskedUtf8(secret), MemoryScan::maskedUtf16(secret),
                                    MemoryScan::masked(line), MemoryScan::maskedUtf16(QString::fromLatin1(line))};
        const char *names[] = {"UTF-8", "UTF-16", "base64 line", "base64 line as text"};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(MemoryScan::occurrences(pid, forms[i]) == 0, names[i]);
        standIn.send(action(QStringLiteral("QuitHelper")));
        expectExit(standIn, 0);
    }

    void parentExitEndsHelperWithZero()
    {
        // The helper is started by an intermediate shell, which is then
        // killed. As a child subreaper this test inherits the orphaned helper
        // and can read its exit status.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0), 0);
        StandInMain standIn;
        QVERIFY(standIn.listen());
        const QString script = QStringLiteral("exec 3<&0; \"$@\" <&3 & echo $!; wait");
        QVERIFY(standIn.startHelper(QStringLiteral(OSTREL_HELPER_BINARY), {}, QStringLiteral("/bin/sh"),
                                    {QStringLiteral("-c"), script, QStringLiteral("sh")}));
        QVERIFY(standIn.waitForAction(QStringLiteral("ready"), kTimeout) >= 0);
        QProcess *shell = standIn.process();
        QVERIFY(shell->canReadLine() || shell->waitForReadyRead(kTimeout));
        const pid_t helper = static_cast<pid_t>(shell->readLine().trimmed().toLongLong());
        QVERIFY(helper > 0);
        ::kill(static_cast<pid_t>(shell->processId()), SIGKILL);
        QVERIFY(shell->waitForFinished(kTimeout));

        int status = 0;
        pid_t done = 0;
        static_cast<void>(QTest::qWaitFor([&] { return (done = ::waitpid(helper, &status, WNOHANG)) != 0; }, kTimeout));
        QCOMPARE(done, helper);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

QTEST_GUILESS_MAIN(CoreEndToEnd)
#include "tst_core_e2e.moc"
