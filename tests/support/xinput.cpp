/*
 * Drives an X display from the tests by loading libX11 and libXtst at run time and calling them
 * through resolved function pointers. The constructor opens the display only when all twelve
 * symbols resolved, so a null m_display is the one test of usability, and every public method
 * checks it first. key, type and click send synthetic events through XTest, flush, then wait so
 * the events reach the application. viewableWindows lists the root's children and keeps the
 * rectangles of the viewable ones.
 */
#include "xinput.h"

#include <QTest>

#include <dlfcn.h>

namespace {

// The layout of Xlib's XWindowAttributes, which the X11 library fills in.
struct WindowAttributes
{
    // The fields must keep Xlib's order and types exactly: XGetWindowAttributes writes by offset,
    // and a shifted field would misplace mapState.
    int x, y;
    int width, height;
    int borderWidth;
    int depth;
    void *visual;
    unsigned long root;
    int windowClass;
    int bitGravity;
    int winGravity;
    int backingStore;
    unsigned long backingPlanes;
    unsigned long backingPixel;
    int saveUnder;
    unsigned long colormap;
    int mapInstalled;
    int mapState;
    long allEventMasks;
    long yourEventMask;
    long doNotPropagateMask;
    int overrideRedirect;
    void *screen;
};

// Xlib's map_state values are IsUnmapped 0, IsUnviewable 1, IsViewable 2.
const int kIsViewable = 2;

} // namespace

template<typename F>
void XInput::resolve(void *library, const char *name, F &function)
{
    // dlsym gives null for a missing symbol, which the constructor's check catches.
    function = reinterpret_cast<F>(::dlsym(library, name));
}

XInput::XInput(const QString &display)
{
    m_x11 = ::dlopen("libX11.so.6", RTLD_NOW);
    m_xtst = ::dlopen("libXtst.so.6", RTLD_NOW);
    // With either library missing the display stays null and isValid is false.
    if (!m_x11 || !m_xtst)
        return;
    resolve(m_x11, "XOpenDisplay", m_open);
    resolve(m_x11, "XCloseDisplay", m_close);
    resolve(m_x11, "XFlush", m_flush);
    resolve(m_x11, "XStringToKeysym", m_stringToKeysym);
    resolve(m_x11, "XKeysymToKeycode", m_keysymToKeycode);
    resolve(m_xtst, "XTestFakeKeyEvent", m_fakeKey);
    resolve(m_xtst, "XTestFakeMotionEvent", m_fakeMotion);
    resolve(m_xtst, "XTestFakeButtonEvent", m_fakeButton);
    resolve(m_x11, "XDefaultRootWindow", m_defaultRoot);
    resolve(m_x11, "XQueryTree", m_queryTree);
    resolve(m_x11, "XGetWindowAttributes", m_windowAttributes);
    resolve(m_x11, "XFree", m_free);
    if (m_open && m_close && m_flush && m_stringToKeysym && m_keysymToKeycode && m_fakeKey && m_fakeMotion
        && m_fakeButton && m_defaultRoot && m_queryTree && m_windowAttributes && m_free)
        m_display = m_open(display.toLocal8Bit().constData());
}

XInput::~XInput()
{
    // The display is closed before the libraries go, since XCloseDisplay lives in libX11.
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
    // The modifier goes down before the key and up after it, so the key is seen with it held; 1
    // presses, 0 releases, and the last 0 asks for no delay.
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
    // Each character becomes a one-character keysym name, so "a" and "7" name their own keys.
    for (const QChar c : text)
        key(QString(c).toLatin1().constData());
}

void XInput::click(const QPoint &at, int count)
{
    if (!m_display)
        return;
    // Screen -1 moves the pointer on the screen it is on now.
    m_fakeMotion(m_display, -1, at.x(), at.y(), 0);
    m_flush(m_display);
    QTest::qWait(60);
    for (int i = 0; i < count; ++i) {
        // Button 1 is the left button, pressed and released once per count.
        m_fakeButton(m_display, 1, 1, 0);
        m_fakeButton(m_display, 1, 0, 0);
        m_flush(m_display);
        QTest::qWait(30);
    }
    QTest::qWait(100);
}

QList<QRect> XInput::viewableWindows() const
{
    QList<QRect> out;
    if (!m_display)
        return out;
    unsigned long root = 0;
    unsigned long parent = 0;
    unsigned long *children = nullptr;
    unsigned int count = 0;
    // Only the root's direct children are listed, in stacking order from bottom to top.
    if (!m_queryTree(m_display, m_defaultRoot(m_display), &root, &parent, &children, &count))
        return out;
    for (unsigned int i = 0; i < count; ++i) {
        // Zeroed first, so a window whose attributes cannot be read has mapState 0 and is skipped.
        WindowAttributes attributes{};
        if (m_windowAttributes(m_display, children[i], &attributes) && attributes.mapState == kIsViewable)
            out << QRect(attributes.x, attributes.y, attributes.width, attributes.height);
    }
    if (children)
        m_free(children);
    return out;
}
