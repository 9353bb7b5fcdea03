#ifndef PLUGINWINDOW_H
#define PLUGINWINDOW_H

#include <QMainWindow>

class OstrelRequest;

// The popup beside the browser: one process-wide, frameless, always-on-top
// window with an unlock page and a main page (search, item list, item detail,
// toolbar).
class PluginWindow : public QMainWindow
{
    Q_OBJECT
public:
    static PluginWindow *instance();
    ~PluginWindow() override;

    // Takes an incoming request from the core; keeps it when it needs it
    // later, else the core releases it.
    void handleRequestFromOstrel(OstrelRequest *request);
    // Turns to the unlock page.
    void presentLoginView(OstrelRequest *request);
    void focusLoginPasswordField();
    void retranslate();

public slots:
    // Hides the popup and the helper.
    void hideWindow();

private:
    explicit PluginWindow(QWidget *parent = nullptr);
};

#endif
