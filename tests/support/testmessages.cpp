#include "testmessages.h"

namespace TestMessages {

QJsonObject merged(QJsonObject message, const QJsonObject &more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        message.insert(it.key(), it.value());
    return message;
}

QJsonObject action(const QString &name, const QJsonObject &more)
{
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
    if (!tabUrl.isEmpty())
        message.insert(QStringLiteral("tabUrl"), tabUrl);
    return message;
}

QJsonObject settings(const QJsonObject &values)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("Settings")},
                       {QStringLiteral("action"), QStringLiteral("InitSettings")},
                       {QStringLiteral("data"), values}};
}

QJsonObject historyEntry(const QString &password, qint64 updatetime, const QString &domain)
{
    return QJsonObject{{QStringLiteral("password"), password},
                       {QStringLiteral("updatetime"), updatetime},
                       {QStringLiteral("domain"), domain}};
}

QJsonObject passwordHistory(const QJsonArray &entries)
{
    return action(QStringLiteral("passwordhistoryitems"), {{QStringLiteral("data"), entries}});
}

} // namespace TestMessages
