/*
 * Keeps one process-wide settings object, merges settings messages into it key by key, and gives
 * back the generator's values with the process ID as a map. instance() makes the object on its
 * first call. The two directions are not symmetric: loadFromMap also reads the feedback sound,
 * subtitle, hide-password, language, Edge, Touch ID and recent-count keys, but toMap never sends
 * those back.
 */
#include "ostrelsettings.h"

OstrelSettings *OstrelSettings::instance()
{
    // Function-local static, so it is built on the first call and nothing here deletes it. The
    // same pointer is handed out for the life of the process.
    static OstrelSettings *settings = new OstrelSettings();
    return settings;
}

void OstrelSettings::loadFromMap(const QVariantMap &map)
{
    // A key the message lacks keeps its value; a key it carries is converted
    // whatever its JSON type (null gives false, 0 or empty text).
    const auto readBool = [&map](const char *key, bool &value) {
        value = map.value(QLatin1String(key), value).toBool();
    };
    const auto readInt = [&map](const char *key, int &value) {
        // Example: {"PasswordLength": 24} stores 24. A map without the key hands back the current
        // value (18 at start) as the default, which stores it unchanged. A text value that is not
        // a number, such as "abc", stores 0.
        value = map.value(QLatin1String(key), value).toInt();
    };
    const auto readText = [&map](const char *key, QString &value) {
        value = map.value(QLatin1String(key), value).toString();
    };
    readBool("IsPronounceable", m_isPronounceable);
    readInt("PasswordLength", m_passwordLength);
    readBool("IsAvoidAmbiguity", m_isAvoidAmbiguity);
    readBool("IsMixedCase", m_isMixedCase);
    readInt("UpperCaseLength", m_upperCaseLength);
    readInt("DigitLength", m_digitLength);
    readInt("SymbolLength", m_symbolLength);
    readBool("LoginFeedbackSound", m_loginFeedbackSound);
    readBool("SubtitleVisible", m_subtitleVisible);
    readBool("IsHidePassword", m_isHidePassword);
    readText("PasswordSeparator", m_passwordSeparator);
    readBool("PasswordIncludeDigits", m_passwordIncludeDigits);
    readInt("PasswordWordsCount", m_passwordWordsCount);
    // These two keys match toMap's strings character for character. Changing one side alone breaks
    // the round trip with the main application.
    readText("PASSWORDRANDOMEXLUDESYMBOLS", m_passwordRandomExcludeSymbols);
    readBool("PASSWORDRANDOMEXLUDESYMBOLENABLED", m_passwordRandomExcludeSymbolEnabled);
    readBool("isMSEdgeSupport", m_isMSEdgeSupport);
    readBool("mac_touch_id", m_macTouchId);
    // Same rule as the helpers: a missing key keeps the current value, and a present key of a
    // non-numeric type stores 0.
    if (map.contains(QStringLiteral("OstrelProcessID")))
        m_ostrelProcessID = map.value(QStringLiteral("OstrelProcessID")).toUInt();
    if (map.contains(QStringLiteral("language")))
        m_language = map.value(QStringLiteral("language")).toString();
    readInt("RecentItemsCount", m_recentItemsCount);
}

// Builds a fresh map on each call, with the same key strings that loadFromMap reads.
QVariantMap OstrelSettings::toMap() const
{
    QVariantMap map;
    map.insert(QStringLiteral("IsPronounceable"), m_isPronounceable);
    map.insert(QStringLiteral("PasswordLength"), m_passwordLength);
    map.insert(QStringLiteral("IsAvoidAmbiguity"), m_isAvoidAmbiguity);
    map.insert(QStringLiteral("IsMixedCase"), m_isMixedCase);
    map.insert(QStringLiteral("UpperCaseLength"), m_upperCaseLength);
    map.insert(QStringLiteral("DigitLength"), m_digitLength);
    map.insert(QStringLiteral("SymbolLength"), m_symbolLength);
    map.insert(QStringLiteral("OstrelProcessID"), m_ostrelProcessID);
    map.insert(QStringLiteral("PasswordIncludeDigits"), m_passwordIncludeDigits);
    map.insert(QStringLiteral("PasswordSeparator"), m_passwordSeparator);
    map.insert(QStringLiteral("PasswordWordsCount"), m_passwordWordsCount);
    map.insert(QStringLiteral("PASSWORDRANDOMEXLUDESYMBOLS"), m_passwordRandomExcludeSymbols);
    map.insert(QStringLiteral("PASSWORDRANDOMEXLUDESYMBOLENABLED"), m_passwordRandomExcludeSymbolEnabled);
    return map;
}
