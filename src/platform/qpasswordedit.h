#ifndef QPASSWORDEDIT_H
#define QPASSWORDEDIT_H

#include <QPointer>
#include <QString>
#include <QWidget>

class QPasswordEditPrivate;
class QRect;

// The system's secure password field inside a widget: one borderless,
// transparent line that shows a dot for every character typed. The value
// cannot be copied, cut, dragged out or dropped on, and has no context menu;
// pasting replaces the whole value. Signals report changes made by the user
// (typing and pasting), the end of editing, Return and Tab.
//
// text returns a copy of the value held in locked memory; the next read,
// wipeText() and the field's destruction zero it.
class QPasswordEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
public:
    explicit QPasswordEdit(QWidget *parent = nullptr);
    ~QPasswordEdit() override;

    // One centred line of the width, 21 pixels high, that grows sideways.
    void setupField(int width);

    // The value, as a copy valid until the next call, wipeText() or the
    // field's destruction, which zero its storage. Values longer than 2048
    // UTF-16 units are read whole. A null text when the field is gone.
    QString text() const;
    // Zeroes and releases the copy text() handed out, for callers that are
    // done with it before the next read.
    void wipeText();
    // A null text when there is none.
    QString placeholderText() const;

    void setFieldWidth(int width);
    QWidget *nativeField() const;
    void setFieldGeometry(const QRect &rect);

    void setVisible(bool visible) override;

signals:
    void textChanged();
    void editingFinished();
    void returnPressed();
    void tabKeyPressed();
    // Never emitted: the field has no button to show the value.
    void eyeButtonVisibleChanged(bool isVisible);

public slots:
    // Neither emits textChanged().
    void setText(const QString &text);
    void setPlaceholderText(const QString &text);
    // Empties the value and emits textChanged().
    void clear();
    void selectAll();
    // Takes the keyboard focus when the field is enabled, then puts the
    // caret at the end with nothing selected.
    void setFocus(Qt::FocusReason reson);
    void setFocus();
    // Puts the caret at the end with nothing selected.
    void textDEselect();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    mutable QString m_textCopy;
    QPointer<QPasswordEditPrivate> d;
};

#endif
