#ifndef QSEARCHFIELD_H
#define QSEARCHFIELD_H

#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;
class QMenu;
class QSearchFieldPrivate;

// A single-line search field with a delayed change signal: textChanged
// fires 0.3 s after the last edit, so that a search goes out once per pause
// in typing rather than once per key. Return and Tab end the editing with
// their own signals after editingFinished(). The field handles the select-all,
// cut, copy and paste shortcuts itself, on its whole value, and writes the
// clipboard for cut and copy.
//
// Nothing in the helper creates one: the popup's search box is a plain line
// edit.
class QSearchField : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
public:
    explicit QSearchField(QWidget *parent = nullptr);
    ~QSearchField() override;

    QString text() const;
    QString placeholderText() const;

    // The menu offered from the field's search button; null takes it away.
    // The field does not own the menu.
    void setMenu(QMenu *menu);

    // The editing control inside the widget; null once it is gone.
    QLineEdit *nativeField() const;

    using QWidget::setFocus;

signals:
    void textChanged(QString text);
    void editingFinished();
    void returnPressed();
    void tabKeyPressed();

public slots:
    // Neither emits textChanged; both drop a delayed change still pending.
    void setText(QString text);
    void setPlaceholderText(QString text);
    // Empties the field and emits textChanged("") at once.
    void clear();
    void selectAll();
    // Gives the field the keyboard focus when it accepts it.
    void setFocus();
    // Takes the keyboard focus away from the field when it has it.
    void removeFocus();
    void handleTextChanged(QString text);
    void handleTimeout();
    void popupMenu();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class QSearchFieldPrivate;
    QPointer<QSearchFieldPrivate> pimpl;
};

#endif
