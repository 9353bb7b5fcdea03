#ifndef LOGINVIEW_H
#define LOGINVIEW_H

#include "biometrichandler.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class OstrelRequest;
class QPasswordEdit;
class SpinningProgressIndicator;

namespace Ui {
class LoginView;
}

// The popup's unlock page: the master password or, in quick-unlock mode, the
// PIN typed into the secure field, or Touch ID. The view sends the secret,
// encrypted, to the main application and shows its verdict: green and
// "Unlocked" on success; on failure a red dot, "Try Again" and a shake of
// the popup, after which a PIN view asks for the master password. It never
// decides itself whether a secret is right.
class LoginView : public QWidget
{
    Q_OBJECT
public:
    LoginView(bool quickUnlock, bool touchAllowed, QWidget *parent = nullptr);
    ~LoginView() override;

    // Gives the password field the keyboard focus, caret at the end.
    void focusPasswordField();

    // True while the view asks for the PIN.
    bool isQuickUnlock() const { return m_quickUnlock; }
    // The Touch ID permission the view was made with.
    bool isTouchIdAllowed() const { return m_touchAllowed; }

    // Takes the view out of use and releases it: at once, or, while its
    // success wait is still processing events, once the wait has returned
    // (until then it is only hidden, and the sequence stops where it
    // stands), so that no part of the view runs on after its release.
    void discard();
    bool isDiscarded() const { return m_discarded; }

    // true: the spinner shows and turns; false: it stops and hides, the
    // unlock button shows and the field is emptied.
    void setBusy(bool busy);
    // The success sequence's one-second wait, processing events in slices
    // of at most `slice` milliseconds. Incoming requests are held back
    // until it is over; a lock ends it early.
    void waitOneSecond(int slice);
    // Empties the field and shows the unlock button and the grey prompt.
    void resetPrompt();
    void setTouchIDVisible(bool visible);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void handleunlockEdit_returnPressed();
    void handleunlockEdit_textChanged();
    // Every request the popup receives while the view is up; the view acts
    // on unlock verdicts only. The request stays the caller's.
    void handleRequestFromOstrel(OstrelRequest *request);
    void handleBioAuthResult(BioAuthResult result, QByteArray data);
    void tabPressed();
    void on_unlockButton_clicked();
    void handleBlinkingTimeOut();
    void handleAppInbackgrund();
    void handleAppInForeground();
    void on_touchIDButton_clicked();
    void on_keychainChooserButton_clicked();

private:
    enum class Dot { Idle, IdleAgain, Failure, Success };

    void showUnlockFailure();
    // The failure sequence's end, once the popup's shake is over.
    void finishUnlockFailure();
    void showStatus(int index);
    void showUnlockSuccess();
    void switchToMasterPassword();
    void showPrompt();
    void setDot(Dot dot);
    // Around the success wait, which processes events: true when the view
    // was discarded meanwhile, so that the sequence must stop.
    void enterNestedLoop();
    bool leaveNestedLoop();

    SpinningProgressIndicator *spinner = nullptr;
    Ui::LoginView *ui = nullptr;
    const QString tryAgainText;
    const QString unlockedText;
    const QString upgradingText;
    const QString validatingText;
    QPasswordEdit *passwordField = nullptr;
    bool m_quickUnlock = false;
    QString prompt;

    bool m_touchAllowed = false;
    // The first Touch ID result has been handled; later ones are stale.
    bool m_touchIdAnswered = false;
    int m_nestedLoops = 0;
    bool m_discarded = false;
};

#endif
