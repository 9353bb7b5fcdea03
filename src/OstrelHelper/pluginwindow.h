#ifndef PLUGINWINDOW_H
#define PLUGINWINDOW_H

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class ItemDetailPage;
class LoginView;
class OstrelRequest;
class QJsonDocument;
class QJsonObject;
class PasswordGeneratorMenu;
class QAction;
class QMenu;
class QPushButton;
class QTimer;
class QUrl;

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

    // Tells the popup that a window of the helper holding the focus was
    // hidden as the main application asked, which reports nothing. Some
    // window systems take the activation from the helper when its active
    // window goes; until a window of the helper is active again, losing the
    // activation is that hide's doing and the popup does not report it.
    void expectDeactivationFromHide();

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Showing the popup makes its pages first.
    void setVisible(bool visible) override;

    // The detail page (ItemDetailPage): its content, made inside the page's
    // scroll area, from a parsed item record (null for an empty record); one
    // row of it from a field and the note block, each made in the parent
    // given.
    QWidget *createCardDetailWidget(const QJsonDocument &document);
    QWidget *createFieldRow(const QJsonObject &field, QWidget *parent = nullptr);
    QWidget *createNoteWidget(const QString &note, QWidget *parent = nullptr);
    // The highlight over the detail rows (Down, Up) and Return on it.
    void highlightNextField();
    void highlightPreviousField();
    void activateHighlightedField();
    // The rows of the current detail page in order, and the highlighted
    // one's index (-1 for none).
    const QList<QWidget *> &detailRows() const;
    int highlightedDetailRow() const;

    LoginView *currentLoginView() const { return loginView; }
    bool isLocked() const { return locked; }
    QAction *clearSearch() const { return clearSearchAction; }

    // True while the popup shakes (buzz).
    bool isBuzzing() const;

signals:
    void showLoginView();
    // The shake is over and the window back where it started.
    void buzzEnded();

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
    // Shakes the window sideways, step by step on a timer; buzzEnded()
    // follows. While a shake is under way, a further call does nothing.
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
    // Detail page: copying, the item shortcuts, live codes and links.
    void handleCopyShortcut();
    void handleShortcutActivated();
    void updateTOTPField();
    void onAnchorClicked(const QUrl &aurl);

protected:
    void showEvent(QShowEvent *event) override;
    // An open generator menu closes with the popup.
    void hideEvent(QHideEvent *event) override;

private:
    explicit PluginWindow(QWidget *parent = nullptr);

    // Makes the pages (the form, the toolbar and what hangs on them) the
    // first time the popup needs them; does nothing after that.
    void ensurePages();
    void createToolbar();
    void buzzStep();
    void quietClearSearch();
    void setSearchFont(int pointSize);
    static bool touchIdAvailable();

    // Releases the detail page's content, so that no value of the item
    // stays in a widget (on every lock).
    void releaseCardDetail();

    // Null until ensurePages has made the pages.
    Ui::PluginWindow *ui = nullptr;
    LoginView *loginView = nullptr;
    QPushButton *generatePasswordButton = nullptr;
    // Guarded: the generator deletes itself when its last menu has closed.
    QPointer<PasswordGeneratorMenu> passwordGeneratorMenu;
    QAction *showOstrelAction = nullptr;
    QAction *quitOstrelAction = nullptr;
    QAction *clearRecentAction = nullptr;
    ItemDetailPage *detail = nullptr;
    bool quickUnlock = false;
    bool locked = true;
    QAction *clearSearchAction = nullptr;
    QMenu *moreMenu = nullptr;
    // Counts the times the popup was shown; a delayed hide only acts when
    // no new showing happened since it was scheduled.
    quint64 showCount = 0;
    // Set by a hide that was reported or ordered already; cleared when a
    // window of the helper becomes active (see expectDeactivationFromHide).
    bool deactivationFromHide = false;
    // The shake: its timer, the position it started from and the steps
    // still to go.
    QTimer *buzzTimer = nullptr;
    QPoint buzzOrigin;
    int buzzStepsLeft = 0;
};

#endif
