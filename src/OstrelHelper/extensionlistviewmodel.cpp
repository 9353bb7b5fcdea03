#include "extensionlistviewmodel.h"

#include "cardmeta.h"
#include "ostrelrequest.h"
#include "ostrelsettings.h"
#include "utils.h"

#include <QFile>
#include <QIcon>
#include <QSize>

ExtensionListViewModel::ExtensionListViewModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

ExtensionListViewModel::~ExtensionListViewModel()
{
    qDeleteAll(m_cards);
}

QString ExtensionListViewModel::iconPath(int iconId)
{
    return QStringLiteral(":/image/../images/cardicons/i%1.png").arg(iconId);
}

int ExtensionListViewModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: the rows have no children of their own.
    return parent.isValid() ? 0 : m_cards.size();
}

const CardMeta *ExtensionListViewModel::recordAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.row() >= m_cards.size())
        return nullptr;
    return m_cards.at(index.row());
}

QVariant ExtensionListViewModel::data(const QModelIndex &index, int role) const
{
    const CardMeta *card = recordAt(index);
    if (!card)
        return QVariant();
    switch (role) {
    case IconRole: {
        const QString path = iconPath(card->iconId());
        return QFile::exists(path) ? QIcon(path) : QIcon();
    }
    case TitleRole:
        return card->title();
    case SubtitleRole:
        if (OstrelSettings::instance()->subtitleVisible())
            return card->subtitle();
        return QVariant();
    case UuidRole:
        return card->uuid();
    case Qt::SizeHintRole:
        return QSize(60, 50);
    default:
        return QVariant();
    }
}

QString ExtensionListViewModel::titleAt(const QModelIndex &index) const
{
    const CardMeta *card = recordAt(index);
    return card ? card->title() : QString();
}

QString ExtensionListViewModel::uuidAt(const QModelIndex &index) const
{
    const CardMeta *card = recordAt(index);
    return card ? card->uuid() : QString();
}

void ExtensionListViewModel::handleRequestFromOstrel(OstrelRequest *request)
{
    qDeleteAll(m_cards);
    m_cards.clear();
    if (!request)
        return;
    const QVariantList items = request->data.toList();
    m_cards.reserve(items.size());
    for (const QVariant &item : items) {
        const QVariantMap map = item.toMap();
        // A title and a subtitle are kept as far as they are drawn
        // (Utils::shownText): the list shows no more of them and sends
        // neither back, so that a list of long titles costs what it shows.
        // The uuid goes back with every request about the item and is kept
        // whole.
        m_cards.append(new CardMeta(Utils::shownText(map.value(QStringLiteral("title")).toString()),
                                    map.value(QStringLiteral("iconId")).toInt(),
                                    map.value(QStringLiteral("uuid")).toString(),
                                    Utils::shownText(map.value(QStringLiteral("subTitle")).toString()),
                                    map.value(QStringLiteral("category")).toString()));
    }
}
