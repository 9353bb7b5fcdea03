/*
 * Declares CardMeta, which holds one item's title, icon number, uuid, subtitle and category. It
 * serves them as a QObject and through IDisplyItem, with setters for all but the category.
 */
#ifndef CARDMETA_H
#define CARDMETA_H

#include "idisplyitem.h"

#include <QObject>
#include <QString>

// One item of a "showItems" list: title, icon number, uuid, subtitle and
// category as the main application sent them.
class CardMeta : public QObject, public IDisplyItem
{
    Q_OBJECT
public:
    explicit CardMeta(QObject *parent = nullptr);
    CardMeta(const QString &title, int iconId, const QString &uuid, const QString &subtitle,
             const QString &category, QObject *parent = nullptr);
    // The parent must be given, because a QObject copy has no default owner.
    CardMeta(const CardMeta &other, QObject *parent);

    QString title() const override { return m_title; }
    QString uuid() const override { return m_uuid; }
    // Always 0 for every card.
    int reserved() const override { return 0; }
    int iconId() const override { return m_iconId; }
    QString subtitle() const override { return m_subtitle; }
    // Not part of IDisplyItem and has no setter, so it is set only by the constructors.
    virtual QString category() const { return m_category; }

    void setTitle(const QString &title) { m_title = title; }
    void setUuid(const QString &uuid) { m_uuid = uuid; }
    void setIconId(int iconId) { m_iconId = iconId; }
    void setSubtitle(const QString &subtitle) { m_subtitle = subtitle; }

private:
    QString m_title;
    int m_iconId = 0;
    QString m_uuid;
    QString m_subtitle;
    QString m_category;
};

#endif
