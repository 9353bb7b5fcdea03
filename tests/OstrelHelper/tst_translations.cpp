// HelperApplication::loadTranslation against the catalogues built into the
// program. Each case starts with no catalogue installed; the number of
// catalogues a load installs is counted through the LanguageChange events the
// application receives, and which ones were installed is told by texts that
// only they translate.

#include "helperapplication.h"
#include "inprocesshelper.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QStringList kHelperLanguages = {"ar", "ca", "cs", "da", "de", "el", "es", "fi", "fr", "he", "it", "ja",
                                      "ko", "nb", "nl", "pl", "pt", "ru", "th", "tr", "uk", "vi", "zh_CN", "zh_TW"};
const QStringList kToolkitLanguages = {"ar", "ca", "cs", "de", "es", "fa", "fi", "fr", "gl", "he", "hu", "it",
                                       "ja", "ko", "lt", "pl", "pt", "ru", "sk", "sl", "sv", "uk", "zh_CN", "zh_TW"};

const char kContext[] = "HelperApplication";
const char *const kHelperTexts[] = {"Please complete Ostrel setup before using extension.", "Open Ostrel"};

// Texts of the toolkit's dialogs: Qt 5 catalogues translate them in the
// context QPlatformTheme, the older single-file catalogues in QDialogButtonBox.
const char *const kToolkitProbes[][2] = {
    {"QPlatformTheme", "Cancel"},
    {"QPlatformTheme", "&Yes"},
    {"QDialogButtonBox", "Cancel"},
    {"QDialogButtonBox", "&Yes"},
};

QString systemTranslationsDir()
{
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

// The system's catalogue that holds the toolkit's dialog texts for the
// language: the base module where there is one, else the single-file one.
QString systemToolkitCatalogue(const QString &language)
{
    const QDir dir(systemTranslationsDir());
    for (const QString &name : {QStringLiteral("qtbase_%1.qm"), QStringLiteral("qt_%1.qm")}) {
        const QString path = dir.filePath(name.arg(language));
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

bool expectToolkitCatalogue(const QString &language)
{
    return kToolkitLanguages.contains(language) && !systemToolkitCatalogue(language).isEmpty();
}

// The translations of context HelperApplication in a catalogue's source.
QHash<QString, QString> helperTranslations(const QString &language)
{
    QHash<QString, QString> result;
    QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/resources/translations/OstrelHelper_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && context == QLatin1String(kContext))
            result.insert(source, xml.readElementText());
    }
    return result;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++m_installed;
        return false;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cataloguesAreBuiltIn();
    void everySourceIsTranslated_data();
    void everySourceIsTranslated();

    void explicitLanguage_data();
    void explicitLanguage();
    void defaultLanguage_data();
    void defaultLanguage();
    void earlierCataloguesStayBeneath();

private:
    void loadTranslation(const QString &language) { HelperApplication::instance()->loadTranslation(language); }
    // Which language's helper texts are in force: a catalogue code, or empty
    // for the English texts of the code.
    void verifyHelperTexts(const QString &language);
    // Which language's toolkit texts are in force, empty for English.
    void verifyToolkitTexts(const QString &language);

    int m_installed = 0;
    QLocale m_systemLocale;
};

void TestTranslations::initTestCase()
{
    QVERIFY(HelperApplication::instance() != nullptr);
    m_systemLocale = QLocale();
    qApp->installEventFilter(this);
    // The toolkit catalogues this suite relies on to tell languages apart.
    QVERIFY2(expectToolkitCatalogue(QStringLiteral("de")), "the system lacks the toolkit's German catalogue");
    QVERIFY(expectToolkitCatalogue(QStringLiteral("fr")));
    QVERIFY(expectToolkitCatalogue(QStringLiteral("zh_TW")));
}

void TestTranslations::init()
{
    m_installed = 0;
    verifyHelperTexts(QString());
    verifyToolkitTexts(QString());
}

void TestTranslations::cleanup()
{
    // The application keeps the catalogues it installs as its children.
    const auto translators = qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(m_systemLocale);
}

void TestTranslations::verifyHelperTexts(const QString &language)
{
    const QHash<QString, QString> expected =
        language.isEmpty() ? QHash<QString, QString>() : helperTranslations(language);
    for (const char *text : kHelperTexts) {
        const QString want = expected.value(QLatin1String(text), QLatin1String(text));
        QCOMPARE(QCoreApplication::translate(kContext, text), want);
    }
}

void TestTranslations::verifyToolkitTexts(const QString &language)
{
    if (language.isEmpty()) {
        for (const auto &probe : kToolkitProbes)
            QCOMPARE(QCoreApplication::translate(probe[0], probe[1]), QLatin1String(probe[1]));
        return;
    }
    QTranslator reference;
    QVERIFY(reference.load(systemToolkitCatalogue(language)));
    int compared = 0;
    for (const auto &probe : kToolkitProbes) {
        const QString want = reference.translate(probe[0], probe[1]);
        if (want.isEmpty() || want == QLatin1String(probe[1]))
            continue;
        QCOMPARE(QCoreApplication::translate(probe[0], probe[1]), want);
        ++compared;
    }
    QVERIFY2(compared > 0, qPrintable(QStringLiteral("no probe text translated for ") + language));
}

void TestTranslations::cataloguesAreBuiltIn()
{
    QVERIFY(QFile::exists(QStringLiteral(":/translation/OstrelHelper.qm")));
    for (const QString &language : kHelperLanguages)
        QVERIFY2(QFile::exists(QStringLiteral(":/translation/OstrelHelper_%1.qm").arg(language)),
                 qPrintable(language));
    for (const QString &language : kToolkitLanguages) {
        QCOMPARE(QFile::exists(QStringLiteral(":/translation/qt_%1.qm").arg(language)),
                 expectToolkitCatalogue(language));
    }
    // Only the listed toolkit languages are built in, even where the system
    // has more.
    QVERIFY(!QFile::exists(QStringLiteral(":/translation/qt_da.qm")));
    QVERIFY(!QFile::exists(QStringLiteral(":/translation/qt_nl.qm")));
    QVERIFY(!QFile::exists(QStringLiteral(":/translation/qt.qm")));
}

void TestTranslations::everySourceIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kHelperLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::everySourceIsTranslated()
{
    QFETCH(QString, language);
    const QHash<QString, QString> translations = helperTranslations(language);
    for (const char *text : kHelperTexts) {
        const QString translated = translations.value(QLatin1String(text));
        QVERIFY2(!translated.isEmpty(), text);
        QVERIFY2(translated != QLatin1String(text), text);
        QVERIFY2(translated.contains(QLatin1String("Ostrel")), qPrintable(translated));
    }
}

void TestTranslations::explicitLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("helper");  // catalogue expected in force, empty for English
    QTest::addColumn<QString>("toolkit"); // likewise
    QTest::addColumn<int>("installed");

    QStringList languages = kHelperLanguages;
    for (const QString &language : kToolkitLanguages) {
        if (!languages.contains(language))
            languages << language;
    }
    for (const QString &language : languages) {
        const bool toolkit = expectToolkitCatalogue(language);
        // A language without a helper catalogue of its own finds the one
        // without a language, whose texts are the English ones.
        QTest::newRow(qPrintable(language))
            << language << (kHelperLanguages.contains(language) ? language : QString())
            << (toolkit ? language : QString()) << (toolkit ? 2 : 1);
    }
    QTest::newRow("en finds the catalogue without a language") << "en" << QString() << QString() << 1;
    QTest::newRow("de_AT shortened by the toolkit's lookup") << "de_AT" << "de" << "de" << 2;
    QTest::newRow("case matters") << "DE" << QString() << QString() << 1;
}

void TestTranslations::explicitLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, helper);
    QFETCH(QString, toolkit);
    QFETCH(int, installed);
    loadTranslation(language);
    QCOMPARE(m_installed, installed);
    verifyHelperTexts(helper);
    verifyToolkitTexts(toolkit);
}

void TestTranslations::defaultLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("toolkit");
    QTest::addColumn<int>("installed");

    QTest::newRow("de_AT uses de") << QLocale("de_AT") << "de" << "de" << 2;
    QTest::newRow("de_DE uses de") << QLocale("de_DE") << "de" << "de" << 2;
    QTest::newRow("zh_TW has its own") << QLocale("zh_TW") << "zh_TW" << "zh_TW" << 2;
    QTest::newRow("zh_CN has its own") << QLocale("zh_CN") << "zh_CN" << "zh_CN" << 2;
    QTest::newRow("fr_CA uses fr") << QLocale("fr_CA") << "fr" << "fr" << 2;
    QTest::newRow("da_DK: no toolkit catalogue") << QLocale("da_DK") << "da" << QString() << 1;
    QTest::newRow("nb_NO: no toolkit catalogue") << QLocale("nb_NO") << "nb" << QString() << 1;
    QTest::newRow("en_US: nothing") << QLocale("en_US") << QString() << QString() << 0;
    const QString fa = expectToolkitCatalogue(QStringLiteral("fa")) ? QStringLiteral("fa") : QString();
    QTest::newRow("fa_IR: toolkit only") << QLocale("fa_IR") << QString() << fa << (fa.isEmpty() ? 0 : 1);
    const bool pt = expectToolkitCatalogue(QStringLiteral("pt"));
    QTest::newRow("pt_BR uses pt") << QLocale("pt_BR") << "pt" << (pt ? "pt" : QString()) << (pt ? 2 : 1);
    // "C" has no "_": its names are kept, and the toolkit's shortening of
    // OstrelHelper_C.qm finds the catalogue without a language.
    QTest::newRow("C") << QLocale::c() << QString() << QString() << 1;
}

void TestTranslations::defaultLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, helper);
    QFETCH(QString, toolkit);
    QFETCH(int, installed);
    QLocale::setDefault(locale);
    loadTranslation(QStringLiteral("default"));
    QCOMPARE(m_installed, installed);
    verifyHelperTexts(helper);
    verifyToolkitTexts(toolkit);
}

void TestTranslations::earlierCataloguesStayBeneath()
{
    loadTranslation(QStringLiteral("de"));
    loadTranslation(QStringLiteral("fr"));
    QCOMPARE(m_installed, 4);
    verifyHelperTexts(QStringLiteral("fr"));
    verifyToolkitTexts(QStringLiteral("fr"));

    // Portuguese has a helper catalogue but no toolkit one here: the helper
    // texts turn Portuguese while the toolkit's stay French.
    if (!expectToolkitCatalogue(QStringLiteral("pt"))) {
        loadTranslation(QStringLiteral("pt"));
        QCOMPARE(m_installed, 5);
        verifyHelperTexts(QStringLiteral("pt"));
        verifyToolkitTexts(QStringLiteral("fr"));
    }

    // "default" is compared exactly: any other spelling is a language code,
    // which here finds the catalogue without a language; its English texts
    // now come first.
    const int before = m_installed;
    QLocale::setDefault(QLocale("zh_TW"));
    loadTranslation(QStringLiteral("Default"));
    QCOMPARE(m_installed, before + 1);
    verifyHelperTexts(QString());
    verifyToolkitTexts(QStringLiteral("fr"));
}

int main(int argc, char **argv)
{
    // The channel is never connected: the reader keeps waiting on a pipe
    // that nobody writes for the whole run.
    InProcessHelper helper(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
