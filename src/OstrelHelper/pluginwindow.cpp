#include "pluginwindow.h"

#include "machelper.h"
#include "ostrelrequest.h"

#include <QCoreApplication>

PluginWindow *PluginWindow::instance()
{
    static PluginWindow *window = nullptr;
    if (!window) {
        window = new PluginWindow();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    return window;
}

PluginWindow::PluginWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("PluginWindow"));
    setWindowTitle(QStringLiteral("Ostrel"));
    setCentralWidget(new QWidget(this));
    resize(300, 306);
    setMinimumSize(300, 306);
}

PluginWindow::~PluginWindow() = default;

void PluginWindow::handleRequestFromOstrel(OstrelRequest *)
{
}

void PluginWindow::presentLoginView(OstrelRequest *)
{
}

void PluginWindow::focusLoginPasswordField()
{
}

void PluginWindow::retranslate()
{
}

void PluginWindow::hideWindow()
{
    hide();
    MacHelper::hideApplication();
}
