#include "xinput.h"

#include <QElapsedTimer>
#include <QTest>

#include <dlfcn.h>

template<typename F>
void XInput::resolve(void *library, const char *name, F &function)
{
    function = reinterpret_cast<F>(::dlsym(library, name));
}

XInput::XInput(const QString &display)
{
    m_x11 = ::dlopen("libX11.so.6", RTLD_NOW);
    m_xtst = ::dlopen("libXtst.so.6", RTLD_NOW);
    if (!m_x11 || !m_xtst)
        return;
    resolve(m_x11, "XOpenDisplay", m_open);
    resolve(m_x11, "XCloseDisplay", m_close);
    resolve(m_x11, "XFlush", m_flush);
    resolve(m_x11, "XStringToKeysym", m_stringToKeysym);
    resolve(m_x11, "XKeysymToKeycode", m_keysymToKeycode);
    resolve(m_x11, "XSetInputFocus", m_setInputFocus);
    resolve(m_x11, "XGetInputFocus", m_getInputFocus);
    resolve(m_x11, "XDefaultRootWindow", m_defaultRootWindow);
    resolve(m_x11, "XGrabKeyboard", m_grabKeyboard);
    resolve(m_x11, "XUngrabKeyboard", m_ungrabKeyboard);
    resolve(m_xtst, "XTestFakeKeyEvent", m_fakeKey);
    resolve(m_xtst, "XTestFakeMotionEvent", m_fakeMotion);
    resolve(m_xtst, "XTestFakeButtonEvent", m_fakeButton);
    if (m_open && m_close && m_flush && m_stringToKeysym && m_keysymToKeycode && m_fakeKey && m_fakeMotion
        && m_fakeButton && m_setInputFocus && m_getInputFocus && m_defaultRootWindow
        && m_grabKeyboard && m_ungrabKeyboard)
        m_display = m_open(display.toLocal8Bit().constData());
}

XInput::~XInput()
{
    if (m_display)
        m_close(m_display);
    if (m_xtst)
        ::dlclose(m_xtst);
    if (m_x11)
        ::dlclose(m_x11);
}

void XInput::key(const char *name, const char *modifier)
{
    if (!m_display)
        return;
    const unsigned int code = m_keysymToKeycode(m_display, m_stringToKeysym(name));
    const unsigned int modifierCode = modifier ? m_keysymToKeycode(m_display, m_stringToKeysym(modifier)) : 0;
    if (modifierCode)
        m_fakeKey(m_display, modifierCode, 1, 0);
    m_fakeKey(m_display, code, 1, 0);
    m_fakeKey(m_display, code, 0, 0);
    if (modifierCode)
        m_fakeKey(m_display, modifierCode, 0, 0);
    m_flush(m_display);
    QTest::qWait(60);
}

void XInput::type(const QString &text)
{
    for (const QChar c : text)
        key(QString(c).toLatin1().constData());
}

void XInput::click(const QPoint &at, int count)
{
    if (!m_display)
        return;
    m_fakeMotion(m_display, -1, at.x(), at.y(), 0);
    m_flush(m_display);
    QTest::qWait(60);
    for (int i = 0; i < count; ++i) {
        m_fakeButton(m_display, 1, 1, 0);
        m_fakeButton(m_display, 1, 0, 0);
        m_flush(m_display);
        QTest::qWait(30);
    }
    QTest::qWait(100);
}

void XInput::takeFocusAway()
{
    if (!m_display)
        return;
    // Focus None, reverting to None, at the current time.
    m_setInputFocus(m_display, 0, 0, 0);
    m_flush(m_display);
    QTest::qWait(60);
}

unsigned long XInput::focusWindow() const
{
    if (!m_display)
        return 0;
    unsigned long focus = 0;
    int revertTo = 0;
    m_getInputFocus(m_display, &focus, &revertTo);
    // None is 0, PointerRoot 1.
    if (focus <= 1 || focus == m_defaultRootWindow(m_display))
        return 0;
    return focus;
}

bool XInput::waitForFocusedWindow(unsigned long other, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const unsigned long focus = focusWindow();
        if (focus != 0 && focus != other)
            return true;
        if (timer.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(20);
    }
}

bool XInput::waitForKeyboardGrab(int timeoutMs) const
{
    if (!m_display)
        return false;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // A grab of our own fails with AlreadyGrabbed (1) while another
        // program holds one; one that succeeds (GrabSuccess, 0) is let go at
        // once.
        const int result = m_grabKeyboard(m_display, m_defaultRootWindow(m_display), 0, 1, 1, 0);
        if (result == 0) {
            m_ungrabKeyboard(m_display, 0);
            m_flush(m_display);
        }
        if (result == 1)
            return true;
        if (timer.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(20);
    }
}
