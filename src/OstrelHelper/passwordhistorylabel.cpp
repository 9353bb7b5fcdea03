/*
 * Shows one stored password in a read-only, borderless text browser at most 35 pixels high, with
 * no focus and no scroll bars. The widget keeps the password itself. toggleMask switches between
 * the fixed masked text and Utils' coloured HTML. Copying goes through HelperApplication, and does
 * nothing when no instance exists.
 */
#include "passwordhistorylabel.h"

#include "helperapplication.h"
#include "utils.h"

PasswordHistoryLabel::PasswordHistoryLabel(const QString &password, QWidget *parent)
    : QTextBrowser(parent)
    , m_password(password)
{
    setReadOnly(true);
    setMaximumHeight(35);
    setText(maskedText());
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QTextBrowser{border-style:none}"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

PasswordHistoryLabel::~PasswordHistoryLabel()
{
    m_password.clear();
}

QString PasswordHistoryLabel::maskedText()
{
    return QString(5, QChar(0x25CF));
}

void PasswordHistoryLabel::toggleMask(bool off)
{
    if (off)
        setHtml(Utils::passwordToHtml(m_password));
    else
        setText(maskedText());
}

void PasswordHistoryLabel::handlePasswordCopy()
{
    if (HelperApplication *app = HelperApplication::instance())
        app->sendTextCopy(m_password);
}
