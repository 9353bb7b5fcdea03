#include "qpasswordedit.h"

#include "securememory.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRect>
#include <QResizeEvent>

namespace {
// Room reserved in the copy that text() hands out, so that it is not moved
// while it is filled: passwords up to this many UTF-16 units.
const int kReservedLength = 2048;
const int kFieldHeight = 21;

// How the editing ended, as the field's delegate is told.
enum TextMovement { OtherTextMovement = 0, ReturnTextMovement = 16, TabTextMovement = 17 };
} // namespace

class PasswordEditField;

// The link between the widget and its field; the field's delegate reaches
// the widget's signals through it and finds it gone once the widget is
// destroyed.
class QPasswordEditPrivate : public QObject
{
public:
    QPasswordEditPrivate(QPasswordEdit *edit, PasswordEditField *field);

    QPointer<QPasswordEdit> q;
    QPointer<QLineEdit> field;
};

// Told by the field what happened to it; raises the widget's signals.
class QPasswordEditDelegate : public QObject
{
public:
    explicit QPasswordEditDelegate(QPasswordEditPrivate *d)
        : QObject(d)
        , pimpl(d)
    {
    }

    // The user typed or deleted.
    void controlTextDidChange()
    {
        if (QPasswordEdit *edit = target())
            emit edit->textChanged();
    }

    // editingFinished(), then the signal that says how editing ended (none
    // for a focus change). A receiver may destroy the widget meanwhile.
    void controlTextDidEndEditing(int movement)
    {
        QPointer<QPasswordEdit> edit = target();
        if (!edit)
            return;
        emit edit->editingFinished();
        if (!edit)
            return;
        if (movement == ReturnTextMovement)
            emit edit->returnPressed();
        else if (movement == TabTextMovement)
            emit edit->tabKeyPressed();
    }

    // The field pasted a new value.
    void setText() { controlTextDidChange(); }

    QPointer<QPasswordEditPrivate> pimpl;

private:
    QPasswordEdit *target() const { return pimpl ? pimpl->q.data() : nullptr; }
};

// The secure field itself: a line edit that echoes dots, offers no copy,
// cut, drag or drop and no context menu, pastes by replacing its whole
// value, and reports Return and Tab as the end of editing.
class PasswordEditField : public QLineEdit
{
public:
    explicit PasswordEditField(QWidget *parent)
        : QLineEdit(parent)
    {
        setEchoMode(QLineEdit::Password);
        setDragEnabled(false);
        setAcceptDrops(false);
        setContextMenuPolicy(Qt::PreventContextMenu);
        setAttribute(Qt::WA_MacShowFocusRect, false);
    }

    ~PasswordEditField() override
    {
        // The value's storage is zeroed before the line edit frees it.
        const QString value = QLineEdit::text();
        secureWipeUnlock(value);
    }

    QPointer<QPasswordEditDelegate> delegate;

protected:
    bool event(QEvent *event) override
    {
        // Tab ends the editing and moves the focus on, as in any field;
        // the line edit sees it before its key handler would.
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
                QPointer<PasswordEditField> self(this);
                endEditing(TabTextMovement);
                if (!self)
                    return true;
            }
        }
        return QLineEdit::event(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // As in any line edit, the key then goes on to the window (a
            // dialog's default button); the window decides what else it does.
            QPointer<PasswordEditField> self(this);
            endEditing(ReturnTextMovement);
            if (self)
                event->ignore();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            event->accept();
            pasteReplacingValue();
            return;
        }
        if (event->matches(QKeySequence::SelectAll)) {
            event->accept();
            selectAll();
            return;
        }
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
            // A secure field gives its value to nobody, and cutting would
            // only delete the selection.
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // No pasting of the selection with the middle button.
        if (event->button() == Qt::MiddleButton) {
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent *event) override { event->accept(); }

    void focusOutEvent(QFocusEvent *event) override
    {
        // Leaving the field by a click or by the program ends the editing;
        // the window losing the activation does not. Tab has ended it already.
        const Qt::FocusReason reason = event->reason();
        const bool ends = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
            && reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason;
        QLineEdit::focusOutEvent(event);
        if (ends)
            endEditing(OtherTextMovement);
    }

private:
    void endEditing(int movement)
    {
        if (delegate)
            delegate->controlTextDidEndEditing(movement);
    }

    void pasteReplacingValue()
    {
        // The text read for the paste, where it is a copy of the helper's
        // own (the clipboard's owner handed its bytes over and they were
        // decoded for this read), is locked while it is here and wiped and
        // unlocked once the field has its value. Storage that it still
        // shares with the clipboard's text belongs to the user and stays as
        // it is.
        QString pasted = QApplication::clipboard()->text();
        const bool ownCopy = pasted.isDetached();
        if (ownCopy)
            secureLock(pasted);
        // The value gets storage of its own: the field zeroes its value
        // when it is cleared or destroyed, and that must not reach the
        // clipboard's text.
        setText(QString(pasted.constData(), pasted.size()));
        if (ownCopy)
            secureWipeUnlock(pasted);
        if (delegate)
            delegate->setText();
    }
};

QPasswordEditPrivate::QPasswordEditPrivate(QPasswordEdit *edit, PasswordEditField *editField)
    : QObject(edit)
    , q(edit)
    , field(editField)
{
}

QPasswordEdit::QPasswordEdit(QWidget *parent)
    : QWidget(parent)
{
    auto *field = new PasswordEditField(this);
    auto *link = new QPasswordEditPrivate(this, field);
    auto *delegate = new QPasswordEditDelegate(link);
    field->delegate = delegate;
    d = link;
    setFocusProxy(field);
    setFocusPolicy(field->focusPolicy());
    // Only changes by the user: typing and deleting.
    connect(field, &QLineEdit::textEdited, delegate, &QPasswordEditDelegate::controlTextDidChange);
    field->setGeometry(rect());
}

QPasswordEdit::~QPasswordEdit()
{
    secureWipeUnlock(m_textCopy);
    // The link goes first: the field, destroyed with the widget, loses the
    // focus on the way and must find no half-destroyed widget to tell.
    delete d.data();
    m_textCopy = QString();
}

void QPasswordEdit::setupField(int width)
{
    if (!d || !d->field)
        return;
    QLineEdit *field = d->field;
    field->setGeometry(0, (height() - kFieldHeight) / 2, width, kFieldHeight);
    setFixedHeight(kFieldHeight);
    setFixedWidth(width);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::DefaultType));
    field->setFrame(false);
    field->setAlignment(Qt::AlignCenter);
    // Clear: whatever lies under the widget shows through.
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    field->setAutoFillBackground(false);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
}

QString QPasswordEdit::text() const
{
    secureWipeUnlock(m_textCopy);
    m_textCopy = QString();
    if (!d || !d->field)
        return QString();
    const QString value = d->field->text();
    QString copy;
    copy.reserve(qMax(kReservedLength, value.size()) + 1);
    for (int i = 0; i < value.size(); ++i)
        copy.append(value.at(i));
    secureLock(copy);
    m_textCopy = copy;
    return m_textCopy;
}

void QPasswordEdit::wipeText()
{
    secureWipeUnlock(m_textCopy);
    m_textCopy = QString();
}

QString QPasswordEdit::placeholderText() const
{
    if (!d || !d->field)
        return QString();
    const QString placeholder = d->field->placeholderText();
    return placeholder.isEmpty() ? QString() : placeholder;
}

void QPasswordEdit::setText(const QString &text)
{
    if (!d || !d->field)
        return;
    QByteArray utf8 = text.toUtf8();
    secureLock(utf8);
    // Fresh storage that the field's value alone holds.
    d->field->setText(QString::fromUtf8(utf8));
    secureWipeUnlock(utf8);
}

void QPasswordEdit::setPlaceholderText(const QString &text)
{
    if (d && d->field)
        d->field->setPlaceholderText(text);
}

void QPasswordEdit::clear()
{
    if (!d || !d->field)
        return;
    const QString value = d->field->text();
    secureWipeUnlock(value);
    d->field->clear();
    emit textChanged();
}

void QPasswordEdit::selectAll()
{
    if (d && d->field)
        d->field->selectAll();
}

void QPasswordEdit::setFocus(Qt::FocusReason)
{
    if (!d || !d->field)
        return;
    if (d->field->isEnabled())
        d->field->setFocus(Qt::OtherFocusReason);
    textDEselect();
}

void QPasswordEdit::setFocus()
{
    setFocus(Qt::OtherFocusReason);
}

void QPasswordEdit::textDEselect()
{
    if (!d || !d->field)
        return;
    d->field->deselect();
    d->field->end(false);
}

void QPasswordEdit::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (d && d->field)
        d->field->setHidden(!visible);
}

void QPasswordEdit::resizeEvent(QResizeEvent *event)
{
    // The field always covers the widget, as a native view in its container.
    if (d && d->field)
        d->field->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void QPasswordEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && d && d->field)
        d->field->setEnabled(isEnabled());
    QWidget::changeEvent(event);
}

void QPasswordEdit::setFieldWidth(int width)
{
    setFixedWidth(width);
}

QWidget *QPasswordEdit::nativeField() const
{
    return d ? d->field.data() : nullptr;
}

void QPasswordEdit::setFieldGeometry(const QRect &rect)
{
    setGeometry(rect);
    if (d && d->field)
        d->field->setGeometry(0, 0, rect.width(), rect.height());
}
