/*
 * Builds a CardMeta from its fields or from another one. QObject cannot be copied, so the copy
 * takes each field through its getter and is given a parent of its own.
 */
#include "cardmeta.h"

CardMeta::CardMeta(QObject *parent)
    : QObject(parent)
{
}

CardMeta::CardMeta(const QString &title, int iconId, const QString &uuid, const QString &subtitle,
                   const QString &category, QObject *parent)
    : QObject(parent)
    , m_title(title)
    , m_iconId(iconId)
    , m_uuid(uuid)
    , m_subtitle(subtitle)
    , m_category(category)
{
}

CardMeta::CardMeta(const CardMeta &other, QObject *parent)
    : QObject(parent)
    , m_title(other.title())
    , m_iconId(other.iconId())
    , m_uuid(other.uuid())
    , m_subtitle(other.subtitle())
    , m_category(other.category())
{
}
