#include "qeditpagepassword.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <syslog.h>

namespace {
// How the editing ended, as the field's delegate is told.
enum TextMovement { OtherTextMovement = 0, ReturnTextMovement = 16 };

const int kFieldHeight = 24;
} // namespace

class EditPagePasswordField;
class QEditPagePasswordDelegate;

// The link between the widget and its field; the delegate reaches the
// widget's signals through it and finds it gone once the widget is
// destroyed.
class QEditPagePasswordPrivate : public QObject
{
public:
    explicit QEditPagePasswordPrivate(QEditPagePassword *edit)
        : QObject(edit)
        , q(edit)
    {
    }

    QPointer<QEditPagePassword> q;
    QPointer<EditPagePasswordField> field;
};

// Told by the field what happened to it; raises the widget's signals.
class QEditPagePasswordDelegate : public QObject
{
public:
    explicit QEditPagePasswordDelegate(QEditPagePasswordPrivate *d)
        : QObject(d)
        , pimpl(d)
    {
    }

    // The user typed or deleted.
    void controlTextDidChange(const QString &value)
    {
        if (QEditPagePassword *edit = target())
            emit edit->textChanged(value);
    }

    // editingFinished(), then returnPressed() when Return ended it. A
    // receiver may destroy the widget meanwhile.
    void controlTextDidEndEditing(int movement)
    {
        QPointer<QEditPagePassword> edit = target();
        if (!edit)
            return;
        emit edit->editingFinished();
        if (edit && movement == ReturnTextMovement)
            emit edit->returnPressed();
    }

    // Tab was pressed in a field; only this widget's own field counts.
    void tabPressed(const QObject *sender);

    QPointer<QEditPagePasswordPrivate> pimpl;

private:
    QEditPagePassword *target() const { return pimpl ? pimpl->q.data() : nullptr; }
};

// The editing control: a line edit that echoes dots. Its own key
// equivalents act on the whole value; Tab is reported to the delegate and
// then moves the focus on as in any field; leaving the field or Return ends
// the editing.
class EditPagePasswordField : public QLineEdit
{
public:
    explicit EditPagePasswordField(QWidget *parent)
        : QLineEdit(parent)
    {
        setEchoMode(QLineEdit::Password);
        setAttribute(Qt::WA_MacShowFocusRect, false);
    }

    QPointer<QEditPagePasswordDelegate> delegate;

protected:
    bool event(QEvent *event) override
    {
        // The line edit claims these keys from the window's shortcuts, so
        // they all arrive here as key presses.
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool command = key->modifiers().testFlag(Qt::ControlModifier);
            if (command && handlesKeyEquivalent(key->key())) {
                performKeyEquivalent(key->key());
                event->accept();
                return true;
            }
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (tab && !command) {
                // Reported, not handled: the key goes on to move the focus,
                // which ends the editing.
                QPointer<EditPagePasswordField> self(this);
                if (delegate)
                    delegate->tabPressed(this);
                if (!self)
                    return true;
            }
        }
        return QLineEdit::event(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // As in any line edit, the key then goes on to the window.
            QPointer<EditPagePasswordField> self(this);
            if (delegate)
                delegate->controlTextDidEndEditing(ReturnTextMovement);
            if (self)
                event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        // Leaving the field (by Tab, a click or the program) ends the
        // editing; the window losing the activation does not.
        const Qt::FocusReason reason = event->reason();
        const bool ends = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        QLineEdit::focusOutEvent(event);
        if (ends && delegate)
            delegate->controlTextDidEndEditing(OtherTextMovement);
    }

private:
    static bool handlesKeyEquivalent(int key)
    {
        return key == Qt::Key_A || key == Qt::Key_X || key == Qt::Key_C || key == Qt::Key_V;
    }

    // Select all, cut, copy and paste on the whole value. None of them is an
    // edit that the delegate hears of.
    void performKeyEquivalent(int key)
    {
        QClipboard *clipboard = QApplication::clipboard();
        if (key == Qt::Key_A) {
            QLineEdit::selectAll();
        } else if (key == Qt::Key_X) {
            clipboard->setText(text());
            QLineEdit::setText(QString());
        } else if (key == Qt::Key_C) {
            clipboard->setText(text());
        } else if (key == Qt::Key_V) {
            QLineEdit::setText(clipboard->text());
        }
    }
};

void QEditPagePasswordDelegate::tabPressed(const QObject *sender)
{
    if (!pimpl || sender != pimpl->field)
        return;
    // A fixed line: nothing of the value goes into the log.
    syslog(LOG_DEBUG, "%s", "password field: Tab pressed");
    if (QEditPagePassword *edit = target())
        emit edit->tabKeyPressed();
}

QEditPagePassword::QEditPagePassword(QWidget *parent)
    : QWidget(parent)
{
    auto *d = new QEditPagePasswordPrivate(this);
    auto *delegate = new QEditPagePasswordDelegate(d);
    auto *field = new EditPagePasswordField(this);
    field->delegate = delegate;
    d->field = field;
    pimpl = d;
    // Only changes by the user: typing and deleting.
    connect(field, &QLineEdit::textEdited, delegate, &QEditPagePasswordDelegate::controlTextDidChange);

    // The field is a toolkit widget drawn in the window's own surface, so
    // unlike a native control it needs no native window to live in. It
    // follows the widget's width; its height stays its own.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    setFocusProxy(field);
    setFocusPolicy(field->focusPolicy());
    setFixedHeight(kFieldHeight);
}

QEditPagePassword::~QEditPagePassword()
{
    // Nothing to wipe: the widget keeps no copy of the value. The link goes
    // first, so that the field, losing the focus on its way out, finds no
    // half-destroyed widget to report to.
    delete pimpl.data();
}

QString QEditPagePassword::text() const
{
    if (!pimpl || !pimpl->field)
        return QString();
    return QString::fromUtf8(pimpl->field->text().toUtf8());
}

QString QEditPagePassword::placeholderText() const
{
    if (!pimpl || !pimpl->field)
        return QString();
    const QString placeholder = pimpl->field->placeholderText();
    return placeholder.isEmpty() ? QString() : placeholder;
}

void QEditPagePassword::setOpaqueValue(void *value)
{
    m_opaqueValue = value;
}

void *QEditPagePassword::opaqueValue() const
{
    return m_opaqueValue;
}

QWidget *QEditPagePassword::nativeField() const
{
    return pimpl ? pimpl->field.data() : nullptr;
}

void QEditPagePassword::setText(QString text)
{
    if (pimpl && pimpl->field)
        pimpl->field->setText(QString::fromUtf8(text.toUtf8()));
}

void QEditPagePassword::setPlaceholderText(QString text)
{
    if (pimpl && pimpl->field)
        pimpl->field->setPlaceholderText(text);
}

void QEditPagePassword::clear()
{
    if (!pimpl || !pimpl->field)
        return;
    pimpl->field->clear();
    emit textChanged(QString());
}

void QEditPagePassword::selectAll()
{
    if (pimpl && pimpl->field)
        pimpl->field->selectAll();
}

void QEditPagePassword::setFocus()
{
    if (pimpl && pimpl->field)
        pimpl->field->setFocus(Qt::OtherFocusReason);
}
