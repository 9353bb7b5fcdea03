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

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override
    {
        if (!isSortLocaleAware())
            return QSortFilterProxyModel::lessThan(left, right);
        return m_collator.compare(left.data(sortRole()).toString(), right.data(sortRole()).toString()) < 0;
    }

private:
    QCollator m_collator;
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
