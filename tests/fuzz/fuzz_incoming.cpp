// The incoming path of the channel, from frame text to the request handed to
// the dispatcher: base64 decoding, decryption, JSON parsing and the building
// of each request. Every input is fed twice: as the frame text itself, and
// as the channel encryption of its bytes, so that the JSON parser and the
// request builder see arbitrary documents too. The dispatcher is replaced by
// one that reads the request the way its receivers do and deletes it, so no
// window or message box opens.
#include "crypto.h"
#include "helperapplication.h"
#include "ostrelrequest.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {
// The secret the committed corpus is encrypted with (make_corpus.py).
const char kSecret[] = "ostrel fuzzing channel secret";

class FuzzHelperApplication : public HelperApplication
{
public:
    FuzzHelperApplication(int &argc, char **argv)
        : HelperApplication(argc, argv)
    {
        setupChannelCrypto(QString::fromLatin1(kSecret));
    }

protected:
    void dispatchRequest(OstrelRequest *request) override
    {
        // A request built from a frame has no owner yet.
        if (request->parent())
            std::abort();
        std::size_t touched = static_cast<std::size_t>(request->type.size() + request->action.size()
                                                       + request->senderId.size() + request->tabUrl.size());
        touched += static_cast<std::size_t>(request->point.x() ^ request->point.y());
        // The item list reads "data" as a list of item objects, the detail
        // page and the dialogs as a map or as JSON text.
        const QVariantList items = request->data.toList();
        for (const QVariant &item : items) {
            const QVariantMap map = item.toMap();
            touched += static_cast<std::size_t>(map.value(QStringLiteral("title")).toString().size()
                                                + map.value(QStringLiteral("uuid")).toString().size()
                                                + map.value(QStringLiteral("iconId")).toInt());
        }
        const QVariantMap data = request->data.toMap();
        touched += static_cast<std::size_t>(data.size());
        touched += static_cast<std::size_t>(
            QJsonDocument::fromJson(request->data.toString().toUtf8()).isNull());
        touched += static_cast<std::size_t>(request->extra.toMap().size());
        // A receiver may send "extra" straight back.
        touched += static_cast<std::size_t>(QJsonValue::fromVariant(request->extra).type());
        m_sink += touched;
        delete request;
    }

private:
    std::size_t m_sink = 0;
};

FuzzHelperApplication *g_app = nullptr;
Crypto *g_channel = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application starts a thread that blocks reading one line of
    // standard input. Give it a pipe that is never written to (and never
    // closed), so that no secret arrives and no connection is attempted.
    int fds[2];
    if (::pipe(fds) != 0 || ::dup2(fds[0], STDIN_FILENO) < 0)
        std::abort();
    ::close(fds[0]);

    static int argc = 1;
    static char name[] = "fuzz_incoming";
    static char *argv[] = {name, nullptr};
    g_app = new FuzzHelperApplication(argc, argv);

    const QString secret = QString::fromLatin1(kSecret);
    const QByteArray material = Crypto::channelKeyMaterial(secret);
    g_channel = new Crypto(secret, material.left(16), material.mid(16, 16), 5);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    // The frame decoder's fast path must agree with the toolkit's decoder.
    if (decodeBase64(bytes) != QByteArray::fromBase64(bytes))
        std::abort();
    const QString frame = QString::fromUtf8(bytes);
    if (decodeBase64(frame) != QByteArray::fromBase64(frame.toUtf8()))
        std::abort();
    g_app->processMessageFromOstrel(frame);
    g_app->processMessageFromOstrel(QString::fromLatin1(g_channel->encrypt(bytes).toBase64()));
    return 0;
}
