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

#include <QBitArray>
#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QToolButton>
#include <QVector>
#include <QWidgetAction>

namespace {

// The rows of a history page, built as they come into view. The main
// application sends its whole history, without a cap, and a row is a dozen
// styled widgets that take milliseconds to build: a page of every row would
// take minutes and gigabytes for a long history. The rows near what the page
// shows are built, those far from it released; one empty widget above them
// and one below stand for the rows that are not built, so that the page has
// the height of all its rows and its scroll bar their range. A row built
// again shows its password as the user left it.
//
// A layout and its widgets are at most QLAYOUTSIZE_MAX (524,287) pixels
// high, about 8,000 rows. For a longer history the stand-ins give each row
// that is not built a share of the room that is left, so the scroll bar
// still reaches every row; the rows built have their own heights, and when
// the rows built change, the page is scrolled by what that moved the row in
// view, so that it stays where it was.
class HistoryRows : public QObject
{
public:
    struct Entry
    {
        QString password;
        QString domain;
        int updatetime;
    };

    // Builds the rows that the page can show at first; the page owns the
    // object.
    HistoryRows(QScrollArea *page, QVector<Entry> entries);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A place on the page: the row there and how far into it, in pixels of
    // the row as built.
    struct Place
    {
        int row;
        int offset;
    };
    Place placeAt(int y) const;
    // The rows [first, end) that cover `above` pixels above a place and
    // `below` pixels from it down; the last rows that cover the height.
    struct Span
    {
        int first;
        int end;
    };
    Span around(const Place &place, int above, int below) const;
    Span lastRows(int height) const;
    // Where a row begins on the page.
    int rowTop(int entry) const;
    // The height a row takes on the page with the spacing above it: as
    // built, or as the first row took before it is built.
    int pitch(int entry) const { return m_pitches.at(entry) > 0 ? m_pitches.at(entry) : m_estimatedPitch; }
    qint64 pitchSum(int first, int end) const;
    // The height the rows [first, end), not built, take: their pitches,
    // scaled down to the room there is.
    double standInHeight(int first, int end) const { return m_scale * static_cast<double>(pitchSum(first, end)); }
    QString textOf(const Entry &entry) const;

    void scheduleSync();
    // Builds and releases rows to fit the part of the page in view.
    void sync();
    void buildRow(int entry, int layoutRow);
    // Puts the stand-ins into the layout, or takes them out, and sets their
    // heights; then fits the content widget to its rows.
    void placeStandIns();
    // Returns the height the stand-in takes with the spacing above it, 0
    // when it is not needed.
    int setStandIn(QWidget *standIn, int layoutRow, int first, int end);

    QScrollArea *m_page;
    QWidget *m_content;
    QFormLayout *m_layout;
    QWidget *m_viewport;
    QVector<Entry> m_entries;
    const QLocale m_locale = QLocale::system();
    const QDate m_today = QDate::currentDate();
    // Whether a row starts with its password shown, and the rows whose eye
    // the user turned the other way.
    const bool m_startShown;
    QBitArray m_turned;
    QVector<int> m_pitches;
    int m_estimatedPitch = 0;
    int m_spacing = 0;
    // Where the first row begins on the page.
    int m_rowsTop = 0;
    // The rows built: entries [m_first, m_end), in the layout after the
    // header and, when rows above are not built, the stand-in for them.
    int m_first = 0;
    int m_end = 0;
    QWidget *m_above;
    QWidget *m_below;
    // The height the stand-in above takes with the spacing above it.
    int m_aboveHeight = 0;
    // What the rows not built get of their own pitches.
    double m_scale = 1;
    bool m_syncScheduled = false;
};

// The room for the rows, well inside what a layout can hold.
constexpr qint64 kRowsRoom = 500000;

HistoryRows::HistoryRows(QScrollArea *page, QVector<Entry> entries)
    : QObject(page)
    , m_page(page)
    , m_content(page->widget())
    , m_layout(qobject_cast<QFormLayout *>(page->widget()->layout()))
    , m_viewport(page->viewport())
    , m_entries(std::move(entries))
    , m_startShown(!OstrelSettings::instance()->isHidePassword())
    , m_turned(m_entries.size())
    , m_pitches(m_entries.size(), 0)
    , m_above(new QWidget(m_content))
    , m_below(new QWidget(m_content))
{
    // The stand-ins belong to the content widget also while they are out of
    // the layout, and are hidden then.
    m_above->hide();
    m_below->hide();
    m_spacing = qMax(0, m_layout->verticalSpacing());
    // The header's height as it is drawn, with the page's style sheets.
    m_content->ensurePolished();
    m_rowsTop = m_layout->contentsMargins().top() + m_layout->itemAt(0, QFormLayout::SpanningRole)->sizeHint().height()
        + m_spacing;

    // At first the page shows its top, at most its maximum height; rows for
    // as much again below that are built now, so that a short history has
    // every row from the start.
    const int initialHeight = 2 * m_page->maximumHeight();
    int built = 0;
    while (m_end < m_entries.size() && built < initialHeight) {
        buildRow(m_end, m_layout->rowCount());
        built += m_pitches.at(m_end);
        ++m_end;
    }
    placeStandIns();

    m_viewport->installEventFilter(this);
    connect(m_page->verticalScrollBar(), &QScrollBar::valueChanged, this, &HistoryRows::scheduleSync);
}

bool HistoryRows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        scheduleSync();
    return QObject::eventFilter(watched, event);
}

QString HistoryRows::textOf(const Entry &entry) const
{
    QString text;
    // The site as an address is shown: drawn in part when it is long,
    // without characters that would reorder the row's time.
    if (!entry.domain.isEmpty())
        text = Utils::withoutBidiControls(Utils::shownText(entry.domain)) + QStringLiteral(" , ");
    const QDateTime taken = QDateTime::fromSecsSinceEpoch(static_cast<quint32>(entry.updatetime));
    text += taken.date() == m_today ? m_locale.toString(taken.time(), QLocale::LongFormat)
                                    : m_locale.toString(taken, QLocale::LongFormat);
    return text;
}

qint64 HistoryRows::pitchSum(int first, int end) const
{
    qint64 sum = 0;
    for (int i = first; i < end; ++i)
        sum += pitch(i);
    return sum;
}

HistoryRows::Place HistoryRows::placeAt(int y) const
{
    // Down the rows above those built, those built and those below, each
    // with the height it takes now; top is where row i begins.
    const int count = m_entries.size();
    double top = m_rowsTop;
    for (int i = 0; i < count; ++i) {
        if (i == m_first)
            top = m_rowsTop + m_aboveHeight;
        const bool built = i >= m_first && i < m_end;
        const double height = built ? pitch(i) : m_scale * pitch(i);
        if (y < top + height || i == count - 1) {
            // Above the first row (on the header) the offset is negative.
            const double into = y - top;
            return Place{i, qRound(built || height <= 0 ? into : into * pitch(i) / height)};
        }
        top += height;
    }
    return Place{0, y - m_rowsTop};
}

HistoryRows::Span HistoryRows::around(const Place &place, int above, int below) const
{
    Span span{place.row, place.row};
    int covered = place.offset;
    while (span.first > 0 && covered < above)
        covered += pitch(--span.first);
    int reach = -place.offset;
    while (span.end < m_entries.size() && reach < below)
        reach += pitch(span.end++);
    return span;
}

HistoryRows::Span HistoryRows::lastRows(int height) const
{
    Span span{m_entries.size(), m_entries.size()};
    int covered = 0;
    while (span.first > 0 && covered < height)
        covered += pitch(--span.first);
    return span;
}

int HistoryRows::rowTop(int entry) const
{
    int y = m_rowsTop + m_aboveHeight;
    for (int i = m_first; i < entry; ++i)
        y += pitch(i);
    return y;
}

void HistoryRows::scheduleSync()
{
    // After the event that moved the page: the rows released may be the
    // ones that event is delivered to.
    if (m_syncScheduled)
        return;
    m_syncScheduled = true;
    QMetaObject::invokeMethod(this, &HistoryRows::sync, Qt::QueuedConnection);
}

void HistoryRows::sync()
{
    m_syncScheduled = false;
    if (!m_page->isVisible() || m_entries.isEmpty())
        return;
    QScrollBar *bar = m_page->verticalScrollBar();
    const int shown = qMax(1, m_viewport->height());
    const int top = bar->value();
    // The rows in view and a screen's worth on either side must be built,
    // counted from the row at the top of the view (or from the last row
    // when the view is at the end); rows more than three screens away are
    // released. When that asks for a change, the rows two screens either
    // side are built, so that scrolling on does not change them again at
    // once.
    const bool atEnd = bar->maximum() > 0 && top >= bar->maximum();
    const Place place = placeAt(top);
    const auto span = [&](int screensAbove, int screensBelow) {
        return atEnd ? lastRows((screensAbove + 1) * shown) : around(place, screensAbove * shown, screensBelow * shown);
    };
    const Span needed = span(1, 2);
    const Span kept = span(3, 4);
    if (m_first <= needed.first && needed.end <= m_end && kept.first <= m_first && m_end <= kept.end)
        return;
    const Span wanted = span(2, 3);

    const int base = m_first > 0 ? 2 : 1;
    if (wanted.first >= m_end || wanted.end <= m_first) {
        while (m_end > m_first) {
            m_layout->removeRow(base);
            --m_end;
        }
        m_first = m_end = wanted.first;
    }
    // Rows that left, then rows that came, at either end.
    for (; m_first < wanted.first; ++m_first)
        m_layout->removeRow(base);
    for (; m_end > wanted.end; --m_end)
        m_layout->removeRow(base + (m_end - 1 - m_first));
    while (m_first > wanted.first) {
        --m_first;
        buildRow(m_first, base);
    }
    for (; m_end < wanted.end; ++m_end)
        buildRow(m_end, base + (m_end - m_first));
    placeStandIns();

    // The rows built have their own heights where the stand-ins gave them
    // less: the row that was at the top of the view goes back there, and
    // the end stays at the end. A scroll bar's handle held by the user stays
    // under the pointer; the view is among the rows built either way.
    if (atEnd)
        bar->setValue(bar->maximum());
    else if (!bar->isSliderDown())
        bar->setValue(rowTop(place.row) + place.offset);
    // A drag that scrolls the page goes on from there.
    if (QScroller::hasScroller(m_viewport) && QScroller::scroller(m_viewport)->state() != QScroller::Inactive)
        QScroller::scroller(m_viewport)->resendPrepareEvent();
}

void HistoryRows::buildRow(int entry, int layoutRow)
{
    const Entry &e = m_entries.at(entry);
    CommonUtils::addPasswordHistoryRow(m_layout, textOf(e), e.password, true);
    const int added = m_layout->rowCount() - 1;
    QWidget *row = m_layout->itemAt(added, QFormLayout::SpanningRole)->widget();
    if (added != layoutRow) {
        const QFormLayout::TakeRowResult taken = m_layout->takeRow(added);
        delete taken.labelItem;
        delete taken.fieldItem;
        m_layout->insertRow(layoutRow, row);
    }
    for (QToolButton *eye : row->findChildren<QToolButton *>()) {
        if (!eye->isCheckable())
            continue;
        // A row built again shows what the user chose there.
        const bool shown = m_startShown != m_turned.testBit(entry);
        if (eye->isChecked() != shown)
            eye->setChecked(shown);
        connect(eye, &QToolButton::toggled, this,
                [this, entry](bool on) { m_turned.setBit(entry, on != m_startShown); });
    }
    // A row added to the page while it is up would be shown only by the
    // next turn of the event loop, and until then takes no room.
    if (m_content->isVisible())
        row->show();
    row->ensurePolished();
    m_pitches[entry] = m_layout->itemAt(layoutRow, QFormLayout::SpanningRole)->sizeHint().height() + m_spacing;
    if (m_estimatedPitch == 0)
        m_estimatedPitch = m_pitches.at(entry);
}

int HistoryRows::setStandIn(QWidget *standIn, int layoutRow, int first, int end)
{
    const bool inLayout = m_layout->indexOf(standIn) >= 0;
    if (first >= end) {
        if (inLayout) {
            int row = -1;
            QFormLayout::ItemRole role;
            m_layout->getWidgetPosition(standIn, &row, &role);
            const QFormLayout::TakeRowResult taken = m_layout->takeRow(row);
            delete taken.labelItem;
            delete taken.fieldItem;
            standIn->hide();
        }
        return 0;
    }
    // The stand-in is a row of the layout itself: the spacing above it is
    // that of its first row.
    const int height = qMax(0, qRound(standInHeight(first, end)) - m_spacing);
    standIn->setFixedHeight(height);
    if (!inLayout) {
        m_layout->insertRow(layoutRow, standIn);
        standIn->show();
    }
    return height + m_spacing;
}

void HistoryRows::placeStandIns()
{
    const qint64 rest = pitchSum(0, m_first) + pitchSum(m_end, m_entries.size());
    const qint64 room = kRowsRoom - pitchSum(m_first, m_end);
    m_scale = rest > room ? static_cast<double>(qMax<qint64>(0, room)) / static_cast<double>(rest) : 1.0;

    m_aboveHeight = setStandIn(m_above, 1, 0, m_first);
    setStandIn(m_below, m_layout->rowCount(), m_end, m_entries.size());
    // The content widget keeps the width of the widest row built so far.
    const QSize hint = m_content->sizeHint();
    m_content->resize(qMax(hint.width(), m_content->width()), hint.height());
}

} // namespace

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

    enableKineticScrolling(page->viewport(), true);
    content->setStyleSheet(QStringLiteral("QWidget { background-color: #FFFFFF;}"));
    page->setWidget(content);
    page->setMaximumHeight(500);

    // The page shows the history as it is now, also when it changes while
    // the page is up.
    QVector<HistoryRows::Entry> entries;
    if (HelperApplication *app = HelperApplication::instance()) {
        const QList<GeneratedPasswordMeta *> &history = app->passwordHistory();
        entries.reserve(history.size());
        for (const GeneratedPasswordMeta *entry : history)
            entries.append({entry->password(), entry->domain(), entry->updatetime()});
    }
    new HistoryRows(page, std::move(entries));
    return page;
}
