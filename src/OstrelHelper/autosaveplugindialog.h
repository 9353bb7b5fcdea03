#ifndef AUTOSAVEPLUGINDIALOG_H
#define AUTOSAVEPLUGINDIALOG_H

#include <QDialog>

class OstrelRequest;

// The dialog that asks to save or update a login, to unlock the main
// application, or to add a URL to an item.
class AutoSavePluginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AutoSavePluginDialog(QWidget *parent = nullptr);
    ~AutoSavePluginDialog() override;

    // Configures the dialog for the request and keeps it, releasing the one
    // it kept before.
    void setRequest(OstrelRequest *request);
    OstrelRequest *request() const { return m_request; }

signals:
    void closed();

private:
    OstrelRequest *m_request = nullptr;
};

#endif
