#include "pluginwindow.h"

#include "ui_pluginwindow.h"

#include "biometrichandler.h"
#include "detailfieldvalue.h"
#include "extensioncardlistview.h"
#include "fontfactory.h"
#include "helperapplication.h"
#include "itemshortcuts.h"
#include "loginview.h"
#include "machelper.h"
#include "ostrelprotocol.h"
#include "ostrelrequest.h"
#include "outgoingrequest.h"
#include "ostrelsettings.h"
#include "passwordgeneratormenu.h"
#include "qroundprogressbar.h"
#include "totp.h"
#include "utils.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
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
    createDetailShortcuts();
    // Leaving the detail page, however it is left, stops its codes.
    connect(ui->stackedWidget_2, &QStackedWidget::currentChanged, this, &PluginWindow::handleInnerPageChanged);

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
            if (ui->stackedWidget_2->currentWidget() == ui->detailPage)
                ui->stackedWidget_2->setCurrentIndex(0);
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

    if (is(action, OstrelAction::gotCardWithUuid))
        showCardDetail(request);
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
    if (ui && ui->stackedWidget_2->currentWidget() == ui->detailPage) {
        ui->stackedWidget_2->setCurrentIndex(0);
        if (totpTimer && totpTimer->isActive())
            totpTimer->stop();
    }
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
    if (!locked && ui)
        handleDetailPageEvent(watched, event);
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
// Detail page: asking for an item and going back

void PluginWindow::handleListViewCardDetailClicked(const QString &aCardTitle, const QString &aUUID)
{
    ensurePages();
    ui->cardNameLabel->setText(Utils::bidiIsolated(Utils::shownText(aCardTitle)));
    ui->cardNameLabel->setFont(titleFont(true));
    ui->cardNameLabel->setObjectName(aUUID);
    ui->cardNameLabel->installEventFilter(this);
    ui->backButton->setIcon(QIcon(QStringLiteral(":/Images/back.png")));
    OutgoingRequest(OstrelAction::getCardWithUuid).data(QVariantMap{{OstrelKey::cardUuid, aUUID}}).send();
}

void PluginWindow::handleBackButtonClicked()
{
    ensurePages();
    ui->stackedWidget_2->setCurrentIndex(0);
    stopTotpTimer();
}

void PluginWindow::stopTotpTimer()
{
    if (totpTimer && totpTimer->isActive())
        totpTimer->stop();
}

void PluginWindow::handleInnerPageChanged()
{
    if (ui && ui->stackedWidget_2->currentWidget() != ui->detailPage)
        stopTotpTimer();
}

// ---------------------------------------------------------------------------
// Detail page: building it from the item record

namespace {
const int kTotpStep = 30;
// The last seconds of a code's period, when the rings turn red.
const int kTotpWarningSeconds = 7;
const QColor kRingGrey(192, 192, 192);
const QColor kRingRed(214, 45, 45);
const int kNoteElideWidth = 670;

// Record keys read as text are empty when they hold anything else; keys
// read as numbers count 0.
QString textOf(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

bool isNonZero(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() && value.toDouble() != 0;
}

// The item's accent colour: the pixel at (20, 4) of its icon; 0 (black)
// when the icon does not exist.
QRgb accentColorOfIcon(int iconId)
{
    const QImage icon(QStringLiteral(":/image/../images/cardicons/i%1.png").arg(iconId));
    return icon.valid(20, 4) ? icon.pixel(20, 4) : 0;
}

QString rgbText(QRgb color)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(color)).arg(qGreen(color)).arg(qBlue(color));
}

// The rows' button icons, read once: reading an icon decodes its images.
const QIcon &rowIcon(const char *path)
{
    static QHash<const char *, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(QString::fromLatin1(path)));
    return *it;
}

QToolButton *rowButton(QWidget *row, const char *icon, const QString &toolTip, const QString &styleSheet)
{
    auto *button = new QToolButton(row);
    button->setIcon(rowIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setStyleSheet(styleSheet);
    button->setToolTip(toolTip);
    button->setCursor(Qt::ArrowCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A field uid as the main application reads it back: a number, 0 for a uid
// that is none.
qlonglong uidNumber(const QString &uid)
{
    return uid.toLongLong();
}

// A line break at the position, after padding a shorter text with blanks.
void insertLineBreak(QString &text, int position)
{
    if (text.size() < position)
        text = text.leftJustified(position, QLatin1Char(' '));
    text.insert(position, QLatin1Char('\n'));
}
} // namespace

void PluginWindow::createDetailShortcuts()
{
    // Children of the page with the window context: they act only while the
    // detail page is up in the active popup (Ctrl is the Command key on
    // macOS).
    auto *copy = new QShortcut(QKeySequence(QStringLiteral("Ctrl+C")), ui->detailPage);
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, &PluginWindow::handleCopyShortcut);
    for (const ItemShortcut &entry : kItemShortcuts) {
        auto *shortcut = new QShortcut(QKeySequence(QString::fromLatin1(entry.key)), ui->detailPage);
        shortcut->setObjectName(QString::fromLatin1(entry.objectName));
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &PluginWindow::handleShortcutActivated);
    }
}

void PluginWindow::resetCardDetailState()
{
    fieldRows.clear();
    highlightedRow = -1;
    totpProgressBars.clear();
    totpFieldValues.clear();
    delete totpTimer;
    totpTimer = nullptr;
    noteLabel = nullptr;
}

void PluginWindow::releaseCardDetail()
{
    if (!ui) {
        resetCardDetailState();
        return;
    }
    if (QLayout *layout = ui->scrollAreaWidgetContents->layout()) {
        while (QLayoutItem *item = layout->takeAt(0)) {
            if (QWidget *widget = item->widget()) {
                // Out of the popup at once (its rows must not be found or
                // drawn again); deleted once the event that led here is done.
                widget->hide();
                widget->setParent(nullptr);
                widget->deleteLater();
            }
            delete item;
        }
    }
    ui->scrollAreaWidgetContents->update();
    resetCardDetailState();
}

void PluginWindow::showCardDetail(OstrelRequest *request)
{
    // A record that arrives after the popup locked is not shown: its values
    // would sit in the widgets behind the unlock page.
    if (locked)
        return;
    const QByteArray record = request->data.toString().toUtf8();

    QLayout *layout = ui->scrollAreaWidgetContents->layout();
    if (layout)
        releaseCardDetail();
    else
        layout = new QVBoxLayout(ui->scrollAreaWidgetContents);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    QWidget *content = createCardDetailWidget(QJsonDocument::fromJson(record));
    if (!content) {
        // Nothing to show: the list takes the place of the released page.
        ui->stackedWidget_2->setCurrentIndex(0);
        return;
    }
    layout->addWidget(content);
    ui->stackedWidget_2->setCurrentIndex(2);
    ui->detailScrollArea->horizontalScrollBar()->setValue(0);
    ui->detailScrollArea->verticalScrollBar()->setValue(0);
    ui->detailPage->setFocus(Qt::OtherFocusReason);
}

QWidget *PluginWindow::createCardDetailWidget(const QJsonDocument &document)
{
    ensurePages();
    resetCardDetailState();
    const QJsonObject root = document.object();
    cardUuid = textOf(root, OstrelKey::uuid);
    if (root.isEmpty())
        return nullptr;

    // The content and its rows are made in place, under the popup's style
    // sheets, so that each widget takes its style once rather than again
    // when the finished content is moved in. The rows carry the content's
    // name, so they are white as well.
    auto *content = new QWidget(ui->scrollAreaWidgetContents);
    content->setObjectName(QStringLiteral("rootWidget"));
    content->setStyleSheet(QStringLiteral("#rootWidget{background-color:white;}"));
    accentColor = accentColorOfIcon(root.value(OstrelKey::recordIconId).toInt(0));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(7, 5, 7, 0);
    layout->setSpacing(0);

    const QJsonArray fields = root.value(OstrelKey::fields).toArray();
    for (const QJsonValue &element : fields) {
        const QJsonObject field = element.toObject();
        if (isNonZero(field, OstrelKey::isDeleted) || textOf(field, OstrelKey::value).isEmpty())
            continue;
        layout->addWidget(createFieldRow(field, content));
        layout->addSpacing(3);
    }
    const QString note = textOf(root, OstrelKey::note);
    if (!note.isEmpty())
        layout->addWidget(createNoteWidget(note, content));
    layout->addStretch();
    return content;
}

QWidget *PluginWindow::createFieldRow(const QJsonObject &field, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("rootWidget"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(3);
    auto *column = new QWidget(row);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    column->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    const QString label = textOf(field, OstrelKey::label);
    QString value = textOf(field, OstrelKey::value);
    const QString type = textOf(field, OstrelKey::fieldType);
    const QString uid = textOf(field, OstrelKey::uid);
    const bool sensitive = isNonZero(field, OstrelKey::sensitive);
    // A choice value is "<index>-<option>": the row holds what follows the
    // first hyphen.
    if (type.endsWith(CardFieldType::optionsSuffix)) {
        const int hyphen = value.indexOf(QLatin1Char('-'));
        value = hyphen < 0 ? QString() : value.mid(hyphen + 1);
    }

    auto *caption = new QLabel(column);
    caption->setTextFormat(Qt::PlainText);
    caption->setText(Utils::shownText(label));
    caption->setContentsMargins(3, 0, 0, 0);
    caption->setFocusPolicy(Qt::NoFocus);
    caption->setFont(appFontMinus2Normal());
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(rgbText(accentColor)));
    columnLayout->addWidget(caption);

    auto *cell = new detailfieldvalue(value, type, sensitive, column);
    cell->setFocusPolicy(Qt::NoFocus);
    cell->setObjectName(uid);
    connect(cell, &QTextBrowser::anchorClicked, this, &PluginWindow::onAnchorClicked);
    if (!sensitive)
        cell->setTextInteractionFlags(cell->textInteractionFlags() | Qt::TextSelectableByMouse);
    columnLayout->addWidget(cell);
    rowLayout->addWidget(column);

    if (sensitive) {
        QToolButton *eye = rowButton(row, ":/image/../images/eye.png", tr("Show/Hide"),
                                     QStringLiteral("QToolButton {background-color: none;border: none;}"
                                                    "QToolButton:pressed {background-color: #dbdbdb;}"));
        eye->setCheckable(true);
        connect(eye, &QToolButton::toggled, cell, &detailfieldvalue::toggleMask);
        rowLayout->addWidget(eye);
        if (OstrelSettings::instance()->isHidePassword()) {
            // The cell, made masked, shows the mask already.
            cell->setFont(normalFont(false));
        } else {
            if (type == CardFieldType::password || type == CardFieldType::txnPassword) {
                cell->setFont(passwordFont(false));
                cell->setHtml(Utils::passwordToHtml(value));
            } else if (type == CardFieldType::totp) {
                // Unmasked, so that every refresh shows the new code.
                cell->onPasswordSensitivityChaned(false);
            } else {
                cell->showPlainText(Utils::shownText(value));
            }
            eye->hide();
        }
    }

    if (type == CardFieldType::totp) {
        auto *ring = new QRoundProgressBar(row);
        ring->setMaximumSize(18, 18);
        ring->setRingStyle(QRoundProgressBar::Pie);
        ring->setStartAngle(90);
        ring->setMaximum(kTotpStep);
        ring->setMinimum(0);
        QPalette palette = ring->palette();
        palette.setColor(QPalette::AlternateBase, Qt::black);
        palette.setColor(QPalette::Base, QColor(235, 235, 235));
        palette.setColor(QPalette::Window, Qt::white);
        ring->setPalette(palette);
        ring->setValueColors(QGradientStops{{0.0, kRingGrey}});
        rowLayout->addWidget(ring);
        totpProgressBars.insert(uid, ring);
        totpFieldValues.insert(uid, cell);
        updateTOTPField();
    }

    QToolButton *copy = rowButton(row, ":/image/../images/copy.png", tr("Copy"),
                                  QStringLiteral("QToolButton {background-color: none;border: none}"
                                                 "QToolButton:pressed {background-color: #dbdbdb;}"));
    connect(copy, &QToolButton::clicked, cell, &detailfieldvalue::copyToClipboard);
    rowLayout->addWidget(copy);

    row->setProperty("field_value", value);
    row->setProperty("field_uid", uid);
    row->setProperty("type", type);
    fieldRows.append(row);
    return row;
}

QWidget *PluginWindow::createNoteWidget(const QString &note, QWidget *parent)
{
    ensurePages();
    auto *block = new QWidget(parent);
    block->setObjectName(QStringLiteral("noteWidget"));
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 4, 0, 6);
    layout->setSpacing(1);

    auto *caption = new QLabel(tr("Note"), block);
    caption->setObjectName(QStringLiteral("label"));
    caption->setFont(appFontMinus2Normal());
    caption->setContentsMargins(3, 0, 0, 0);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setStyleSheet(QStringLiteral("#label{color: %1;}").arg(rgbText(accentColor)));
    layout->addWidget(caption);

    noteLabel = new QLabel(block);
    noteLabel->setObjectName(QStringLiteral("noteEditor"));
    noteLabel->setTextFormat(Qt::PlainText);
    noteLabel->setContentsMargins(0, 0, 0, 0);
    QFont font = appFont(true);
    font.setWeight(QFont::Normal);
    noteLabel->setFont(font);
    noteLabel->setFocusPolicy(Qt::ClickFocus);
    noteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // One line below 42 characters, two up to 80, three beyond; the text is
    // cut at 670 pixels (the width of a new window, 640, and 30 more) and
    // broken after 44 and 88 characters.
    const int length = note.size();
    const int lines = length < 42 ? 1 : (length <= 80 ? 2 : 3);
    const QFontMetrics metrics(font);
    noteLabel->setFixedHeight(lines * metrics.lineSpacing() + 18);
    noteLabel->setFixedWidth(ui->searchTextEdit->width());
    QString text = metrics.elidedText(Utils::shownText(note), Qt::ElideRight, kNoteElideWidth);
    if (lines >= 2)
        insertLineBreak(text, 44);
    if (lines == 3)
        insertLineBreak(text, 88);
    noteLabel->setText(Utils::bidiIsolated(text));
    layout->addWidget(noteLabel);
    return block;
}

// ---------------------------------------------------------------------------
// Detail page: the highlight, keys and shortcuts

void PluginWindow::restyleFieldRows()
{
    const QString highlighted = QStringLiteral("#rootWidget{border-style: solid;border-width: 1px;border-color: %1;}")
                                    .arg(QApplication::palette().color(QPalette::Highlight).name());
    const QString plain = QStringLiteral("#rootWidget{border-style: none;}");
    for (int i = 0; i < fieldRows.size(); ++i)
        fieldRows.at(i)->setStyleSheet(i == highlightedRow ? highlighted : plain);
}

void PluginWindow::revealHighlightedRow()
{
    if (highlightedRow < 0 || highlightedRow >= fieldRows.size())
        return;
    QWidget *row = fieldRows.at(highlightedRow);
    ui->detailScrollArea->ensureWidgetVisible(row, 50, 50);
    row->setFocus(Qt::OtherFocusReason);
}

void PluginWindow::highlightNextField()
{
    if (highlightedRow < fieldRows.size() - 1)
        ++highlightedRow;
    restyleFieldRows();
    revealHighlightedRow();
}

void PluginWindow::highlightPreviousField()
{
    if (highlightedRow >= 1) {
        --highlightedRow;
        restyleFieldRows();
    }
    revealHighlightedRow();
}

void PluginWindow::activateHighlightedField()
{
    if (highlightedRow < 0 || highlightedRow >= fieldRows.size())
        return;
    const QWidget *row = fieldRows.at(highlightedRow);
    const QString value = row->property("field_value").toString();
    const QString type = row->property("type").toString();
    if (value.isEmpty())
        return;
    if (type.contains(CardFieldType::url)) {
        OutgoingRequest(OstrelAction::autofillWithUrl)
            .data(QVariantMap{{OstrelKey::cardUuid, cardUuid},
                              {OstrelKey::uid, uidNumber(row->property("field_uid").toString())},
                              {OstrelKey::urlValue, value}})
            .send();
        hideWindowAfter(200);
    } else if (type.contains(CardFieldType::email)) {
        OutgoingRequest(OstrelAction::shortcutTriggered)
            .data(QVariantMap{{OstrelKey::isLaunchEmail, true}, {OstrelKey::detailFieldEmail, value}})
            .send();
        hideWindowAfter(200);
    } else if (type.contains(CardFieldType::totp)) {
        // The field's stored value, not the code on screen.
        OutgoingRequest(OstrelAction::shortcutTriggered)
            .data(QVariantMap{{OstrelKey::isCopyTotp, true}, {OstrelKey::totpValue, value}})
            .send();
    } else {
        OutgoingRequest(OstrelAction::shortcutTriggered)
            .data(QVariantMap{{OstrelKey::isCopyToClipboard, true}, {OstrelKey::detailFieldCopyText, value}})
            .send();
    }
}

void PluginWindow::handleCopyShortcut()
{
    if (highlightedRow < 0 || highlightedRow >= fieldRows.size())
        return;
    const QString value = fieldRows.at(highlightedRow)->property("field_value").toString();
    if (value.isEmpty())
        return;
    OutgoingRequest(OstrelAction::shortcutTriggered)
        .data(QVariantMap{{OstrelKey::isCopyToClipboard, true}, {OstrelKey::detailFieldCopyText, value}})
        .send();
}

void PluginWindow::handleShortcutActivated()
{
    // The message names the item, not a field: the highlight does not
    // matter.
    const auto *shortcut = qobject_cast<QShortcut *>(sender());
    if (!shortcut)
        return;
    if (const QString *flag = itemShortcutFlag(shortcut->objectName()))
        OutgoingRequest(OstrelAction::shortcutTriggered)
            .data(QVariantMap{{*flag, true}, {OstrelKey::uuid, cardUuid}})
            .send();
}

void PluginWindow::handleDetailPageEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->cardNameLabel)
            handleBackButtonClicked();
        else if (watched == ui->detailPage && highlightedRow >= 0 && highlightedRow < fieldRows.size())
            fieldRows.at(highlightedRow)->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (event->type() != QEvent::KeyRelease || watched != ui->detailPage
        || ui->stackedWidget_2->currentWidget() != ui->detailPage)
        return;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Tab:
        if (!ui->searchTextEdit->hasFocus())
            ui->searchTextEdit->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        activateHighlightedField();
        break;
    case Qt::Key_Left:
        handleBackButtonClicked();
        break;
    case Qt::Key_Up:
        highlightPreviousField();
        break;
    case Qt::Key_Down:
        highlightNextField();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Detail page: live codes and links

void PluginWindow::updateTOTPField()
{
    for (detailfieldvalue *cell : qAsConst(totpFieldValues))
        cell->updateTOTP();

    const int remaining = kTotpStep - static_cast<int>(qMax<qint64>(totpCurrentTime(), 0) % kTotpStep);
    const bool warning = remaining <= kTotpWarningSeconds;
    const QGradientStops stops{{0.0, warning ? kRingRed : kRingGrey}};
    for (QRoundProgressBar *ring : qAsConst(totpProgressBars)) {
        ring->setValueColors(stops);
        ring->warning = warning;
        ring->setValue(remaining);
    }

    // One timer refreshes every code of the page once a second.
    if (!totpTimer) {
        totpTimer = new QTimer(this);
        totpTimer->setObjectName(QStringLiteral("totpTimer"));
        totpTimer->setSingleShot(true);
        totpTimer->setInterval(1000);
        connect(totpTimer, &QTimer::timeout, this, &PluginWindow::updateTOTPField);
    }
    totpTimer->start();
}

void PluginWindow::onAnchorClicked(const QUrl &aurl)
{
    auto *cell = qobject_cast<detailfieldvalue *>(sender());
    if (!cell)
        return;
    cell->showPlainText(cell->toPlainText());
    // The cell opens nothing itself: the main application fills the URL or
    // launches the mail address.
    if (cell->fieldType() == CardFieldType::email) {
        OutgoingRequest(OstrelAction::shortcutTriggered)
            .data(QVariantMap{{OstrelKey::isLaunchEmail, true}, {OstrelKey::detailFieldEmail, cell->fieldValue()}})
            .send();
    } else {
        OutgoingRequest(OstrelAction::autofillWithUrl)
            .data(QVariantMap{{OstrelKey::cardUuid, ui->cardNameLabel->objectName()},
                              {OstrelKey::uid, uidNumber(cell->objectName())},
                              {OstrelKey::urlValue, aurl.toString()}})
            .send();
    }
    hideWindowAfter(300);
}
