#ifndef ITEMSHORTCUTS_H
#define ITEMSHORTCUTS_H

#include "ostrelprotocol.h"

#include <QKeySequence>
#include <QLatin1String>
#include <QList>
#include <QShortcut>
#include <QString>

// The five shortcuts that copy or launch a field of an item, which the item
// list and the detail page each have: the keys (Ctrl is the Command key on
// macOS), the shortcut's object name, and the flag that its
// "action_shortcut_triggered" carries.
struct ItemShortcut
{
    const char *key;
    const char *objectName;
    const QString &flag;
};

inline const ItemShortcut kItemShortcuts[] = {
    {"Ctrl+Shift+P", "passwordShortcut", OstrelKey::isPasswordCopy},
    {"Ctrl+Shift+U", "usernameShortcut", OstrelKey::isUsernameCopy},
    {"Ctrl+Shift+R", "urlShortcut", OstrelKey::isUrlCopy},
    {"Ctrl+Shift+L", "launchUrlShortcut", OstrelKey::isLaunchUrl},
    {"Ctrl+Shift+T", "copyTotpShortcut", OstrelKey::isCopyTotp},
};

// The flag of the shortcut with the object name (compared with case); null
// for a name that is none of the five.
inline const QString *itemShortcutFlag(const QString &objectName)
{
    for (const ItemShortcut &entry : kItemShortcuts) {
        if (objectName == QLatin1String(entry.objectName))
            return &entry.flag;
    }
    return nullptr;
}

// The five shortcuts, made in the parent with the window context: they act
// only while the parent is up in the active window.
inline QList<QShortcut *> createItemShortcuts(QWidget *parent)
{
    QList<QShortcut *> shortcuts;
    for (const ItemShortcut &entry : kItemShortcuts) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromLatin1(entry.key)), parent);
        shortcut->setObjectName(QString::fromLatin1(entry.objectName));
        shortcut->setContext(Qt::WindowShortcut);
        shortcuts.append(shortcut);
    }
    return shortcuts;
}

#endif
