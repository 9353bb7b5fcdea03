#ifndef PLUGINWINDOW_H
#define PLUGINWINDOW_H

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class LoginView;
class OstrelRequest;
class PasswordGeneratorMenu;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRoundProgressBar;
class QTimer;
class detailfieldvalue;

namespace Ui {
class PluginWindow;
}

// The popup beside the browser: one process-wide, frameless, always-on-top
// window with an unlock page and a main page (search field, item list, empty
// result, item detail, toolbar). Everything it decides goes back to the main
// application as a request through HelperApplication::sendMessageToOstrel.
class PluginWindow : public QMainWindow
{
    Q_OBJECT
public:
    static PluginWindow *instance();
    ~PluginWindow() override;

    // Shows a fresh unlock view on the unlock page. The request (may be null)
    // gives the unlock kind and whether Touch ID is offered.
    void presentLoginView(OstrelRequest *request);
    void focusLoginPasswordField();
    void retranslate();

    bool isListPageCurrent() const;
    void focusItemList();
    // The outer page: 0 unlock, 1 main.
    int currentPageIndex() const;

    // Hides the popup after msec milliseconds, unless it has been shown
    // again meanwhile: a late hide never takes down a popup that the user
    // has brought back for a new request.
    void hideWindowAfter(int msec);

    bool eventFilter(QObject *watched, QEvent *event) override;

    LoginView *currentLoginView() const { return loginView; }
    bool isLocked() const { return locked; }
    QAction *clearSearch() const { return clearSearchAction; }

signals:
    void showLoginView();

public slots:
    // Routes one incoming request; see the .cpp for the order.
    void handleRequestFromOstrel(OstrelRequest *request);
    // Hides the popup and the helper.
    void hideWindow();
    void handleApplicationStateChanged(Qt::ApplicationState aState);
    void updateLabel(OstrelRequest *request);
    void handleMoreButtonTrigger();
    void handleSearchTextChanged(const QString &text);
    void listviewTriggered(const QString &aSelectedCardUUID);
    void buzz();
    void setFocusOnSearchWidget();

    // Toolbar and more-menu.
    void handleLockButtonClicked();
    void handleGeneratePassword();
    void handleMoreMenuTriggered(QAction *aAction);
    void handlePasswordMenuDeleteLater();

    // Detail page: asking for an item and going back to the list.
    void handleListViewCardDetailClicked(const QString &aCardTitle, const QString &aUUID);
    void handleBackButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;
    // An open generator menu closes with the popup.
    void hideEvent(QHideEvent *event) override;

private:
    explicit PluginWindow(QWidget *parent = nullptr);

    void createToolbar();
    void quietClearSearch();
    void setSearchFont(int pointSize);
    static bool touchIdAvailable();

    Ui::PluginWindow *ui = nullptr;
    LoginView *loginView = nullptr;
    QPushButton *generatePasswordButton = nullptr;
    // Guarded: the generator deletes itself when its last menu has closed.
    QPointer<PasswordGeneratorMenu> passwordGeneratorMenu;
    QLabel *noteLabel = nullptr;
    QAction *showOstrelAction = nullptr;
    QAction *quitOstrelAction = nullptr;
    QAction *clearRecentAction = nullptr;
    QMap<QString, QRoundProgressBar *> totpProgressBars;
    QMap<QString, detailfieldvalue *> totpFieldValues;
    QTimer *totpTimer = nullptr;
    QRgb accentColor = 0;
    int highlightedRow = -1;
    QString cardUuid;
    QList<QWidget *> fieldRows;
    bool quickUnlock = false;
    bool locked = true;
    QAction *clearSearchAction = nullptr;
    QMenu *moreMenu = nullptr;
    // Counts the times the popup was shown; a delayed hide only acts when
    // no new showing happened since it was scheduled.
    quint64 showCount = 0;
};

#endif
