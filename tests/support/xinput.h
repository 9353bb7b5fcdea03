#ifndef XINPUT_H
#define XINPUT_H

#include <QPoint>
#include <QString>

// Keyboard and pointer input into an X display through the X test
// extension, loaded at run time so that the tests need no X development
// files: the user's keys and clicks, as the helper receives them.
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
    // Types each character as the key of the same name (ASCII letters and
    // digits).
    void type(const QString &text);
    void click(const QPoint &at, int count = 1);
    // Takes the keyboard focus off every window of the display, as when the
    // user turns to another application.
    void takeFocusAway();
    // The window that has the keyboard focus; 0 when none has it (also when
    // the focus follows the pointer).
    unsigned long focusWindow() const;
    // Waits until a window other than `other` has the keyboard focus, as a
    // program sets it when it activates a window. False on time-out.
    bool waitForFocusedWindow(unsigned long other = 0, int timeoutMs = 5000) const;
    // Waits until a program holds the keyboard grab, as an open menu does.
    // False on time-out.
    bool waitForKeyboardGrab(int timeoutMs = 5000) const;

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
    int (*m_setInputFocus)(void *, unsigned long, int, unsigned long) = nullptr;
    int (*m_getInputFocus)(void *, unsigned long *, int *) = nullptr;
    unsigned long (*m_defaultRootWindow)(void *) = nullptr;
    int (*m_grabKeyboard)(void *, unsigned long, int, int, int, unsigned long) = nullptr;
    int (*m_ungrabKeyboard)(void *, unsigned long) = nullptr;
};

#endif
