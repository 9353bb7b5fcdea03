#ifndef XINPUT_H
#define XINPUT_H

#include <QList>
#include <QPoint>
#include <QRect>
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

    // The windows on the screen (top-level and mapped), bottom to top: the
    // last is the one in front, such as a pop-up menu just opened.
    QList<QRect> viewableWindows() const;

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
    unsigned long (*m_defaultRoot)(void *) = nullptr;
    int (*m_queryTree)(void *, unsigned long, unsigned long *, unsigned long *, unsigned long **, unsigned int *) =
        nullptr;
    int (*m_windowAttributes)(void *, unsigned long, void *) = nullptr;
    int (*m_free)(void *) = nullptr;
};

#endif
