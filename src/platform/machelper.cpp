#include "machelper.h"

#include "machelperprivate.h"
#include "machelpertarget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QVector>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Screen coordinates keep y upward from the bottom of the primary screen;
// the toolkit's global coordinates keep y downward from the top. This is the
// toolkit y of that bottom edge.
int mainScreenBottom()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return 0;
    const QRect g = primary->geometry();
    return g.y() + g.height();
}

QRect toScreenCoordinates(const QRect &toolkitRect)
{
    if (toolkitRect.isNull())
        return QRect();
    return QRect(toolkitRect.x(), mainScreenBottom() - (toolkitRect.y() + toolkitRect.height()),
                 toolkitRect.width(), toolkitRect.height());
}

// Whether a screen-coordinate point lies in a screen-coordinate rectangle,
// with the window server's rule for unflipped rectangles: the left and top
// edges belong to it, the right and bottom edges do not.
bool pointInRect(const QPoint &p, const QRect &r)
{
    return p.x() >= r.x() && p.x() < r.x() + r.width()
        && p.y() > r.y() && p.y() <= r.y() + r.height();
}

QWidget *nativeWindowOf(QWidget *widget)
{
    return widget ? widget->window() : nullptr;
}

// Ordering a window out takes its native window off the screen without
// telling the toolkit: the widget keeps counting as visible, as a window
// that the window server ordered out does. WA_DontShowOnScreen on a visible
// widget hides only its native window; clearing it and making the native
// window visible again brings it back. Should the toolkit hide the widget
// meanwhile, the attribute is dropped at once, so that its next show()
// shows it on the screen as usual.
class OrderedOutWindows : public QObject
{
public:
    static OrderedOutWindows &instance()
    {
        static OrderedOutWindows windows;
        return windows;
    }

    bool contains(QWidget *window) const { return m_windows.contains(window); }

    void orderOut(QWidget *window)
    {
        if (!window->isVisible() || contains(window))
            return;
        m_windows.append(QPointer<QWidget>(window));
        window->setAttribute(Qt::WA_DontShowOnScreen, true);
        window->installEventFilter(this);
    }

    void orderIn(QWidget *window)
    {
        if (!forget(window))
            return;
        if (window->isVisible() && window->windowHandle())
            window->windowHandle()->setVisible(true);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType())
            forget(static_cast<QWidget *>(watched));
        return false;
    }

private:
    bool forget(QWidget *window)
    {
        const int index = m_windows.indexOf(window);
        m_windows.removeAll(QPointer<QWidget>());
        if (index < 0 || !window)
            return false;
        m_windows.removeAll(window);
        window->removeEventFilter(this);
        window->setAttribute(Qt::WA_DontShowOnScreen, false);
        return true;
    }

    QVector<QPointer<QWidget>> m_windows;
};

// Windows ordered out by hideApplication(), ordered in again when the
// helper next activates itself.
QVector<QPointer<QWidget>> &windowsHiddenWithApplication()
{
    static QVector<QPointer<QWidget>> windows;
    return windows;
}

void unhideApplication()
{
    auto &hidden = windowsHiddenWithApplication();
    const auto windows = hidden;
    hidden.clear();
    for (const QPointer<QWidget> &w : windows) {
        if (w)
            OrderedOutWindows::instance().orderIn(w);
    }
}

// Orders the window to the front as the key window and activates the
// application.
void makeKeyAndOrderFront(QWidget *window)
{
    unhideApplication();
    OrderedOutWindows::instance().orderIn(window);
    if (!window->isVisible())
        window->show();
    if (QWindow *handle = window->windowHandle()) {
        if (!handle->isVisible())
            handle->setVisible(true);
        handle->raise();
        handle->requestActivate();
    }
    window->raise();
    window->activateWindow();
}

// A coordinate brought into the range that a window's place can take:
// within it, the toolkit's own sums (a right edge is the left edge plus the
// width) cannot overflow.
int saturated(qint64 value)
{
    return static_cast<int>(qBound<qint64>(-QWIDGETSIZE_MAX, value, QWIDGETSIZE_MAX));
}

// Moves a top-level window so that its top-left corner (in screen
// coordinates) lands at the given point. The sums are taken in 64 bits, so
// that no point overflows them.
void setFrameTopLeftPoint(QWidget *window, qint64 x, qint64 y)
{
    window->move(saturated(x), saturated(mainScreenBottom() - y));
}

} // namespace

void MacHelper::setWindowFloating(QWidget *widget)
{
    QWidget *window = nativeWindowOf(widget);
    if (!window)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowType type = window->windowType();
    // The level and the background change; the frame stays as the window's
    // own flags have it (the popup is frameless by its own, a dialog keeps
    // its title bar and close button).
    Qt::WindowFlags wanted = flags | Qt::WindowStaysOnTopHint;
    // A plain window becomes a tool window, which has no taskbar entry; a
    // dialog keeps its type (and so its modality rules) and has no taskbar
    // entry of its own anyway.
    if (type == Qt::Window || type == Qt::Widget)
        wanted = (wanted & ~Qt::WindowType_Mask) | Qt::Tool;
    const bool translucent = window->testAttribute(Qt::WA_TranslucentBackground);
    if (wanted == flags && translucent)
        return;
    const bool wasVisible = window->isVisible();
    window->setAttribute(Qt::WA_TranslucentBackground, true);
    window->setWindowFlags(wanted);
    if (wasVisible)
        window->show();
}

void MacHelper::showWindowAt(QWidget *widget, const QPoint &point)
{
    QWidget *window = nativeWindowOf(widget);
    if (!window)
        return;
    const QRect screen = mouseScreenRect();
    const QPoint origin = screen.isNull() ? QPoint(0, 0) : screen.topLeft();
    setFrameTopLeftPoint(window, qint64(point.x()) + origin.x(), qint64(point.y()) + origin.y());
    makeKeyAndOrderFront(window);
}

void MacHelper::centerOnMainScreen(QWidget *widget)
{
    QWidget *window = nativeWindowOf(widget);
    if (!window)
        return;
    const QRect m = mainScreenRect();
    const QRect w = window->frameGeometry();
    // The centre is computed in fractions and only the sums are truncated
    // toward zero, as the window server's are: halving each size on its own
    // would put an odd-sized window one pixel off.
    const int x = static_cast<int>(m.width() / 2.0 - w.width() / 2.0 + m.x());
    const int y = static_cast<int>(m.height() / 2.0 - w.height() / 2.0 + m.y());
    // (x, y) is the window's bottom-left corner in screen coordinates.
    setFrameTopLeftPoint(window, x, y + w.height());
    makeKeyAndOrderFront(window);
}

QRect MacHelper::mainScreenRect()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? toScreenCoordinates(primary->geometry()) : QRect(0, 0, 0, 0);
}

QRect MacHelper::mouseScreenRect()
{
    const QPoint mouse = mouseLocation();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect frame = toScreenCoordinates(screen->geometry());
        if (pointInRect(mouse, frame))
            return frame;
    }
    return QRect();
}

QRect MacHelper::mainScreenVisibleRect()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? toScreenCoordinates(primary->availableGeometry()) : QRect(0, 0, 0, 0);
}

void MacHelper::hideWindow(QWidget *widget)
{
    if (QWidget *window = nativeWindowOf(widget))
        OrderedOutWindows::instance().orderOut(window);
}

void MacHelper::focusView(QWidget *widget)
{
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
}

void MacHelper::useNativeButtonFocus(QWidget *widget)
{
    if (!widget)
        return;
    // There, buttons are reached by Tab only when the user has turned on
    // keyboard access to all controls, and never take the focus on a click.
    const auto buttons = widget->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        button->setFocusPolicy(Qt::NoFocus);
}

void MacHelper::hideApplication()
{
    auto &hidden = windowsHiddenWithApplication();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !OrderedOutWindows::instance().contains(w)) {
            OrderedOutWindows::instance().orderOut(w);
            hidden.append(QPointer<QWidget>(w));
        }
    }
}

void MacHelper::bringToFront(QWidget *widget)
{
    if (QWidget *window = nativeWindowOf(widget))
        makeKeyAndOrderFront(window);
}

void MacHelper::watchParentProcess()
{
    const qint64 parent = parentProcessId();
    if (parent <= 0)
        return; // the watch is then simply absent, as when it cannot be registered
    // A process descriptor of the parent becomes readable when it exits.
    const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(parent), 0);
    if (fd < 0)
        return;
    if (::getppid() != static_cast<pid_t>(parent))
        ::_exit(0); // the parent exited before the watch was in place
    auto *notifier = new QSocketNotifier(static_cast<int>(fd), QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [](int) {
        // End at once: no quit notification, no message, no window closing.
        ::_exit(0);
    });
}

void MacHelper::useNativeTextMetrics()
{
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", QByteArray("72"));
}

QPoint MacHelper::mouseLocation()
{
    const QPoint p = QCursor::pos();
    return QPoint(p.x(), mainScreenBottom() - p.y());
}

qint64 MacHelper::parentProcessId()
{
    const pid_t parent = ::getppid();
    return parent > 0 ? parent : -1;
}

bool MacHelper::isProcessRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

QString MacHelper::userIdString()
{
    return QStringLiteral("%1").arg(::geteuid());
}

// ---------------------------------------------------------------------------
// The instance side: nothing in the helper creates a MacHelper, all the
// operations above being static.

MacHelper *MacHelper::instance()
{
    // Created on the first call, never destroyed: it lives as long as the
    // process.
    static MacHelper *const helper = new MacHelper(nullptr);
    return helper;
}

MacHelper::MacHelper(QObject *parent)
    : QObject(parent)
{
    // This is where the application becomes a background helper, with no
    // Dock icon and no menu bar of its own (the accessory activation
    // policy). Here the desktop has no entry for an application as such,
    // only for its windows, and setWindowFloating() already makes each of
    // the helper's windows a tool window, which stays out of the taskbar.
    // So nothing is left to do for the application as a whole.
    auto target = std::make_unique<MacHelperTarget>();
    MacHelperTarget &linked = *target;
    auto *link = new MachHelperPrivate(this, std::move(target));
    linked.pimpl = link;
    d = link;
}

MacHelper::~MacHelper()
{
    // The private object is a child of the QObject base, which destroys it,
    // and the target with it, after this.
    d.clear();
}
