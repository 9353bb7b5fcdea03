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
#include <QShortcut>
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

QWidget *ItemDetailPage::createFieldRow(const QJsonObject &field, QWidget *parent)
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
    connect(cell, &QTextBrowser::anchorClicked, this, [this, cell](const QUrl &url) { onAnchorClicked(cell, url); });
    if (!sensitive)
        cell->setTextInteractionFlags(cell->textInteractionFlags() | Qt::TextSelectableByMouse);
    columnLayout->addWidget(cell);
    rowLayout->addWidget(column);

    if (sensitive) {
        QToolButton *eye = makeRowButton(row, RowButton::eye, QCoreApplication::translate("PluginWindow", "Show/Hide"));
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

    QToolButton *copy = makeRowButton(row, RowButton::copy, QCoreApplication::translate("PluginWindow", "Copy"));
    connect(copy, &QToolButton::clicked, cell, &detailfieldvalue::copyToClipboard);
    rowLayout->addWidget(copy);

    row->setProperty("field_value", value);
    row->setProperty("field_uid", uid);
    row->setProperty("type", type);
    fieldRows.append(row);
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

void ItemDetailPage::restyleFieldRows()
{
    const QString highlighted = QStringLiteral("#rootWidget{border-style: solid;border-width: 1px;border-color: %1;}")
                                    .arg(QApplication::palette().color(QPalette::Highlight).name());
    const QString plain = QStringLiteral("#rootWidget{border-style: none;}");
    for (int i = 0; i < fieldRows.size(); ++i)
        fieldRows.at(i)->setStyleSheet(i == highlightedRow ? highlighted : plain);
}

void ItemDetailPage::revealHighlightedRow()
{
    if (highlightedRow < 0 || highlightedRow >= fieldRows.size())
        return;
    QWidget *row = fieldRows.at(highlightedRow);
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
    if (highlightedRow < fieldRows.size() - 1)
        ++highlightedRow;
    restyleFieldRows();
    revealHighlightedRow();
}

void ItemDetailPage::highlightPreviousField()
{
    if (highlightedRow >= 1) {
        --highlightedRow;
        restyleFieldRows();
    }
    revealHighlightedRow();
}

void ItemDetailPage::activateHighlightedField()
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
    if (highlightedRow < 0 || highlightedRow >= fieldRows.size())
        return;
    const QString value = fieldRows.at(highlightedRow)->property("field_value").toString();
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
        connect(totpTimer, &QTimer::timeout, this, &ItemDetailPage::updateTOTPField);
    }
    totpTimer->start();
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
