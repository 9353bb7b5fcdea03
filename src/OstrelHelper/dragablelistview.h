#ifndef DRAGABLELISTVIEW_H
#define DRAGABLELISTVIEW_H

#include <QListView>
#include <QString>
#include <QTime>

// The item list's view. Type-ahead finds items by their title (the model's
// title role) instead of the display role, which the list's model leaves
// empty.
class DragableListView : public QListView
{
    Q_OBJECT
public:
    explicit DragableListView(QWidget *parent = nullptr);

    void keyboardSearch(const QString &search) override;

private:
    QString m_keyboardInput;
    QTime m_keyboardInputTime;
};

#endif
