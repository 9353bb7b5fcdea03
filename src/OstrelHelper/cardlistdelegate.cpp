/*
 * Paints each row of the item list over the style's own row drawing, and reports clicks on a row's
 * info icon. paint reads the icon, title and subtitle through the ExtensionListViewModel roles.
 * editorEvent reads the title and uuid roles for the signal. Both measure the info square with
 * infoButtonRect from the row's right edge, so the area that is hit-tested is exactly where the
 * icon is drawn. Nothing is kept between calls: each row comes wholly from its index and style
 * option.
 */
#include "cardlistdelegate.h"

#include "extensionlistviewmodel.h"
#include "fontfactory.h"
#include "utils.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace {
const char kInfoImage[] = ":/Images/info_white.png";
} // namespace

CardListDelegate::CardListDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// For a row whose right edge is 299 and top is 0, the square runs from (269,13) to (292,36), which
// is 24 by 24 pixels.
QRect CardListDelegate::infoButtonRect(const QRect &row)
{
    // From (right - 30, top + 13) to (right - 7, top + 36), inclusive.
    return QRect(QPoint(row.right() - 30, row.top() + 13), QPoint(row.right() - 7, row.top() + 36));
}

void CardListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The style draws the row's base first. What follows is drawn on top of it.
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.isValid() || !index.model())
        return;

    const QIcon icon = qvariant_cast<QIcon>(index.data(ExtensionListViewModel::IconRole));
    // Only as much of a long title or subtitle is drawn as can be shown.
    const QString title = Utils::shownText(index.data(ExtensionListViewModel::TitleRole).toString());
    const QVariant subtitleValue = index.data(ExtensionListViewModel::SubtitleRole);
    // A row without a subtitle role gets an empty subtitle and a single-line layout.
    const QString subtitle = subtitleValue.isValid() ? Utils::shownText(subtitleValue.toString()) : QString();
    const QRect r = option.rect;
    const int x = r.x();
    const int y = r.y();

    // Saved and restored around all drawing, so the pen, font, brush and antialiasing set here
    // never reach the next row.
    painter->save();
    QColor subtitleColor(100, 100, 100);
    // Highlighting needs both a selected row and an active window. The subtitle then turns light
    // grey to stay readable on the highlight.
    if ((option.state & QStyle::State_Selected) && (option.state & QStyle::State_Active)) {
        painter->fillRect(r, option.palette.brush(QPalette::Highlight));
        painter->setPen(option.palette.color(QPalette::HighlightedText));
        subtitleColor = QColor(210, 210, 210);
    }

    icon.paint(painter, QRect(x + 8, y + 5, 40, 40), Qt::AlignCenter, QIcon::Normal, QIcon::Off);

    // Titles and subtitles are drawn as plain text: whatever markup they
    // carry is shown as characters.
    painter->setFont(titleFont(true));
    // On its own, the title's baseline sits at 28 pixels. With a subtitle it moves up to 20, and
    // the subtitle is drawn at 37.
    painter->drawText(QPoint(x + 56, subtitle.isEmpty() ? y + 28 : y + 20), title);

    if (!subtitle.isEmpty()) {
        // Same family and size as the view's font, but normal weight and never italic.
        QFont subtitleFont(option.font.family(), option.font.pointSize(), QFont::Normal, false);
        painter->setFont(subtitleFont);
        painter->setPen(subtitleColor);
        painter->drawText(QPoint(x + 56, y + 37), subtitle);
    }

    QPen ring(QBrush(Qt::white), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(ring);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The ring is drawn over the icon, in the very rectangle the icon was painted in.
    painter->drawEllipse(QRect(x + 8, y + 5, 40, 40));

    // A row that is selected or has focus shows the info icon; either state is enough.
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
        const QIcon info(QString::fromLatin1(kInfoImage));
        info.paint(painter, infoButtonRect(r), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    }
    painter->restore();
}

bool CardListDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The release point is tested against the same square that paint drew the info icon in.
        if (infoButtonRect(option.rect).contains(mouse->localPos().toPoint())) {
            emit extensionButtonClicked(index.data(ExtensionListViewModel::TitleRole).toString(),
                                        index.data(ExtensionListViewModel::UuidRole).toString());
        }
        // Every mouse release is reported as handled, inside the square or not, so the base class
        // never receives releases.
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
