#ifndef VERTICALSCROLLAREA_H
#define VERTICALSCROLLAREA_H

#include <QScrollArea>

// A scroll area that scrolls only vertically: its content always takes the
// viewport's width, and the area never gets narrower than the content's
// minimum width plus the vertical scroll bar, so nothing is cut off at the
// side.
class VerticalScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit VerticalScrollArea(QWidget *parent = nullptr);

    // QScrollArea::setWidget installs the area as the event filter of its
    // content widget, so this sees the content's resize events.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
