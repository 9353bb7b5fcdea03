#ifndef EXTENSIONCARDLISTVIEW_H
#define EXTENSIONCARDLISTVIEW_H

#include <QItemSelection>
#include <QModelIndex>
#include <QString>
#include <QWidget>

class CardListDelegate;
class DragableListView;
class ExtensionListViewModel;
class OstrelRequest;
class QSortFilterProxyModel;

namespace Ui {
class ExtensionCardListView;
}

// The popup's item list: the rows of the latest "showItems" reply, sorted by
// title (except recent items, which keep their order). A double click or
// Return fills the item into the page; Right or a row's info button opens
// its detail; five shortcuts copy or launch its fields.
class ExtensionCardListView : public QWidget
{
    Q_OBJECT
public:
    explicit ExtensionCardListView(QWidget *parent = nullptr);
    ~ExtensionCardListView() override;

    // Makes the first row current and gives the list the focus, unless the
    // list has it already.
    void focusList();

    DragableListView *listView() const;
    QSortFilterProxyModel *proxyModel() const { return m_proxy; }
    ExtensionListViewModel *model() const { return m_model; }
    // The "showItems" request kept for its "extra"; null before the first.
    OstrelRequest *keptRequest() const { return m_request; }
    // Lets go of the kept request's items once the popup has counted them:
    // the model holds what the list shows, and the request is kept for its
    // "extra" alone.
    void releaseListedItems();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void listviewSelectionChanged(QString uuid);
    void listViewtabPressed();
    void cardDetailButtonClicked(QString title, QString uuid);

public slots:
    void handleRequestFromOstrel(OstrelRequest *request);
    void handleShowLogin();
    void handleListViewSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void handleListViewActivated(const QModelIndex &index);
    void handleShowDetail(const QString &uuid);
    void handleShortcutActivated();
    void handle_Right_key_Pressed();

private:
    static void applySortSettings(QSortFilterProxyModel *proxy);
    void installModel(ExtensionListViewModel *model, QSortFilterProxyModel *proxy);
    QModelIndex firstSelectedSourceIndex() const;

    Ui::ExtensionCardListView *ui;
    QSortFilterProxyModel *m_proxy = nullptr;
    ExtensionListViewModel *m_model = nullptr;
    CardListDelegate *m_delegate = nullptr;
    OstrelRequest *m_request = nullptr;
};

#endif
