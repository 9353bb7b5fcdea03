/*
 * Drives the unlock page. The constructor builds the secure field, the spinner and, when allowed,
 * the Touch ID row; from then on the view moves between an idle prompt, a validating state, a
 * failure state and a success state. on_unlockButton_clicked sends the secret and hides the
 * button, and handleRequestFromOstrel takes the verdict and runs either showUnlockSuccess or
 * showUnlockFailure. The failure state ends only when the popup's shake signal arrives. The
 * success state ends after a one-second wait that processes events, so discard and the nested-loop
 * counter keep the view alive while that wait is still on the stack.
 */
#include "loginview.h"

#include "ui_loginview.h"

#include "helperapplication.h"
#include "machelper.h"
#include "ostrelprotocol.h"
#include "ostrelrequest.h"
#include "ostrelsettings.h"
#include "outgoingrequest.h"
#include "pluginwindow.h"
#include "qpasswordedit.h"
#include "spinningprogressindicator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Shared by both idle dot styles; the unlock button's style sheet repeats the same value as a
// literal.
const char kAccentColour[] = "#FF5200";
const int kFieldWidth = 200;
const int kSpinnerSize = 18;
// The length of the success wait, passed to waitHoldingRequests by waitOneSecond.
const int kSuccessWaitMs = 1000;

// Escapes the text before wrapping it, so a prompt containing markup characters is shown as those
// characters and not read as HTML.
QString greyPrompt(const QString &text)
{
    return QStringLiteral("<font color='#9b9b9b'> %1 </font>").arg(text.toHtmlEscaped());
}

// Same wrapping as greyPrompt, in a darker grey; used for the status words chosen by showStatus.
QString statusText(const QString &text)
{
    return QStringLiteral("<font color='#737373'> %1 </font>").arg(text.toHtmlEscaped());
}
} // namespace

LoginView::LoginView(bool quickUnlock, bool touchAllowed, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LoginView)
    , tryAgainText(tr("Try Again"))
    , unlockedText(tr("Unlocked"))
    , upgradingText(tr("Upgrading.."))
    , validatingText(tr("Validating.."))
    , m_touchAllowed(touchAllowed)
{
    // The generated UI must exist before any widget below is touched. The keychain chooser is
    // never shown by this file, and the Touch ID row stays hidden unless the check below passes.
    ui->setupUi(this);
    ui->keychainChooserWidget->hide();
    ui->fingerPrintWidget->hide();

    prompt = quickUnlock ? tr("PIN") : tr("Master Password");
    m_quickUnlock = quickUnlock;

    // All three conditions must hold: the caller allows Touch ID, the settings enable it, and the
    // biometric handler reports it available.
    if (touchAllowed && OstrelSettings::instance()->macTouchId() && Biometrichandler::instance()->isAvailable()) {
        ui->fingerPrintWidget->show();
        ui->touchIDButton->setIcon(QIcon(QStringLiteral(":/Images/touchIDLogin.png")));
    }

    ui->unlockButton->setStyleSheet(QStringLiteral(
        "background-color:#FF5200;color: white;border-radius: 3px;padding-left: 12px;padding-right: 12px;"));
    // Narrows both the label and the field's host by 20 pixels on each side and pins them to
    // vertical bands 12–37 and 14–39, so that the status text sits over the field.
    ui->messageLabel->setFixedWidth(160);
    const QRect label = ui->messageLabel->geometry();
    ui->messageLabel->setGeometry(QRect(QPoint(label.left() + 20, 12), QPoint(label.right() - 20, 37)));
    const QRect host = ui->widget_7->geometry();
    ui->widget_7->setGeometry(QRect(QPoint(host.left() + 20, 14), QPoint(host.right() - 20, 39)));
    setDot(Dot::Idle);

    // The secure field fills widget_7 through a zero-margin layout; its frame and the focus ring
    // are turned off.
    passwordField = new QPasswordEdit(ui->widget_7);
    passwordField->setObjectName(QStringLiteral("passwordField"));
    passwordField->setupField(kFieldWidth);
    auto *fieldLayout = new QVBoxLayout(ui->widget_7);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->addWidget(passwordField);
    passwordField->setStyleSheet(QStringLiteral("QLineEdit { qproperty-frame: false }"));
    passwordField->setAttribute(Qt::WA_MacShowFocusRect, false);

    // Text changes switch between the prompt and an empty label, Return starts an unlock, and Tab
    // is caught so that focus comes back to the field.
    connect(passwordField, &QPasswordEdit::textChanged, this, &LoginView::handleunlockEdit_textChanged);
    connect(passwordField, &QPasswordEdit::returnPressed, this, &LoginView::handleunlockEdit_returnPressed);
    connect(passwordField, &QPasswordEdit::tabKeyPressed, this, &LoginView::tabPressed);

    showPrompt();

    QPasswordEdit *field = passwordField;
    // The timer is owned by the field, so it is dropped, and never fires, if the field is deleted
    // within the 500 ms.
    QTimer::singleShot(500, field, [field] { field->setFocus(); });

    auto *spinnerRow = new QHBoxLayout(ui->widget_6);
    spinnerRow->setContentsMargins(0, 0, 0, 0);
    spinnerRow->setSpacing(5);
    spinner = new SpinningProgressIndicator(ui->widget_6, kSpinnerSize);
    spinner->setObjectName(QStringLiteral("spinner"));
    spinnerRow->addWidget(spinner, 0, Qt::AlignCenter);
    // Stays hidden until a secret is sent or setBusy(true) is called.
    spinner->hide();

    passwordField->setFocus(Qt::OtherFocusReason);

    // The view and mainWidget refuse focus, and the filter installed here pulls focus back to the
    // field on focus-out or a click, so typing goes to the field.
    setFocusPolicy(Qt::NoFocus);
    ui->mainWidget->setFocusPolicy(Qt::NoFocus);
    installEventFilter(this);
}

LoginView::~LoginView()
{
    delete ui;
}

void LoginView::focusPasswordField()
{
    passwordField->setFocus(Qt::OtherFocusReason);
    passwordField->textDEselect();
}

void LoginView::discard()
{
    // Repeated calls while the success wait is still running return here instead of hiding the
    // view again.
    if (m_discarded)
        return;
    m_discarded = true;
    if (m_nestedLoops > 0) {
        // Still inside the success wait: out of sight and out of the page's
        // layout now, released once the wait has returned.
        hide();
        // Taking the view out of the page's layout lets a replacement take its place while this
        // one still exists.
        if (QWidget *page = parentWidget()) {
            if (QLayout *layout = page->layout())
                layout->removeWidget(this);
        }
        return;
    }
    // Nothing of the view runs: it goes at once, so that views replaced one
    // after another never pile up on the page.
    delete this;
}

void LoginView::enterNestedLoop()
{
    // A count rather than a flag, so deletion waits until every wait in progress has returned.
    ++m_nestedLoops;
}

bool LoginView::leaveNestedLoop()
{
    --m_nestedLoops;
    if (!m_discarded)
        return false;
    // deleteLater rather than delete, because showUnlockSuccess is still running on this object;
    // it stops at once because true is returned.
    if (m_nestedLoops == 0)
        deleteLater();
    return true;
}

// ---------------------------------------------------------------------------
// The field, the prompt and the status

void LoginView::showPrompt()
{
    ui->messageLabel->setText(greyPrompt(prompt));
}

void LoginView::setDot(Dot dot)
{
    QString style;
    // Every state keeps the 40px radius; only the fill colour tells failure (red) and success
    // (green) apart from idle.
    switch (dot) {
    case Dot::Idle:
        style = QStringLiteral("background-color:") + QLatin1String(kAccentColour)
            + QStringLiteral(";border-radius: 40px;");
        break;
    case Dot::IdleAgain:
        style = QStringLiteral("background-color:") + QLatin1String(kAccentColour)
            + QStringLiteral(" ;border-radius: 40px");
        break;
    case Dot::Failure:
        style = QStringLiteral("background-color: rgba(255, 58, 45, 1);border-radius: 40px");
        break;
    case Dot::Success:
        style = QStringLiteral("background-color: rgba(37, 155, 36, 1);border-radius: 40px");
        break;
    }
    ui->label->setStyleSheet(style);
}

// Maps -1 to Try Again, 0 to Validating, 1 to Unlocked and 2 to Upgrading. Any other index leaves
// the label's text as it was, but still shows the label and disables the field.
void LoginView::showStatus(int index)
{
    const QString *text = nullptr;
    switch (index) {
    case -1:
        text = &tryAgainText;
        break;
    case 0:
        text = &validatingText;
        break;
    case 1:
        text = &unlockedText;
        break;
    case 2:
        text = &upgradingText;
        break;
    default:
        break;
    }
    if (text)
        ui->messageLabel->setText(statusText(*text));
    ui->messageLabel->show();
    ui->messageLabel->raise();
    passwordField->setEnabled(false);
}

void LoginView::handleunlockEdit_textChanged()
{
    // Only whether there is any text matters; the copy goes at once.
    const bool empty = passwordField->text() == QLatin1String("");
    passwordField->wipeText();
    // When the field is empty, the grey prompt comes back and focus returns to the field after 5
    // ms.
    if (empty) {
        showPrompt();
        QPasswordEdit *field = passwordField;
        QTimer::singleShot(5, field, [field] { field->setFocus(); });
        ui->messageLabel->show();
        ui->messageLabel->raise();
    } else if (!ui->unlockButton->isHidden()) {
        // While validating, the status stays in sight.
        ui->messageLabel->hide();
    }
}

void LoginView::handleunlockEdit_returnPressed()
{
    // A hidden unlock button means a secret is out for validation or the view has unlocked, so
    // Return does nothing then.
    if (ui->unlockButton->isHidden())
        return;
    on_unlockButton_clicked();
}

void LoginView::tabPressed()
{
    // Deferred so that it runs after the Tab key's own focus change has been processed.
    QTimer::singleShot(10, this, &LoginView::focusPasswordField);
}

bool LoginView::eventFilter(QObject *watched, QEvent *event)
{
    // Returns the base result, so focus-out events and clicks still reach the view as usual.
    if (watched == this && (event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonPress))
        focusPasswordField();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Unlocking with the secret

void LoginView::on_unlockButton_clicked()
{
    // Emptiness is checked before wipeText. An empty submission sends no request and goes straight
    // to the failure sequence, shake included.
    const bool empty = passwordField->text().isEmpty();
    passwordField->wipeText();
    if (empty) {
        showUnlockFailure();
        return;
    }
    // Hiding the button also blocks Return until a verdict arrives.
    spinner->show();
    spinner->startAnimation();
    showStatus(0);
    ui->unlockButton->hide();

    // The field keeps the typed text until the verdict.
    OutgoingRequest::sendUnlock(passwordField, m_quickUnlock);
}

void LoginView::handleRequestFromOstrel(OstrelRequest *request)
{
    // A null request and any other request type are ignored. For a verdict, unlockApp means
    // success and any other action means failure.
    if (!request || request->type.compare(OstrelType::unlockVerdict, Qt::CaseInsensitive) != 0)
        return;
    if (OstrelAction::is(request->action, OstrelAction::unlockApp)) {
        showUnlockSuccess();
    } else {
        // A failed PIN first switches the view to the master-password prompt, which
        // finishUnlockFailure then shows once the shake ends.
        switchToMasterPassword();
        showUnlockFailure();
    }
}

void LoginView::switchToMasterPassword()
{
    // Runs only once: a master-password view, or one that has already switched, stays as it is.
    if (!m_quickUnlock)
        return;
    m_quickUnlock = false;
    prompt = tr("Master Password");
    showPrompt();
}

void LoginView::showUnlockFailure()
{
    // The field is emptied and disabled until the shake ends, so nothing can be typed or sent
    // during it.
    passwordField->clear();
    passwordField->setEnabled(false);
    setDot(Dot::Failure);
    spinner->stopAnimation();
    spinner->hide();
    showStatus(-1);
    ui->unlockButton->show();

    // The shake runs on by itself; the view returns to idle when it ends. A
    // failure while the popup is still shaking shows the failure state again
    // and waits for the same shake.
    PluginWindow *popup = PluginWindow::instance();
    // Qt::UniqueConnection keeps a second failure during the same shake from connecting
    // finishUnlockFailure twice.
    connect(popup, &PluginWindow::buzzEnded, this, &LoginView::finishUnlockFailure, Qt::UniqueConnection);
    popup->buzz();
}

void LoginView::finishUnlockFailure()
{
    // Disconnects first so that a later shake no longer ends this sequence; a discarded view then
    // changes nothing more.
    disconnect(PluginWindow::instance(), &PluginWindow::buzzEnded, this, &LoginView::finishUnlockFailure);
    if (m_discarded)
        return;
    setDot(Dot::IdleAgain);
    showPrompt();
    passwordField->setEnabled(true);
    focusPasswordField();
}

void LoginView::showUnlockSuccess()
{
    // A shake still under way from an earlier failure no longer brings the
    // prompt back.
    disconnect(PluginWindow::instance(), &PluginWindow::buzzEnded, this, &LoginView::finishUnlockFailure);
    passwordField->hide();
    setDot(Dot::Success);
    spinner->hide();
    spinner->stopAnimation();
    showStatus(1);
    ui->fingerPrintWidget->hide();
    ui->unlockButton->hide();

    // self guards against the view being destroyed during the wait by other means, and
    // leaveNestedLoop guards against a discard during it.
    QPointer<LoginView> self(this);
    enterNestedLoop();
    waitOneSecond(50);
    if (!self || leaveNestedLoop())
        return;

    // After the wait the view returns to idle: the field is emptied and shown again, and the
    // status label is hidden.
    passwordField->clear();
    setDot(Dot::IdleAgain);
    ui->messageLabel->hide();
    passwordField->show();
}

void LoginView::waitOneSecond(int slice)
{
    // Requests that arrive meanwhile wait for the second to pass; a lock
    // makes "Unlocked" moot and ends it at once.
    HelperApplication::instance()->waitHoldingRequests(kSuccessWaitMs, slice,
                                                       {OstrelAction::lockApp, OstrelAction::lockAppWindow});
}

// ---------------------------------------------------------------------------
// Touch ID

void LoginView::on_touchIDButton_clicked()
{
    Biometrichandler *handler = Biometrichandler::instance();
    // However often the button is clicked, one connection.
    connect(handler, &Biometrichandler::authenticateResult, this, &LoginView::handleBioAuthResult,
            Qt::UniqueConnection);
    // Nothing is requested when Touch ID is unavailable, but the connection stays in place.
    if (handler->isAvailable())
        handler->authenticate();
}

void LoginView::handleBioAuthResult(BioAuthResult result, QByteArray)
{
    // Only these three final results are acted on; any other value leaves the slot connected and
    // waiting.
    if (result != BioAuthSuccess && result != BioAuthError && result != BioAuthFailed)
        return;
    // A reply queued before the first one disconnected this slot (a second
    // click started a second check) still arrives: only the first counts.
    if (m_touchIdAnswered)
        return;
    m_touchIdAnswered = true;
    ui->fingerPrintWidget->hide();
    // Only success sends a request. An error or a failure just hides the Touch ID row and leaves
    // the secret field in use.
    if (result == BioAuthSuccess)
        OutgoingRequest(OstrelAction::unlock).type(OstrelType::lockTouchId).send();
    disconnect(Biometrichandler::instance(), &Biometrichandler::authenticateResult, this,
               &LoginView::handleBioAuthResult);
    MacHelper::bringToFront(ui->mainWidget);
}

// ---------------------------------------------------------------------------
// Operations kept for the view's callers

void LoginView::setBusy(bool busy)
{
    if (busy) {
        spinner->show();
        spinner->startAnimation();
        return;
    }
    spinner->stopAnimation();
    spinner->hide();
    ui->unlockButton->show();
    passwordField->clear();
}

void LoginView::resetPrompt()
{
    passwordField->clear();
    ui->unlockButton->show();
    ui->messageLabel->show();
    ui->messageLabel->raise();
    showPrompt();
}

void LoginView::setTouchIDVisible(bool visible)
{
    ui->fingerPrintWidget->setVisible(visible);
}

// Empty, like the three slots below: calling any of them leaves the view as it is.
void LoginView::handleBlinkingTimeOut()
{
}

void LoginView::handleAppInbackgrund()
{
}

void LoginView::handleAppInForeground()
{
}

void LoginView::on_keychainChooserButton_clicked()
{
}
