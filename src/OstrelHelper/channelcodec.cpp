/*
 * Converts between request objects and the encrypted text frames of the channel. Reading decrypts
 * a whole frame, parses its JSON and splits it: readFrame gives one object, or one per element of
 * a top-level array. buildRequest then turns each object into a new OstrelRequest plus the tray
 * flag. Writing runs the other way: writeFrame serialises one request with its extra, or several
 * without, as compact JSON, encrypts it with the owned cipher and encodes it as base64 text. Each
 * plain-text JSON buffer goes to wipeBuffer once it has been parsed or encrypted.
 */
#include "channelcodec.h"

#include "crypto.h"
#include "ostrelrequest.h"
#include "securememory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QPoint>

namespace {
// Every message the helper sends names it as its sender.
const QString kSenderId = QStringLiteral("OstrelHelper");

// Empty or null fields are left out, and senderId is always present. A request with empty type,
// action "x" and null data becomes {"action":"x","senderId":"OstrelHelper"}.
QJsonObject outgoingObject(const OstrelRequest &request, bool withExtra)
{
    QJsonObject object;
    if (!request.type.isEmpty())
        object.insert(QStringLiteral("type"), request.type);
    if (!request.action.isEmpty())
        object.insert(QStringLiteral("action"), request.action);
    object.insert(QStringLiteral("senderId"), kSenderId);
    if (!request.data.isNull())
        object.insert(QStringLiteral("data"), QJsonValue::fromVariant(request.data));
    if (withExtra && !request.extra.isNull())
        object.insert(QStringLiteral("extra"), QJsonValue::fromVariant(request.extra));
    return object;
}

void wipe(QByteArray &bytes)
{
    wipeBuffer(bytes.data(), static_cast<std::size_t>(bytes.size()));
}
} // namespace

ChannelCodec::ChannelCodec(std::unique_ptr<Crypto> cipher)
    : m_cipher(std::move(cipher))
{
}

ChannelCodec::~ChannelCodec() = default;

QList<QJsonObject> ChannelCodec::readFrame(const QString &frame, const std::function<bool()> &stopped)
{
    QList<QJsonObject> objects;
    // A frame that does not decrypt whole is dropped: without its last block
    // what remains may well parse, and a message cut short or damaged must
    // never be obeyed.
    QByteArray plain;
    // stopped may be an empty function. It is passed to the decryption and tested only when set.
    if (!m_cipher->decryptBase64Whole(frame, plain, stopped))
        return objects;
    // A stop that comes during decryption discards the result, after wiping it.
    if (stopped && stopped()) {
        wipe(plain);
        return objects;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plain, &error);
    // Wiped right after parsing, before any early return, so no path leaves the decrypted bytes
    // behind.
    wipe(plain);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return objects;
    // An array element that is not an object becomes an empty object, so the count of objects
    // always equals the array's length.
    if (document.isArray()) {
        const QJsonArray array = document.array();
        objects.reserve(array.size());
        for (const QJsonValue &element : array)
            objects.append(element.toObject());
    } else {
        objects.append(document.object());
    }
    return objects;
}

ChannelCodec::Incoming ChannelCodec::buildRequest(const QJsonObject &object)
{
    Incoming incoming;
    // Made with new and returned in incoming.request. The caller takes ownership.
    auto *request = new OstrelRequest();
    incoming.request = request;
    request->setType(object.value(QStringLiteral("type")).toString());
    request->setAction(object.value(QStringLiteral("action")).toString());
    request->setSenderId(object.value(QStringLiteral("senderId")).toString());
    request->setTabUrl(object.value(QStringLiteral("tabUrl")).toString());
    // hasTrayFlag tells a missing key from an explicit false.
    const auto tray = object.constFind(QStringLiteral("isWindowOnTrayIcon"));
    if (tray != object.constEnd()) {
        incoming.hasTrayFlag = true;
        incoming.trayFlag = tray.value().toBool();
    }
    const QJsonObject point = object.value(QStringLiteral("point")).toObject();
    // A missing point, or a missing coordinate, reads as 0.
    request->setMousePoint(QPoint(point.value(QStringLiteral("x")).toInt(), point.value(QStringLiteral("y")).toInt()));
    request->setData(object.value(QStringLiteral("data")).toVariant());

    // The flags, each only when present, gathered into one object that
    // replaces "extra"; "url" travels with "isShowButtonShown", "tabID" with
    // "isHttpAuthentication".
    QJsonObject flags;
    // Copies the key as a bool only when it is present, and reports whether it was.
    const auto takeBool = [&](const char *key) {
        const QString name = QLatin1String(key);
        const auto found = object.constFind(name);
        if (found == object.constEnd())
            return false;
        flags.insert(name, found.value().toBool());
        return true;
    };
    takeBool("IsCardFavorite");
    if (takeBool("isShowButtonShown"))
        flags.insert(QStringLiteral("url"), object.value(QStringLiteral("url")).toString());
    takeBool("isCreditCard");
    takeBool("isLogin");
    takeBool("isIdentity");
    // A missing tabID reads as 0.
    if (takeBool("isHttpAuthentication"))
        flags.insert(QStringLiteral("tabID"), object.value(QStringLiteral("tabID")).toInt());

    if (object.contains(QStringLiteral("extra")))
        request->setExtra(object.value(QStringLiteral("extra")).toVariant());
    // The flags replace the sent extra. {"isHttpAuthentication":true,"tabID":7} becomes the whole
    // extra, and any extra the message carried is lost. With no flags, the sent extra stays.
    if (!flags.isEmpty())
        request->setExtra(QVariant::fromValue(flags));
    return incoming;
}

QString ChannelCodec::writeFrame(const OstrelRequest &request)
{
    // A single request keeps its extra.
    QByteArray json = QJsonDocument(outgoingObject(request, true)).toJson(QJsonDocument::Compact);
    const QString frame = encryptToText(json);
    wipe(json);
    return frame;
}

QString ChannelCodec::writeFrame(const QList<OstrelRequest *> &requests)
{
    QJsonArray array;
    for (const OstrelRequest *request : requests) {
        // Null entries are skipped and extras are left out. An empty list still produces an
        // encrypted "[]".
        if (request)
            array.append(outgoingObject(*request, false));
    }
    QByteArray json = QJsonDocument(array).toJson(QJsonDocument::Compact);
    const QString frame = encryptToText(json);
    wipe(json);
    return frame;
}

QString ChannelCodec::encryptToText(const QByteArray &plain)
{
    // Base64 output is ASCII, so decoding it as Latin-1 is exact.
    return QString::fromLatin1(m_cipher->encrypt(plain).toBase64());
}
