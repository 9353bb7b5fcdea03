#ifndef DETAILFIELDVALUE_H
#define DETAILFIELDVALUE_H

#include "valuetextedit.h"

#include <QByteArray>
#include <QString>

// The value cell of one field on the detail page: shows the value by the
// field's type (an e-mail address or a URL as a link, a choice field as its
// chosen option, a password in coloured monospace, a one-time-code field as
// its current code, anything else as plain text) and masks a sensitive
// value. Values are always shown literally: plain text, or the text of a
// link put in place without markup. A long value is drawn only in part
// (Utils::shownText); its link and its copy are the whole value.
class detailfieldvalue : public ValueTextEdit
{
    Q_OBJECT
public:
    detailfieldvalue(const QString &value, const QString &type, bool masked, QWidget *parent = nullptr);

    bool isMasked() const { return masked; }
    QString fieldType() const { return type; }
    QString fieldValue() const { return value; }

    // What a masked value shows, whatever its length: five black circles.
    static QString maskText();

    // Shows the text as plain text. Unlike QTextEdit::setPlainText it keeps
    // no format of the earlier content (a link, a colour), so a mask or a
    // value put in place of a link is no link.
    void showPlainText(const QString &text);

public slots:
    // Renders the value (or the mask) again.
    void updateField();
    // Asks the main application to copy the value ("textCopy"): the chosen
    // option of a choice field, the current code of a one-time-code field,
    // else the value, also while it is masked.
    void copyToClipboard();
    void toggleMask(bool off);
    void onPasswordSensitivityChaned(bool masked);
    // The secret of a one-time-code value: the "secret" item of an otpauth
    // URI, else the whole value.
    QString getSecretFromValue(QString value);
    // Shows the current code, unless the cell is masked.
    void updateTOTP();
    // Drops the query of a URL text that has one.
    void removeQueryStringIfExist(QString &aUrl);

private:
    // Shows the value (or the mask) by the type; withFonts also sets the
    // font each rendering takes.
    void render(bool withFonts);
    QString currentCode();
    // Shows the text as a link to the target.
    void showLink(const QString &target, const QString &text);

    bool masked;
    QString type;
    QString value;
    // The secret of a one-time-code value, once it has been read.
    QByteArray secret;
    bool secretRead = false;
};

#endif
