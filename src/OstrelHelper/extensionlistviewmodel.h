#ifndef EXTENSIONLISTVIEWMODEL_H
#define EXTENSIONLISTVIEWMODEL_H

#include <QAbstractListModel>
#include <QList>
#include <QString>

class CardMeta;
class OstrelRequest;

// The items of one "showItems" reply, in the order they arrived; each title
// and subtitle as far as it is drawn.
class ExtensionListViewModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IconRole = 257,
        TitleRole = 258,
        SubtitleRole = 259,
        UuidRole = 260,
    };

    explicit ExtensionListViewModel(QObject *parent = nullptr);
    ~ExtensionListViewModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Title and uuid of the record at a source index; empty when invalid.
    QString titleAt(const QModelIndex &index) const;
    QString uuidAt(const QModelIndex &index) const;

    // The resource path of an item icon.
    static QString iconPath(int iconId);

public slots:
    // Fills the model from the request's "data"; called before any view
    // sees the model, so no change is signalled.
    void handleRequestFromOstrel(OstrelRequest *request);

private:
    const CardMeta *recordAt(const QModelIndex &index) const;

    QList<CardMeta *> m_cards;
};

#endif
