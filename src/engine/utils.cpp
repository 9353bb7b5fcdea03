#include "utils.h"

#include "machelper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <climits>

Utils *Utils::instance()
{
    static Utils *utils = new Utils();
    return utils;
}

Utils::Utils(QObject *parent)
    : QObject(parent)
{
}

QPoint screenPositionForPoint(QWidget *window, const QPoint &point)
{
    QRect screen = screenGeometryForPoint(point);
    int relativeY = point.y() - screen.top();
    if (point.y() == 0) {
        screen = MacHelper::mainScreenRect();
        relativeY = 0;
    }
    const int relativeX = point.x() - screen.left();
    const int w = window ? window->width() : 0;
    const int h = window ? window->height() : 0;
    const int x = relativeX + w > screen.width() ? screen.width() - w : relativeX;
    const int y = relativeY + h > screen.height() ? screen.height() - h : relativeY;
    return QPoint(x, screen.height() - y);
}

QRect screenGeometryForPoint(const QPoint &point)
{
    if (const QScreen *screen = QGuiApplication::screenAt(point))
        return screen->geometry();
    QRect nearest;
    qint64 best = LLONG_MAX;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const qint64 dx = qMax(qMax(g.left() - point.x(), point.x() - g.right()), 0);
        const qint64 dy = qMax(qMax(g.top() - point.y(), point.y() - g.bottom()), 0);
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = g;
        }
    }
    return nearest;
}
