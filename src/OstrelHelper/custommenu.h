#ifndef CUSTOMMENU_H
#define CUSTOMMENU_H

#include <QMenu>

// A menu that carries an interactive form: a mouse release inside it goes
// to the widgets it hosts and neither triggers an action nor closes the
// menu. Keys typed into a hosted widget reach it, Tab and Backtab move the
// focus through the hosted widgets, and Escape closes the menu.
class CustomMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CustomMenu(QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
};

#endif
