#include "custommenu.h"

CustomMenu::CustomMenu(QWidget *parent)
    : QMenu(parent)
{
}

void CustomMenu::mouseReleaseEvent(QMouseEvent *event)
{
    // Skips QMenu's own handling, which would trigger the action under the
    // pointer and close the menu.
    QWidget::mouseReleaseEvent(event);
}

bool CustomMenu::focusNextPrevChild(bool next)
{
    // A plain menu takes Tab to move between its actions; here it moves
    // the focus to the next widget of the hosted form.
    return QWidget::focusNextPrevChild(next);
}
