#include "xinput.h"

#include "standinmain.h"

#include <QElapsedTimer>
#include <QVector>

#include <dlfcn.h>

namespace {

// The layout of Xlib's XWindowAttributes, which the X11 library fills in.
struct WindowAttributes
{
    // The field order and types follow Xlib's XWindowAttributes, because XGetWindowAttributes
    // fills this whole structure. Only x, y, width, height and mapState are read here.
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

// Xlib's IsViewable map state: the window is mapped and so are all of its ancestors.
const int kIsViewable = 2;

// The layout of Xlib's XClientMessageEvent inside its XEvent union, which
// Xlib reads 24 longs of.
union ClientMessage
{
    struct
    {
        int type;
        unsigned long serial;
        int sendEvent;
        void *display;
        unsigned long window;
        unsigned long messageType;
        int format;
        long data[5];
    } message;
    // The 24 longs make the union as large as the XEvent that XSendEvent reads in full.
    long pad[24];
};

// The X protocol's ClientMessage event type.
const int kClientMessage = 33;

// Windows come and go while they are looked at: one listed by the tree query
// may be gone when its attributes are asked for. Xlib's own handler ends the
// process on such an error; this one lets the call fail instead.
int ignoreError(void *, void *)
{
    // After this handler returns, the failing call reports failure: XGetWindowAttributes then
    // gives 0, and the window is skipped.
    return 0;
}

} // namespace

template<typename F>
void XInput::resolve(void *library, const char *name, F &function)
{
    // A name that is not found leaves the pointer null. The constructor and each method check the
    // pointers they use before calling them.
    function = reinterpret_cast<F>(::dlsym(library, name));
}

XInput::XInput(const QString &display)
{
    // RTLD_NOW binds every symbol at load. If either library is missing, the constructor returns
    // with m_display still null, so every method does nothing.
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
    resolve(m_x11, "XInternAtom", m_internAtom);
    resolve(m_x11, "XGetWindowProperty", m_getWindowProperty);
    resolve(m_x11, "XSendEvent", m_sendEvent);
    resolve(m_x11, "XWarpPointer", m_warpPointer);
    using ErrorHandler = int (*)(void *, void *);
    ErrorHandler (*setErrorHandler)(ErrorHandler) = nullptr;
    resolve(m_x11, "XSetErrorHandler", setErrorHandler);
    if (!setErrorHandler)
        return;
    // The handler is set process-wide in Xlib, before the display is opened.
    setErrorHandler(ignoreError);
    // The display opens only when these eight core functions were found; the other functions are
    // checked by the methods that use them.
    if (m_open && m_close && m_flush && m_stringToKeysym && m_keysymToKeycode && m_fakeKey && m_fakeMotion
        && m_fakeButton)
        m_display = m_open(display.toLocal8Bit().constData());
}

XInput::~XInput()
{
    // The display is closed before the libraries that provide its functions are unloaded.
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
    // Keysym name to keysym to keycode. The modifier is pressed first and released last: key("a",
    // "Control_L") sends Control down, a down, a up, Control up.
    const unsigned int code = m_keysymToKeycode(m_display, m_stringToKeysym(name));
    const unsigned int modifierCode = modifier ? m_keysymToKeycode(m_display, m_stringToKeysym(modifier)) : 0;
    if (modifierCode)
        m_fakeKey(m_display, modifierCode, 1, 0);
    m_fakeKey(m_display, code, 1, 0);
    m_fakeKey(m_display, code, 0, 0);
    if (modifierCode)
        m_fakeKey(m_display, modifierCode, 0, 0);
    m_flush(m_display);
    // 60 ms of event loop lets the target handle the events before the next key.
    StandInMain::pump(60);
}

void XInput::type(const QString &text)
{
    // Each character's Latin-1 text is used as a keysym name for key(): "ab" presses the keys for
    // keysyms "a" and then "b".
    for (const QChar c : text)
        key(QString(c).toLatin1().constData());
}

void XInput::typeCharacters(const QString &text)
{
    if (!m_display || !m_displayKeycodes || !m_getKeyboardMapping || !m_changeKeyboardMapping || !m_free || !m_sync)
        return;
    QVector<uint> characters;
    // Duplicates are dropped so that each distinct code point gets one spare key: "aba" needs two
    // keys, for a and b.
    for (const uint codePoint : text.toUcs4()) {
        if (!characters.contains(codePoint))
            characters.append(codePoint);
    }
    int minCode = 0;
    int maxCode = 0;
    m_displayKeycodes(m_display, &minCode, &maxCode);
    // Keys that the layout leaves without any symbol, one per character.
    int perCode = 0;
    // The map holds perCode keysyms per keycode, with the row of a keycode starting at (code -
    // minCode) × perCode.
    unsigned long *map = m_getKeyboardMapping(m_display, static_cast<unsigned char>(minCode), maxCode - minCode + 1, &perCode);
    if (!map || perCode < 1)
        return;
    QVector<int> spare;
    // Searches from the highest keycode downward and stops once there is one key per character. A
    // key is empty when every keysym on it is 0 (NoSymbol).
    for (int code = maxCode; code >= minCode && spare.size() < characters.size(); --code) {
        bool empty = true;
        for (int i = 0; i < perCode; ++i)
            empty = empty && map[(code - minCode) * perCode + i] == 0;
        if (empty)
            spare.append(code);
    }
    m_free(map);
    // Without enough empty keys, nothing is typed and the layout is left unchanged.
    if (spare.size() < characters.size())
        return;
    // The whole layout change at once, and time for the client to take it
    // in before the first press.
    for (int i = 0; i < characters.size(); ++i) {
        // Latin-1 keysyms are the code points; all others are 0x1000000 + code point.
        const uint codePoint = characters.at(i);
        // 'é' (U+00E9) maps to keysym 0xE9, and '€' (U+20AC) to 0x10020AC.
        const unsigned long keysym = codePoint < 0x100 ? codePoint : 0x1000000UL + codePoint;
        // The same keysym goes in both columns, so the character comes out whether or not a shift
        // level is active.
        unsigned long symbols[2] = {keysym, keysym};
        m_changeKeyboardMapping(m_display, spare.at(i), 2, symbols, 1);
    }
    m_sync(m_display, 0);
    StandInMain::pump(250);
    for (const uint codePoint : text.toUcs4()) {
        // Every character of the text, repeats included, is pressed on the spare key of its code
        // point.
        const unsigned int code = static_cast<unsigned int>(spare.at(characters.indexOf(codePoint)));
        m_fakeKey(m_display, code, 1, 0);
        m_fakeKey(m_display, code, 0, 0);
        m_flush(m_display);
        StandInMain::pump(60);
    }
    StandInMain::pump(100);
    // The spare keys go back to NoSymbol, which is what they held before, so the layout returns to
    // its earlier state.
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
        // Success needs a focused window that differs from `other`. Another 150 ms of event loop
        // follows, so the window settles before the caller acts.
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
    // Screen -1 means the screen the pointer is on, and button 2 is the middle button.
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
    // Each click is a press and a release with 30 ms between clicks: a count of 2 gives two pairs,
    // for a double click.
    for (int i = 0; i < count; ++i) {
        m_fakeButton(m_display, 1, 1, 0);
        m_fakeButton(m_display, 1, 0, 0);
        m_flush(m_display);
        StandInMain::pump(30);
    }
    StandInMain::pump(100);
}

void XInput::movePointer(const QPoint &to)
{
    if (!m_display || !m_warpPointer || !m_defaultRootWindow)
        return;
    // A warp to the root window's coordinates: a test motion event stops at
    // the edge of the screen the pointer is on, where a display has several.
    m_warpPointer(m_display, 0, m_defaultRootWindow(m_display), 0, 0, 0, 0, to.x(), to.y());
    // XSync waits until the server has handled the warp, so the pointer is in place when the
    // method returns.
    if (m_sync)
        m_sync(m_display, 0);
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
    // XQueryTree lists the children in stacking order, bottom to top, so later rectangles lie
    // higher.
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
    // Searches from the topmost window down for the first rectangle that differs from `other`, and
    // gives an empty QRect if there is none.
    for (int i = windows.size() - 1; i >= 0; --i) {
        if (windows.at(i) != other)
            return windows.at(i);
    }
    return QRect();
}

bool XInput::isFocusedAt(const QRect &geometry)
{
    // The window is found by its exact geometry; it counts as focused only if it is the focused
    // window itself.
    const unsigned long window = viewableWindowId(geometry);
    return window != 0 && focusedWindow() == window;
}

unsigned long XInput::viewableWindowId(const QRect &geometry) const
{
    if (!m_display || !m_queryTree || !m_windowAttributes || !m_defaultRootWindow || !m_free)
        return 0;
    unsigned long root = 0;
    unsigned long parent = 0;
    unsigned long *children = nullptr;
    unsigned int count = 0;
    if (!m_queryTree(m_display, m_defaultRootWindow(m_display), &root, &parent, &children, &count))
        return 0;
    unsigned long found = 0;
    // Walks from the top of the stack down, so the topmost viewable window with exactly this
    // geometry wins.
    for (unsigned int i = count; i-- > 0 && !found;) {
        WindowAttributes attributes{};
        if (m_windowAttributes(m_display, children[i], &attributes) && attributes.mapState == kIsViewable
            && QRect(attributes.x, attributes.y, attributes.width, attributes.height) == geometry)
            found = children[i];
    }
    if (children)
        m_free(children);
    return found;
}

QVector<long> XInput::windowProperty(unsigned long window, const char *name) const
{
    QVector<long> items;
    if (!m_display || !m_internAtom || !m_getWindowProperty || !m_free || !window)
        return items;
    // only_if_exists is 1, so the atom is not created: an unknown name gives 0 and an empty
    // result.
    const unsigned long property = m_internAtom(m_display, name, 1);
    if (!property)
        return items;
    unsigned long type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    // Any type (0), up to 64 items, left in place.
    if (m_getWindowProperty(m_display, window, property, 0, 64, 0, 0, &type, &format, &count, &after, &data) == 0
        && data && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const long *values = reinterpret_cast<const long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            items << values[i];
    }
    // Xlib's buffer is freed whether or not its format matched.
    if (data)
        m_free(data);
    return items;
}

bool XInput::sendDeleteWindow(unsigned long window)
{
    if (!m_display || !m_internAtom || !m_sendEvent || !window)
        return false;
    ClientMessage event{};
    event.message.type = kClientMessage;
    event.message.window = window;
    // only_if_exists is 0 here, so both atoms are created if the server lacks them.
    event.message.messageType = m_internAtom(m_display, "WM_PROTOCOLS", 0);
    event.message.format = 32;
    event.message.data[0] = static_cast<long>(m_internAtom(m_display, "WM_DELETE_WINDOW", 0));
    event.message.data[1] = 0; // CurrentTime
    // No event mask: the event goes to the program that made the window.
    const bool sent = m_sendEvent(m_display, window, 0, 0, &event) != 0;
    m_flush(m_display);
    // Reports whether XSendEvent accepted the event, not whether the window closed.
    return sent;
}
