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
