#ifndef XINPUT_H
#define XINPUT_H

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

// Keyboard and pointer input into an X display through the X test
// extension, loaded at run time so that nothing needs X development files:
// the user's keys and clicks, as the helper receives them (the end-to-end
// tests and the demo). Each input lets the event loop run a moment after it.
class XInput
{
public:
    explicit XInput(const QString &display);
    ~XInput();
    XInput(const XInput &) = delete;
    XInput &operator=(const XInput &) = delete;

    bool isValid() const { return m_display != nullptr; }

    // A key by its X keysym name ("Return", "Escape", "Down", "a"), with an
    // optional modifier held ("Control_L", "Shift_L").
    void key(const char *name, const char *modifier = nullptr);
    // A click of the middle button, which puts a scroll bar's handle where
    // it is pressed.
    void middleClick(const QPoint &at);
    // Types each character as the key of the same name (ASCII letters and
    // digits).
    void type(const QString &text);
    // Types any text, each character on a key of its own: a spare key is
    // given the character's keysym for the press (and its old mapping back
    // afterwards), as a keyboard layout that has the character would.
    void typeCharacters(const QString &text);
    void click(const QPoint &at, int count = 1);
    // Moves the pointer to the point of the display, on whichever of its
    // screens that is, without a click.
    void movePointer(const QPoint &to);

    // Takes the keyboard focus off every window of the display, as when the
    // user turns to another application.
    void takeFocusAway();
    // The window that has the keyboard focus; 0 for none, the pointer root
    // or the root window.
    unsigned long focusedWindow();
    // Waits until a window other than `other` has the keyboard focus (so a
    // window just shown can take the keys), then lets the client settle.
    // False when the time ran out.
    bool waitForFocus(unsigned long other = 0, int timeoutMs = 10000);
    // Waits until a program holds the keyboard grab, as an open menu does.
    // False on time-out.
    bool waitForKeyboardGrab(int timeoutMs = 5000);
    // The windows on the screen (top-level and mapped), bottom to top: the
    // last is the one in front, such as a pop-up menu just opened.
    QList<QRect> viewableWindows() const;
    // The window in front other than the one given (a pop-up menu over a
    // popup); an empty rectangle when there is none.
    QRect frontWindowBesides(const QRect &other) const;
    // The top-level mapped window with exactly this geometry; 0 for none.
    unsigned long viewableWindowId(const QRect &geometry) const;
    // Whether the top-level mapped window with exactly this geometry has the
    // keyboard focus, as a window just shown, placed and made key has.
    bool isFocusedAt(const QRect &geometry);
    // A property of the window in 32-bit items (such as _MOTIF_WM_HINTS);
    // empty when the window does not have it.
    QVector<long> windowProperty(unsigned long window, const char *name) const;
    // Asks the window's program to close it, as a window manager's close
    // button does: a WM_DELETE_WINDOW message of the WM_PROTOCOLS protocol.
    bool sendDeleteWindow(unsigned long window);

private:
    template<typename F>
    static void resolve(void *library, const char *name, F &function);

    void *m_x11 = nullptr;
    void *m_xtst = nullptr;
    void *m_display = nullptr;
    void *(*m_open)(const char *) = nullptr;
    int (*m_close)(void *) = nullptr;
    int (*m_flush)(void *) = nullptr;
    unsigned long (*m_stringToKeysym)(const char *) = nullptr;
    unsigned char (*m_keysymToKeycode)(void *, unsigned long) = nullptr;
    int (*m_fakeKey)(void *, unsigned int, int, unsigned long) = nullptr;
    int (*m_fakeMotion)(void *, int, int, int, unsigned long) = nullptr;
    int (*m_fakeButton)(void *, unsigned int, int, unsigned long) = nullptr;
    int (*m_displayKeycodes)(void *, int *, int *) = nullptr;
    unsigned long *(*m_getKeyboardMapping)(void *, unsigned char, int, int *) = nullptr;
    int (*m_changeKeyboardMapping)(void *, int, int, unsigned long *, int) = nullptr;
    int (*m_free)(void *) = nullptr;
    int (*m_sync)(void *, int) = nullptr;
    int (*m_getInputFocus)(void *, unsigned long *, int *) = nullptr;
    unsigned long (*m_defaultRootWindow)(void *) = nullptr;
    int (*m_setInputFocus)(void *, unsigned long, int, unsigned long) = nullptr;
    int (*m_grabKeyboard)(void *, unsigned long, int, int, int, unsigned long) = nullptr;
    int (*m_ungrabKeyboard)(void *, unsigned long) = nullptr;
    int (*m_queryTree)(void *, unsigned long, unsigned long *, unsigned long *, unsigned long **, unsigned int *) =
        nullptr;
    int (*m_windowAttributes)(void *, unsigned long, void *) = nullptr;
    unsigned long (*m_internAtom)(void *, const char *, int) = nullptr;
    int (*m_getWindowProperty)(void *, unsigned long, unsigned long, long, long, int, unsigned long, unsigned long *,
                               int *, unsigned long *, unsigned long *, unsigned char **) = nullptr;
    int (*m_sendEvent)(void *, unsigned long, int, long, void *) = nullptr;
    int (*m_warpPointer)(void *, unsigned long, unsigned long, int, int, unsigned int, unsigned int, int, int) = nullptr;
};

#endif
