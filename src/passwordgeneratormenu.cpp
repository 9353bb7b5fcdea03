#include "passwordgeneratormenu.h"

#include "commonutils.h"
#include "custommenu.h"
#include "fontfactory.h"
#include "generatedpasswordmeta.h"
#include "generatepasswordwidget.h"
#include "helperapplication.h"
#include "ostrelprotocol.h"
#include "ostrelsettings.h"
#include "outgoingrequest.h"
#include "pluginwindow.h"
#include "utils.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>
#include <QWidgetAction>

PasswordGeneratorMenu::PasswordGeneratorMenu(int, QWidget *parent)
    : QWidget(parent)
{
    // Never shown, also when the popup is shown again while it lives.
    hide();
}

PasswordGeneratorMenu::~PasswordGeneratorMenu()
{
    // Nothing reaches this object from its menus while it goes.
    if (m_form)
        disconnect(m_form, nullptr, this, nullptr);
    if (m_menu) {
        disconnect(m_menu, nullptr, this, nullptr);
        m_menu->close();
        m_menu = nullptr;
    }
    if (m_historyMenu) {
        m_historyMenu->close();
        m_historyMenu->deleteLater();
        m_historyMenu = nullptr;
    }
    m_takenPassword.clear();
}

// ---------------------------------------------------------------------------
// Opening and running the menus

void PasswordGeneratorMenu::showMenu(int x, int y, bool showRecipe)
{
    m_historyMenu = nullptr;

    auto *menu = new CustomMenu(this);
    menu->setObjectName(QStringLiteral("includewheelevent"));
    menu->setMaximumHeight(500);
    auto *form = new GeneratePasswordWidget(showRecipe, false, menu);

    connect(form, &GeneratePasswordWidget::getNewPassword, this, &PasswordGeneratorMenu::handleGotPassword);
    connect(form, &GeneratePasswordWidget::recipeClicked, this, &PasswordGeneratorMenu::showRecipe);
    connect(form, &GeneratePasswordWidget::pronounceableStatusChanged, this,
            &PasswordGeneratorMenu::onPronounceableStatusChanged);
    connect(menu, &QMenu::aboutToHide, this, &PasswordGeneratorMenu::handleDeleteLater);
    connect(form, &GeneratePasswordWidget::getNewPassword, menu, &QMenu::aboutToHide);
    connect(form, &GeneratePasswordWidget::passwordCopied, this, &PasswordGeneratorMenu::handleCopiedPassword);
    connect(form, &GeneratePasswordWidget::showHistoryClicked, this, &PasswordGeneratorMenu::showHistoryMenu);

    form->layout()->setSizeConstraint(QLayout::SetFixedSize);
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(form);
    menu->addAction(action);
    m_menu = menu;
    m_form = form;

    m_x = x;
    m_y = y;
    m_recipeShown = showRecipe;

    menu->setContentsMargins(0, 0, 0, 0);
    menu->setStyleSheet(QStringLiteral("QMenu { margin: 0px; }"));
    runMenu(menu);
}

void PasswordGeneratorMenu::runMenu(QMenu *menu)
{
    // A "lockApp" handled inside the menu's loop may delete this object
    // before the loop returns.
    const QPointer<PasswordGeneratorMenu> self(this);
    menu->exec(mapToGlobal(QPoint(m_x, m_y + 50)));
    if (!self)
        return;
    if (m_next != Next::None)
        QMetaObject::invokeMethod(this, &PasswordGeneratorMenu::openNext, Qt::QueuedConnection);
    else
        scheduleDeletion();
}

void PasswordGeneratorMenu::switchTo(Next next, bool recipe)
{
    m_next = next;
    m_nextRecipe = recipe;
    const bool menuOpen = (m_menu && m_menu->isVisible()) || (m_historyMenu && m_historyMenu->isVisible());
    m_switching = true;
    // Hiding the generator menu sends its report now, before the next menu
    // opens.
    if (m_menu && m_menu->isVisible())
        m_menu->hide();
    if (m_historyMenu && m_historyMenu->isVisible())
        m_historyMenu->hide();
    m_switching = false;
    // The hidden menu's loop returns and then opens the next one; with no
    // menu running, the next one opens from the event loop.
    if (!menuOpen)
        QMetaObject::invokeMethod(this, &PasswordGeneratorMenu::openNext, Qt::QueuedConnection);
}

void PasswordGeneratorMenu::openNext()
{
    const Next next = m_next;
    m_next = Next::None;
    if (next == Next::Generator)
        showMenu(m_x, m_y, m_nextRecipe);
    else if (next == Next::History)
        openHistoryMenu();
}

void PasswordGeneratorMenu::scheduleDeletion()
{
    if (m_deletionScheduled)
        return;
    m_deletionScheduled = true;
    deleteLater();
}

void PasswordGeneratorMenu::closeEvent(QCloseEvent *event)
{
    m_next = Next::None;
    if (m_menu && m_menu->isVisible())
        m_menu->hide();
    if (m_historyMenu && m_historyMenu->isVisible())
        m_historyMenu->hide();
    scheduleDeletion();
    event->accept();
}

void PasswordGeneratorMenu::closeMenu()
{
    if (m_menu)
        m_menu->close();
    m_menu = nullptr;
}

// ---------------------------------------------------------------------------
// Reports

void PasswordGeneratorMenu::handleDeleteLater()
{
    HelperApplication *app = HelperApplication::instance();
    OutgoingRequest settings(OstrelAction::updateSettings);
    settings.type(OstrelType::settingsOutgoing).data(OstrelSettings::instance()->toMap());
    if (!m_takenPassword.isEmpty() && app) {
        const auto now = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
        const QString domain = app->currentTabUrl();
        app->addPasswordHistory(m_takenPassword, static_cast<int>(now), domain);
        OutgoingRequest taken(OstrelAction::copyPassword);
        taken.data(QVariantMap{{OstrelKey::password, m_takenPassword},
                               {OstrelKey::updateTime, static_cast<qint64>(now)},
                               {OstrelKey::domain, domain}});
        OutgoingRequest::sendList({settings.take(), taken.take()});
        m_takenPassword.clear();
    } else {
        settings.send();
    }

    if (CustomMenu *menu = m_menu) {
        m_menu = nullptr;
        m_form = nullptr;
        disconnect(menu, nullptr, this, nullptr);
        // When the popup closes the generator, the menu is still up.
        if (menu->isVisible())
            menu->hide();
        menu->deleteLater();
    }
    if (!m_switching) {
        m_next = Next::None;
        scheduleDeletion();
    }
}

void PasswordGeneratorMenu::handleGotPassword(QString)
{
    // The form's new password after a save (its save variant); the
    // generator menu takes passwords through handleCopiedPassword only.
}

void PasswordGeneratorMenu::handleCopiedPassword(QString password)
{
    m_takenPassword = password;
    const HelperApplication *app = HelperApplication::instance();
    if (!app || app->isWindowOnTrayIcon)
        return;
    OutgoingRequest(OstrelAction::fillGeneratedPassword).data(QVariantMap{{OstrelKey::password, password}}).send();
    if (m_menu)
        m_menu->hide();
    PluginWindow::instance()->hideWindow();
}

// ---------------------------------------------------------------------------
// Reopening

void PasswordGeneratorMenu::showRecipe()
{
    m_recipeToggle = !m_recipeToggle;
    switchTo(Next::Generator, m_recipeToggle);
}

void PasswordGeneratorMenu::onPronounceableStatusChanged()
{
    switchTo(Next::Generator, m_recipeToggle);
}

void PasswordGeneratorMenu::showHistoryMenu()
{
    switchTo(Next::History, m_recipeShown);
}

void PasswordGeneratorMenu::handleHideHistory()
{
    switchTo(Next::Generator, m_recipeShown);
}

// ---------------------------------------------------------------------------
// History

void PasswordGeneratorMenu::openHistoryMenu()
{
    auto *menu = new QMenu(this);
    menu->setMaximumHeight(400);
    menu->setObjectName(QStringLiteral("includewheelevent"));
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    if (HelperApplication *app = HelperApplication::instance())
        connect(app, &HelperApplication::notifyToLockApp, menu, &QObject::deleteLater);
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(createHistoryPage());
    menu->addAction(action);
    m_historyMenu = menu;
    runMenu(menu);
}

QScrollArea *PasswordGeneratorMenu::createHistoryPage()
{
    auto *page = new QScrollArea;
    page->setStyleSheet(QStringLiteral(" QScrollArea { border: none;background-color: #FFFFFF;}"));
    auto *content = new QWidget;
    auto *layout = new QFormLayout(content);

    auto *header = new QWidget;
    auto *headerLayout = new QHBoxLayout(header);
    auto *back = new QToolButton(header);
    back->setIcon(QIcon(QStringLiteral(":/Images/back.png")));
    back->setIconSize(QSize(16, 16));
    back->setStyleSheet(QStringLiteral(
        "QToolButton {background-color: none;border: none;}QToolButton:pressed {background-color: #dbdbdb;}"));
    back->setToolTip(tr("Back"));
    back->setCursor(Qt::ArrowCursor);
    connect(back, &QToolButton::clicked, this, &PasswordGeneratorMenu::handleHideHistory);
    auto *title = new QLabel(QStringLiteral("<span>%1</span>").arg(tr("Password History")), header);
    title->setFont(appFontMinus2Normal());
    title->setStyleSheet(QStringLiteral("font: 13px; font-family: Arial;font-weight: bold;"));
    headerLayout->addWidget(back);
    headerLayout->addWidget(title);
    headerLayout->setContentsMargins(2, 2, 2, 2);
    layout->addRow(header);

    const QLocale locale = QLocale::system();
    const QDate today = QDate::currentDate();
    if (HelperApplication *app = HelperApplication::instance()) {
        for (const GeneratedPasswordMeta *entry : app->passwordHistory()) {
            QString text;
            // The site as an address is shown: drawn in part when it is
            // long, without characters that would reorder the row's time.
            if (!entry->domain().isEmpty())
                text = Utils::withoutBidiControls(Utils::shownText(entry->domain())) + QStringLiteral(" , ");
            const QDateTime taken = QDateTime::fromSecsSinceEpoch(static_cast<quint32>(entry->updatetime()));
            text += taken.date() == today ? locale.toString(taken.time(), QLocale::LongFormat)
                                          : locale.toString(taken, QLocale::LongFormat);
            CommonUtils::addPasswordHistoryRow(layout, text, entry->password(), true);
        }
    }

    enableKineticScrolling(page->viewport(), true);
    content->setStyleSheet(QStringLiteral("QWidget { background-color: #FFFFFF;}"));
    page->setWidget(content);
    page->setMaximumHeight(500);
    return page;
}
