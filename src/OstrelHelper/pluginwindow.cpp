#include "pluginwindow.h"

#include "ui_pluginwindow.h"

#include "extensioncardlistview.h"
#include "fontfactory.h"
#include "helperapplication.h"
#include "loginview.h"
#include "machelper.h"
#include "ostrelprotocol.h"
#include "ostrelrequest.h"
#include "outgoingrequest.h"
#include "ostrelsettings.h"
#include "passwordgeneratormenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QIcon>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScroller>
#include <QTimer>
#include <QVBoxLayout>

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
    , ui(new Ui::PluginWindow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);

    createToolbar();

    new QVBoxLayout(ui->loginContainerView);

    QScroller::grabGesture(ui->scrollAreaWidgetContents, QScroller::LeftMouseButtonGesture);

    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
    connect(ui->cardListWidget, &ExtensionCardListView::listviewSelectionChanged, this,
            &PluginWindow::listviewTriggered);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &PluginWindow::handleApplicationStateChanged);
    connect(ui->searchTextEdit, &QLineEdit::textChanged, this, &PluginWindow::handleSearchTextChanged);

    setWindowTitle(QStringLiteral("Ostrel"));
    setWindowIcon(QIcon(QStringLiteral(":/images/ic_tray.png")));

    ui->searchTextEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    setSearchFont(kRestingSearchPointSize);

    installEventFilter(this);

    connect(ui->cardListWidget, &ExtensionCardListView::listViewtabPressed, ui->searchTextEdit,
            QOverload<>::of(&QWidget::setFocus));
    connect(ui->cardListWidget, &ExtensionCardListView::cardDetailButtonClicked, this,
            &PluginWindow::handleListViewCardDetailClicked);
    connect(ui->backButton, &QToolButton::clicked, this, &PluginWindow::handleBackButtonClicked);
    connect(ui->morePushButton, &QPushButton::clicked, this, &PluginWindow::handleMoreButtonTrigger);

    ui->favButton->hide();
    ui->detailPage->installEventFilter(this);

    ui->morePushButton->setStyleSheet(QStringLiteral(
        "#morePushButton{color: black;border-radius: 6px;padding-left: 5px;padding-top: 3px;"
        "padding-bottom:3px;padding-right: 5px;}#morePushButton:hover:!pressed{color: #90C8F6;}"));

    clearSearchAction = new QAction(QIcon(QStringLiteral(":/Images/Cross_icon.png")), QString(), this);
    ui->searchTextEdit->addAction(clearSearchAction, QLineEdit::TrailingPosition);
    clearSearchAction->setVisible(false);
    connect(clearSearchAction, &QAction::triggered, this, [this] { ui->searchTextEdit->setText(QString()); });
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
    // This machine has no fingerprint reader the helper can use.
    return false;
}

// ---------------------------------------------------------------------------
// Incoming requests

void PluginWindow::handleRequestFromOstrel(OstrelRequest *request)
{
    if (!request)
        return;
    const QString &action = request->action;

    if (loginView)
        loginView->handleRequestFromOstrel(request);

    const bool listOrUnlock = is(action, OstrelAction::unlockApp) || is(action, OstrelAction::showItems);
    if (is(action, OstrelAction::lockAppWindow) || is(action, OstrelAction::lockApp)) {
        presentLoginView(request);
    } else if (listOrUnlock) {
        if (loginView) {
            loginView->deleteLater();
            loginView = nullptr;
            locked = false;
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
    }

    if (listOrUnlock) {
        if (ui->stackedWidget_2->currentWidget() == ui->detailPage && highlightedRow >= 0) {
            if (highlightedRow < fieldRows.size() && fieldRows.at(highlightedRow))
                fieldRows.at(highlightedRow)->setFocus(Qt::OtherFocusReason);
        } else {
            ui->searchTextEdit->setFocus(Qt::OtherFocusReason);
        }
    }
}

void PluginWindow::updateLabel(OstrelRequest *request)
{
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
        if (count >= 2)
            text = tr("%1: %2 items found.").arg(request->tabUrl, QString::number(count));
        else if (count == 1)
            text = tr("%1: %2 item found.").arg(request->tabUrl, QString::number(1));
        else
            text = tr("No match found for \"%1\"").arg(request->tabUrl);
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
    clearSearchAction->setVisible(!text.isEmpty());
    setSearchFont(text.isEmpty() ? kRestingSearchPointSize : kTypingSearchPointSize);
    OutgoingRequest(OstrelAction::search).data(QVariantMap{{OstrelKey::searchText, text}}).send();
}

void PluginWindow::listviewTriggered(const QString &)
{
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
    quietClearSearch();
    hide();
    if (loginView)
        OutgoingRequest(OstrelAction::applicationInactive).send();
    if (ui->stackedWidget_2->currentWidget() == ui->detailPage) {
        ui->stackedWidget_2->setCurrentIndex(0);
        if (totpTimer && totpTimer->isActive())
            totpTimer->stop();
    }
    OutgoingRequest(OstrelAction::pluginWindowHidden).send();
    MacHelper::hideApplication();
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
    // stays for its verdict.
    if (aState == Qt::ApplicationActive)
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
    ui->cardListWidget->focusList();
}

int PluginWindow::currentPageIndex() const
{
    return ui->stackedWidget->currentIndex();
}

void PluginWindow::setFocusOnSearchWidget()
{
    setFocus(Qt::OtherFocusReason);
}

bool PluginWindow::isListPageCurrent() const
{
    return ui->stackedWidget_2->currentWidget() == ui->page_3;
}

bool PluginWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!locked && event->type() == QEvent::KeyRelease && isListPageCurrent()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            ui->cardListWidget->focusList();
    }
    return QMainWindow::eventFilter(watched, event);
}

void PluginWindow::buzz()
{
    const QPoint start = pos();
    QElapsedTimer clock;
    clock.start();
    for (int n = 20; n >= 1; --n) {
        do {
            QCoreApplication::processEvents();
        } while (clock.elapsed() < 1);
        const int d = n / 4;
        const int remainder = n % 4;
        const int offset = (remainder == 1 || remainder == 2) ? d : -d;
        move(start.x() + offset, start.y());
        clock.restart();
    }
    move(start);
}

// ---------------------------------------------------------------------------
// Locking

void PluginWindow::presentLoginView(OstrelRequest *request)
{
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
        loginView->deleteLater();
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
    ui->searchTextEdit->setPlaceholderText(tr("Type to search"));
    showOstrelAction->setText(tr("Show Ostrel"));
    quitOstrelAction->setText(tr("Quit Ostrel"));
    clearRecentAction->setText(tr("Clear recent items"));
    ui->morePushButton->setText(tr("Show all"));
}

// ---------------------------------------------------------------------------
// Detail page: asking for an item and going back

void PluginWindow::handleListViewCardDetailClicked(const QString &aCardTitle, const QString &aUUID)
{
    ui->cardNameLabel->setText(aCardTitle);
    ui->cardNameLabel->setFont(titleFont(true));
    ui->cardNameLabel->setObjectName(aUUID);
    ui->cardNameLabel->installEventFilter(this);
    ui->backButton->setIcon(QIcon(QStringLiteral(":/Images/back.png")));
    OutgoingRequest(OstrelAction::getCardWithUuid).data(QVariantMap{{OstrelKey::cardUuid, aUUID}}).send();
}

void PluginWindow::handleBackButtonClicked()
{
    ui->stackedWidget_2->setCurrentIndex(0);
    if (totpTimer && totpTimer->isActive())
        totpTimer->stop();
}
