#ifndef ROWBUTTON_H
#define ROWBUTTON_H

#include <QString>
#include <Qt>

class QToolButton;
class QWidget;

// The two tool buttons at the end of a row that shows a value (a field of
// the detail page, an entry of the password history).
enum class RowButton
{
    eye,  // shows and hides a masked value
    copy, // asks for a copy of the value
};

// One such button in the row: its icon at 20 x 20, flat with a grey press,
// the arrow cursor, the tool tip and the focus policy.
QToolButton *makeRowButton(QWidget *row, RowButton kind, const QString &toolTip,
                           Qt::FocusPolicy focus = Qt::NoFocus);

#endif
