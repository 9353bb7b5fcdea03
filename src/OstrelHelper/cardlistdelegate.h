#ifndef CARDLISTDELEGATE_H
#define CARDLISTDELEGATE_H

#include <QRect>
#include <QStyledItemDelegate>

// Paints one row of the item list (icon in a white ring, bold title,
// subtitle, and the info button on the selected or focused row) and turns a
// click on the info button into extensionButtonClicked.
class CardListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CardListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The info button's square in a row rectangle.
    static QRect infoButtonRect(const QRect &row);

signals:
    void extensionButtonClicked(QString aCardTitle, QString aCardUUID);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};

#endif
