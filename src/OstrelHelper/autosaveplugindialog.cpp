/*
 * Runs one question dialog that setRequest reshapes for each request by showing, hiding and
 * relabelling the widgets of a single form. setRequest then keeps the request, and
 * on_autoSaveButtonBox_clicked answers it through replyWithKeptRequest, which releases it. The
 * Save button is enabled or disabled by the handlers of the two item lists and the two text
 * fields, and the list handlers read the kept request to know the mode. A failed unlock arrives as
 * a second request that edits the lock mode in place, so the lock request stays kept. Cancel,
 * Escape and the close button all end in closeEvent, where m_closing keeps reject from calling
 * close again.
 */
#include "autosaveplugindialog.h"

#include "ui_autosaveplugindialog.h"

#include "helperapplication.h"
#include "machelper.h"
#include "ostrelprotocol.h"
#include "ostrelrequest.h"
#include "outgoingrequest.h"
#include "qpasswordedit.h"
#include "utils.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegExp>
#include <QTimer>
#include <QUrl>

using OstrelAction::is;

namespace {
// How many characters the item lists are made wide enough for.
const int kListContentsLength = 20;
// The widest a domain or title is drawn inside the sentence of the
// add-URL question, in pixels: about one line of the dialog's text. A name
// of one long word cannot wrap, so a wider one is cut with an ellipsis.
const int kSentenceNameWidth = 260;

// Cuts the name on the right, so its start stays readable. A name that already fits in 260 pixels
// of this font comes back unchanged.
QString fittedName(const QString &name, const QFont &font)
{
    return QFontMetrics(font).elidedText(name, Qt::ElideRight, kSentenceNameWidth);
}
} // namespace

AutoSavePluginDialog::AutoSavePluginDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AutoSavePluginDialog)
{
    ui->setupUi(this);
    // With CustomizeWindowHint, the title bar keeps only the hints listed here, so its only button
    // is the close button. The dialog also stays above other windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    // The status line belongs only to the unlock modes, which show it themselves.
    ui->unlockStatusLabel->hide();
    // The item lists take their width from a few characters, not from their
    // longest title, which may be one word wider than the screen.
    for (QComboBox *list : {ui->existingCardCamboBox, ui->saveUpdateComboBox}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(kListContentsLength);
    }
    // A floating window leaves its own background unpainted: the form,
    // which covers the whole dialog, paints it.
    ui->widget->setAutoFillBackground(true);

    // In the unlock modes, Save is enabled only while the password field holds text.
    connect(ui->autoSaveLineEdit, &QPasswordEdit::textChanged, this, &AutoSavePluginDialog::handleLineEditText);
    // A click on a disabled button does nothing.
    connect(ui->autoSaveLineEdit, &QPasswordEdit::returnPressed, this, [this] { saveButton()->click(); });
    connect(ui->plainLineEdit, &QLineEdit::returnPressed, this, [this] { saveButton()->click(); });
    // In the save modes an empty title disables Save, so a new login is never sent without a
    // title.
    connect(ui->plainLineEdit, &QLineEdit::textChanged, this,
            [this](const QString &title) { saveButton()->setEnabled(!title.isEmpty()); });
}

AutoSavePluginDialog::~AutoSavePluginDialog()
{
    // ui was made with new in the constructor and is owned here.
    delete ui;
}

QPushButton *AutoSavePluginDialog::saveButton() const
{
    // Looked up in the button box on each call. The box owns the button.
    return ui->autoSaveButtonBox->button(QDialogButtonBox::Save);
}

QPushButton *AutoSavePluginDialog::cancelButton() const
{
    return ui->autoSaveButtonBox->button(QDialogButtonBox::Cancel);
}

QPushButton *AutoSavePluginDialog::showIgnoreButton(const QString &text)
{
    // There is at most one Ignore button. An existing one is relabelled and shown again. A new one
    // is added when the box has none, either on first use or after
    // on_saveUpdateComboBox_currentIndexChanged has removed it.
    QPushButton *ignore = ui->autoSaveButtonBox->button(QDialogButtonBox::Ignore);
    if (!ignore)
        ignore = ui->autoSaveButtonBox->addButton(QDialogButtonBox::Ignore);
    ignore->setText(text);
    ignore->show();
    return ignore;
}

void AutoSavePluginDialog::hideIgnoreButton()
{
    // Hidden rather than removed, so the next showIgnoreButton reuses it. Does nothing when the
    // box has no Ignore button.
    if (QPushButton *ignore = ui->autoSaveButtonBox->button(QDialogButtonBox::Ignore))
        ignore->hide();
}

void AutoSavePluginDialog::focusPasswordField()
{
    ui->autoSaveLineEdit->setFocus(Qt::OtherFocusReason);
}

void AutoSavePluginDialog::keep(OstrelRequest *request)
{
    // Each mode calls this at the end of its setup, after the list changes made during that setup
    // have reached their handlers. The mismatch report never calls it.
    OstrelRequest::keep(m_request, request, this);
}

// ---------------------------------------------------------------------------
// Configuration

QString AutoSavePluginDialog::fillItemList()
{
    ui->existingCardCamboBox->clear();
    // Row 0 means "no choice". The update handlers keep Save disabled while row 0 is current, and
    // the entry carries no uuid.
    ui->existingCardCamboBox->addItem(tr("Choose an item.."), QString(QLatin1String("")));
    QString matched;
    for (const QVariant &element : qAsConst(m_cards)) {
        const QVariantMap card = element.toMap();
        const QString uuid = card.value(OstrelKey::uuid).toString();
        // The title as drawn: bounded, and unable to reorder the list
        // around it; the uuid is the whole one.
        ui->existingCardCamboBox->addItem(Utils::bidiIsolated(Utils::shownText(card.value(OstrelKey::title).toString())),
                                          uuid);
        // Each match overwrites the one before it. With two matching cards, the uuid of the second
        // is returned.
        if (card.value(OstrelKey::isPasswordMatched).toBool())
            matched = uuid;
    }
    return matched;
}

bool AutoSavePluginDialog::setRequest(OstrelRequest *request)
{
    // A null request changes nothing and still gives true.
    if (!request)
        return true;
    // Reset for every request. Only the add-URL question turns wrapping back on, for its long
    // sentence.
    ui->saveLoginLabel->setWordWrap(false);
    const QString &action = request->action;
    const QVariantMap payload = request->data.toMap();

    if (is(action, OstrelAction::saveDialog)) {
        ui->passwordWidget->hide();
        ui->saveUpdateComboBox->hide();
        ui->unlockStatusLabel->hide();
        ui->existingCardCamboBox->hide();
        ui->plainLineEdit->setPlaceholderText(QString());
        ui->plainLineEdit->show();
        ui->plainLineEdit->setFocus(Qt::OtherFocusReason);
        // The title field starts as the site's name, taken from the page address, for example
        // "Example" for a page of example.co.uk.
        ui->plainLineEdit->setText(titleFromUrl(payload.value(OstrelKey::url).toString()));
        ui->saveLoginLabel->setText(tr("Save as new login in Ostrel."));
        ui->saveLoginLabel->show();
        // Ignore here sends saveNever for the page's host.
        showIgnoreButton(tr("Never ask for this site"));
        saveButton()->setText(tr("Save"));
        cancelButton()->setText(tr("Not now"));
        keep(request);
        setTabOrder(ui->autoSaveLineEdit, ui->autoSaveButtonBox);
        setTabOrder(ui->autoSaveButtonBox, ui->autoSaveLineEdit);
    } else if (is(action, OstrelAction::updatePassword)) {
        // Save starts disabled and waits for an item to be chosen. A matched card pre-selects its
        // row and enables Save, so a single click updates it.
        ui->saveUpdateComboBox->hide();
        ui->unlockStatusLabel->hide();
        ui->saveLoginLabel->setText(tr("Change password of selected item."));
        ui->existingCardCamboBox->show();
        saveButton()->setEnabled(false);
        ui->passwordWidget->hide();
        ui->plainLineEdit->hide();
        m_cards = payload.value(OstrelKey::matchedCards).toList();
        const QString matched = fillItemList();
        if (!matched.isEmpty()) {
            // Looks the uuid up in the item data exactly and case-sensitively. The title shown in
            // the row plays no part.
            const int index = ui->existingCardCamboBox->findData(matched, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                ui->existingCardCamboBox->setCurrentIndex(index);
            saveButton()->setEnabled(true);
        }
        hideIgnoreButton();
        saveButton()->setText(tr("Update password"));
        cancelButton()->setText(tr("Not now"));
        keep(request);
        setTabOrder(ui->autoSaveLineEdit, ui->autoSaveButtonBox);
        setTabOrder(ui->autoSaveButtonBox, ui->existingCardCamboBox);
        setTabOrder(ui->existingCardCamboBox, ui->autoSaveLineEdit);
    } else if (is(action, OstrelAction::updateOrNew)) {
        // If the user name already exists, the mode opens on "Update Existing" instead of "Save
        // new login".
        const bool usernameExists = payload.value(OstrelKey::isUsernameExist).toBool();
        ui->passwordWidget->hide();
        ui->saveLoginLabel->hide();
        ui->unlockStatusLabel->hide();
        ui->plainLineEdit->show();
        // Filling the chooser selects "Save new login", which applies the
        // chooser's rule.
        ui->saveUpdateComboBox->clear();
        ui->saveUpdateComboBox->addItem(tr("Save new login"));
        ui->saveUpdateComboBox->addItem(tr("Update Existing"));
        ui->saveUpdateComboBox->show();
        ui->existingCardCamboBox->hide();
        ui->plainLineEdit->setPlaceholderText(QString());
        ui->plainLineEdit->show();
        ui->plainLineEdit->setFocus(Qt::OtherFocusReason);
        ui->plainLineEdit->setText(titleFromUrl(payload.value(OstrelKey::url).toString()));
        cancelButton()->setText(tr("Not now"));
        m_cards = payload.value(OstrelKey::existingCards).toList();
        saveButton()->setText(tr("Save"));
        // The matched uuid is not used here. The pre-selection below depends only on
        // isUsernameExist.
        fillItemList();
        showIgnoreButton(tr("Never ask for this site"));
        if (usernameExists) {
            // Row 1 runs the "Update Existing" handler, which removes the Ignore button shown just
            // above. Row 1 of the item list is its first card: with two cards the count is 3, so
            // the test passes.
            ui->saveUpdateComboBox->setCurrentIndex(1);
            if (ui->existingCardCamboBox->count() > 1) {
                ui->existingCardCamboBox->setCurrentIndex(1);
                saveButton()->setEnabled(true);
                saveButton()->setFocus(Qt::OtherFocusReason);
            }
        }
        keep(request);
    } else if (is(action, OstrelAction::lockAppDialog) || is(action, OstrelAction::lockApp)) {
        // The type is compared without case and decides PIN or master password. The choice is
        // remembered for sendUnlock and for a later mismatch report.
        m_quickUnlock = request->type.compare(OstrelType::lockQuickUnlock, Qt::CaseInsensitive) == 0;
        const QString prompt = m_quickUnlock ? tr("PIN") : tr("Master Password");
        ui->saveUpdateComboBox->hide();
        ui->existingCardCamboBox->hide();
        ui->unlockStatusLabel->setText(QString());
        ui->unlockStatusLabel->show();
        ui->passwordWidget->show();
        ui->plainLineEdit->hide();
        ui->autoSaveLineEdit->clear();
        ui->autoSaveLineEdit->show();
        ui->saveLoginLabel->setText(tr("Unlock Ostrel"));
        ui->saveLoginLabel->show();
        ui->autoSaveLineEdit->setPlaceholderText(prompt);
        saveButton()->setText(tr("Unlock"));
        hideIgnoreButton();
        cancelButton()->setText(tr("Cancel"));
        keep(request);
        setTabOrder(ui->autoSaveLineEdit, ui->autoSaveButtonBox);
        setTabOrder(ui->autoSaveButtonBox, ui->autoSaveLineEdit);
        saveButton()->setEnabled(false);
        // Focus is set now and again once the dialog is shown, by handleShowEvent.
        focusPasswordField();
    } else if (is(action, OstrelAction::passwordMisMatch)) {
        // Edits the open lock mode without keeping this request, so the lock request stays kept
        // and the next Save still sends an unlock.
        ui->passwordWidget->show();
        ui->plainLineEdit->hide();
        ui->autoSaveLineEdit->clear();
        ui->unlockStatusLabel->setStyleSheet(QStringLiteral("QLabel{color:red}"));
        // A failed PIN reads "Incorrect PIN. Enter master password", and the field switches to the
        // master password. A failed master password reads "Try again".
        ui->unlockStatusLabel->setText(m_quickUnlock ? tr("Incorrect PIN") + QStringLiteral(". ") + tr("Enter master password")
                                                     : tr("Try again"));
        ui->unlockStatusLabel->show();
        // Cleared so that the next attempt is sent as a master password, and a second failure
        // gives "Try again".
        m_quickUnlock = false;
        ui->autoSaveLineEdit->setPlaceholderText(tr("Master Password"));
        focusPasswordField();
    } else if (is(action, OstrelAction::askToSaveUrl)) {
        ui->passwordWidget->hide();
        ui->plainLineEdit->hide();
        ui->saveUpdateComboBox->hide();
        ui->unlockStatusLabel->hide();
        ui->existingCardCamboBox->hide();
        // The domain reads in the order it is written; the title keeps its
        // characters but cannot reorder the sentence after it. Both are
        // drawn only in part when they are long.
        // Measured in bold, as the sentence shows them.
        QFont font = ui->saveLoginLabel->font();
        font.setBold(true);
        // Bidi controls are removed before the domain is measured, so they take no width in the
        // cut.
        const QString domain = fittedName(Utils::withoutBidiControls(Utils::shownText(Utils::getDomainFromURL(
                                              QUrl(payload.value(OstrelKey::newUrlToAdd).toString(), QUrl::TolerantMode)))),
                                          font);
        // The title is cut first and isolated afterwards, so the ellipsis can never remove the
        // isolating characters.
        const QString title = Utils::bidiIsolated(fittedName(Utils::shownText(payload.value(OstrelKey::title).toString()), font));
        // The label is rich text; the domain and the title are the page's
        // and the item's, and must stay text.
        ui->saveLoginLabel->setTextFormat(Qt::RichText);
        // %1 and %2 each occur twice. arg replaces every occurrence of each.
        ui->saveLoginLabel->setText(tr("You are trying to fill <b>%1</b> page with the <b>%2</b> item. Do you want to mark "
                                       "this <b>%2</b> item as <b>%1</b> for autofilling in future?")
                                        .arg(domain.toHtmlEscaped(), title.toHtmlEscaped()));
        ui->saveLoginLabel->setWordWrap(true);
        ui->saveLoginLabel->show();
        // "No, Autofill only" answers with isUrlAddIntoCard false, and "Yes" answers with true.
        showIgnoreButton(tr("No, Autofill only"));
        saveButton()->setText(tr("Yes"));
        cancelButton()->setText(tr("Cancel"));
        keep(request);
    }
    return true;
}

void AutoSavePluginDialog::on_saveUpdateComboBox_currentIndexChanged(int index)
{
    // Row 0 is "Save new login": the title field is back and Save is enabled.
    if (index == 0) {
        saveButton()->setEnabled(true);
        ui->plainLineEdit->show();
        ui->existingCardCamboBox->hide();
        ui->plainLineEdit->setFocus(Qt::OtherFocusReason);
        saveButton()->setText(tr("Save"));
        showIgnoreButton(tr("Never ask for this site"));
        setWindowTitle(QStringLiteral("Ostrel"));
        return;
    }
    saveButton()->setText(tr("Update"));
    ui->passwordWidget->hide();
    ui->plainLineEdit->hide();
    ui->existingCardCamboBox->show();
    // The button is removed and deleted, not hidden. showIgnoreButton creates a new one when row 0
    // is chosen again.
    if (QPushButton *ignore = ui->autoSaveButtonBox->button(QDialogButtonBox::Ignore)) {
        ui->autoSaveButtonBox->removeButton(ignore);
        ignore->deleteLater();
    }
    setWindowTitle(QStringLiteral("Ostrel"));
    // Save is enabled only if a real item, not row 0, is already selected.
    saveButton()->setEnabled(ui->existingCardCamboBox->currentIndex() != 0);
}

void AutoSavePluginDialog::on_existingCardCamboBox_currentIndexChanged(int index)
{
    // A fresh dialog fills its lists before it keeps its request.
    if (!m_request)
        return;
    // While "Save new login" is chosen, changes to the item list never disable Save.
    if (is(m_request->action, OstrelAction::updateOrNew)) {
        if (ui->saveUpdateComboBox->currentIndex() != 1)
            saveButton()->setEnabled(true);
        else
            saveButton()->setEnabled(index != 0);
    } else if (is(m_request->action, OstrelAction::updatePassword)) {
        saveButton()->setEnabled(index != 0);
    }
}

void AutoSavePluginDialog::handleLineEditText()
{
    // Emptiness is read before wipeText is called, so Save follows the text as typed.
    const bool empty = ui->autoSaveLineEdit->text().isEmpty();
    ui->autoSaveLineEdit->wipeText();
    saveButton()->setEnabled(!empty);
}

// ---------------------------------------------------------------------------
// Replies

void AutoSavePluginDialog::replyWithKeptRequest(const QString &action, const QVariantMap &payload)
{
    // The reply is a new message carrying the new action and payload. Only the type and extra come
    // from the kept request.
    OutgoingRequest(action).type(m_request->type).data(payload).extra(m_request->extra).send();
    // Clearing the pointer makes any later click stop at the null-request check.
    delete m_request;
    m_request = nullptr;
}

void AutoSavePluginDialog::sendUnlock()
{
    OutgoingRequest::sendUnlock(ui->autoSaveLineEdit, m_quickUnlock);
}

void AutoSavePluginDialog::on_autoSaveButtonBox_clicked(QAbstractButton *button)
{
    // Maps the clicked button to its standard role, whatever its text now says.
    const QDialogButtonBox::StandardButton which = ui->autoSaveButtonBox->standardButton(button);
    if (which == QDialogButtonBox::Cancel) {
        // Cancel closes even with no kept request. For "lockAppDialog" it also reports that the
        // application was left.
        close();
        return;
    }
    // Once a reply has been sent, further clicks on Save or Ignore do nothing.
    if (!m_request)
        return;
    const QString &action = m_request->action;
    // A copy of the request's data, edited for each reply.
    QVariantMap payload = m_request->data.toMap();

    if (which == QDialogButtonBox::Ignore) {
        if (is(action, OstrelAction::askToSaveUrl)) {
            payload.remove(OstrelKey::title);
            payload.remove(OstrelKey::iconId);
            // The same message as "Yes", except that the flag is false.
            payload.insert(OstrelKey::isUrlAddIntoCard, false);
            replyWithKeptRequest(OstrelAction::appendUrlToCard, payload);
        } else {
            // The page's whole host, not its registrable domain.
            const QString host = QUrl(payload.value(OstrelKey::url).toString(), QUrl::TolerantMode).host();
            // A message of its own: it carries neither the kept request's type nor its extra.
            OutgoingRequest(OstrelAction::saveNever).data(QVariantMap{{OstrelKey::domain, host}}).send();
        }
        close();
        return;
    }
    if (which != QDialogButtonBox::Save)
        return;

    if (is(action, OstrelAction::saveDialog)) {
        // The title as the user left it in the field.
        payload.insert(OstrelKey::title, ui->plainLineEdit->text());
        replyWithKeptRequest(action, payload);
    } else if (is(action, OstrelAction::updatePassword)) {
        // The list the user chose from is not sent back.
        payload.remove(OstrelKey::matchedCards);
        payload.insert(OstrelKey::updateCardUuid, ui->existingCardCamboBox->currentData().toString());
        replyWithKeptRequest(action, payload);
    } else if (is(action, OstrelAction::updateOrNew)) {
        payload.remove(OstrelKey::existingCards);
        if (ui->saveUpdateComboBox->currentIndex() == 0) {
            payload.insert(OstrelKey::title, ui->plainLineEdit->text());
            // A new login is answered with the save action, not with updateOrNew.
            replyWithKeptRequest(OstrelAction::save, payload);
        } else {
            // This mode names the chosen card selectedCardUuid, while updatePassword names it
            // updateCardUuid.
            payload.insert(OstrelKey::selectedCardUuid, ui->existingCardCamboBox->currentData().toString());
            replyWithKeptRequest(action, payload);
        }
    } else if (is(action, OstrelAction::lockAppDialog) || is(action, OstrelAction::lockApp)) {
        // The dialog stays for the verdict.
        sendUnlock();
        // The dialog stays blue while it waits. The field keeps focus for another try.
        ui->unlockStatusLabel->setStyleSheet(QStringLiteral("QLabel{color:blue}"));
        ui->unlockStatusLabel->setText(tr("Validating.."));
        ui->unlockStatusLabel->show();
        return;
    } else if (is(action, OstrelAction::askToSaveUrl)) {
        payload.remove(OstrelKey::title);
        payload.remove(OstrelKey::iconId);
        payload.insert(OstrelKey::isUrlAddIntoCard, true);
        replyWithKeptRequest(OstrelAction::appendUrlToCard, payload);
    } else {
        // A kept request of any other action gets no reply, and the dialog stays open.
        return;
    }
    // Each reply that releases the request also closes the dialog.
    close();
}

// ---------------------------------------------------------------------------
// Showing and closing

bool AutoSavePluginDialog::event(QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // Focus is set 50 ms after the show event, once showing has been handled, and not while it
        // is under way.
        QTimer::singleShot(50, this, &AutoSavePluginDialog::handleShowEvent);
    } else if (event->type() == QEvent::KeyPress) {
        // Return in a field has clicked Save already (returnPressed); the
        // dialog's default button must not click it a second time.
        const auto *key = static_cast<QKeyEvent *>(event);
        QWidget *focus = focusWidget();
        // Focus may sit in a child widget of the password edit, so its descendants count as the
        // field too.
        const bool inField = focus
            && (focus == ui->plainLineEdit || focus == ui->autoSaveLineEdit || ui->autoSaveLineEdit->isAncestorOf(focus));
        if (inField && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            event->accept();
            return true;
        }
    }
    // All other events, and Return outside the fields, go to QDialog.
    return QDialog::event(event);
}

void AutoSavePluginDialog::handleShowEvent()
{
    // Only in the unlock modes is the password field visible, so only they take focus here.
    if (ui->autoSaveLineEdit->isVisible())
        focusPasswordField();
}

void AutoSavePluginDialog::reject()
{
    // QDialog::closeEvent calls reject on a visible dialog. Inside closeEvent the flag lets that
    // call hide the dialog, instead of calling close again and entering closeEvent a second time.
    if (m_closing) {
        QDialog::reject();
        return;
    }
    close();
}

void AutoSavePluginDialog::closeEvent(QCloseEvent *event)
{
    // Only the unlock mode opened by "lockAppDialog", written exactly so,
    // tells the main application that it was left.
    if (m_request && m_request->action == OstrelAction::lockAppDialog)
        OutgoingRequest(OstrelAction::applicationInactive).send();
    // The flag is set only for the base call, so a later Escape still goes through close.
    m_closing = true;
    QDialog::closeEvent(event);
    m_closing = false;
    // Called after every close of the dialog.
    MacHelper::hideApplication();
}

// ---------------------------------------------------------------------------
// Titles

QString AutoSavePluginDialog::titleFromUrl(const QString &url)
{
    const QString domain = Utils::getDomainFromURL(QUrl(url, QUrl::TolerantMode));
    // An empty domain gives an empty list entry, so the title comes back empty.
    QString first = domain.split(QLatin1Char('.'), Qt::KeepEmptyParts).value(0);
    // Only the first character is raised. The rest of the label keeps its case.
    if (!first.isEmpty())
        first[0] = first.at(0).toUpper();
    return first;
}

void AutoSavePluginDialog::usernameKind()
{
    const QRegExp email(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b"), Qt::CaseInsensitive);
    m_userNameKind = email.exactMatch(m_userName) ? QStringLiteral("email") : QStringLiteral("username");
}

void AutoSavePluginDialog::setTitleFromHost(const QString &host)
{
    usernameKind();
    QString first = host.split(QLatin1Char('.')).value(0);
    if (!first.isEmpty())
        first[0] = first.at(0).toUpper();
    ui->plainLineEdit->setText(first);
}
