// The reader of long frames: frames handed over are read on its own thread
// in the order they came, each into the requests the codec builds, handed
// over to the thread that takes them; a stopped reader reads nothing more,
// and what nobody took is released with it.
#include "channelcodec.h"
#include "crypto.h"
#include "framereader.h"
#include "ostrelrequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QtTest>

#include <atomic>
#include <memory>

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
        QList<FrameReader::Requests> read;
        {
            FrameReader reader(codec(), QThread::currentThread(), [&notices] { ++notices; });
            reader.read(frameOf(numbered(1)));
            QVERIFY(QTest::qWaitFor([&] { return notices == 1; }, kTimeoutMs));
            const QString padding = QStringLiteral("y").repeated(2 << 20);
            QStringList frames;
            for (int i = 2; i < 10; ++i)
                frames << frameOf(numbered(i, padding));
            // Frames handed over before the stop and not yet read are
            // dropped, and so is everything handed over behind it.
            for (const QString &frame : qAsConst(frames))
                reader.read(frame);
            reader.stop();
            reader.read(frameOf(numbered(10)));
            read = reader.take();
            // What was read and not taken goes with the reader (the
            // sanitizer build's leak check would tell otherwise).
        }
        // What was read is the frames from the first on, in order, each
        // whole.
        QVERIFY(!read.isEmpty());
        for (int i = 0; i < read.size(); ++i) {
            QCOMPARE(read.at(i).size(), 1);
            QCOMPARE(read.at(i).first().request->action, QStringLiteral("a%1").arg(i + 1));
        }
        QVERIFY(read.size() < 10);
        for (FrameReader::Requests &requests : read)
            FrameReader::release(requests);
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
