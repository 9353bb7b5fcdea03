#include "loginview.h"

#include "ostrelrequest.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

LoginView::LoginView(bool quickUnlock, bool touchAllowed, QWidget *parent)
    : QWidget(parent)
    , m_quickUnlock(quickUnlock)
    , m_touchAllowed(touchAllowed)
{
    setObjectName(QStringLiteral("LoginView"));
    setStyleSheet(QStringLiteral("background-color: rgb(237, 237, 237);"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    m_promptLabel = new QLabel(quickUnlock ? tr("PIN") : tr("Master Password"), this);
    m_promptLabel->setTextFormat(Qt::PlainText);
    m_promptLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_promptLabel);
    m_passwordField = new QLineEdit(this);
    m_passwordField->setObjectName(QStringLiteral("passwordField"));
    m_passwordField->setEchoMode(QLineEdit::Password);
    m_passwordField->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_passwordField->setFixedWidth(200);
    layout->addWidget(m_passwordField, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

LoginView::~LoginView() = default;

void LoginView::focusPasswordField()
{
    m_passwordField->setFocus(Qt::OtherFocusReason);
    m_passwordField->deselect();
    m_passwordField->end(false);
}

void LoginView::handleRequestFromOstrel(OstrelRequest *)
{
}
