#ifndef AUTOSAVEPLUGINDIALOG_H
#define AUTOSAVEPLUGINDIALOG_H

#include <QDialog>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class OstrelRequest;
class QAbstractButton;
class QPushButton;

namespace Ui {
class AutoSavePluginDialog;
}

// The small stay-on-top dialog through which the main application asks a
// question for the browser extension, by the action of the request it is
// configured with: save a new login ("Save"), save it or update an existing
// item ("UpdateOrNew"), change an item's password ("updatePassword"), unlock
// with the master password or PIN ("lockAppDialog" or "lockApp"), or add the
// page's address to an item ("askToSaveUrl"). "PasswordMisMatch" reports a
// failed unlock. The answer goes back as a message.
class AutoSavePluginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AutoSavePluginDialog(QWidget *parent = nullptr);
    ~AutoSavePluginDialog() override;

    // Configures the dialog for the request; always true. The dialog keeps
    // the request of the five modes (and releases it once it has replied);
    // any other request stays the caller's.
    bool setRequest(OstrelRequest *request);
    OstrelRequest *request() const { return m_request; }

    // The first label of the URL's registrable domain, first letter in
    // upper case ("https://www.example.co.uk/x" gives "Example").
    static QString titleFromUrl(const QString &url);

    // Kept for callers to come: the kind of the user name ("email" or
    // "username"), and a title from a host's first label.
    void usernameKind();
    void setTitleFromHost(const QString &host);

    bool event(QEvent *event) override;

signals:
    // Declared for the core, which releases the dialogs it closes itself;
    // never emitted.
    void closed();

public slots:
    void on_autoSaveButtonBox_clicked(QAbstractButton *button);
    void on_saveUpdateComboBox_currentIndexChanged(int index);
    void on_existingCardCamboBox_currentIndexChanged(int index);
    void handleLineEditText();
    void handleShowEvent();
    // Every rejection (Escape among them) closes the dialog through
    // closeEvent, the road of its close button.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *saveButton() const;
    QPushButton *cancelButton() const;
    // The Ignore button, added to the box when it has none.
    QPushButton *showIgnoreButton(const QString &text);
    void hideIgnoreButton();
    void focusPasswordField();
    // The item list: "Choose an item.." and one entry per card of the card
    // list, the uuid as its data. Gives the uuid of the last card whose
    // password matched, or an empty text.
    QString fillItemList();
    // Sends the kept request again with the action and data, keeping its
    // type and extra, and forgets it.
    void replyWithKeptRequest(const QString &action, const QVariantMap &data);
    void sendUnlock();
    void keep(OstrelRequest *request);

    Ui::AutoSavePluginDialog *ui = nullptr;
    OstrelRequest *m_request = nullptr;
    QVariantList m_cards;
    bool m_quickUnlock = false;
    QString m_userName;
    QString m_userNameKind;
    // Inside closeEvent: the toolkit's own rejection hides the dialog.
    bool m_closing = false;
};

#endif
