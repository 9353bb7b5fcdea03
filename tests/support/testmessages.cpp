/*
 * Builds the JSON objects the tests use in place of the main application's messages and records,
 * and filters idle notices out of what the helper sends. Most builders fill one QJsonObject
 * literal. action and passwordHistory go through merged, so extra keys are laid over a base
 * message. gotCard turns a record into compact JSON text and hands it to gotCardText, so the
 * record travels as a string under "data". showItems and cardRecord drop their optional key when
 * it is empty.
 */
#include "testmessages.h"

#include <QJsonDocument>

namespace TestMessages {

// The message arrives by value, so the caller's object is untouched; insert replaces a key already
// present, e.g. merged({action:"a"}, {action:"b", x:1}) gives {action:"b", x:1}.
QJsonObject merged(QJsonObject message, const QJsonObject &more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        message.insert(it.key(), it.value());
    return message;
}

bool isIdleNotice(const QJsonValue &frame)
{
    // A frame that is not an object is never a notice, and an object without "action" reads as an
    // empty string, so it is not one either.
    return frame.isObject() && frame.toObject().value(QStringLiteral("action")).toString() == QLatin1String("event");
}

QStringList withoutIdleNotices(const QStringList &actions)
{
    QStringList out = actions;
    // removeAll drops every "event", not only the first, and keeps the other actions in their
    // order.
    out.removeAll(QStringLiteral("event"));
    return out;
}

QList<QJsonObject> withoutIdleNotices(const QList<QJsonObject> &messages)
{
    QList<QJsonObject> out;
    for (const QJsonObject &message : messages) {
        if (!isIdleNotice(message))
            out << message;
    }
    return out;
}

QJsonObject action(const QString &name, const QJsonObject &more)
{
    // Because merged lets the extra keys win, an "action" key in more replaces the name.
    return merged(QJsonObject{{QStringLiteral("action"), name}}, more);
}

QJsonObject item(const QString &title, const QString &uuid, int iconId, const QString &subTitle,
                 const QString &category)
{
    return QJsonObject{{QStringLiteral("title"), title},
                       {QStringLiteral("uuid"), uuid},
                       {QStringLiteral("iconId"), iconId},
                       {QStringLiteral("subTitle"), subTitle},
                       {QStringLiteral("category"), category}};
}

QJsonObject showItems(const QString &type, const QJsonArray &items, const QString &tabUrl, const QPoint &point)
{
    QJsonObject message{{QStringLiteral("type"), type},
                        {QStringLiteral("action"), QStringLiteral("showItems")},
                        {QStringLiteral("data"), items},
                        {QStringLiteral("point"), QJsonObject{{QStringLiteral("x"), point.x()},
                                                              {QStringLiteral("y"), point.y()}}}};
    // An empty tabUrl leaves the key out altogether rather than sending an empty string.
    if (!tabUrl.isEmpty())
        message.insert(QStringLiteral("tabUrl"), tabUrl);
    return message;
}

QJsonObject cardField(const QString &label, const QString &value, const QString &type, const QString &uid,
                      int sensitive, int isDeleted)
{
    // The flags go out as integers, under the lower-case key "isdeleted".
    return QJsonObject{{QStringLiteral("label"), label},         {QStringLiteral("value"), value},
                       {QStringLiteral("type"), type},           {QStringLiteral("uid"), uid},
                       {QStringLiteral("sensitive"), sensitive}, {QStringLiteral("isdeleted"), isDeleted}};
}

QJsonObject cardRecord(const QString &uuid, const QJsonArray &fields, const QString &note, int iconId)
{
    // The icon key here is "iconid", lower case, unlike "iconId" in item.
    QJsonObject record{{QStringLiteral("uuid"), uuid}, {QStringLiteral("iconid"), iconId},
                       {QStringLiteral("fields"), fields}};
    if (!note.isEmpty())
        record.insert(QStringLiteral("note"), note);
    return record;
}

QJsonObject gotCardText(const QString &recordText)
{
    return QJsonObject{{QStringLiteral("action"), QStringLiteral("gotcardwithuuid")},
                       {QStringLiteral("data"), recordText}};
}

QJsonObject gotCard(const QJsonObject &record)
{
    // Compact output has no white space, so the text is the record on one line.
    return gotCardText(QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

QJsonObject settings(const QJsonObject &values)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("Settings")},
                       {QStringLiteral("action"), QStringLiteral("InitSettings")},
                       {QStringLiteral("data"), values}};
}

QJsonObject lock(const QString &action, const QString &type, bool touchAllowed, const QPoint &point)
{
    // Touch ID permission goes out as a JSON boolean under "extra".
    return QJsonObject{{QStringLiteral("type"), type},
                       {QStringLiteral("action"), action},
                       {QStringLiteral("extra"), touchAllowed},
                       {QStringLiteral("point"), QJsonObject{{QStringLiteral("x"), point.x()},
                                                             {QStringLiteral("y"), point.y()}}}};
}

QJsonObject unlockVerdict(bool success)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("unlock")},
                       {QStringLiteral("action"), success ? QStringLiteral("unlockApp") : QStringLiteral("PasswordMisMatch")}};
}

QJsonObject historyEntry(const QString &password, qint64 updatetime, const QString &domain)
{
    // The time is held as a JSON double, exact up to 2^53, which covers second counts such as
    // 1700000000.
    return QJsonObject{{QStringLiteral("password"), password},
                       {QStringLiteral("updatetime"), updatetime},
                       {QStringLiteral("domain"), domain}};
}

QJsonObject passwordHistory(const QJsonArray &entries)
{
    // The entries ride under "data" of a message whose action is "passwordhistoryitems".
    return action(QStringLiteral("passwordhistoryitems"), {{QStringLiteral("data"), entries}});
}

} // namespace TestMessages
