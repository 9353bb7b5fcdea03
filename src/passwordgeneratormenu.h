#ifndef PASSWORDGENERATORMENU_H
#define PASSWORDGENERATORMENU_H

#include <QPointer>
#include <QString>
#include <QWidget>

class CustomMenu;
class GeneratePasswordWidget;
class QMenu;
class QScrollArea;

// Runs the password generator for one click on the popup's generator
// button: an invisible child of the popup that opens the generator form in
// a pop-up menu, opens a new menu with a new form when the form's mode or
// recipe changes or the user comes back from the history page, and shows
// the history page in a menu of its own. Every closing of a generator menu
// reports the generator settings to the main application, together with
// the password the user took, if any; a password taken for a browser page
// is also sent for filling.
//
// A menu that replaces another opens through a queued call once the loop of
// the one it replaces has returned, so that a chain of reopenings never
// nests its modal loops. The object deletes itself once the last menu of
// the chain has closed.
class PasswordGeneratorMenu : public QWidget
{
    Q_OBJECT
public:
    // The first argument is not used (the popup passes 0).
    PasswordGeneratorMenu(int unused, QWidget *parent);
    ~PasswordGeneratorMenu() override;

    // Opens the generator menu at (x, y + 50) of this object (which sits at
    // its parent's origin) and returns when it has closed.
    void showMenu(int x, int y, bool showRecipe);
    // The history page: a header with a back button, then one row per
    // password of the history, newest first, each built when it comes near
    // the page's view. The caller owns it.
    QScrollArea *createHistoryPage();

public slots:
    void showRecipe();
    void onPronounceableStatusChanged();
    void handleGotPassword(QString);
    // The closing report: the settings, and the password taken, if any,
    // which also goes into the history. Releases the generator menu.
    void handleDeleteLater();
    void handleCopiedPassword(QString password);
    void showHistoryMenu();
    void handleHideHistory();
    void closeMenu();

protected:
    // Closing the object ends the generator: an open menu closes (a
    // generator menu with its report), a pending reopening is dropped.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void openNext();

private:
    enum class Next { None, Generator, History };

    // Hides the open menu (its report goes out now) and opens the next one
    // once the hidden menu's loop has returned.
    void switchTo(Next next, bool recipe);
    // Runs the menu modally at the anchor, then opens what comes next or,
    // at the end of the chain, schedules this object's deletion.
    void runMenu(QMenu *menu);
    void openHistoryMenu();
    void scheduleDeletion();

    int m_x = 0;
    int m_y = 0;
    bool m_recipeShown = false;
    QPointer<CustomMenu> m_menu;
    QString m_takenPassword;
    QPointer<QMenu> m_historyMenu;
    QPointer<GeneratePasswordWidget> m_form;
    bool m_recipeToggle = false;

    Next m_next = Next::None;
    bool m_nextRecipe = false;
    // Set while a menu is hidden to make way for the next one.
    bool m_switching = false;
    bool m_deletionScheduled = false;
};

#endif
