#include "pluginwindow.h"

#include "ui_pluginwindow.h"

#include "biometrichandler.h"
#include "detailfieldvalue.h"
#include "extensioncardlistview.h"
#include "fontfactory.h"
#include "helperapplication.h"
#include "itemdetailpage.h"
#include "loginview.h"
#include "machelper.h"
#include "ostrelprotocol.h"
#include "ostrelrequest.h"
#include "outgoingrequest.h"
#include "ostrelsettings.h"
#include "passwordgeneratormenu.h"
#include "utils.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScroller>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {
const char kSearchFontFamily[] = "Helvetica[Nueue]";
const int kRestingSearchPointSize = 15;
const int kTypingSearchPointSize = 22;

using OstrelAction::is;
} // namespace

PluginWindow *PluginWindow::instance()
{
    static QPointer<PluginWindow> window;
    if (!window)
        window = new PluginWindow();
    return window;
}

PluginWindow::PluginWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("PluginWindow"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Ostrel"));
    setWindowIcon(QIcon(QStringLiteral(":/images/ic_tray.png")));
    // The pages come when the popup is first needed (ensurePages); until
    // then an empty central widget stands in, so that the window can be
    // made floating at start.
    setCentralWidget(new QWidget(this));
    installEventFilter(this);

    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &PluginWindow::handleApplicationStateChanged);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        // A closing menu may hand the focus back to a window already
        // hidden; only a window on the screen makes the helper active again.
        if (window && window->isVisible())
            deactivationFromHide = false;
    });
    // Locking releases the detail page's content.
    connect(this, &PluginWindow::showLoginView, this, &PluginWindow::releaseCardDetail);
    if (HelperApplication *app = HelperApplication::instance())
        connect(app, &HelperApplication::notifyToLockApp, this, &PluginWindow::releaseCardDetail);
}

void PluginWindow::ensurePages()
{
    if (ui)
        return;
    // Nothing of the pages is drawn before the popup is first shown or
    // given a request: their widgets, fonts, images and style sheets are
    // made then, not at the helper's start.
    ui = new Ui::PluginWindow;
    ui->setupUi(this);

    createToolbar();

    new QVBoxLayout(ui->loginContainerView);

    QScroller::grabGesture(ui->scrollAreaWidgetContents, QScroller::LeftMouseButtonGesture);

    connect(ui->cardListWidget, &ExtensionCardListView::listviewSelectionChanged, this,
            &PluginWindow::listviewTriggered);
    connect(ui->searchTextEdit, &QLineEdit::textChanged, this, &PluginWindow::handleSearchTextChanged);

    ui->searchTextEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    setSearchFont(kRestingSearchPointSize);

    connect(ui->cardListWidget, &ExtensionCardListView::listViewtabPressed, ui->searchTextEdit,
            QOverload<>::of(&QWidget::setFocus));
    connect(ui->cardListWidget, &ExtensionCardListView::cardDetailButtonClicked, this,
            &PluginWindow::handleListViewCardDetailClicked);
    connect(ui->backButton, &QToolButton::clicked, this, &PluginWindow::handleBackButtonClicked);
    connect(ui->morePushButton, &QPushButton::clicked, this, &PluginWindow::handleMoreButtonTrigger);

    ui->favButton->hide();
    ui->detailPage->installEventFilter(this);
    ItemDetailPage::Widgets page;
    page.innerPages = ui->stackedWidget_2;
    page.page = ui->detailPage;
    page.titleLabel = ui->cardNameLabel;
    page.backButton = ui->backButton;
    page.scrollArea = ui->detailScrollArea;
    page.contents = ui->scrollAreaWidgetContents;
    page.searchField = ui->searchTextEdit;
    detail = new ItemDetailPage(page, this);
    connect(detail, &ItemDetailPage::hideRequested, this, &PluginWindow::hideWindowAfter);

    ui->morePushButton->setStyleSheet(QStringLiteral(
        "#morePushButton{color: black;border-radius: 6px;padding-left: 5px;padding-top: 3px;"
        "padding-bottom:3px;padding-right: 5px;}#morePushButton:hover:!pressed{color: #90C8F6;}"));

    clearSearchAction = new QAction(QIcon(QStringLiteral(":/Images/Cross_icon.png")), QString(), this);
    ui->searchTextEdit->addAction(clearSearchAction, QLineEdit::TrailingPosition);
    clearSearchAction->setVisible(false);
    connect(clearSearchAction, &QAction::triggered, this, [this] { ui->searchTextEdit->setText(QString()); });

    // Tab from the list must reach the search field, past the Show-all
    // button.
    MacHelper::useNativeButtonFocus(this);
}

void PluginWindow::setVisible(bool visible)
{
    if (visible)
        ensurePages();
    QMainWindow::setVisible(visible);
}

PluginWindow::~PluginWindow()
{
    delete ui;
}

void PluginWindow::createToolbar()
{
    const auto makeButton = [this](const char *name, const char *icon, const QString &styleSheet) {
        auto *button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(24, 24);
        button->setStyleSheet(styleSheet);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };

    generatePasswordButton = makeButton("generatePasswordBtn", ":/Images/plugin_generate.png",
                                        QStringLiteral("#generatePasswordBtn { background-color: none; border: none; }"));
    connect(generatePasswordButton, &QPushButton::clicked, this, &PluginWindow::handleGeneratePassword);

    QPushButton *lockButton = makeButton("lockButton", ":/Images/plugin_lock.png",
                                         QStringLiteral("#lockButton { background-color: none; border: none; }"));
    connect(lockButton, &QPushButton::clicked, this, &PluginWindow::handleLockButtonClicked);

    QPushButton *moreButton = makeButton(
        "moreButton", ":/Images/plugin_more_portable.png",
        QStringLiteral("#moreButton { background-color: none; border: none; } #moreButton::menu-indicator { image: none; }"));

    moreMenu = new QMenu(moreButton);
    showOstrelAction = new QAction(tr("Show Ostrel"), moreMenu);
    showOstrelAction->setObjectName(QStringLiteral("showOstrel"));
    quitOstrelAction = new QAction(tr("Quit Ostrel"), moreMenu);
    quitOstrelAction->setObjectName(QStringLiteral("quitOstrel"));
    clearRecentAction = new QAction(tr("Clear recent items"), moreMenu);
    clearRecentAction->setObjectName(QStringLiteral("clearRecent"));
    moreMenu->addAction(showOstrelAction);
    moreMenu->addAction(quitOstrelAction);
    moreMenu->addAction(clearRecentAction);
    moreButton->setMenu(moreMenu);
    connect(moreMenu, &QMenu::triggered, this, &PluginWindow::handleMoreMenuTriggered);

    auto *layout = new QHBoxLayout(ui->AdvanceWidget);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(0);
    layout->addWidget(generatePasswordButton);
    layout->addSpacing(20);
    layout->addWidget(lockButton);
    layout->addSpacing(200);
    layout->addWidget(moreButton);
}

bool PluginWindow::touchIdAvailable()
{
    return Biometrichandler::instance()->isAvailable();
}

// ---------------------------------------------------------------------------
// Incoming requests

void PluginWindow::handleRequestFromOstrel(OstrelRequest *request)
{
    if (!request)
        return;
    ensurePages();
    const QString &action = request->action;

    if (loginView) {
        // The view's verdict sequences process events: a lock that arrives
        // meanwhile replaces the view, and this request then has nothing
        // more to do. Unlocking now would take down the new unlock view.
        const QPointer<LoginView> handling(loginView);
        loginView->handleRequestFromOstrel(request);
        if (handling != loginView || !handling || handling->isDiscarded())
            return;
    }

    const bool listOrUnlock = is(action, OstrelAction::unlockApp) || is(action, OstrelAction::showItems);
    if (is(action, OstrelAction::lockAppWindow) || is(action, OstrelAction::lockApp)) {
        presentLoginView(request);
    } else if (listOrUnlock) {
        if (loginView) {
            loginView->discard();
            loginView = nullptr;
            locked = false;
            // The lock released the detail page's content: what comes back
            // is the list, as after any other unlock.
            if (detail->isCurrent())
                detail->handleBackButtonClicked();
        }
        ui->stackedWidget->setCurrentIndex(1);
        ui->searchTextEdit->setFocus(Qt::OtherFocusReason);
        MacHelper::focusView(ui->searchTextEdit);
        clearRecentAction->setVisible(OstrelSettings::instance()->recentItemsCount() >= 1);
    }

    ui->cardListWidget->handleRequestFromOstrel(request);

    if (is(action, OstrelAction::showItems)) {
        locked = false;
        updateLabel(request);
        ui->cardListWidget->releaseListedItems();
    }

    if (listOrUnlock) {
        if (detail->isCurrent() && detail->highlightedDetailRow() >= 0)
            detail->focusHighlightedRow();
        else
            ui->searchTextEdit->setFocus(Qt::OtherFocusReason);
    }

    // A record that arrives after the popup locked is not shown: its values
    // would sit in the widgets behind the unlock page.
    if (is(action, OstrelAction::gotCardWithUuid) && !locked)
        detail->showCardDetail(request);
}

void PluginWindow::updateLabel(OstrelRequest *request)
{
    ensurePages();
    // Data that is not a list reads as an empty one.
    const int count = request->data.toList().size();
    QLabel *label = nullptr;
    if (count == 0) {
        ui->stackedWidget_2->setCurrentIndex(1);
        label = ui->emptyLabel;
    } else {
        ui->stackedWidget_2->setCurrentIndex(0);
        label = ui->textLabel;
    }

    const QString &type = request->type;
    QString text;
    bool showAll = false;
    const QJsonObject extra = request->extraObject();
    if (is(type, OstrelType::searchList)) {
        if (count >= 2)
            text = tr("%1 items found.").arg(count);
        else if (count == 1)
            text = tr("%1 item found.").arg(1);
        else
            text = tr("No match found.");
    } else if (is(type, OstrelType::domainList)) {
        // The address as drawn: bounded, and in the order it is written.
        const QString tabUrl = Utils::withoutBidiControls(Utils::shownText(request->tabUrl));
        if (count >= 2)
            text = tr("%1: %2 items found.").arg(tabUrl, QString::number(count));
        else if (count == 1)
            text = tr("%1: %2 item found.").arg(tabUrl, QString::number(1));
        else
            text = tr("No match found for \"%1\"").arg(tabUrl);
        showAll = extra.value(OstrelKey::isShowButtonShown).toBool();
    } else if (is(type, OstrelType::recentList)) {
        text = count >= 1 ? tr("Recent items.") : tr("No recent items.");
    }

    // Labels show plain text: a tab URL is whatever the page's address was.
    // It is filled in with the count in one step, so that a "%2" inside the
    // URL (an encoded slash) is not taken for the count's place.
    label->setText(text);
    ui->morePushButton->setVisible(showAll);
    if (showAll)
        ui->morePushButton->setObjectName(extra.value(OstrelKey::url).toString());
}

void PluginWindow::handleMoreButtonTrigger()
{
    ensurePages();
    const QObject *button = sender() ? sender() : ui->morePushButton;
    const QString url = button->objectName();
    if (url.isEmpty())
        return;
    OutgoingRequest(OstrelAction::showAllCardDomain).data(QVariantMap{{OstrelKey::tabUrl, url}}).send();
}

// ---------------------------------------------------------------------------
// Search field

void PluginWindow::setSearchFont(int pointSize)
{
    QFont font(QString::fromLatin1(kSearchFontFamily));
    font.setPointSize(pointSize);
    font.setWeight(QFont::Light);
    font.setItalic(false);
    ui->searchTextEdit->setFont(font);
}

void PluginWindow::quietClearSearch()
{
    disconnect(ui->searchTextEdit, &QLineEdit::textChanged, this, &PluginWindow::handleSearchTextChanged);
    ui->searchTextEdit->setText(QString());
    clearSearchAction->setVisible(false);
    setSearchFont(kRestingSearchPointSize);
    connect(ui->searchTextEdit, &QLineEdit::textChanged, this, &PluginWindow::handleSearchTextChanged);
}

void PluginWindow::handleSearchTextChanged(const QString &text)
{
    ensurePages();
    clearSearchAction->setVisible(!text.isEmpty());
    setSearchFont(text.isEmpty() ? kRestingSearchPointSize : kTypingSearchPointSize);
    OutgoingRequest(OstrelAction::search).data(QVariantMap{{OstrelKey::searchText, text}}).send();
}

void PluginWindow::listviewTriggered(const QString &)
{
    ensurePages();
    quietClearSearch();
}

// ---------------------------------------------------------------------------
// Showing, hiding and focus

void PluginWindow::showEvent(QShowEvent *event)
{
    ++showCount;
    QMainWindow::showEvent(event);
}

void PluginWindow::hideEvent(QHideEvent *event)
{
    if (passwordGeneratorMenu)
        passwordGeneratorMenu->close();
    QMainWindow::hideEvent(event);
}

void PluginWindow::hideWindow()
{
    // Before the pages are made there is no search or page to reset.
    if (ui)
        quietClearSearch();
    hide();
    if (loginView)
        OutgoingRequest(OstrelAction::applicationInactive).send();
    if (detail && detail->isCurrent())
        detail->handleBackButtonClicked();
    OutgoingRequest(OstrelAction::pluginWindowHidden).send();
    MacHelper::hideApplication();
    // The helper's windows are gone and the hide is reported: the
    // deactivation that follows must not report it again.
    deactivationFromHide = true;
}

void PluginWindow::expectDeactivationFromHide()
{
    deactivationFromHide = true;
}

void PluginWindow::hideWindowAfter(int msec)
{
    const quint64 scheduledAt = showCount;
    QTimer::singleShot(msec, this, [this, scheduledAt] {
        if (showCount == scheduledAt)
            hideWindow();
    });
}

void PluginWindow::handleApplicationStateChanged(Qt::ApplicationState aState)
{
    // The fingerprint prompt takes the focus while it is up; the popup
    // stays for its verdict. A hide reported or ordered already is not
    // reported again when it costs the helper the activation.
    if (aState == Qt::ApplicationActive || deactivationFromHide || Biometrichandler::instance()->isBusy())
        return;
    hideWindow();
}

void PluginWindow::focusLoginPasswordField()
{
    if (loginView)
        loginView->focusPasswordField();
}

void PluginWindow::focusItemList()
{
    ensurePages();
    ui->cardListWidget->focusList();
}

int PluginWindow::currentPageIndex() const
{
    // The pages start on the unlock page.
    return ui ? ui->stackedWidget->currentIndex() : 0;
}

void PluginWindow::setFocusOnSearchWidget()
{
    setFocus(Qt::OtherFocusReason);
}

bool PluginWindow::isListPageCurrent() const
{
    return ui && ui->stackedWidget_2->currentWidget() == ui->page_3;
}

bool PluginWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The popup on the screen and active again: a later loss of the
    // activation is the user's doing.
    if (watched == this && event->type() == QEvent::WindowActivate && isVisible())
        deactivationFromHide = false;
    if (!locked && event->type() == QEvent::KeyRelease && isListPageCurrent()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            ui->cardListWidget->focusList();
    }
    if (!locked && detail)
        detail->handleEvent(watched, event);
    return QMainWindow::eventFilter(watched, event);
}

void PluginWindow::buzz()
{
    // A shake under way goes on as it is: a second one would only end where
    // the first one has put the window.
    if (buzzTimer && buzzTimer->isActive())
        return;
    if (!buzzTimer) {
        buzzTimer = new QTimer(this);
        buzzTimer->setTimerType(Qt::PreciseTimer);
        buzzTimer->setInterval(1);
        connect(buzzTimer, &QTimer::timeout, this, &PluginWindow::buzzStep);
    }
    buzzOrigin = pos();
    buzzStepsLeft = 20;
    buzzTimer->start();
}

bool PluginWindow::isBuzzing() const
{
    return buzzTimer && buzzTimer->isActive();
}

// One step of the shake each millisecond, driven by the timer rather than
// by an event loop of its own: offsets of n / 4 for n from 20 down to 1,
// to the right when n mod 4 is 1 or 2, else to the left, then back.
void PluginWindow::buzzStep()
{
    if (buzzStepsLeft >= 1) {
        const int n = buzzStepsLeft--;
        const int d = n / 4;
        const int remainder = n % 4;
        const int offset = (remainder == 1 || remainder == 2) ? d : -d;
        move(buzzOrigin.x() + offset, buzzOrigin.y());
        return;
    }
    buzzTimer->stop();
    move(buzzOrigin);
    emit buzzEnded();
}

// ---------------------------------------------------------------------------
// Locking

void PluginWindow::presentLoginView(OstrelRequest *request)
{
    ensurePages();
    if (passwordGeneratorMenu) {
        // The generator reports the settings and a password taken before it
        // goes, so that nothing the user took is lost.
        PasswordGeneratorMenu *generator = passwordGeneratorMenu;
        passwordGeneratorMenu = nullptr;
        generator->handleDeleteLater();
        generator->close();
        generator->deleteLater();
    }

    if (moreMenu && moreMenu->isVisible())
        moreMenu->hide();

    if (loginView) {
        loginView->discard();
        loginView = nullptr;
    }

    bool touchAllowed = false;
    if (request) {
        quickUnlock = request->type == OstrelType::lockQuickUnlock;
        touchAllowed = request->extra.isValid() ? request->extra.toBool() : false;
    } else {
        touchAllowed = OstrelSettings::instance()->macTouchId() && touchIdAvailable();
    }

    loginView = new LoginView(quickUnlock, touchAllowed, this);
    QLayout *container = ui->loginContainerView->layout();
    container->addWidget(loginView);
    container->setContentsMargins(0, 0, 0, 0);
    if (loginView->layout())
        loginView->layout()->setContentsMargins(0, 0, 0, 0);
    loginView->show();

    ui->stackedWidget->setCurrentIndex(0);
    setFixedSize(minimumSize());
    updateGeometry();
    loginView->focusPasswordField();
    locked = true;
    emit showLoginView();
}

// ---------------------------------------------------------------------------
// Toolbar and more-menu

void PluginWindow::handleGeneratePassword()
{
    ensurePages();
    auto *generator = new PasswordGeneratorMenu(0, this);
    passwordGeneratorMenu = generator;
    const QPointer<PasswordGeneratorMenu> guard(generator);
    generator->showMenu(generatePasswordButton->x(), generatePasswordButton->y() + 200, false);
    // The menu has closed and the generator has scheduled its deletion,
    // unless a lock handled while the menu was up has taken it down already.
    if (guard)
        connect(guard, &QObject::destroyed, this, &PluginWindow::handlePasswordMenuDeleteLater);
}

void PluginWindow::handlePasswordMenuDeleteLater()
{
    // Runs while the generator is being destroyed. The guarded field lets go
    // of it by itself once it is gone; a newer generator that has replaced
    // it meanwhile (the button pressed again before the old one went) stays.
    if (passwordGeneratorMenu.isNull())
        passwordGeneratorMenu = nullptr;
}

void PluginWindow::handleLockButtonClicked()
{
    presentLoginView(nullptr);
    OutgoingRequest(OstrelAction::lockApp).type(OstrelType::login).send();
}

void PluginWindow::handleMoreMenuTriggered(QAction *aAction)
{
    if (!aAction)
        return;
    ensurePages();
    const QString name = aAction->objectName();
    if (name == QLatin1String("showOstrel")) {
        hideWindow();
        MacHelper::hideWindow(ui->AdvanceWidget);
        OutgoingRequest(OstrelAction::openOstrel).send();
    } else if (name == QLatin1String("quitOstrel")) {
        OutgoingRequest(OstrelAction::quitOstrel).send();
    } else if (name == QLatin1String("clearRecent")) {
        hideWindow();
        MacHelper::hideWindow(ui->AdvanceWidget);
        OstrelSettings::instance()->setRecentItemsCount(0);
        OutgoingRequest(OstrelAction::clearRecent).send();
    }
}

void PluginWindow::retranslate()
{
    // Pages made later take the language in force then.
    if (!ui)
        return;
    ui->searchTextEdit->setPlaceholderText(tr("Type to search"));
    showOstrelAction->setText(tr("Show Ostrel"));
    quitOstrelAction->setText(tr("Quit Ostrel"));
    clearRecentAction->setText(tr("Clear recent items"));
    ui->morePushButton->setText(tr("Show all"));
}

// ---------------------------------------------------------------------------
// Detail page: the popup's entry points, each handed to the page

void PluginWindow::handleListViewCardDetailClicked(const QString &aCardTitle, const QString &aUUID)
{
    ensurePages();
    // A click on the title goes back to the list (the event filter).
    ui->cardNameLabel->installEventFilter(this);
    detail->requestItem(aCardTitle, aUUID);
}

void PluginWindow::handleBackButtonClicked()
{
    ensurePages();
    detail->handleBackButtonClicked();
}

void PluginWindow::releaseCardDetail()
{
    if (detail)
        detail->releaseCardDetail();
}

QWidget *PluginWindow::createCardDetailWidget(const QJsonDocument &document)
{
    ensurePages();
    return detail->createCardDetailWidget(document);
}

QWidget *PluginWindow::createFieldRow(const QJsonObject &field, QWidget *parent)
{
    ensurePages();
    return detail->createFieldRow(field, parent);
}

QWidget *PluginWindow::createNoteWidget(const QString &note, QWidget *parent)
{
    ensurePages();
    return detail->createNoteWidget(note, parent);
}

void PluginWindow::highlightNextField()
{
    ensurePages();
    detail->highlightNextField();
}

void PluginWindow::highlightPreviousField()
{
    ensurePages();
    detail->highlightPreviousField();
}

void PluginWindow::activateHighlightedField()
{
    ensurePages();
    detail->activateHighlightedField();
}

const QList<QWidget *> &PluginWindow::detailRows() const
{
    static const QList<QWidget *> none;
    return detail ? detail->detailRows() : none;
}

int PluginWindow::highlightedDetailRow() const
{
    return detail ? detail->highlightedDetailRow() : -1;
}

void PluginWindow::handleCopyShortcut()
{
    ensurePages();
    detail->handleCopyShortcut();
}

void PluginWindow::handleShortcutActivated()
{
    ensurePages();
    detail->handleShortcutActivated(qobject_cast<QShortcut *>(sender()));
}

void PluginWindow::updateTOTPField()
{
    ensurePages();
    detail->updateTOTPField();
}

void PluginWindow::onAnchorClicked(const QUrl &aurl)
{
    ensurePages();
    detail->onAnchorClicked(qobject_cast<detailfieldvalue *>(sender()), aurl);
}
