#ifndef PASSWORDHISTORYLABEL_H
#define PASSWORDHISTORYLABEL_H

#include <QString>
#include <QTextBrowser>

// One password of the password-history page: masked (five U+25CF, whatever
// the password's length) or shown in colour, and copied through the main
// application.
class PasswordHistoryLabel : public QTextBrowser
{
    Q_OBJECT
public:
    PasswordHistoryLabel(const QString &password, QWidget *parent);
    ~PasswordHistoryLabel() override;

    // What a masked password shows.
    static QString maskedText();

public slots:
    // off shows the password in colour, otherwise the masked form.
    void toggleMask(bool off);
    // Asks the main application to copy the password.
    void handlePasswordCopy();

private:
    QString m_password;
};

#endif
