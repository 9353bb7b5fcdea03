#include "xinput.h"

#include "standinmain.h"

#include <QElapsedTimer>
#include <QVector>

#include <dlfcn.h>

namespace {

// The layout of Xlib's XWindowAttributes, which the X11 library fills in.
struct WindowAttributes
{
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

const int kIsViewable = 2;

} // namespace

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
    resolve(m_xtst, "XTestFakeKeyEvent", m_fakeKey);
    resolve(m_xtst, "XTestFakeMotionEvent", m_fakeMotion);
    resolve(m_xtst, "XTestFakeButtonEvent", m_fakeButton);
    resolve(m_x11, "XDisplayKeycodes", m_displayKeycodes);
    resolve(m_x11, "XGetKeyboardMapping", m_getKeyboardMapping);
    resolve(m_x11, "XChangeKeyboardMapping", m_changeKeyboardMapping);
    resolve(m_x11, "XFree", m_free);
    resolve(m_x11, "XSync", m_sync);
    resolve(m_x11, "XGetInputFocus", m_getInputFocus);
    resolve(m_x11, "XDefaultRootWindow", m_defaultRootWindow);
    resolve(m_x11, "XSetInputFocus", m_setInputFocus);
    resolve(m_x11, "XGrabKeyboard", m_grabKeyboard);
    resolve(m_x11, "XUngrabKeyboard", m_ungrabKeyboard);
    resolve(m_x11, "XQueryTree", m_queryTree);
    resolve(m_x11, "XGetWindowAttributes", m_windowAttributes);
    if (m_open && m_close && m_flush && m_stringToKeysym && m_keysymToKeycode && m_fakeKey && m_fakeMotion
        && m_fakeButton)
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
    StandInMain::pump(60);
}

void XInput::type(const QString &text)
{
    for (const QChar c : text)
        key(QString(c).toLatin1().constData());
}

void XInput::typeCharacters(const QString &text)
{
    if (!m_display || !m_displayKeycodes || !m_getKeyboardMapping || !m_changeKeyboardMapping || !m_free || !m_sync)
        return;
    QVector<uint> characters;
    for (const uint codePoint : text.toUcs4()) {
        if (!characters.contains(codePoint))
            characters.append(codePoint);
    }
    int minCode = 0;
    int maxCode = 0;
    m_displayKeycodes(m_display, &minCode, &maxCode);
    // Keys that the layout leaves without any symbol, one per character.
    int perCode = 0;
    unsigned long *map = m_getKeyboardMapping(m_display, static_cast<unsigned char>(minCode), maxCode - minCode + 1, &perCode);
    if (!map || perCode < 1)
        return;
    QVector<int> spare;
    for (int code = maxCode; code >= minCode && spare.size() < characters.size(); --code) {
        bool empty = true;
        for (int i = 0; i < perCode; ++i)
            empty = empty && map[(code - minCode) * perCode + i] == 0;
        if (empty)
            spare.append(code);
    }
    m_free(map);
    if (spare.size() < characters.size())
        return;
    // The whole layout change at once, and time for the client to take it
    // in before the first press.
    for (int i = 0; i < characters.size(); ++i) {
        // Latin-1 keysyms are the code points; all others are 0x1000000 + code point.
        const uint codePoint = characters.at(i);
        const unsigned long keysym = codePoint < 0x100 ? codePoint : 0x1000000UL + codePoint;
        unsigned long symbols[2] = {keysym, keysym};
        m_changeKeyboardMapping(m_display, spare.at(i), 2, symbols, 1);
    }
    m_sync(m_display, 0);
    StandInMain::pump(250);
    for (const uint codePoint : text.toUcs4()) {
        const unsigned int code = static_cast<unsigned int>(spare.at(characters.indexOf(codePoint)));
        m_fakeKey(m_display, code, 1, 0);
        m_fakeKey(m_display, code, 0, 0);
        m_flush(m_display);
        StandInMain::pump(60);
    }
    StandInMain::pump(100);
    for (const int code : qAsConst(spare)) {
        unsigned long none[2] = {0, 0};
        m_changeKeyboardMapping(m_display, code, 2, none, 1);
    }
    m_sync(m_display, 0);
}

void XInput::takeFocusAway()
{
    if (!m_display || !m_setInputFocus)
        return;
    // Focus None, reverting to None, at the current time.
    m_setInputFocus(m_display, 0, 0, 0);
    m_flush(m_display);
    StandInMain::pump(60);
}

bool XInput::waitForKeyboardGrab(int timeoutMs)
{
    if (!m_display || !m_grabKeyboard || !m_ungrabKeyboard || !m_defaultRootWindow)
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
        StandInMain::pump(20);
    }
}

unsigned long XInput::focusedWindow()
{
    if (!m_display || !m_getInputFocus || !m_defaultRootWindow)
        return 0;
    unsigned long window = 0;
    int revertTo = 0;
    m_getInputFocus(m_display, &window, &revertTo);
    // None is 0, PointerRoot 1.
    if (window <= 1 || window == m_defaultRootWindow(m_display))
        return 0;
    return window;
}

bool XInput::waitForFocus(unsigned long other, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        const unsigned long window = focusedWindow();
        if (window != 0 && window != other) {
            StandInMain::pump(150);
            return true;
        }
        StandInMain::pump(20);
    }
    return false;
}

void XInput::middleClick(const QPoint &at)
{
    if (!m_display)
        return;
    m_fakeMotion(m_display, -1, at.x(), at.y(), 0);
    m_fakeButton(m_display, 2, 1, 0);
    m_fakeButton(m_display, 2, 0, 0);
    m_flush(m_display);
    StandInMain::pump(100);
}

void XInput::click(const QPoint &at, int count)
{
    if (!m_display)
        return;
    m_fakeMotion(m_display, -1, at.x(), at.y(), 0);
    m_flush(m_display);
    StandInMain::pump(60);
    for (int i = 0; i < count; ++i) {
        m_fakeButton(m_display, 1, 1, 0);
        m_fakeButton(m_display, 1, 0, 0);
        m_flush(m_display);
        StandInMain::pump(30);
    }
    StandInMain::pump(100);
}

QList<QRect> XInput::viewableWindows() const
{
    QList<QRect> out;
    if (!m_display || !m_queryTree || !m_windowAttributes || !m_defaultRootWindow || !m_free)
        return out;
    unsigned long root = 0;
    unsigned long parent = 0;
    unsigned long *children = nullptr;
    unsigned int count = 0;
    if (!m_queryTree(m_display, m_defaultRootWindow(m_display), &root, &parent, &children, &count))
        return out;
    for (unsigned int i = 0; i < count; ++i) {
        WindowAttributes attributes{};
        if (m_windowAttributes(m_display, children[i], &attributes) && attributes.mapState == kIsViewable)
            out << QRect(attributes.x, attributes.y, attributes.width, attributes.height);
    }
    if (children)
        m_free(children);
    return out;
}

QRect XInput::frontWindowBesides(const QRect &other) const
{
    const QList<QRect> windows = viewableWindows();
    for (int i = windows.size() - 1; i >= 0; --i) {
        if (windows.at(i) != other)
            return windows.at(i);
    }
    return QRect();
}
