#ifndef UTILS_H
#define UTILS_H

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// The process-wide helper object of the core.
class Utils : public QObject
{
    Q_OBJECT
public:
    static Utils *instance();

private:
    explicit Utils(QObject *parent = nullptr);
};

// Where a window's top-left corner goes for a point in the toolkit's
// coordinates, in the form MacHelper::showWindowAt takes: x from the left
// edge of the screen holding the point, y upward from that screen's bottom.
// Only the right and bottom edges are enforced.
QPoint screenPositionForPoint(QWidget *window, const QPoint &point);

// The geometry of the screen that holds the point, or of the screen nearest
// to it when none does.
QRect screenGeometryForPoint(const QPoint &point);

#endif
