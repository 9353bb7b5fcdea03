// The incoming path of the channel, from frame text to the requests handed to
// the dispatcher: base64 decoding, decryption, JSON parsing and the building
// of each request. Every input is fed twice: as the frame text itself, and
// as the channel encryption of its bytes, so that the JSON parser and the
// request builder see arbitrary documents too. Each request is read the way
// its receivers read it and released.
#include "channelcodec.h"
#include "crypto.h"
#include "ostrelrequest.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// The secret the committed corpus is encrypted with (make_corpus.py).
const char kSecret[] = "ostrel fuzzing channel secret";

ChannelCodec *g_codec = nullptr;
Crypto *g_cipher = nullptr;
std::size_t g_sink = 0;

void readLikeTheReceivers(const OstrelRequest &request)
{
    std::size_t touched = static_cast<std::size_t>(request.type.size() + request.action.size()
                                                   + request.senderId.size() + request.tabUrl.size());
    touched += static_cast<std::size_t>(request.point.x() ^ request.point.y());
    // The item list reads "data" as a list of item objects, the detail page
    // and the dialogs as a map or as JSON text.
    const QVariantList items = request.data.toList();
    for (const QVariant &item : items) {
        const QVariantMap map = item.toMap();
        touched += static_cast<std::size_t>(map.value(QStringLiteral("title")).toString().size()
                                            + map.value(QStringLiteral("uuid")).toString().size()
                                            + map.value(QStringLiteral("iconId")).toInt());
    }
    touched += static_cast<std::size_t>(request.data.toMap().size());
    touched += static_cast<std::size_t>(QJsonDocument::fromJson(request.data.toString().toUtf8()).isNull());
    touched += static_cast<std::size_t>(request.extraObject().size());
    // A receiver may send "extra" straight back.
    touched += static_cast<std::size_t>(QJsonValue::fromVariant(request.extra).type());
    g_sink += touched;
}

void feed(const QString &frame)
{
    for (const QJsonObject &object : g_codec->readFrame(frame)) {
        const ChannelCodec::Incoming incoming = ChannelCodec::buildRequest(object);
        // A request built from a frame has no owner yet.
        if (!incoming.request || incoming.request->parent())
            std::abort();
        readLikeTheReceivers(*incoming.request);
        g_sink += static_cast<std::size_t>(incoming.hasTrayFlag) + static_cast<std::size_t>(incoming.trayFlag);
        delete incoming.request;
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_codec = new ChannelCodec(Crypto::forChannel(QString::fromLatin1(kSecret)));
    g_cipher = Crypto::forChannel(QString::fromLatin1(kSecret)).release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    // The frame decoder's fast path must agree with the toolkit's decoder.
    const QString frame = QString::fromUtf8(bytes);
    if (decodeBase64(frame) != QByteArray::fromBase64(frame.toUtf8()))
        std::abort();
    // Decoding the text slice by slice into the cipher reads what decoding
    // it whole and decrypting that reads.
    QByteArray whole;
    QByteArray sliced;
    const bool wholeRead = g_cipher->decryptWhole(decodeBase64(frame), whole);
    if (g_cipher->decryptBase64Whole(frame, sliced) != wholeRead || sliced != whole)
        std::abort();
    feed(frame);
    feed(g_codec->encryptToText(bytes));
    return 0;
}
