#include "itemdetailpage.h"

#include "detailfieldvalue.h"
#include "fontfactory.h"
#include "itemshortcuts.h"
#include "ostrelprotocol.h"
#include "ostrelrequest.h"
#include "ostrelsettings.h"
#include "outgoingrequest.h"
#include "qroundprogressbar.h"
#include "rowbutton.h"
#include "totp.h"
#include "utils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QShortcut>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The inner pages of the popup.
const int kListPage = 0;
const int kDetailPage = 2;

const int kTotpStep = 30;
// The last seconds of a code's period, when the rings turn red.
const int kTotpWarningSeconds = 7;
const QColor kRingGrey(192, 192, 192);
const QColor kRingRed(214, 45, 45);
const int kNoteElideWidth = 670;

// The space after each row.
const int kRowSpacing = 3;
// The rows of an ordinary record are all built with the page; those of a
// longer one as the page is scrolled to them, one view's height above and
// below the view, at most kRowsPerPass in one pass so that no event waits
// long behind it. Once more than kMostRowsBuilt are built, the rows more
// than three views' heights away are released.
const int kRowsAtOnce = 50;
const int kRowsPerPass = 24;
const int kMostRowsBuilt = 100;
// What a text document adds around its lines (QTextDocument's default
// document margin, above and below).
const int kDocumentMargins = 2 * 4;

// The seconds left of the current code's period, 1 to 30.
int secondsLeft()
{
    return kTotpStep - static_cast<int>(qMax<qint64>(totpCurrentTime(), 0) % kTotpStep);
}

// The ring shows the seconds left, red in the last few.
void showTimeLeft(QRoundProgressBar *ring, int remaining)
{
    const bool warning = remaining <= kTotpWarningSeconds;
    ring->setValueColors(QGradientStops{{0.0, warning ? kRingRed : kRingGrey}});
    ring->warning = warning;
    ring->setValue(remaining);
}

QSpacerItem *rowBlank(int height)
{
    return new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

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

// Asks the main application to copy a field's value.
void sendCopyOfValue(const QString &value)
{
    OutgoingRequest(OstrelAction::shortcutTriggered)
        .data(QVariantMap{{OstrelKey::isCopyToClipboard, true}, {OstrelKey::detailFieldCopyText, value}})
        .send();
}
} // namespace

ItemDetailPage::ItemDetailPage(const Widgets &widgets, QObject *parent)
    : QObject(parent)
    , ui(widgets)
{
    createDetailShortcuts();
    // Leaving the page, however it is left, stops its codes.
    connect(ui.innerPages, &QStackedWidget::currentChanged, this, &ItemDetailPage::handleInnerPageChanged);
    // Scrolling, and the page growing or shrinking as rows are built, bring
    // other rows near the view.
    rowTimer = new QTimer(this);
    rowTimer->setSingleShot(true);
    rowTimer->setInterval(0);
    connect(rowTimer, &QTimer::timeout, this, &ItemDetailPage::buildRowsInView);
    QScrollBar *bar = ui.scrollArea->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &ItemDetailPage::scheduleRowPass);
    connect(bar, &QScrollBar::rangeChanged, this, &ItemDetailPage::scheduleRowPass);
}

bool ItemDetailPage::isCurrent() const
{
    return ui.innerPages->currentWidget() == ui.page;
}

// ---------------------------------------------------------------------------
// Asking for an item and going back

void ItemDetailPage::requestItem(const QString &title, const QString &uuid)
{
    ui.titleLabel->setText(Utils::bidiIsolated(Utils::shownText(title)));
    ui.titleLabel->setFont(titleFont(true));
    ui.titleLabel->setObjectName(uuid);
    ui.backButton->setIcon(QIcon(QStringLiteral(":/Images/back.png")));
    OutgoingRequest(OstrelAction::getCardWithUuid).data(QVariantMap{{OstrelKey::cardUuid, uuid}}).send();
}

void ItemDetailPage::handleBackButtonClicked()
{
    ui.innerPages->setCurrentIndex(kListPage);
    stopTotpTimer();
}

void ItemDetailPage::stopTotpTimer()
{
    if (totpTimer && totpTimer->isActive())
        totpTimer->stop();
}

void ItemDetailPage::handleInnerPageChanged()
{
    if (!isCurrent())
        stopTotpTimer();
}

// ---------------------------------------------------------------------------
// Building the page from the item record (its texts are in the popup's
// catalogue context, "PluginWindow")

void ItemDetailPage::createDetailShortcuts()
{
    // Children of the page with the window context: they act only while the
    // detail page is up in the active popup (Ctrl is the Command key on
    // macOS).
    auto *copy = new QShortcut(QKeySequence(QStringLiteral("Ctrl+C")), ui.page);
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, &ItemDetailPage::handleCopyShortcut);
    for (QShortcut *shortcut : createItemShortcuts(ui.page))
        connect(shortcut, &QShortcut::activated, this, [this, shortcut] { handleShortcutActivated(shortcut); });
}

void ItemDetailPage::resetCardDetailState()
{
    fieldRows.clear();
    shownFields.clear();
    rowsLayout = nullptr;
    placedRows = 0;
    builtRows = 0;
    rowsRestyled = false;
    rowTimer->stop();
    highlightedRow = -1;
    totpProgressBars.clear();
    totpFieldValues.clear();
    delete totpTimer;
    totpTimer = nullptr;
    noteLabel = nullptr;
}

void ItemDetailPage::releaseCardDetail()
{
    if (QLayout *layout = ui.contents->layout()) {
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
    ui.contents->update();
    resetCardDetailState();
}

void ItemDetailPage::showCardDetail(const OstrelRequest *request)
{
    const QByteArray record = request->data.toString().toUtf8();

    QLayout *layout = ui.contents->layout();
    if (layout)
        releaseCardDetail();
    else
        layout = new QVBoxLayout(ui.contents);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    QWidget *content = createCardDetailWidget(QJsonDocument::fromJson(record));
    if (!content) {
        // Nothing to show: the list takes the place of the released page.
        ui.innerPages->setCurrentIndex(kListPage);
        return;
    }
    layout->addWidget(content);
    ui.innerPages->setCurrentIndex(kDetailPage);
    ui.scrollArea->horizontalScrollBar()->setValue(0);
    ui.scrollArea->verticalScrollBar()->setValue(0);
    ui.page->setFocus(Qt::OtherFocusReason);
    scheduleRowPass();
}

QWidget *ItemDetailPage::createCardDetailWidget(const QJsonDocument &document)
{
    resetCardDetailState();
    const QJsonObject root = document.object();
    cardUuid = textOf(root, OstrelKey::uuid);
    if (root.isEmpty())
        return nullptr;

    // The content and its rows are made in place, under the popup's style
    // sheets, so that each widget takes its style once rather than again
    // when the finished content is moved in. The rows carry the content's
    // name, so they are white as well.
    auto *content = new QWidget(ui.contents);
    content->setObjectName(QStringLiteral("rootWidget"));
    content->setStyleSheet(QStringLiteral("#rootWidget{background-color:white;}"));
    accentColor = accentColorOfIcon(root.value(OstrelKey::recordIconId).toInt(0));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(7, 5, 7, 0);
    layout->setSpacing(0);

    // The height of a row that has a caption and a value of one line each,
    // by the font of its value.
    const int captionHeight = QFontMetrics(appFontMinus2Normal()).height();
    const auto rowHeight = [captionHeight](const QFont &cellFont) {
        return captionHeight + QFontMetrics(cellFont).height() + kDocumentMargins;
    };
    rowHeights.masking = OstrelSettings::instance()->isHidePassword();
    rowHeights.masked = rowHeight(normalFont(false));
    rowHeights.password = rowHeight(passwordFont(false));
    rowHeights.plain = rowHeight(appFont(false));

    const QJsonArray fields = root.value(OstrelKey::fields).toArray();
    for (const QJsonValue &element : fields) {
        const QJsonObject field = element.toObject();
        if (isNonZero(field, OstrelKey::isDeleted) || textOf(field, OstrelKey::value).isEmpty())
            continue;
        shownFields.append(shownFieldOf(field));
        shownFields.last().height = estimatedRowHeight(shownFields.last());
        fieldRows.append(nullptr);
    }
    // The first rows are built at once, each followed by its space; one
    // blank holds the place of the others.
    rowsLayout = layout;
    placedRows = shownFields.size();
    builtRows = qMin(placedRows, kRowsAtOnce);
    for (int i = 0; i < builtRows; ++i) {
        fieldRows[i] = makeFieldRow(i, content);
        layout->addWidget(fieldRows.at(i));
        layout->addSpacing(kRowSpacing);
    }
    if (builtRows < placedRows)
        layout->addItem(rowBlank(blankHeight(builtRows, placedRows - 1)));
    const QString note = textOf(root, OstrelKey::note);
    if (!note.isEmpty())
        layout->addWidget(createNoteWidget(note, content));
    layout->addStretch();
    return content;
}

ItemDetailPage::ShownField ItemDetailPage::shownFieldOf(const QJsonObject &field)
{
    ShownField shown;
    shown.label = textOf(field, OstrelKey::label);
    shown.value = textOf(field, OstrelKey::value);
    shown.type = textOf(field, OstrelKey::fieldType);
    shown.uid = textOf(field, OstrelKey::uid);
    shown.sensitive = isNonZero(field, OstrelKey::sensitive);
    // A choice value is "<index>-<option>": the row holds what follows the
    // first hyphen.
    if (shown.type.endsWith(CardFieldType::optionsSuffix)) {
        const int hyphen = shown.value.indexOf(QLatin1Char('-'));
        shown.value = hyphen < 0 ? QString() : shown.value.mid(hyphen + 1);
    }
    return shown;
}

int ItemDetailPage::estimatedRowHeight(const ShownField &field) const
{
    if (field.sensitive && rowHeights.masking)
        return rowHeights.masked;
    if (field.type == CardFieldType::password || field.type == CardFieldType::txnPassword
        || field.type == CardFieldType::totp)
        return rowHeights.password;
    return rowHeights.plain;
}

int ItemDetailPage::blankHeight(int first, int last) const
{
    int height = 0;
    for (int i = first; i <= last; ++i)
        height += shownFields.at(i).height + kRowSpacing;
    return height;
}

int ItemDetailPage::layoutItemOf(int index) const
{
    // A built row is two items (the row and its space), a run of rows not
    // built one (its blank).
    int item = 0;
    bool inRun = false;
    for (int i = 0; i < index; ++i) {
        if (fieldRows.at(i)) {
            item += 2;
            inRun = false;
        } else if (!inRun) {
            ++item;
            inRun = true;
        }
    }
    return !fieldRows.at(index) && inRun ? item - 1 : item;
}

void ItemDetailPage::runAround(int index, int &first, int &last) const
{
    first = index;
    while (first > 0 && !fieldRows.at(first - 1))
        --first;
    last = index;
    while (last + 1 < placedRows && !fieldRows.at(last + 1))
        ++last;
}

QWidget *ItemDetailPage::buildRow(int index)
{
    if (QWidget *row = fieldRows.at(index))
        return row;
    int first = 0;
    int last = 0;
    runAround(index, first, last);
    int item = layoutItemOf(index);
    QWidget *content = rowsLayout->parentWidget();
    QWidget *row = makeFieldRow(index, content);
    // Shown at its place and width before it joins the layout: its value
    // cell lays its text out at its own width and takes the height of it,
    // and the column's and the row's layouts take that height, so that the
    // row asks the content for its own height from the start.
    const QMargins margins = rowsLayout->contentsMargins();
    const int top = rowsLayout->itemAt(item)->geometry().top() + (first < index ? blankHeight(first, index - 1) : 0);
    row->setGeometry(margins.left(), top, content->width() - margins.left() - margins.right(),
                     shownFields.at(index).height);
    row->show();
    settleRowLayouts(row);
    // The run's blank gives way to the blank of the rows before this one,
    // the row and its space, and the blank of the rows after it.
    delete rowsLayout->takeAt(item);
    if (first < index)
        rowsLayout->insertItem(item++, rowBlank(blankHeight(first, index - 1)));
    rowsLayout->insertWidget(item++, row);
    rowsLayout->insertSpacing(item++, kRowSpacing);
    if (index < last)
        rowsLayout->insertItem(item, rowBlank(blankHeight(index + 1, last)));
    fieldRows[index] = row;
    ++builtRows;
    return row;
}

QWidget *ItemDetailPage::builtRow(int index)
{
    if (index < 0 || index >= fieldRows.size())
        return nullptr;
    return index < placedRows ? buildRow(index) : fieldRows.at(index);
}

void ItemDetailPage::releaseRow(int index)
{
    QWidget *row = fieldRows.at(index);
    int item = layoutItemOf(index);
    // The blank takes the height the row had.
    const int height = rowsLayout->itemAt(item)->geometry().height();
    if (height > 0)
        shownFields[index].height = height;
    if (auto *cell = row->findChild<detailfieldvalue *>()) {
        const QString uid = shownFields.at(index).uid;
        if (totpFieldValues.value(uid) == cell)
            totpFieldValues.remove(uid);
        if (totpProgressBars.value(uid) == row->findChild<QRoundProgressBar *>())
            totpProgressBars.remove(uid);
    }
    fieldRows[index] = nullptr;
    --builtRows;
    // The row, its space and the blanks beside it become one blank.
    int first = 0;
    int last = 0;
    runAround(index, first, last);
    int items = 2 + (index < last ? 1 : 0);
    if (first < index) {
        --item;
        ++items;
    }
    while (items--)
        delete rowsLayout->takeAt(item);
    rowsLayout->insertItem(item, rowBlank(blankHeight(first, last)));
    delete row;
}

void ItemDetailPage::scheduleRowPass()
{
    if (rowsLayout && !rowTimer->isActive())
        rowTimer->start();
}

bool ItemDetailPage::settleRowLayouts(QWidget *row)
{
    const bool column = row->findChild<detailfieldvalue *>()->parentWidget()->layout()->activate();
    const bool whole = row->layout()->activate();
    return column || whole;
}

void ItemDetailPage::settleLayout()
{
    // What the posted layout requests would do in turn: the rows take their
    // places; a row whose value's height changed with its width takes that
    // height in its column and itself, and the rows take their places
    // again; then the content takes its place in the scroll area's widget,
    // and the scroll area fits its widget and its range to the content.
    for (int round = 0; round < 4; ++round) {
        bool changed = false;
        rowsLayout->activate();
        for (QWidget *row : qAsConst(fieldRows)) {
            if (row && settleRowLayouts(row))
                changed = true;
        }
        if (!changed)
            break;
    }
    if (QLayout *outer = ui.contents->layout())
        outer->activate();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(ui.scrollArea, &request);
}

void ItemDetailPage::buildRowsInView()
{
    // Rows are built only while the page is up (and its codes running).
    if (!rowsLayout || !isCurrent())
        return;
    settleLayout();
    if (!rowsLayout->geometry().isValid())
        return;
    QScrollBar *bar = ui.scrollArea->verticalScrollBar();
    const int view = qMax(ui.scrollArea->viewport()->height(), 1);
    const int top = bar->value() - rowsLayout->parentWidget()->y();
    // Within `views` views' heights above the view or below it.
    const auto near = [top, view](int from, int to, int views) {
        return to > top - views * view && from < top + (views + 1) * view;
    };
    QVector<int> toBuild;
    QVector<int> toRelease;
    // The first row at the top of the view and where it begins, so that the
    // view stays on it when rows above it take another height than their
    // blanks had.
    int anchor = -1;
    int anchorTop = 0;
    const auto look = [&](int index, int from, int height) {
        if (anchor < 0 && from + height > top) {
            anchor = index;
            anchorTop = from;
        }
    };
    int item = 0;
    for (int i = 0; i < placedRows;) {
        const QRect place = rowsLayout->itemAt(item)->geometry();
        if (fieldRows.at(i)) {
            look(i, place.top(), place.height());
            if (builtRows > kMostRowsBuilt && i != highlightedRow && !near(place.top(), place.bottom() + 1, 3))
                toRelease << i;
            item += 2;
            ++i;
            continue;
        }
        // The places in a blank follow from the heights of its rows.
        for (int y = place.top(); i < placedRows && !fieldRows.at(i); ++i) {
            const int height = shownFields.at(i).height;
            look(i, y, height);
            if (toBuild.size() < kRowsPerPass && near(y, y + height, 1))
                toBuild << i;
            y += height + kRowSpacing;
        }
        ++item;
    }
    if (toBuild.isEmpty() && toRelease.isEmpty())
        return;
    const bool atEnd = bar->value() > 0 && bar->value() == bar->maximum();
    for (const int i : qAsConst(toRelease))
        releaseRow(i);
    for (const int i : qAsConst(toBuild))
        buildRow(i);
    // The rows take their places before the page is drawn again. A page
    // scrolled to its end stays at its end; otherwise the row at the top of
    // the view stays where it was.
    settleLayout();
    if (atEnd)
        bar->setValue(bar->maximum());
    else if (QWidget *row = fieldRows.value(anchor))
        bar->setValue(bar->value() + row->y() - anchorTop);
    // Those just built may have another height than their blanks: what is
    // near the view is looked at again.
    if (!toBuild.isEmpty())
        scheduleRowPass();
}

QWidget *ItemDetailPage::createFieldRow(const QJsonObject &field, QWidget *parent)
{
    shownFields.append(shownFieldOf(field));
    fieldRows.append(makeFieldRow(shownFields.size() - 1, parent));
    return fieldRows.last();
}

QWidget *ItemDetailPage::makeFieldRow(int index, QWidget *parent)
{
    const ShownField &field = shownFields.at(index);
    const QString &value = field.value;
    const QString &type = field.type;
    const QString &uid = field.uid;
    const bool sensitive = field.sensitive;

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

    auto *caption = new QLabel(column);
    caption->setTextFormat(Qt::PlainText);
    caption->setText(Utils::shownText(field.label));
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
    connect(cell, &QTextBrowser::anchorClicked, this, [this, cell](const QUrl &url) { onAnchorClicked(cell, url); });
    if (!sensitive)
        cell->setTextInteractionFlags(cell->textInteractionFlags() | Qt::TextSelectableByMouse);
    columnLayout->addWidget(cell);
    rowLayout->addWidget(column);

    if (sensitive) {
        QToolButton *eye = makeRowButton(row, RowButton::eye, QCoreApplication::translate("PluginWindow", "Show/Hide"));
        eye->setCheckable(true);
        connect(eye, &QToolButton::toggled, cell, &detailfieldvalue::toggleMask);
        // A row built again shows what its eye showed.
        connect(eye, &QToolButton::toggled, row, [this, row, index](bool on) {
            if (fieldRows.value(index) == row)
                shownFields[index].revealed = on;
        });
        rowLayout->addWidget(eye);
        if (OstrelSettings::instance()->isHidePassword()) {
            // The cell, made masked, shows the mask already.
            cell->setFont(normalFont(false));
            if (field.revealed)
                eye->setChecked(true);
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
        // The new row shows the code and time of now; the other rows are
        // refreshed by the running timer.
        cell->updateTOTP();
        showTimeLeft(ring, secondsLeft());
        QTimer *timer = codeRefreshTimer();
        if (!timer->isActive())
            timer->start();
    }

    QToolButton *copy = makeRowButton(row, RowButton::copy, QCoreApplication::translate("PluginWindow", "Copy"));
    connect(copy, &QToolButton::clicked, cell, &detailfieldvalue::copyToClipboard);
    rowLayout->addWidget(copy);

    row->setProperty("field_value", value);
    row->setProperty("field_uid", uid);
    row->setProperty("type", type);
    if (rowsRestyled)
        row->setStyleSheet(rowStyleSheet(index));
    return row;
}

QWidget *ItemDetailPage::createNoteWidget(const QString &note, QWidget *parent)
{
    auto *block = new QWidget(parent);
    block->setObjectName(QStringLiteral("noteWidget"));
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 4, 0, 6);
    layout->setSpacing(1);

    auto *caption = new QLabel(QCoreApplication::translate("PluginWindow", "Note"), block);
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
    noteLabel->setFixedWidth(ui.searchField->width());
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
// The highlight, keys and shortcuts

QString ItemDetailPage::rowStyleSheet(int index) const
{
    if (index == highlightedRow)
        return QStringLiteral("#rootWidget{border-style: solid;border-width: 1px;border-color: %1;}")
            .arg(QApplication::palette().color(QPalette::Highlight).name());
    return QStringLiteral("#rootWidget{border-style: none;}");
}

void ItemDetailPage::restyleFieldRows(int previous)
{
    // The first move styles every row built; after it only the rows that
    // lose or take the highlight change (a row built later takes its style
    // when it is built).
    if (!rowsRestyled) {
        rowsRestyled = true;
        for (int i = 0; i < fieldRows.size(); ++i) {
            if (QWidget *row = fieldRows.at(i))
                row->setStyleSheet(rowStyleSheet(i));
        }
        return;
    }
    if (QWidget *row = fieldRows.value(previous); row && previous != highlightedRow)
        row->setStyleSheet(rowStyleSheet(previous));
    if (QWidget *row = fieldRows.value(highlightedRow))
        row->setStyleSheet(rowStyleSheet(highlightedRow));
}

void ItemDetailPage::revealHighlightedRow()
{
    QWidget *row = builtRow(highlightedRow);
    if (!row)
        return;
    // Its place and the page's length as the rows built so far make them.
    settleLayout();
    ui.scrollArea->ensureWidgetVisible(row, 50, 50);
    row->setFocus(Qt::OtherFocusReason);
}

bool ItemDetailPage::focusHighlightedRow()
{
    if (highlightedRow < 0 || highlightedRow >= fieldRows.size() || !fieldRows.at(highlightedRow))
        return false;
    fieldRows.at(highlightedRow)->setFocus(Qt::OtherFocusReason);
    return true;
}

void ItemDetailPage::highlightNextField()
{
    const int previous = highlightedRow;
    if (highlightedRow < fieldRows.size() - 1)
        ++highlightedRow;
    // The highlighted row is built before it is styled.
    builtRow(highlightedRow);
    restyleFieldRows(previous);
    revealHighlightedRow();
}

void ItemDetailPage::highlightPreviousField()
{
    if (highlightedRow >= 1) {
        const int previous = highlightedRow--;
        builtRow(highlightedRow);
        restyleFieldRows(previous);
    }
    revealHighlightedRow();
}

void ItemDetailPage::activateHighlightedField()
{
    if (highlightedRow < 0 || highlightedRow >= fieldRows.size())
        return;
    const QWidget *row = fieldRows.at(highlightedRow);
    if (!row)
        return;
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
        emit hideRequested(200);
    } else if (type.contains(CardFieldType::email)) {
        OutgoingRequest(OstrelAction::shortcutTriggered)
            .data(QVariantMap{{OstrelKey::isLaunchEmail, true}, {OstrelKey::detailFieldEmail, value}})
            .send();
        emit hideRequested(200);
    } else if (type.contains(CardFieldType::totp)) {
        // The field's stored value, not the code on screen.
        OutgoingRequest(OstrelAction::shortcutTriggered)
            .data(QVariantMap{{OstrelKey::isCopyTotp, true}, {OstrelKey::totpValue, value}})
            .send();
    } else {
        sendCopyOfValue(value);
    }
}

void ItemDetailPage::handleCopyShortcut()
{
    const QWidget *row = fieldRows.value(highlightedRow);
    if (!row)
        return;
    const QString value = row->property("field_value").toString();
    if (!value.isEmpty())
        sendCopyOfValue(value);
}

void ItemDetailPage::handleShortcutActivated(const QShortcut *shortcut)
{
    // The message names the item, not a field: the highlight does not
    // matter.
    if (!shortcut)
        return;
    if (const QString *flag = itemShortcutFlag(shortcut->objectName()))
        OutgoingRequest(OstrelAction::shortcutTriggered)
            .data(QVariantMap{{*flag, true}, {OstrelKey::uuid, cardUuid}})
            .send();
}

void ItemDetailPage::handleEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui.titleLabel)
            handleBackButtonClicked();
        else if (watched == ui.page)
            focusHighlightedRow();
        return;
    }
    if (event->type() != QEvent::KeyRelease || watched != ui.page || !isCurrent())
        return;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Tab:
        if (!ui.searchField->hasFocus())
            ui.searchField->setFocus(Qt::OtherFocusReason);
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
// Live codes and links

void ItemDetailPage::updateTOTPField()
{
    // The codes of the rows built: a cell sets its text only when its code
    // changes, a ring repaints only where it is seen.
    for (detailfieldvalue *cell : qAsConst(totpFieldValues))
        cell->updateTOTP();
    const int remaining = secondsLeft();
    for (QRoundProgressBar *ring : qAsConst(totpProgressBars))
        showTimeLeft(ring, remaining);
    codeRefreshTimer()->start();
}

QTimer *ItemDetailPage::codeRefreshTimer()
{
    // One timer refreshes every code of the page once a second.
    if (!totpTimer) {
        totpTimer = new QTimer(this);
        totpTimer->setObjectName(QStringLiteral("totpTimer"));
        totpTimer->setSingleShot(true);
        totpTimer->setInterval(1000);
        connect(totpTimer, &QTimer::timeout, this, &ItemDetailPage::updateTOTPField);
    }
    return totpTimer;
}

void ItemDetailPage::onAnchorClicked(detailfieldvalue *cell, const QUrl &url)
{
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
            .data(QVariantMap{{OstrelKey::cardUuid, ui.titleLabel->objectName()},
                              {OstrelKey::uid, uidNumber(cell->objectName())},
                              {OstrelKey::urlValue, url.toString()}})
            .send();
    }
    emit hideRequested(300);
}
