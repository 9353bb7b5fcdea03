#include "qsearchfield.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// How the editing ended, as the field's delegate is told.
enum TextMovement { OtherTextMovement = 0, ReturnTextMovement = 16, TabTextMovement = 17 };

// A burst of typing yields one textChanged this long after its last edit.
const int kDeepSearchDelayMs = 300;
const int kFieldHeight = 24;
} // namespace

class SearchFieldControl;
class QSearchFieldDelegate;

// The widget's private side: a guarded way back to the widget and to its
// editing control, so that every operation is a no-op once either is gone.
class QSearchFieldPrivate : public QObject
{
public:
    explicit QSearchFieldPrivate(QSearchField *widget)
        : QObject(widget)
        , qSearchField(widget)
    {
    }

    QPointer<QSearchField> qSearchField;
    QPointer<SearchFieldControl> field;
    QPointer<QSearchFieldDelegate> delegate;
    QPointer<QMenu> menu;
    QPointer<QAction> menuAction;
};

// Receives what the editing control reports and turns it into the widget's
// signals: text changes after the delay, the end of editing at once.
class QSearchFieldDelegate : public QObject
{
public:
    explicit QSearchFieldDelegate(QObject *parent)
        : QObject(parent)
    {
        deepSearchTimer.setSingleShot(true);
        // The delay is a minimum: the change never goes out early.
        deepSearchTimer.setTimerType(Qt::PreciseTimer);
        deepSearchTimer.setInterval(kDeepSearchDelayMs);
        QObject::connect(&deepSearchTimer, &QTimer::timeout, this, [this] { textChanged(); });
    }

    // The value changed through an edit: remember it and restart the delay.
    void controlTextDidChange(const QString &value)
    {
        searchText = value;
        deepSearchTimer.start();
    }

    void controlTextDidEndEditing(int movement)
    {
        QSearchField *widget = target();
        if (!widget)
            return;
        QPointer<QSearchField> guard(widget);
        emit widget->editingFinished();
        if (!guard)
            return;
        if (movement == ReturnTextMovement)
            emit widget->returnPressed();
        else if (movement == TabTextMovement)
            emit widget->tabKeyPressed();
    }

    // A value set without an edit makes a pending change stale.
    void dropPendingChange()
    {
        deepSearchTimer.stop();
        searchText.clear();
    }

    QPointer<QSearchFieldPrivate> pimpl;

private:
    QSearchField *target() const { return pimpl ? pimpl->qSearchField.data() : nullptr; }

    void textChanged()
    {
        const QString text = searchText;
        searchText.clear();
        if (QSearchField *widget = target())
            emit widget->textChanged(text);
    }

    QString searchText;
    QTimer deepSearchTimer;
};

// The editing control. Command-A, -X, -C and -V (Ctrl on this keyboard) act
// on the whole value rather than on the selection; cut and paste count as
// edits, so the delayed textChanged follows them.
class SearchFieldControl : public QLineEdit
{
public:
    SearchFieldControl(QSearchFieldDelegate *delegate, QWidget *parent)
        : QLineEdit(parent)
        , m_delegate(delegate)
    {
        connect(this, &QLineEdit::textEdited, this, [this](const QString &value) {
            m_editing = true;
            if (m_delegate)
                m_delegate->controlTextDidChange(value);
        });
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (isKeyEquivalent(key)) {
                if (event->type() == QEvent::KeyPress)
                    performKeyEquivalent(key->key());
                event->accept();
                return true;
            }
            if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Tab
                && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)))
                endEditing(TabTextMovement);
        }
        return QLineEdit::event(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Return ends the editing; the field keeps the focus and a new
            // editing session begins.
            endEditing(ReturnTextMovement);
            m_editing = true;
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        m_editing = true;
        QLineEdit::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        endEditing(OtherTextMovement);
    }

private:
    bool isKeyEquivalent(const QKeyEvent *key) const
    {
        if (!hasFocus() || !(key->modifiers() & Qt::ControlModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_A:
        case Qt::Key_X:
        case Qt::Key_C:
        case Qt::Key_V:
            return true;
        default:
            return false;
        }
    }

    void performKeyEquivalent(int key)
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        switch (key) {
        case Qt::Key_A:
            QLineEdit::selectAll();
            break;
        case Qt::Key_X:
            clipboard->setText(text());
            QLineEdit::setText(QString());
            if (m_delegate)
                m_delegate->controlTextDidChange(text());
            break;
        case Qt::Key_C:
            clipboard->setText(text());
            break;
        case Qt::Key_V:
            QLineEdit::setText(clipboard->text());
            if (m_delegate)
                m_delegate->controlTextDidChange(text());
            break;
        default:
            break;
        }
    }

    void endEditing(int movement)
    {
        if (!m_editing)
            return;
        m_editing = false;
        if (m_delegate)
            m_delegate->controlTextDidEndEditing(movement);
    }

    QPointer<QSearchFieldDelegate> m_delegate;
    bool m_editing = false;
};

QSearchField::QSearchField(QWidget *parent)
    : QWidget(parent)
{
    auto *d = new QSearchFieldPrivate(this);
    auto *delegate = new QSearchFieldDelegate(d);
    delegate->pimpl = d;
    d->delegate = delegate;
    auto *field = new SearchFieldControl(delegate, this);
    d->field = field;
    pimpl = d;

    // The editing control is a toolkit widget drawn in the window's own
    // surface, so the field needs no native window of its own.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    setFocusProxy(field);
    setFixedHeight(kFieldHeight);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::DefaultType));
}

QSearchField::~QSearchField()
{
    // The children go with the QWidget base; nothing they report while
    // going reaches this widget any more.
    if (pimpl)
        pimpl->qSearchField.clear();
}

QString QSearchField::text() const
{
    if (!pimpl || !pimpl->field)
        return QString();
    return pimpl->field->text();
}

QString QSearchField::placeholderText() const
{
    if (!pimpl || !pimpl->field)
        return QString();
    return pimpl->field->placeholderText();
}

void QSearchField::setText(QString text)
{
    if (!pimpl || !pimpl->field)
        return;
    pimpl->field->setText(text);
    if (pimpl->delegate)
        pimpl->delegate->dropPendingChange();
}

void QSearchField::setPlaceholderText(QString text)
{
    if (!pimpl || !pimpl->field)
        return;
    pimpl->field->setPlaceholderText(text);
}

void QSearchField::clear()
{
    if (!pimpl || !pimpl->field)
        return;
    pimpl->field->clear();
    if (pimpl->delegate)
        pimpl->delegate->dropPendingChange();
    emit textChanged(QString());
}

void QSearchField::selectAll()
{
    if (!pimpl || !pimpl->field)
        return;
    pimpl->field->selectAll();
}

void QSearchField::setFocus()
{
    if (!pimpl || !pimpl->field)
        return;
    QLineEdit *field = pimpl->field;
    if (field->focusPolicy() != Qt::NoFocus && field->isEnabled())
        field->setFocus(Qt::OtherFocusReason);
}

void QSearchField::removeFocus()
{
    if (!pimpl || !pimpl->field)
        return;
    if (pimpl->field->hasFocus())
        pimpl->field->clearFocus();
}

void QSearchField::setMenu(QMenu *menu)
{
    if (!pimpl || !pimpl->field)
        return;
    pimpl->menu = menu;
    if (!pimpl->menuAction) {
        const QIcon icon = QIcon::fromTheme(QStringLiteral("edit-find"),
                                            style()->standardIcon(QStyle::SP_FileDialogContentsView));
        auto *action = new QAction(icon, QString(), pimpl->field);
        pimpl->field->addAction(action, QLineEdit::LeadingPosition);
        QPointer<QSearchFieldPrivate> d = pimpl;
        connect(action, &QAction::triggered, this, [d] {
            if (d && d->menu && d->field)
                d->menu->popup(d->field->mapToGlobal(QPoint(0, d->field->height())));
        });
        pimpl->menuAction = action;
    }
    pimpl->menuAction->setVisible(menu != nullptr);
}

QLineEdit *QSearchField::nativeField() const
{
    return pimpl ? pimpl->field.data() : nullptr;
}

void QSearchField::handleTextChanged(QString)
{
}

void QSearchField::handleTimeout()
{
}

void QSearchField::popupMenu()
{
}

void QSearchField::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void QSearchField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && pimpl && pimpl->field)
        pimpl->field->setEnabled(isEnabled());
    QWidget::changeEvent(event);
}
