#include "autosaveplugindialog.h"

#include "ostrelrequest.h"

AutoSavePluginDialog::AutoSavePluginDialog(QWidget *parent)
    : QDialog(parent)
{
}

AutoSavePluginDialog::~AutoSavePluginDialog() = default;

void AutoSavePluginDialog::setRequest(OstrelRequest *request)
{
    if (request == m_request)
        return;
    // The kept request becomes the dialog's child: the core sees the parent
    // and leaves the request alone after dispatch.
    delete m_request;
    m_request = request;
    if (m_request)
        m_request->setParent(this);
}
