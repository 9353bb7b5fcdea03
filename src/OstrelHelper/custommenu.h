#ifndef CUSTOMMENU_H
#define CUSTOMMENU_H

#include <QMenu>

// A menu that carries an interactive form: a mouse release inside it goes
// to the widgets it hosts and neither triggers an action nor closes the
// menu. The keyboard works as in any menu (Escape closes it), and the keys
// typed into a hosted field reach the field.
class CustomMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CustomMenu(QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

#endif
