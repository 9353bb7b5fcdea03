// The settings store: values before any message, merging, conversions and
// the map sent back by the generator.
#include "ostrelsettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
// Parses JSON text into the QVariantMap that loadFromMap takes, standing in for a settings
// message. Text that is not a valid JSON object gives an empty map, because
// QJsonDocument::fromJson returns a null document and its object() is empty.
QVariantMap fromJson(const char *json)
{
    return QJsonDocument::fromJson(json).object().toVariantMap();
}
} // namespace

// QtTest runs private slots in the order they are declared, and every slot uses the one shared
// store. So each slot sees the values left by the slots before it, and valuesBeforeAnyMessage must
// stay first.
class OstrelSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs first, while the store still holds its first values.
    void valuesBeforeAnyMessage()
    {
        const OstrelSettings *s = OstrelSettings::instance();
        QCOMPARE(s->isPronounceable(), false);
        QCOMPARE(s->passwordLength(), 18);
        QCOMPARE(s->isAvoidAmbiguity(), true);
        QCOMPARE(s->isMixedCase(), false);
        QCOMPARE(s->upperCaseLength(), 5);
        QCOMPARE(s->digitLength(), 3);
        QCOMPARE(s->symbolLength(), 5);
        QCOMPARE(s->loginFeedbackSound(), true);
        QCOMPARE(s->subtitleVisible(), true);
        QCOMPARE(s->ostrelProcessID(), 0u);
        QCOMPARE(s->language(), QString());
        QCOMPARE(s->isHidePassword(), true);
        QCOMPARE(s->passwordSeparator(), QStringLiteral("-"));
        QCOMPARE(s->passwordRandomExcludeSymbols(), QString());
        QCOMPARE(s->passwordRandomExcludeSymbolEnabled(), false);
        QCOMPARE(s->isMSEdgeSupport(), false);
        QCOMPARE(s->recentItemsCount(), 0);
        // instance() hands back the same object on every call; the later slots rely on this to
        // share state.
        QCOMPARE(OstrelSettings::instance(), s);
    }

    void merging()
    {
        OstrelSettings *s = OstrelSettings::instance();
        s->loadFromMap(fromJson(R"({"PasswordLength": 24})"));
        QCOMPARE(s->passwordLength(), 24);
        // Only the key present in the message changes, so UpperCaseLength keeps its first value of
        // 5.
        QCOMPARE(s->upperCaseLength(), 5);
        // A later message without the key leaves it alone; unknown keys and
        // keys in the wrong case change nothing.
        s->loadFromMap(fromJson(R"({"DigitLength": 7, "passwordlength": 3, "Unknown": 1})"));
        // Keys match case-sensitively: "passwordlength": 3 is ignored and the value stays at 24
        // from the previous message.
        QCOMPARE(s->passwordLength(), 24);
        QCOMPARE(s->digitLength(), 7);
    }

    // Each row gives a message, the message key whose value is read back, and the value expected
    // after conversion.
    void conversions_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        // By now PasswordLength is 24 from merging(), so reading 0 shows that an explicit null
        // overwrites the value with zero rather than being skipped.
        QTest::newRow("null int") << QByteArray(R"({"PasswordLength": null})") << "PasswordLength" << QVariant(0);
        QTest::newRow("null bool") << QByteArray(R"({"IsHidePassword": null})") << "IsHidePassword" << QVariant(false);
        QTest::newRow("text int") << QByteArray(R"({"SymbolLength": "9"})") << "SymbolLength" << QVariant(9);
        QTest::newRow("double int") << QByteArray(R"({"UpperCaseLength": 4.0})") << "UpperCaseLength" << QVariant(4);
        QTest::newRow("number bool") << QByteArray(R"({"IsMixedCase": 1})") << "IsMixedCase" << QVariant(true);
        QTest::newRow("text bool") << QByteArray(R"({"SubtitleVisible": "false"})") << "SubtitleVisible" << QVariant(false);
        // No range check is applied: a length of -3 is stored as given.
        QTest::newRow("negative kept") << QByteArray(R"({"PasswordLength": -3})") << "PasswordLength" << QVariant(-3);
        QTest::newRow("empty separator") << QByteArray(R"({"PasswordSeparator": ""})") << "PasswordSeparator" << QVariant(QString());
        QTest::newRow("number separator") << QByteArray(R"({"PasswordSeparator": 5})") << "PasswordSeparator" << QVariant(QStringLiteral("5"));
        QTest::newRow("process id") << QByteArray(R"({"OstrelProcessID": 4242})") << "OstrelProcessID" << QVariant(4242u);
        QTest::newRow("language") << QByteArray(R"({"language": "de"})") << "language" << QVariant(QStringLiteral("de"));
        // Only the symbols string is compared for this row; the enabled flag is loaded in the same
        // message.
        QTest::newRow("exclusions") << QByteArray(R"({"PASSWORDRANDOMEXLUDESYMBOLS": "<>", "PASSWORDRANDOMEXLUDESYMBOLENABLED": true})")
                                    << "PASSWORDRANDOMEXLUDESYMBOLS" << QVariant(QStringLiteral("<>"));
        QTest::newRow("recent items") << QByteArray(R"({"RecentItemsCount": 12})") << "RecentItemsCount" << QVariant(12);
        QTest::newRow("touch id") << QByteArray(R"({"mac_touch_id": true})") << "mac_touch_id" << QVariant(true);
    }

    void conversions()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        OstrelSettings *s = OstrelSettings::instance();
        s->loadFromMap(fromJson(json.constData()));
        // Reads every getter into a hash keyed by its message key, so one lookup serves every row.
        // The expected values are written in each getter's own type, for example 4242u for the
        // process id.
        const QHash<QString, QVariant> read{
            {"PasswordLength", s->passwordLength()}, {"IsHidePassword", s->isHidePassword()},
            {"SymbolLength", s->symbolLength()}, {"UpperCaseLength", s->upperCaseLength()},
            {"IsMixedCase", s->isMixedCase()}, {"SubtitleVisible", s->subtitleVisible()},
            {"PasswordSeparator", s->passwordSeparator()}, {"OstrelProcessID", s->ostrelProcessID()},
            {"language", s->language()}, {"PASSWORDRANDOMEXLUDESYMBOLS", s->passwordRandomExcludeSymbols()},
            {"RecentItemsCount", s->recentItemsCount()}, {"mac_touch_id", s->macTouchId()}};
        QCOMPARE(read.value(key), expected);
    }

    // A message that lacks OstrelProcessID and language leaves 77 and "fr" in place. An explicit
    // null language, however, clears it to an empty string.
    void processIdAndLanguageOnlyWhenPresent()
    {
        OstrelSettings *s = OstrelSettings::instance();
        s->loadFromMap(fromJson(R"({"OstrelProcessID": 77, "language": "fr"})"));
        s->loadFromMap(fromJson(R"({"PasswordLength": 20})"));
        QCOMPARE(s->ostrelProcessID(), 77u);
        QCOMPARE(s->language(), QStringLiteral("fr"));
        s->loadFromMap(fromJson(R"({"language": null})"));
        QCOMPARE(s->language(), QString());
    }

    // RecentItemsCount and language are loaded but do not appear in toMap. The expected key list
    // is in QMap's sorted order, where uppercase letters sort first, so "PASSWORDRANDOM…" comes
    // before "PasswordIncludeDigits".
    void toMapHoldsTheGeneratorKeysAndTheProcessId()
    {
        OstrelSettings *s = OstrelSettings::instance();
        s->loadFromMap(fromJson(R"({"OstrelProcessID": 99, "RecentItemsCount": 4, "language": "it"})"));
        // Setter changes show up in toMap just as loaded values do.
        s->setPasswordLength(33);
        s->setPasswordSeparator(QStringLiteral("_"));
        const QVariantMap map = s->toMap();
        QCOMPARE(map.keys(), (QStringList{"DigitLength", "IsAvoidAmbiguity", "IsMixedCase", "IsPronounceable",
                                          "OstrelProcessID", "PASSWORDRANDOMEXLUDESYMBOLENABLED",
                                          "PASSWORDRANDOMEXLUDESYMBOLS", "PasswordIncludeDigits", "PasswordLength",
                                          "PasswordSeparator", "PasswordWordsCount", "SymbolLength",
                                          "UpperCaseLength"}));
        QCOMPARE(map.value("OstrelProcessID").toUInt(), 99u);
        QCOMPARE(map.value("PasswordLength").toInt(), 33);
        QCOMPARE(map.value("PasswordSeparator").toString(), QStringLiteral("_"));
        // A round trip through a settings message changes nothing.
        const QVariantMap before = s->toMap();
        // Feeding toMap's own output back through loadFromMap must give the same map. This holds
        // only if every key toMap writes is read back unchanged.
        s->loadFromMap(before);
        QCOMPARE(s->toMap(), before);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication with no GUI. The .moc include below
// is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(OstrelSettingsTest)
#include "tst_ostrelsettings.moc"
