#ifndef VERTICALSCROLLAREA_H
#define VERTICALSCROLLAREA_H

#include <QScrollArea>

// A scroll area that scrolls only vertically: its content is stretched to
// the viewport's width, and each time the content is resized the area takes
// the content's minimum width plus the vertical scroll bar's width as its
// own minimum width, so that the content fits beside the bar.
class VerticalScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit VerticalScrollArea(QWidget *parent = nullptr);

protected:
    // QScrollArea::setWidget installs the area as the event filter of its
    // content widget, so this sees the content's resize events.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
