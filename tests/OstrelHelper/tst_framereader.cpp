// The reader of long frames: frames handed over are read on its own thread
// in the order they came, each into the requests the codec builds, handed
// over to the thread that takes them; a stopped reader reads nothing more,
// and a reader that goes takes its thread and what nobody took with it.
#include "channelcodec.h"
#include "crypto.h"
#include "framereader.h"
#include "ostrelrequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {
const QString kSecret = QStringLiteral("frame reader test secret");
const int kTimeoutMs = 60000;

QString frameOf(const QJsonValue &value)
{
    static const std::unique_ptr<Crypto> peer = Crypto::forChannel(kSecret);
    const QByteArray json = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(peer->encrypt(json).toBase64());
}

std::unique_ptr<ChannelCodec> codec()
{
    return std::make_unique<ChannelCodec>(Crypto::forChannel(kSecret));
}

QJsonObject numbered(int number, const QString &padding = QString())
{
    return QJsonObject{{"action", QStringLiteral("a%1").arg(number)}, {"data", padding}, {"isWindowOnTrayIcon", true}};
}

// How many reader threads that called watchThisThreadsEnd() have ended: an
// object in the thread's own storage counts when the thread ends, before
// anyone waiting for the thread learns that it has. It lingers a moment
// first: nothing waits for that time, since a reader that joins its thread
// waits for the count whatever it takes, but a reader that went without
// waiting for its thread is then gone before the count.
std::atomic<int> g_readerThreadsEnded{0};

struct ThreadEndWatch
{
    bool armed = false;
    ~ThreadEndWatch()
    {
        if (!armed)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ++g_readerThreadsEnded;
    }
};

// Called from the reader's notice, on the reader's thread.
void watchThisThreadsEnd()
{
    thread_local ThreadEndWatch watch;
    watch.armed = true;
}
} // namespace

class TestFrameReader : public QObject
{
    Q_OBJECT

private slots:
    void readsInOrderIntoRequests()
    {
        std::atomic<int> notices{0};
        FrameReader reader(codec(), QThread::currentThread(), [&notices] { ++notices; });
        // Long and short frames, one that does not decrypt, an array.
        const QString padding = QStringLiteral("x").repeated(3 << 20);
        reader.read(frameOf(numbered(1, padding)));
        reader.read(frameOf(numbered(2)));
        reader.read(QStringLiteral("bm90IGEgZnJhbWU="));
        reader.read(frameOf(QJsonArray{numbered(3), numbered(4, padding)}));
        reader.read(frameOf(numbered(5)));

        QList<FrameReader::Requests> read;
        QVERIFY(QTest::qWaitFor(
            [&] {
                read += reader.take();
                return read.size() >= 5;
            },
            kTimeoutMs));
        QVERIFY(notices >= 1);
        QCOMPARE(read.size(), 5);
        QStringList actions;
        for (const FrameReader::Requests &requests : qAsConst(read)) {
            QStringList frame;
            for (const ChannelCodec::Incoming &incoming : requests) {
                frame << incoming.request->action;
                // Handed over to the thread that takes them, so that a
                // window may parent or keep them.
                QCOMPARE(incoming.request->thread(), QThread::currentThread());
                QVERIFY(incoming.hasTrayFlag && incoming.trayFlag);
            }
            actions << frame.join(QLatin1Char('+'));
        }
        QCOMPARE(actions, (QStringList{"a1", "a2", "", "a3+a4", "a5"}));
        QCOMPARE(read.at(0).at(0).request->data.toString(), padding);
        QCOMPARE(read.at(3).at(1).request->data.toString(), padding);
        QVERIFY(reader.take().isEmpty());
        for (FrameReader::Requests &requests : read)
            FrameReader::release(requests);
    }

    void stoppedReaderReadsNothingMore()
    {
        std::atomic<int> notices{0};
        const int endedBefore = g_readerThreadsEnded;
        FrameReader reader(codec(), QThread::currentThread(), [&notices] {
            ++notices;
            watchThisThreadsEnd();
        });
        reader.read(frameOf(numbered(1)));
        QVERIFY(QTest::qWaitFor([&] { return notices == 1; }, kTimeoutMs));
        const QString padding = QStringLiteral("y").repeated(2 << 20);
        QStringList frames;
        for (int i = 2; i < 10; ++i)
            frames << frameOf(numbered(i, padding));
        // Frames handed over before the stop and not yet read are dropped,
        // the one being read is given up, and so is everything handed over
        // behind the stop: the reader's thread ends without announcing or
        // handing over anything more. How many of the frames it has read
        // before the stop depends on how its thread and this one are
        // scheduled; what it has announced once stop() has returned is all
        // it ever announces.
        for (const QString &frame : qAsConst(frames))
            reader.read(frame);
        // Stopped right behind the second frame's notice: the reader has most
        // likely taken the third off its queue by then and is reading it, so
        // that the stop falls inside a frame.
        QElapsedTimer clock;
        clock.start();
        while (notices < 2 && clock.elapsed() < kTimeoutMs)
            std::this_thread::yield();
        QVERIFY2(notices >= 2, "the reader did not read the second frame");
        reader.stop();
        const int announcedAtStop = notices;
        reader.read(frameOf(numbered(10)));
        QVERIFY2(QTest::qWaitFor([&] { return g_readerThreadsEnded > endedBefore; }, kTimeoutMs),
                 qPrintable(QStringLiteral("the reader's thread did not end after the stop; %1 frames announced")
                                .arg(notices.load())));
        QCOMPARE(notices.load(), announcedAtStop);
        // What was announced is what is handed over: the first frames, in
        // their order.
        QList<FrameReader::Requests> read = reader.take();
        QCOMPARE(read.size(), announcedAtStop);
        for (int i = 0; i < read.size(); ++i) {
            QCOMPARE(read.at(i).size(), 1);
            QCOMPARE(read.at(i).first().request->action, QStringLiteral("a%1").arg(i + 1));
        }
        for (FrameReader::Requests &requests : read)
            FrameReader::release(requests);
    }

    void readerGoesWithItsThread()
    {
        // A reader that goes while it holds frames it has not read and a
        // frame nobody took: its thread has ended when it is gone, so that
        // nothing of it runs on while the process ends, and what nobody took
        // goes with it (the sanitizer build's leak check would tell
        // otherwise).
        const int endedBefore = g_readerThreadsEnded;
        const QString padding = QStringLiteral("z").repeated(2 << 20);
        QStringList frames;
        for (int i = 2; i < 10; ++i)
            frames << frameOf(numbered(i, padding));
        {
            std::atomic<int> notices{0};
            FrameReader reader(codec(), QThread::currentThread(), [&notices] {
                ++notices;
                watchThisThreadsEnd();
            });
            reader.read(frameOf(numbered(1)));
            QVERIFY(QTest::qWaitFor([&] { return notices == 1; }, kTimeoutMs));
            for (const QString &frame : qAsConst(frames))
                reader.read(frame);
        }
        QCOMPARE(g_readerThreadsEnded.load(), endedBefore + 1);
    }

    void requestsReleasedWithTheirList()
    {
        QJsonObject object = numbered(7);
        FrameReader::Requests requests = FrameReader::requestsOf({object, object});
        QCOMPARE(requests.size(), 2);
        QPointer<OstrelRequest> first(requests.at(0).request), second(requests.at(1).request);
        FrameReader::release(requests);
        QVERIFY(requests.isEmpty());
        QVERIFY(first.isNull() && second.isNull());
    }
};

QTEST_GUILESS_MAIN(TestFrameReader)
#include "tst_framereader.moc"
