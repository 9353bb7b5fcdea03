#ifndef POPUPTESTUTIL_H
#define POPUPTESTUTIL_H

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// Builders and readers shared by the popup's in-process tests.
namespace PopupTest {

// One item object of a "showItems" list.
QJsonObject item(const QString &title, const QString &uuid, int iconId = 0, const QString &subTitle = QString(),
                 const QString &category = QStringLiteral("login"));

// A "showItems" message of the given type with the items.
QJsonObject showItems(const QString &type, const QJsonArray &items, const QString &tabUrl = QString());

// The messages the helper sent since index `from`, after letting the
// channel deliver what was still on its way.
QList<QJsonObject> sentSince(int from, int settleMs = 100);
QStringList actionsSince(int from, int settleMs = 100);
// How many messages the stand-in has seen so far.
int sentCount();

} // namespace PopupTest

#endif
