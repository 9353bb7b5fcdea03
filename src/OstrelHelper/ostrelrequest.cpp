/*
 * Holds one message of the channel (type, action, sender, data, point, extra) as a QObject. A
 * handler that keeps a message calls keep, which makes it the child of an owner. The code that
 * handed the message out then calls releaseUnlessKept, which deletes it only when nobody took it.
 */
#include "ostrelrequest.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonValue>

OstrelRequest::OstrelRequest(QObject *parent)
    : QObject(parent)
{
}

// The copy takes the given parent, not the parent of other.
OstrelRequest::OstrelRequest(const OstrelRequest &other, QObject *parent)
    : QObject(parent)
    , type(other.type)
    , action(other.action)
    , senderId(other.senderId)
    , data(other.data)
    , point(other.point)
    , extra(other.extra)
{
}

QJsonObject OstrelRequest::extraObject() const
{
    // extra may arrive as a JSON object or as a variant map; a map is converted.
    if (extra.userType() == QMetaType::QJsonObject)
        return extra.toJsonObject();
    return QJsonObject::fromVariantMap(extra.toMap());
}

void OstrelRequest::keep(OstrelRequest *&kept, OstrelRequest *incoming, QObject *owner)
{
    // Passing the held request again would otherwise delete the object about to be kept.
    if (kept == incoming)
        return;
    delete kept;
    kept = incoming;
    if (incoming)
        incoming->setParent(owner);
}

void OstrelRequest::releaseUnlessKept(OstrelRequest *request)
{
    // A parent here means keep has taken the request, so the owner deletes it later.
    if (request && !request->parent())
        delete request;
}

void OstrelRequest::printDebug() const
{
    // "data" and "extra" can carry item fields and passwords: only their size
    // is written, never their content.
    const auto redacted = [](const QVariant &value) {
        const QByteArray json = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
        // A null value reports 0 bytes rather than the length of its JSON text.
        return QStringLiteral("<%1 bytes withheld>").arg(value.isNull() ? 0 : json.size());
    };
    qCritical() << "============================ Ostrel Request Debug ======================";
    qCritical() << __FILE__;
    qCritical() << "Ostrel Request type: \t" << type;
    qCritical() << "Ostrel Request Action: \t" << action;
    qCritical() << "Ostrel Request SenderId: \t" << senderId;
    qCritical() << "Ostrel Request taburl: \t" << tabUrl;
    qCritical() << "Ostrel Request data: \t" << redacted(data);
    qCritical() << "Ostrel Request mousePoint: \t" << point;
    qCritical() << "Ostrel Request extra: \t" << redacted(extra);
    qCritical() << "Ostrel Request IsWindowsOnTrayIcon: \t" << trayState;
    qCritical() << "============================ Ostrel Request end ======================";
}
