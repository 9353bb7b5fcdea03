#ifndef TESTMESSAGES_H
#define TESTMESSAGES_H

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// Builders for the messages and records the main application sends, shared
// by the in-process and the end-to-end tests.
namespace TestMessages {

// A message with the action and, merged in, the other keys.
QJsonObject action(const QString &name, const QJsonObject &more = {});

// One item object of a "showItems" list.
QJsonObject item(const QString &title, const QString &uuid, int iconId = 0, const QString &subTitle = QString(),
                 const QString &category = QStringLiteral("login"));

// A "showItems" message of the given type ("domain", "search", "recent")
// with the items; the point is where the popup is asked to open.
QJsonObject showItems(const QString &type, const QJsonArray &items, const QString &tabUrl = QString(),
                      const QPoint &point = QPoint(100, 100));

// One field of an item record ("gotcardwithuuid").
QJsonObject cardField(const QString &label, const QString &value, const QString &type, const QString &uid,
                      int sensitive = 0, int isDeleted = 0);
// An item record: its uuid, icon, fields in display order and note (left
// out when empty).
QJsonObject cardRecord(const QString &uuid, const QJsonArray &fields, const QString &note = QString(),
                       int iconId = 0);
// The "gotcardwithuuid" message carrying the record as JSON text, as the
// main application sends it; the second form carries any text.
QJsonObject gotCard(const QJsonObject &record);
QJsonObject gotCardText(const QString &recordText);

// A settings message ("Settings" / "InitSettings") carrying the map.
QJsonObject settings(const QJsonObject &values);

// A lock request: "lockApp" or "lockAppWindow" of the unlock kind
// ("LOCKTYPEQUICKUNLOCK" or "LOCKTYPEMASTERPASSWORD"), with "extra" true
// when Touch ID is allowed.
QJsonObject lock(const QString &action, const QString &type, bool touchAllowed = false,
                 const QPoint &point = QPoint(100, 100));

// The main application's verdict on an unlock: type "unlock" with action
// "unlockApp" on success, "PasswordMisMatch" on failure.
QJsonObject unlockVerdict(bool success);

// One entry of the password history as the main application stores it.
QJsonObject historyEntry(const QString &password, qint64 updatetime, const QString &domain = QString());

// A "passwordhistoryitems" message replacing the history with the entries.
QJsonObject passwordHistory(const QJsonArray &entries);

// A copy of the message with the other keys merged in (they win).
QJsonObject merged(QJsonObject message, const QJsonObject &more);

// The idle notice ("event") comes on its own clock: once a second has
// passed without input after a click or key, when three seconds have passed
// since the helper last sent a message. A slow run meets it between any two
// steps; what a step sends is what is left without it.
bool isIdleNotice(const QJsonValue &frame);
QStringList withoutIdleNotices(const QStringList &actions);
QList<QJsonObject> withoutIdleNotices(const QList<QJsonObject> &messages);

} // namespace TestMessages

#endif
