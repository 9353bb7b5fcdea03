#ifndef LOGINVIEW_H
#define LOGINVIEW_H

#include <QWidget>

class OstrelRequest;
class QLabel;
class QLineEdit;

// The popup's unlock page content: asks for the master password or, in
// quick-unlock mode, the PIN. This is the part the popup relies on:
// construction with the unlock kind and the Touch ID permission, the focus on
// the password field, and the requests the popup forwards.
class LoginView : public QWidget
{
    Q_OBJECT
public:
    LoginView(bool quickUnlock, bool touchAllowed, QWidget *parent = nullptr);
    ~LoginView() override;

    // Gives the password field the keyboard focus, caret at the end.
    void focusPasswordField();

    bool isQuickUnlock() const { return m_quickUnlock; }
    bool isTouchIdAllowed() const { return m_touchAllowed; }

public slots:
    // Every request the popup receives while the view is up; the request
    // stays the caller's.
    void handleRequestFromOstrel(OstrelRequest *request);

private:
    QLabel *m_promptLabel = nullptr;
    QLineEdit *m_passwordField = nullptr;
    bool m_quickUnlock = false;
    bool m_touchAllowed = false;
};

#endif
