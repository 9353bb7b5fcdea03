#ifndef MACHELPER_H
#define MACHELPER_H

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

class MachHelperPrivate;
class QWidget;

// Operations on a widget's native window and on the application that the
// toolkit does not offer directly: the floating level, placement at a point
// of the screen under the pointer, key window and activation, ordering out,
// hiding the application, and ending the helper when its parent exits.
//
// Screen rectangles and points use the window server's screen coordinates:
// the origin is the bottom-left corner of the main (primary) screen and y
// grows upward.
class MacHelper : public QObject
{
    Q_OBJECT
public:
    // Stays above other applications' windows and on every workspace,
    // without a taskbar entry, with a transparent background so that the
    // widgets' own painting is what is seen. The window's frame is left as
    // its own flags ask: a dialog keeps its title bar. Idempotent.
    static void setWindowFloating(QWidget *widget);

    // Puts the window's top-left corner at point (x from the left edge of the
    // screen under the pointer, y upward from that screen's bottom edge),
    // makes it the key window and activates the application. With the
    // pointer on no screen the point is taken as global coordinates.
    static void showWindowAt(QWidget *widget, const QPoint &point);

    // Centres the window on the main screen, makes it key and activates the
    // application.
    static void centerOnMainScreen(QWidget *widget);

    // The main screen's frame; all zeros when there is no screen.
    static QRect mainScreenRect();
    // The frame of the screen that holds the pointer, the one whose origin
    // showWindowAt() adds to its point; a null rectangle when the pointer is
    // on no screen.
    static QRect mouseScreenRect();
    // The main screen's frame less the panels and docks; zeros without one.
    static QRect mainScreenVisibleRect();

    // Takes the window off the screen without telling the toolkit: the
    // widget still counts as visible until it is hidden or shown again.
    static void hideWindow(QWidget *widget);

    // Gives the widget the keyboard focus inside its window.
    static void focusView(QWidget *widget);

    // Gives the push and tool buttons inside the widget the focus behaviour
    // of buttons on the helper's home platform with its default keyboard
    // settings: Tab passes them by, and a click leaves the keyboard focus
    // where it was. Buttons made later keep the toolkit's behaviour.
    static void useNativeButtonFocus(QWidget *widget);

    // Takes every window of the helper off the screen, so the application
    // that was active before becomes active again. Windows that were on the
    // screen come back the next time the helper activates itself.
    static void hideApplication();

    // Makes the window key and in front and activates the application.
    static void bringToFront(QWidget *widget);

    // Ends the process at once with status 0 as soon as the parent process
    // exits. Called once, at start-up.
    static void watchParentProcess();

    // Lays text out at 72 points per inch, as the window server of the
    // helper's home platform does, so the forms' point sizes give the sizes
    // they were designed for. Called before the application object exists;
    // a QT_FONT_DPI the user set wins.
    static void useNativeTextMetrics();

    // The pointer's location in screen coordinates.
    static QPoint mouseLocation();
    // The parent's process ID; -1 when it cannot be read.
    static qint64 parentProcessId();
    static bool isProcessRunning(qint64 pid);
    static QString userIdString();

    // The instance side. Nothing in the helper creates an instance: every
    // operation above is static.
    //
    // The process-wide instance, created with no parent on the first call
    // and kept until the process ends.
    static MacHelper *instance();
    // Makes the application a background helper with no taskbar or menu
    // entry of its own (here its tool windows already have none) and
    // creates the private object and its target, linked to each other;
    // both go with this object.
    explicit MacHelper(QObject *parent = nullptr);
    ~MacHelper() override;

private:
    QPointer<MachHelperPrivate> d;
};

#endif
