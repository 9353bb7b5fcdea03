#include "detailfieldvalue.h"

#include "fontfactory.h"
#include "helperapplication.h"
#include "ostrelprotocol.h"
#include "totp.h"
#include "utils.h"

#include <QUrl>
#include <QUrlQuery>

namespace {
const Qt::TextInteractionFlags kLinkInteraction =
    Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;

// An anchor to the target with the text, both escaped, so that the value is
// linked and shown literally.
QString anchor(const QString &target, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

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

detailfieldvalue::detailfieldvalue(const QString &value, const QString &type, bool masked, QWidget *parent)
    : ValueTextEdit(parent)
    , masked(masked)
    , type(type)
    , value(value)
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
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (type == CardFieldType::email) {
        setHtml(anchor(QStringLiteral("mailto:") + value, value));
        setTextInteractionFlags(kLinkInteraction);
    } else if (type == CardFieldType::url) {
        QString shown = value;
        removeQueryStringIfExist(shown);
        setWordWrapMode(QTextOption::NoWrap);
        useFont(appFontPlus2(false));
        setHtml(anchor(value, shown));
        setTextInteractionFlags(kLinkInteraction);
    } else if (type.contains(CardFieldType::optionsSuffix)) {
        showPlainText(chosenOption(value));
    } else if (isPasswordType(type)) {
        useFont(passwordFont(false));
        setHtml(Utils::passwordToHtml(value));
        setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    } else if (type == CardFieldType::totp) {
        showPlainText(currentCode());
    } else {
        showPlainText(value);
    }
}

QString detailfieldvalue::currentCode()
{
    return generateTOTP(getSecretFromValue(value).toUtf8());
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

void detailfieldvalue::onPasswordSensitivityChaned(bool masked)
{
    this->masked = masked;
    updateField();
}

QString detailfieldvalue::getSecretFromValue(QString value)
{
    const QUrl url(value);
    if (url.isValid() && url.hasQuery()) {
        const QUrlQuery query(url);
        if (query.hasQueryItem(QStringLiteral("secret")))
            return query.queryItemValue(QStringLiteral("secret"));
    }
    return value;
}

void detailfieldvalue::updateTOTP()
{
    // A masked code stays masked until its eye is pressed; the copy button
    // still copies the current code.
    if (!masked)
        showPlainText(currentCode());
}

void detailfieldvalue::removeQueryStringIfExist(QString &aUrl)
{
    QUrl url(aUrl);
    if (!url.isValid() || !url.hasQuery())
        return;
    url.setQuery(QString());
    aUrl = url.toString();
}
