/*
 * Builds a read-only text view that sizes itself to its text. The constructor connects the
 * document layout's size changes to adjustMinimumSize, which pins the widget's height to the
 * text's height. loadResource answers every resource request with nothing.
 */
#include "valuetextedit.h"

#include <QAbstractTextDocumentLayout>
#include <QPalette>
#include <QScrollBar>

ValueTextEdit::ValueTextEdit(QWidget *parent)
    : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameStyle(QFrame::NoFrame);
    QPalette p = palette();
    p.setBrush(QPalette::Base, Qt::transparent);
    setPalette(p);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding));
    viewport()->setCursor(Qt::ArrowCursor);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &ValueTextEdit::adjustMinimumSize);
}

QVariant ValueTextEdit::loadResource(int, const QUrl &)
{
    return QVariant();
}

void ValueTextEdit::setText(const QString &text)
{
    QTextEdit::setText(text);
}

void ValueTextEdit::adjustMinimumSize(const QSizeF &size)
{
    // Setting both the minimum and the maximum height stops the layout from squeezing or
    // stretching the view. The fractional height is cut, not rounded, so 41.7 becomes 41.
    const int height = static_cast<int>(size.height());
    setMinimumHeight(height);
    setMaximumHeight(height);
}
