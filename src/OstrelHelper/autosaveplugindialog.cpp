#include "autosaveplugindialog.h"

#include "ostrelrequest.h"

AutoSavePluginDialog::AutoSavePluginDialog(QWidget *parent)
    : QDialog(parent)
{
}

AutoSavePluginDialog::~AutoSavePluginDialog() = default;

void AutoSavePluginDialog::setRequest(OstrelRequest *request)
{
    OstrelRequest::keep(m_request, request, this);
}
