#include "detailfieldvalue.h"

#include "fontfactory.h"
#include "helperapplication.h"
#include "ostrelprotocol.h"
#include "totp.h"
#include "utils.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QUrl>
#include <QUrlQuery>

namespace {
const Qt::TextInteractionFlags kLinkInteraction =
    Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;

// The last "-" piece of a choice value (the whole value without a "-").
QString chosenOption(const QString &value)
{
    return value.section(QLatin1Char('-'), -1);
}

bool isPasswordType(const QString &type)
{
    return type == CardFieldType::password || type == CardFieldType::txnPassword;
}
} // namespace

detailfieldvalue::detailfieldvalue(const QString &aValue, const QString &aType, bool aMasked, QWidget *parent)
    : ValueTextEdit(parent)
    , masked(aMasked)
    , type(aType)
    , value(aValue)
{
    setFocusPolicy(Qt::NoFocus);
    // Every paragraph left-aligned. The cell's own font is in place before
    // the first text, so the text is laid out once: rendering with the
    // fonts of updateField would end in this font all the same.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    document()->setDefaultTextOption(option);
    setFont(isPasswordType(type) || type == CardFieldType::totp ? passwordFont(false) : appFont(false));
    render(false);
}

QString detailfieldvalue::maskText()
{
    return QString(5, QChar(0x25CF));
}

void detailfieldvalue::showPlainText(const QString &text)
{
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(text);
}

void detailfieldvalue::updateField()
{
    render(true);
}

void detailfieldvalue::render(bool withFonts)
{
    const auto useFont = [this, withFonts](const QFont &font) {
        if (withFonts)
            setFont(font);
    };
    if (masked) {
        useFont(normalFont(false));
        setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        showPlainText(maskText());
        return;
    }
    // What is drawn of a value is bounded (Utils::shownText); the link
    // targets and what is copied are the whole value.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (type == CardFieldType::email) {
        showLink(QStringLiteral("mailto:") + value, Utils::shownText(value));
        setTextInteractionFlags(kLinkInteraction);
    } else if (type == CardFieldType::url) {
        // A query that begins in the part drawn is left out; the address
        // reads in the order it is written.
        QString shown = Utils::shownText(value);
        removeQueryStringIfExist(shown);
        setWordWrapMode(QTextOption::NoWrap);
        useFont(appFontPlus2(false));
        showLink(value, Utils::withoutBidiControls(shown));
        setTextInteractionFlags(kLinkInteraction);
    } else if (type.contains(CardFieldType::optionsSuffix)) {
        showPlainText(Utils::shownText(chosenOption(value)));
    } else if (isPasswordType(type)) {
        useFont(passwordFont(false));
        setHtml(Utils::passwordToHtml(value));
        setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    } else if (type == CardFieldType::totp) {
        showPlainText(currentCode());
    } else {
        showPlainText(Utils::shownText(value));
    }
}

void detailfieldvalue::showLink(const QString &target, const QString &text)
{
    // The link is put in place as a format rather than read from markup: a
    // value is linked and shown literally whatever it holds, and a long
    // target costs no parsing.
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(target);
    format.setForeground(QGuiApplication::palette().link());
    format.setFontUnderline(true);
    clear();
    setCurrentCharFormat(QTextCharFormat());
    QTextCursor cursor(document());
    cursor.insertText(text, format);
    // The cell's own cursor was carried to the end of what was inserted,
    // and the view would follow it there: an address wider than the cell
    // (not wrapped) would show its end instead of its start.
    setTextCursor(QTextCursor(document()));
    horizontalScrollBar()->setValue(0);
}

QString detailfieldvalue::currentCode()
{
    // The value never changes, so its secret is read once, not on every
    // refresh.
    if (!secretRead) {
        secret = getSecretFromValue(value).toUtf8();
        secretRead = true;
    }
    return generateTOTP(secret);
}

void detailfieldvalue::copyToClipboard()
{
    QString text;
    if (type.contains(CardFieldType::optionsSuffix, Qt::CaseInsensitive))
        text = chosenOption(value);
    else if (type == CardFieldType::totp)
        text = currentCode();
    else
        text = value;
    HelperApplication::instance()->sendTextCopy(text);
}

void detailfieldvalue::toggleMask(bool off)
{
    masked = !off;
    updateField();
}

void detailfieldvalue::onPasswordSensitivityChaned(bool aMasked)
{
    masked = aMasked;
    updateField();
}

QString detailfieldvalue::getSecretFromValue(QString aValue)
{
    const QUrl url(aValue);
    if (url.isValid() && url.hasQuery()) {
        const QUrlQuery query(url);
        if (query.hasQueryItem(QStringLiteral("secret")))
            return query.queryItemValue(QStringLiteral("secret"));
    }
    return aValue;
}

void detailfieldvalue::updateTOTP()
{
    // A masked code stays masked until its eye is pressed; the copy button
    // still copies the current code. The text is set only when the code has
    // changed, so that a refresh within the code's period lays nothing out.
    if (masked)
        return;
    const QString code = currentCode();
    if (toPlainText() != code)
        showPlainText(code);
}

void detailfieldvalue::removeQueryStringIfExist(QString &aUrl)
{
    QUrl url(aUrl);
    if (!url.isValid() || !url.hasQuery())
        return;
    url.setQuery(QString());
    aUrl = url.toString();
}
