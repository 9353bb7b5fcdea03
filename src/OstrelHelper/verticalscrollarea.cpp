/*
 * Builds a scroll area that only scrolls vertically, and whose minimum width follows its content's
 * minimum width.
 */
#include "verticalscrollarea.h"

#include <QEvent>
#include <QScrollBar>

VerticalScrollArea::VerticalScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool VerticalScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // For example, a content minimum of 200 and a bar 15 wide give the area a minimum width of
    // 215.
    if (watched == widget() && event->type() == QEvent::Resize)
        setMinimumWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->width());
    return QScrollArea::eventFilter(watched, event);
}
