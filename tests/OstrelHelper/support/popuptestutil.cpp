#include "popuptestutil.h"

#include "inprocesshelper.h"
#include "standinmain.h"

namespace PopupTest {

QJsonObject item(const QString &title, const QString &uuid, int iconId, const QString &subTitle,
                 const QString &category)
{
    return QJsonObject{{QStringLiteral("title"), title},
                       {QStringLiteral("uuid"), uuid},
                       {QStringLiteral("iconId"), iconId},
                       {QStringLiteral("subTitle"), subTitle},
                       {QStringLiteral("category"), category}};
}

QJsonObject showItems(const QString &type, const QJsonArray &items, const QString &tabUrl)
{
    // The point is fixed at (100, 100), and tabUrl is added only when it is non-empty, so callers
    // that omit it send no such key.
    QJsonObject message{{QStringLiteral("type"), type},
                        {QStringLiteral("action"), QStringLiteral("showItems")},
                        {QStringLiteral("data"), items},
                        {QStringLiteral("point"), QJsonObject{{QStringLiteral("x"), 100}, {QStringLiteral("y"), 100}}}};
    if (!tabUrl.isEmpty())
        message.insert(QStringLiteral("tabUrl"), tabUrl);
    return message;
}

QList<QJsonObject> sentSince(int from, int settleMs)
{
    StandInMain::pump(settleMs);
    // mid returns an empty list when from is at or past the end, so a step that sent nothing gives
    // an empty result.
    return InProcessHelper::instance()->standIn()->messages().mid(from);
}

QStringList actionsSince(int from, int settleMs)
{
    QStringList out;
    for (const QJsonObject &message : sentSince(from, settleMs))
        out << message.value(QStringLiteral("action")).toString();
    return out;
}

int sentCount()
{
    return InProcessHelper::instance()->standIn()->messages().size();
}

} // namespace PopupTest
