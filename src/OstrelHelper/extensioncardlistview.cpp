#include "extensioncardlistview.h"

#include "ui_extensioncardlistview.h"

#include "cardlistdelegate.h"
#include "dragablelistview.h"
#include "extensionlistviewmodel.h"
#include "itemshortcuts.h"
#include "machelper.h"
#include "ostrelprotocol.h"
#include "ostrelrequest.h"
#include "outgoingrequest.h"
#include "pluginwindow.h"

#include <QCollator>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLocale>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {
// The locale whose collation orders the titles: the current one. The C
// locale names no language, and its collator compares code points; the
// default Unicode collation order, which English uses as it stands, takes
// its place.
QLocale collationLocale()
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English);
    return locale;
}

// A sort proxy whose locale-aware sorting honours its case setting. The
// toolkit's own locale-aware comparison ignores that setting, and in the C
// locale compares code points, so that "Echo" would come before "bravo".
//
// Ordering the rows compares each with many others (some 34 times in a list
// of 100,000). Asked of the model and collated afresh at every step, the
// titles of such a list took a second to order; so a sort reads each title
// once, collates the rows in one pass over the titles read (short titles by
// their sort keys, whose order is the collator's), and lets the proxy order
// them by the rank each row got there. Rows whose titles collate equal get
// one rank, so that the proxy keeps them in the order they arrived, as it
// does when it collates the titles itself.
class CollatingProxyModel : public QSortFilterProxyModel
{
public:
    explicit CollatingProxyModel(QObject *parent)
        : QSortFilterProxyModel(parent)
        , m_collator(collationLocale())
    {
        m_collator.setCaseSensitivity(sortCaseSensitivity());
        connect(this, &QSortFilterProxyModel::sortCaseSensitivityChanged, this,
                [this](Qt::CaseSensitivity sensitivity) { m_collator.setCaseSensitivity(sensitivity); });
    }

    void sort(int column, Qt::SortOrder order) override
    {
        rankRows(column);
        QSortFilterProxyModel::sort(column, order);
        // The proxy orders the rows when it first maps them, which may be
        // only now.
        rowCount();
        m_rankedModel = nullptr;
        m_ranks = QVector<int>();
    }

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        if (!isSortLocaleAware())
            return QSortFilterProxyModel::lessThan(left, right);
        if (isRanked(left) && isRanked(right))
            return m_ranks.at(left.row()) < m_ranks.at(right.row());
        return m_collator.compare(left.data(sortRole()).toString(), right.data(sortRole()).toString()) < 0;
    }

private:
    // A sort key holds a few bytes for every character; a longer title is
    // collated as it stands.
    static constexpr int kLongestKeyedTitle = 64;

    // The rank of every row of the flat source list by the text of the
    // column's sort role.
    void rankRows(int column)
    {
        const QAbstractItemModel *source = sourceModel();
        if (!source || !isSortLocaleAware() || column < 0 || column >= source->columnCount())
            return;
        const int rows = source->rowCount();
        QVector<QString> titles;
        titles.reserve(rows);
        std::vector<QCollatorSortKey> keys;
        QVector<int> keyOfRow(rows, -1);
        for (int row = 0; row < rows; ++row) {
            titles.append(source->index(row, column).data(sortRole()).toString());
            if (titles.constLast().size() <= kLongestKeyedTitle) {
                keyOfRow[row] = int(keys.size());
                keys.push_back(m_collator.sortKey(titles.constLast()));
            }
        }
        const auto compare = [&](int left, int right) {
            const int leftKey = keyOfRow.at(left);
            const int rightKey = keyOfRow.at(right);
            if (leftKey >= 0 && rightKey >= 0)
                return keys[std::size_t(leftKey)].compare(keys[std::size_t(rightKey)]);
            return m_collator.compare(titles.at(left), titles.at(right));
        };
        QVector<int> order(rows);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int left, int right) { return compare(left, right) < 0; });
        m_ranks.resize(rows);
        for (int i = 0; i < rows; ++i)
            m_ranks[order.at(i)] = i > 0 && compare(order.at(i - 1), order.at(i)) == 0 ? m_ranks.at(order.at(i - 1)) : i;
        m_rankedModel = source;
        m_rankedColumn = column;
    }

    // The list's model is flat: its rows are the children of the root.
    bool isRanked(const QModelIndex &index) const
    {
        return m_rankedModel && index.model() == m_rankedModel && index.column() == m_rankedColumn
            && index.row() < m_ranks.size();
    }

    QCollator m_collator;
    // The ranks of the rows while a sort runs.
    const QAbstractItemModel *m_rankedModel = nullptr;
    int m_rankedColumn = 0;
    QVector<int> m_ranks;
};
} // namespace

ExtensionCardListView::ExtensionCardListView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ExtensionCardListView)
{
    ui->setupUi(this);
    ui->listView->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_delegate = new CardListDelegate(this);
    ui->listView->setItemDelegate(m_delegate);
    ui->listView->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *model = new ExtensionListViewModel(this);
    auto *proxy = new CollatingProxyModel(this);
    proxy->setSourceModel(model);
    applySortSettings(proxy);
    installModel(model, proxy);

    connect(ui->listView, &QAbstractItemView::doubleClicked, this, &ExtensionCardListView::handleListViewActivated);
    connect(m_delegate, &CardListDelegate::extensionButtonClicked, this,
            &ExtensionCardListView::cardDetailButtonClicked);
    installEventFilter(this);

    for (QShortcut *shortcut : createItemShortcuts(this))
        connect(shortcut, &QShortcut::activated, this, &ExtensionCardListView::handleShortcutActivated);
}

ExtensionCardListView::~ExtensionCardListView()
{
    delete ui;
}

DragableListView *ExtensionCardListView::listView() const
{
    return ui->listView;
}

void ExtensionCardListView::applySortSettings(QSortFilterProxyModel *proxy)
{
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setSortLocaleAware(true);
    proxy->setDynamicSortFilter(true);
    proxy->setSortRole(ExtensionListViewModel::TitleRole);
    proxy->sort(0, Qt::AscendingOrder);
}

void ExtensionCardListView::installModel(ExtensionListViewModel *model, QSortFilterProxyModel *proxy)
{
    m_model = model;
    m_proxy = proxy;
    ui->listView->setModel(proxy);
}

void ExtensionCardListView::focusList()
{
    if (ui->listView->hasFocus())
        return;
    ui->listView->setCurrentIndex(m_proxy->index(0, 0));
    ui->listView->setFocus(Qt::OtherFocusReason);
}

void ExtensionCardListView::handleRequestFromOstrel(OstrelRequest *request)
{
    if (!request || !OstrelAction::is(request->action, OstrelAction::showItems))
        return;

    // Keep this reply for its "extra"; release the one kept before.
    OstrelRequest::keep(m_request, request, this);

    ExtensionListViewModel *oldModel = m_model;
    QSortFilterProxyModel *oldProxy = m_proxy;

    auto *model = new ExtensionListViewModel(this);
    model->handleRequestFromOstrel(request);
    auto *proxy = new CollatingProxyModel(this);
    proxy->setSourceModel(model);
    if (request->type != OstrelType::recentList)
        applySortSettings(proxy);
    installModel(model, proxy);
    ui->listView->scrollToTop();

    if (oldProxy)
        oldProxy->deleteLater();
    if (oldModel)
        oldModel->deleteLater();
}

void ExtensionCardListView::releaseListedItems()
{
    if (!m_request)
        return;
    // Freeing the items of a long list takes a while of its own (a tenth of
    // a second for 100,000): the timer's slot holds the last reference to
    // them, so they are freed in a later turn of the event loop, not in the
    // one that puts the list on the screen.
    QVariant items;
    items.swap(m_request->data);
    QTimer::singleShot(0, this, [items]() {});
}

void ExtensionCardListView::handleShowLogin()
{
}

QModelIndex ExtensionCardListView::firstSelectedSourceIndex() const
{
    const QItemSelectionModel *selection = ui->listView->selectionModel();
    if (!selection)
        return QModelIndex();
    const QModelIndexList rows = selection->selectedIndexes();
    if (rows.isEmpty())
        return QModelIndex();
    return m_proxy->mapToSource(rows.first());
}

void ExtensionCardListView::handleListViewSelection(const QItemSelection &selected, const QItemSelection &)
{
    if (selected.isEmpty()) {
        emit listviewSelectionChanged(QString());
        return;
    }
    const QModelIndex source = m_proxy->mapToSource(selected.indexes().first());
    const QString uuid = m_model->uuidAt(source);
    OutgoingRequest(OstrelAction::autofill).data(QVariantMap{{OstrelKey::uuid, uuid}}).send();
    PluginWindow::instance()->setVisible(false);
    emit listviewSelectionChanged(uuid);
    handleShowDetail(uuid);
}

void ExtensionCardListView::handleListViewActivated(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QModelIndex source = m_proxy->mapToSource(index);
    const QString uuid = m_model->uuidAt(source);
    // The kept reply's "extra" goes back with the choice (an empty object
    // before any reply).
    OutgoingRequest(OstrelAction::autofill)
        .data(QVariantMap{{OstrelKey::uuid, uuid}})
        .extra(m_request ? m_request->extraObject() : QJsonObject())
        .send();
    PluginWindow::instance()->setVisible(false);
    MacHelper::hideApplication();
    emit listviewSelectionChanged(uuid);
}

void ExtensionCardListView::handleShowDetail(const QString &uuid)
{
    OutgoingRequest(OstrelAction::getCardWithUuid).data(QVariantMap{{OstrelKey::uuid, uuid}}).send();
}

void ExtensionCardListView::handleShortcutActivated()
{
    const auto *shortcut = qobject_cast<QShortcut *>(sender());
    const QModelIndex source = firstSelectedSourceIndex();
    if (!shortcut || !source.isValid())
        return;
    if (const QString *flag = itemShortcutFlag(shortcut->objectName())) {
        OutgoingRequest(OstrelAction::shortcutTriggered)
            .data(QVariantMap{{*flag, true}, {OstrelKey::uuid, m_model->uuidAt(source)}})
            .send();
    }
}

void ExtensionCardListView::handle_Right_key_Pressed()
{
    const QModelIndex source = firstSelectedSourceIndex();
    if (!source.isValid()) {
        emit listviewSelectionChanged(QString());
        return;
    }
    emit cardDetailButtonClicked(m_model->titleAt(source), m_model->uuidAt(source));
}

bool ExtensionCardListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const QItemSelectionModel *selection = ui->listView->selectionModel();
            if (PluginWindow::instance()->isListPageCurrent() && selection && !selection->selectedIndexes().isEmpty())
                handleListViewActivated(selection->selectedIndexes().first());
            break;
        }
        case Qt::Key_Right:
            handle_Right_key_Pressed();
            break;
        case Qt::Key_Tab:
            emit listViewtabPressed();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
