#ifndef QEDITPAGEPASSWORD_H
#define QEDITPAGEPASSWORD_H

#include <QPointer>
#include <QString>
#include <QWidget>

class QEditPagePasswordPrivate;

// A second secure password field, 24 pixels high, that fills its width:
// one line that shows a dot for every character typed. Unlike QPasswordEdit
// it hands out its value as a plain text (no copy of its own, nothing
// locked or wiped), its textChanged carries the value, and Command-A, -X,
// -C and -V (Ctrl on this keyboard) act on the whole value, none of them
// with a signal: cut puts it on the clipboard and empties the field, copy
// puts it there, paste replaces it. Tab reports tabKeyPressed() before it
// moves the focus on as usual.
//
// Nothing in the helper creates one.
class QEditPagePassword : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
public:
    explicit QEditPagePassword(QWidget *parent = nullptr);
    ~QEditPagePassword() override;

    // The value; a null text when the field is gone.
    QString text() const;
    // A null text when there is none.
    QString placeholderText() const;

    // A value the field keeps for its user and never looks at.
    void setOpaqueValue(void *value);
    void *opaqueValue() const;

    // The editing control inside the widget; null once it is gone.
    QWidget *nativeField() const;

    using QWidget::setFocus;

signals:
    // After typing, deleting and clear(), with the new value.
    void textChanged(QString text);
    void editingFinished();
    void returnPressed();
    void tabKeyPressed();

public slots:
    // No signal.
    void setText(QString text);
    void setPlaceholderText(QString text);
    // Empties the value and emits textChanged("").
    void clear();
    void selectAll();
    // Gives the field the keyboard focus; the caret and selection stay.
    void setFocus();

private:
    QPointer<QEditPagePasswordPrivate> pimpl;
    void *m_opaqueValue = nullptr;
};

#endif
