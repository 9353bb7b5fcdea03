#ifndef VALUETEXTEDIT_H
#define VALUETEXTEDIT_H

#include <QSizeF>
#include <QTextBrowser>

// A read-only, frameless, transparent text view without scroll bars that is
// always exactly as high as its text. It never follows a link itself and
// loads no resource a text names (no images, no style sheets): activating a
// link only reports it (anchorClicked), and opening it is a request to the
// main application.
class ValueTextEdit : public QTextBrowser
{
    Q_OBJECT
public:
    explicit ValueTextEdit(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

    // Sets the text as QTextEdit::setText does (plain text, or rich text
    // when it looks like markup); the height follows it.
    void setText(const QString &text);

public slots:
    void adjustMinimumSize(const QSizeF &size);
};

#endif
