// The channel's per-message work: encrypting an outgoing message, and taking
// one incoming frame with a 200-item list from its text to the request that
// the dispatcher receives (base64 decoding, decryption, JSON parsing and the
// building of the request). The dispatcher is replaced, so the measurement
// stops at the built request and no window is involved.
#include "crypto.h"
#include "helperapplication.h"
#include "ostrelrequest.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <cstdlib>
#include <unistd.h>

namespace {
const QString kSecret = QStringLiteral("correct horse battery staple");

class BenchHelperApplication : public HelperApplication
{
public:
    BenchHelperApplication(int &argc, char **argv)
        : HelperApplication(argc, argv)
    {
        setupChannelCrypto(kSecret);
    }

    int dispatched = 0;
    int lastItemCount = 0;
    QString lastAction;

protected:
    void dispatchRequest(OstrelRequest *request) override
    {
        ++dispatched;
        lastAction = request->action;
        lastItemCount = request->data.toList().size();
        delete request;
    }
};

BenchHelperApplication *app()
{
    return static_cast<BenchHelperApplication *>(HelperApplication::instance());
}

Crypto &channelCipher()
{
    static Crypto *crypto = [] {
        const QByteArray material = Crypto::channelKeyMaterial(kSecret);
        return new Crypto(kSecret, material.left(16), material.mid(16, 16), 5);
    }();
    return *crypto;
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
    // The single form of an "autofill" choice, as the send function builds,
    // writes, encrypts and encodes it.
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QVariantMap extra{{QStringLiteral("isShowButtonShown"), true},
                            {QStringLiteral("url"), QStringLiteral("https://accounts.example.com/login")}};
    for (auto _ : state) {
        OstrelRequest request;
        request.setAction(QStringLiteral("autofill"));
        request.setData(QVariantMap{{QStringLiteral("uuid"), uuid}});
        request.setExtra(extra);
        QJsonObject object;
        object.insert(QStringLiteral("action"), request.action);
        object.insert(QStringLiteral("senderId"), QStringLiteral("OstrelHelper"));
        object.insert(QStringLiteral("data"), QJsonValue::fromVariant(request.data));
        object.insert(QStringLiteral("extra"), QJsonValue::fromVariant(request.extra));
        const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
        const QString frame = QString::fromLatin1(channelCipher().encrypt(json).toBase64());
        benchmark::DoNotOptimize(frame.constData());
    }
}
BENCHMARK(BM_EncryptOutgoing)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_EncryptString(benchmark::State &state)
{
    // A master password placed inside a message: a fresh cipher (with its
    // key derivation) per call.
    const QString password = QStringLiteral("a long master password, 42!");
    for (auto _ : state) {
        const QString encrypted = app()->encryptString(password);
        benchmark::DoNotOptimize(encrypted.constData());
    }
}
BENCHMARK(BM_EncryptString)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_IncomingShowItems(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    const QString frame = QString::fromLatin1(channelCipher().encrypt(showItemsMessage(count)).toBase64());
    state.counters["frame_bytes"] = frame.size();

    // The frame must really reach the dispatcher with every item.
    app()->dispatched = 0;
    app()->processMessageFromOstrel(frame);
    if (app()->dispatched != 1 || app()->lastAction != QLatin1String("showItems")
        || app()->lastItemCount != count) {
        state.SkipWithError("the frame did not reach the dispatcher intact");
        return;
    }
    for (auto _ : state)
        app()->processMessageFromOstrel(frame);
    benchmark::DoNotOptimize(app()->dispatched);
}
BENCHMARK(BM_IncomingShowItems)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application's standard-input reader blocks on a pipe that is
    // never written to, so no secret arrives and no connection is tried.
    int fds[2];
    if (::pipe(fds) != 0 || ::dup2(fds[0], STDIN_FILENO) < 0)
        return 1;
    ::close(fds[0]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    static int appArgc = 1;
    static char name[] = "bench_channel";
    static char *appArgv[] = {name, nullptr};
    BenchHelperApplication application(appArgc, appArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The reader thread is still blocked on its pipe; end without waiting.
    std::_Exit(0);
}
