// The channel's per-message work: writing one outgoing message into its
// frame, and taking one incoming frame with a 200-item list from its text to
// the request that the dispatcher receives (base64 decoding, decryption, JSON
// parsing, building and releasing the request). Both run the channel codec
// the helper uses; no application object or window is involved.
#include "channelcodec.h"
#include "crypto.h"
#include "ostrelrequest.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {
const QString kSecret = QStringLiteral("correct horse battery staple");

ChannelCodec &codec()
{
    static ChannelCodec channel(Crypto::forChannel(kSecret));
    return channel;
}

// What the main application sends when the popup opens on a tab with many
// logins.
QByteArray showItemsMessage(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        items.append(QJsonObject{
            {QStringLiteral("title"), QStringLiteral("Example account %1").arg(i)},
            {QStringLiteral("subTitle"), QStringLiteral("user%1@mail.example.com").arg(i)},
            {QStringLiteral("uuid"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
            {QStringLiteral("category"), i % 4},
            {QStringLiteral("iconId"), i % 150},
        });
    }
    const QJsonObject message{
        {QStringLiteral("type"), QStringLiteral("tabItems")},
        {QStringLiteral("action"), QStringLiteral("showItems")},
        {QStringLiteral("senderId"), QStringLiteral("Ostrel")},
        {QStringLiteral("tabUrl"), QStringLiteral("https://accounts.example.com/login?next=%2Fhome")},
        {QStringLiteral("point"), QJsonObject{{QStringLiteral("x"), 812}, {QStringLiteral("y"), 164}}},
        {QStringLiteral("isWindowOnTrayIcon"), false},
        {QStringLiteral("extra"), QJsonObject{{QStringLiteral("tabID"), 42}}},
        {QStringLiteral("data"), items},
    };
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

void BM_EncryptOutgoing(benchmark::State &state)
{
    // The single form of an "autofill" choice, as the send function writes,
    // encrypts and encodes it.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QVariantMap extra{{QStringLiteral("isShowButtonShown"), true},
                            {QStringLiteral("url"), QStringLiteral("https://accounts.example.com/login")}};
    for (auto _ : state) {
        OstrelRequest request;
        request.setAction(QStringLiteral("autofill"));
        request.setData(QVariantMap{{QStringLiteral("uuid"), uuid}});
        request.setExtra(extra);
        const QString frame = codec().writeFrame(request);
        benchmark::DoNotOptimize(frame.constData());
    }
}
BENCHMARK(BM_EncryptOutgoing)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_EncryptString(benchmark::State &state)
{
    // A master password placed inside a message: a fresh channel cipher
    // (with its key derivation) per call, as the unlock views need it.
    const QByteArray password = QByteArrayLiteral("a long master password, 42!");
    for (auto _ : state) {
        const QByteArray encrypted = Crypto::forChannel(kSecret)->encrypt(password).toBase64();
        benchmark::DoNotOptimize(encrypted.constData());
    }
}
BENCHMARK(BM_EncryptString)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Reads the frame and releases the requests it held; gives the item count
// and the action of the last one (-1 items when it held none).
int readFrame(const QString &frame, QString *action = nullptr)
{
    int items = -1;
    for (const QJsonObject &object : codec().readFrame(frame)) {
        const ChannelCodec::Incoming incoming = ChannelCodec::buildRequest(object);
        if (action)
            *action = incoming.request->action;
        items = incoming.request->data.toList().size();
        delete incoming.request;
    }
    return items;
}

void BM_IncomingShowItems(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const QString frame = codec().encryptToText(showItemsMessage(count));
    state.counters["frame_bytes"] = frame.size();

    // The frame must really become the request with every item.
    QString action;
    if (readFrame(frame, &action) != count || action != QLatin1String("showItems")) {
        state.SkipWithError("the frame did not become the request intact");
        return;
    }
    int items = 0;
    for (auto _ : state)
        items += readFrame(frame);
    benchmark::DoNotOptimize(items);
}
BENCHMARK(BM_IncomingShowItems)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
