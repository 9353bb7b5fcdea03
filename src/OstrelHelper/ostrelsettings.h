/*
 * Holds one in-memory set of preferences behind a static accessor; the constructor is private, so
 * instance() is the only way to reach it. Code across the helper reads the getters. loadFromMap
 * fills the values from a settings message, and toMap sends the generator's values back. The
 * setters cover only the values the helper changes itself: the generator's options and the
 * recent-items count. The defaults below hold until the first settings message arrives.
 */
#ifndef OSTRELSETTINGS_H
#define OSTRELSETTINGS_H

#include <QObject>
#include <QString>
#include <QVariantMap>

// The user's preferences as the main application pushes them, kept in memory
// only. Settings messages merge into the current values; the generator's
// twelve keys and "OstrelProcessID" go back to the main application through
// toMap().
class OstrelSettings : public QObject
{
    Q_OBJECT
public:
    // Returns the one shared object. It is created with new and never deleted here, so the pointer
    // is never null.
    static OstrelSettings *instance();

    void loadFromMap(const QVariantMap &map);
    QVariantMap toMap() const;

    bool isPronounceable() const { return m_isPronounceable; }
    int passwordLength() const { return m_passwordLength; }
    bool isAvoidAmbiguity() const { return m_isAvoidAmbiguity; }
    bool isMixedCase() const { return m_isMixedCase; }
    int upperCaseLength() const { return m_upperCaseLength; }
    int digitLength() const { return m_digitLength; }
    int symbolLength() const { return m_symbolLength; }
    bool loginFeedbackSound() const { return m_loginFeedbackSound; }
    bool subtitleVisible() const { return m_subtitleVisible; }
    // 0 until a settings message carries OstrelProcessID.
    uint ostrelProcessID() const { return m_ostrelProcessID; }
    // Empty until a settings message carries language.
    QString language() const { return m_language; }
    bool isHidePassword() const { return m_isHidePassword; }
    QString passwordSeparator() const { return m_passwordSeparator; }
    bool passwordIncludeDigits() const { return m_passwordIncludeDigits; }
    int passwordWordsCount() const { return m_passwordWordsCount; }
    QString passwordRandomExcludeSymbols() const { return m_passwordRandomExcludeSymbols; }
    bool passwordRandomExcludeSymbolEnabled() const { return m_passwordRandomExcludeSymbolEnabled; }
    bool isMSEdgeSupport() const { return m_isMSEdgeSupport; }
    // PluginWindow shows its clear-recent action only when this is one or more; the default 0
    // hides it.
    int recentItemsCount() const { return m_recentItemsCount; }
    // Read from mac_touch_id. presentLoginView combines it with the device check when a lock comes
    // without a request.
    bool macTouchId() const { return m_macTouchId; }

    void setIsPronounceable(bool value) { m_isPronounceable = value; }
    void setPasswordLength(int value) { m_passwordLength = value; }
    void setIsAvoidAmbiguity(bool value) { m_isAvoidAmbiguity = value; }
    void setIsMixedCase(bool value) { m_isMixedCase = value; }
    void setUpperCaseLength(int value) { m_upperCaseLength = value; }
    void setDigitLength(int value) { m_digitLength = value; }
    void setSymbolLength(int value) { m_symbolLength = value; }
    void setPasswordSeparator(const QString &value) { m_passwordSeparator = value; }
    void setPasswordIncludeDigits(bool value) { m_passwordIncludeDigits = value; }
    void setPasswordWordsCount(int value) { m_passwordWordsCount = value; }
    void setPasswordRandomExcludeSymbols(const QString &value) { m_passwordRandomExcludeSymbols = value; }
    void setPasswordRandomExcludeSymbolEnabled(bool value) { m_passwordRandomExcludeSymbolEnabled = value; }
    // The popup's clear-recent item sets this to 0 locally before asking the main application to
    // clear its list.
    void setRecentItemsCount(int value) { m_recentItemsCount = value; }

private:
    // Private, so no second instance can be made.
    OstrelSettings() = default;

    bool m_isPronounceable = false;
    int m_passwordLength = 18;
    bool m_isAvoidAmbiguity = true;
    bool m_isMixedCase = false;
    int m_upperCaseLength = 5;
    int m_digitLength = 3;
    int m_symbolLength = 5;
    bool m_loginFeedbackSound = true;
    bool m_subtitleVisible = true;
    uint m_ostrelProcessID = 0;
    QString m_language;
    bool m_isHidePassword = true;
    QString m_passwordSeparator = QStringLiteral("-");
    // The main application sends these three with its first settings; until
    // then a passphrase has digits and five words, and Touch ID is off.
    bool m_passwordIncludeDigits = true;
    int m_passwordWordsCount = 5;
    QString m_passwordRandomExcludeSymbols;
    bool m_passwordRandomExcludeSymbolEnabled = false;
    bool m_isMSEdgeSupport = false;
    int m_recentItemsCount = 0;
    bool m_macTouchId = false;
};

#endif
