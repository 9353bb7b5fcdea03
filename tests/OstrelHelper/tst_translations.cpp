// HelperApplication::loadTranslation against the catalogues built into the
// program, the catalogues' contents, the layout direction each language
// brings and whether the translated texts fit the windows that show them.
// Each case starts with no catalogue installed; the number of catalogues a
// load installs is counted through the LanguageChange events the application
// receives, and which ones were installed is told by texts that only they
// translate.

#include "autosaveplugindialog.h"
#include "generatepasswordwidget.h"
#include "helperapplication.h"
#include "inprocesshelper.h"
#include "loginview.h"
#include "ostrelsettings.h"
#include "machelper.h"
#include "pluginwindow.h"
#include "testmessages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

using InProcess::popup;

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
// The system names Portuguese only by region; the helper's "pt" has the
// European one.
QString systemToolkitCatalogue(const QString &language)
{
    const QDir dir(systemTranslationsDir());
    QStringList names{language};
    if (language == QLatin1String("pt"))
        names << QStringLiteral("pt_PT");
    for (const QString &systemName : names) {
        for (const QString &name : {QStringLiteral("qtbase_%1.qm"), QStringLiteral("qt_%1.qm")}) {
            const QString path = dir.filePath(name.arg(systemName));
            if (QFile::exists(path))
                return path;
        }
    }
    return QString();
}

bool expectToolkitCatalogue(const QString &language)
{
    return kToolkitLanguages.contains(language) && !systemToolkitCatalogue(language).isEmpty();
}

// One message of a catalogue's source.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // the translation's "type": empty when finished
};

// The messages of OstrelHelper_<language>.ts, or of OstrelHelper.ts for an
// empty language.
QList<TsMessage> tsMessages(const QString &language)
{
    QList<TsMessage> result;
    const QString name = language.isEmpty() ? QStringLiteral("OstrelHelper.ts")
                                            : QStringLiteral("OstrelHelper_%1.ts").arg(language);
    QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/resources/translations/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TsMessage message;
            message.context = context;
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = xml.readElementText();
                }
            }
            result << message;
        }
    }
    return result;
}

// The translations of context HelperApplication in a catalogue's source.
QHash<QString, QString> helperTranslations(const QString &language)
{
    QHash<QString, QString> result;
    for (const TsMessage &message : tsMessages(language)) {
        if (message.context == QLatin1String(kContext))
            result.insert(message.source, message.translation);
    }
    return result;
}

// The "%1", "%L2" places of a text, sorted.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression place(QStringLiteral("%L?\\d+"));
    QStringList result;
    auto it = place.globalMatch(text);
    while (it.hasNext())
        result << it.next().captured().remove(QLatin1Char('L'));
    result.sort();
    return result;
}

bool isLayoutDirection(const TsMessage &message)
{
    return message.context == QLatin1String("QGuiApplication") && message.source == QLatin1String("QT_LAYOUT_DIRECTION");
}

bool isRightToLeft(const QString &language)
{
    return language == QLatin1String("ar") || language == QLatin1String("he");
}

// Hands the message to the helper without waiting; the callers wait for
// what it does.
void send(const QJsonObject &message)
{
    InProcessHelper::instance()->send(message, 0);
}

// Lets the event loop run until the condition holds; false after 30 s, a
// bound for a busy machine and the sanitizer build.
bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 30000);
}

int installedCatalogues()
{
    return qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly).size();
}

// A settings message with the language, as the main application sends it;
// returns once the language's helper catalogue is in force (at once when it
// already was).
void sendLanguage(const QString &language)
{
    send(TestMessages::settings(QJsonObject{{QStringLiteral("language"), language}}));
    const char *probe = "Open Ostrel";
    const QString want = helperTranslations(language).value(QLatin1String(probe), QLatin1String(probe));
    QVERIFY(waitFor([probe, want] { return QCoreApplication::translate(kContext, probe) == want; }));
}

QJsonArray someItems(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(TestMessages::item(QStringLiteral("Item %1").arg(i), QStringLiteral("uuid-%1").arg(i), i % 150));
    return items;
}

// Brings the hidden popup up with the list reply.
void showPopupWith(const QJsonObject &reply)
{
    QVERIFY(!popup()->isVisible());
    send(reply);
    QVERIFY(waitFor([] { return popup()->isVisible(); }));
    popup()->layout()->activate();
}

void hidePopup()
{
    if (popup()->isVisible())
        popup()->hideWindow();
}

// How a widget shows a text, and so how the text is measured against it.
enum class Shown {
    Line,        // a label on one line: the whole text must fit its width
    Wrapped,     // a label that wraps words: every line in its width, all lines in its height
    Button,      // a push button: the text and the button's padding in its width
    Placeholder, // a line edit's placeholder: the text in the edit's text area
};

// One translated text on screen: how to bring it up, the widget that shows
// it, and the text with its arguments.
struct TextSite
{
    QString name;
    std::function<void()> bringUp;
    std::function<QWidget *()> widget;
    Shown shown;
    const char *context;
    const char *source;
    QStringList arguments;
};

const char kSampleUrl[] = "www.example.com";
// The Show-all button takes the URL it would show as its object name.
const char kShowAllUrl[] = "https://www.example.com/";

QJsonObject domainReply(int count, bool showAll)
{
    QJsonObject reply = TestMessages::showItems(QStringLiteral("domain"), someItems(count), QLatin1String(kSampleUrl));
    if (showAll) {
        reply.insert(QStringLiteral("isShowButtonShown"), true);
        reply.insert(QStringLiteral("url"), QLatin1String(kShowAllUrl));
    }
    return reply;
}

QList<TextSite> popupSites()
{
    const auto named = [](const char *name) {
        return [name] { return popup()->findChild<QWidget *>(QLatin1String(name)); };
    };
    const auto reply = [](const QJsonObject &message) { return [message] { showPopupWith(message); }; };
    const QString url = QLatin1String(kSampleUrl);
    const QString many = QStringLiteral("12");
    return {
        {"search, many", reply(TestMessages::showItems("search", someItems(12))), named("textLabel"), Shown::Line,
         "PluginWindow", "%1 items found.", {many}},
        {"search, one", reply(TestMessages::showItems("search", someItems(1))), named("textLabel"), Shown::Line,
         "PluginWindow", "%1 item found.", {"1"}},
        {"search, none", reply(TestMessages::showItems("search", {})), named("emptyLabel"), Shown::Wrapped,
         "PluginWindow", "No match found.", {}},
        {"domain, many, with Show all", reply(domainReply(12, true)), named("textLabel"), Shown::Line, "PluginWindow",
         "%1: %2 items found.", {url, many}},
        {"domain, one, with Show all", reply(domainReply(1, true)), named("textLabel"), Shown::Line, "PluginWindow",
         "%1: %2 item found.", {url, "1"}},
        {"Show all", reply(domainReply(12, true)), named(kShowAllUrl), Shown::Button, "PluginWindow", "Show all", {}},
        {"domain, none", reply(domainReply(0, false)), named("emptyLabel"), Shown::Wrapped, "PluginWindow",
         "No match found for \"%1\"", {url}},
        {"recent", reply(TestMessages::showItems("recent", someItems(3))), named("textLabel"), Shown::Line,
         "PluginWindow", "Recent items.", {}},
        {"recent, none", reply(TestMessages::showItems("recent", {})), named("emptyLabel"), Shown::Wrapped,
         "PluginWindow", "No recent items.", {}},
        {"search placeholder", reply(TestMessages::showItems("search", someItems(2))), named("searchTextEdit"),
         Shown::Placeholder, "PluginWindow", "Type to search", {}},
    };
}

// Every text the fit is checked for. The unlock view's and the generator's
// lists join the popup's here.
QList<TextSite> textSites()
{
    return popupSites();
}

QString shownText(QWidget *widget, Shown shown)
{
    switch (shown) {
    case Shown::Line:
    case Shown::Wrapped:
        return qobject_cast<QLabel *>(widget)->text();
    case Shown::Button:
        return qobject_cast<QPushButton *>(widget)->text();
    case Shown::Placeholder:
        return qobject_cast<QLineEdit *>(widget)->placeholderText();
    }
    return QString();
}

// Why the text does not fit the widget, empty when it fits.
QString misfit(QWidget *widget, Shown shown, const QString &text)
{
    const QFontMetrics metrics(widget->font());
    const int width = metrics.horizontalAdvance(text);
    switch (shown) {
    case Shown::Line: {
        auto *label = qobject_cast<QLabel *>(widget);
        const int room = label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
        if (width > room)
            return QStringLiteral("%1 px of text in a %2 px label").arg(width).arg(room);
        return QString();
    }
    case Shown::Wrapped: {
        auto *label = qobject_cast<QLabel *>(widget);
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                  int(Qt::TextWordWrap | label->alignment()), text);
        if (needed.width() > room.width() || needed.height() > room.height())
            return QStringLiteral("%1 x %2 px of text in a %3 x %4 px label")
                .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
        return QString();
    }
    case Shown::Button: {
        // The button's size hint is the text's width in its font plus the
        // padding its style sheet gives it.
        auto *button = qobject_cast<QPushButton *>(widget);
        if (button->sizeHint().width() > button->width())
            return QStringLiteral("%1 px of text and padding in a %2 px button")
                .arg(button->sizeHint().width()).arg(button->width());
        return QString();
    }
    case Shown::Placeholder: {
        // A line edit keeps 2 px on either side of its text area.
        auto *edit = qobject_cast<QLineEdit *>(widget);
        const QMargins margins = edit->textMargins();
        const int room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
        if (width > room)
            return QStringLiteral("%1 px of placeholder in a %2 px text area").arg(width).arg(room);
        return QString();
    }
    }
    return QString();
}


// Reaches the combo box's own style option.
struct ComboBoxOption : QComboBox
{
    using QComboBox::initStyleOption;
};

// The texts a window shows in part only: every visible label, button and
// list of the window whose whole text needs more room than the widget has.
// Labels that wrap need the height for their width, the others the width.
QStringList clippedTexts(QWidget *window)
{
    QStringList clipped;
    const auto report = [&clipped](QWidget *widget, const QString &text, const QSize &needed) {
        clipped << QStringLiteral("%1 \"%2\": needs %3 x %4 px, has %5 x %6")
                       .arg(widget->objectName(), text)
                       .arg(needed.width()).arg(needed.height())
                       .arg(widget->width()).arg(widget->height());
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty() || label->hasScaledContents())
                continue;
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height())
                    report(label, label->text(), QSize(label->width(), needed));
            } else if (label->minimumSizeHint().width() > label->width()) {
                report(label, label->text(), label->minimumSizeHint());
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
                report(button, button->text(), button->sizeHint());
        } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
            // Each entry as the closed list shows it: in the edit field its
            // style keeps inside the frame, beside the arrow.
            QStyleOptionComboBox option;
            (list->*&ComboBoxOption::initStyleOption)(&option);
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i) {
                const QString entry = list->itemText(i);
                const int needed = list->fontMetrics().horizontalAdvance(entry);
                if (needed > field.width())
                    report(list, entry, QSize(needed, field.height()));
            }
        }
    }
    return clipped;
}

// The plain text of a label's rich text, as it is drawn.
QString plainTextOf(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The windows whose texts are checked whole: the unlock view in the popup,
// the generator form in its two modes and the save dialog in each of its
// modes. Each brings its window up in the language in force and returns it.
struct WindowCase
{
    QString name;
    std::function<QWidget *()> bringUp;
};

std::unique_ptr<GeneratePasswordWidget> g_form;

QWidget *unlockView(const QString &type)
{
    send(TestMessages::lock(QStringLiteral("lockAppWindow"), type, true));
    if (!waitFor([] { return popup()->isVisible() && popup()->currentLoginView(); }))
        return nullptr;
    popup()->layout()->activate();
    return popup();
}

QWidget *generatorForm(bool words)
{
    OstrelSettings::instance()->setIsPronounceable(words);
    g_form = std::make_unique<GeneratePasswordWidget>(true, false, nullptr);
    // The menu sizes the form to its contents, as here; a language may
    // make it no wider than it was drawn.
    const int drawnWidth = g_form->width();
    g_form->layout()->setSizeConstraint(QLayout::SetFixedSize);
    g_form->show();
    g_form->layout()->activate();
    if (g_form->width() > drawnWidth) {
        qWarning("the form is %d px wide, drawn %d px", g_form->width(), drawnWidth);
        return nullptr;
    }
    return g_form.get();
}

QWidget *saveDialog(const QJsonObject &message)
{
    send(message);
    AutoSavePluginDialog *dialog = nullptr;
    if (!waitFor([&dialog] {
            dialog = HelperApplication::instance()->autoSaveDialog();
            return dialog && dialog->isVisible();
        }))
        return nullptr;
    dialog->layout()->activate();
    return dialog;
}

QJsonObject dialogMessage(const char *name, const QJsonObject &fields)
{
    QJsonObject message = fields;
    message.insert(QStringLiteral("action"), QLatin1String(name));
    return message;
}

QList<WindowCase> windowCases()
{
    const QJsonArray cards{QJsonObject{{"title", "Bank"}, {"uuid", "u1"}, {"isPasswordMatched", true}}};
    const QJsonObject url{{"url", "https://www.example.com/login"}};
    return {
        {"unlock view, master password", [] { return unlockView(QStringLiteral("LOCKTYPEMASTERPASSWORD")); }},
        {"unlock view, PIN", [] { return unlockView(QStringLiteral("LOCKTYPEQUICKUNLOCK")); }},
        {"generator, characters", [] { return generatorForm(false); }},
        {"generator, words", [] { return generatorForm(true); }},
        {"save dialog, save", [url] { return saveDialog(dialogMessage("Save", {{"type", "login"}, {"data", url}})); }},
        {"save dialog, update or new", [cards] {
             QJsonObject data{{"url", "https://www.example.com/login"}, {"isUsernameExist", true}, {"existingCards", cards}};
             return saveDialog(dialogMessage("UpdateOrNew", {{"data", data}}));
         }},
        {"save dialog, update password", [cards] {
             return saveDialog(dialogMessage("updatePassword", {{"data", QJsonObject{{"matchedCards", cards}}}}));
         }},
        {"save dialog, unlock", [] {
             return saveDialog(dialogMessage("lockAppDialog", {{"type", "LOCKTYPEMASTERPASSWORD"}}));
         }},
        {"save dialog, address", [] {
             QJsonObject data{{"title", "Bank"}, {"newUrlToAdd", "https://online.bank.example.com/start"}, {"iconId", 4}};
             return saveDialog(dialogMessage("askToSaveUrl", {{"data", data}}));
         }},
    };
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
    void aNewLanguageReplacesTheCatalogues();

    // The catalogues' contents.
    void sourcesAreComplete_data();
    void sourcesAreComplete();
    void englishCatalogueKeepsTheSources();
    void catalogueLoads_data();
    void catalogueLoads();

    // What a language brings to the popup.
    void layoutDirection_data();
    void layoutDirection();
    void textsFit_data();
    void textsFit();
    // Last: it leaves the popup locked.
    void windowTextsShowWhole_data();
    void windowTextsShowWhole();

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
    hidePopup();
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
    QStringList helperNames{QStringLiteral("OstrelHelper")};
    for (const QString &language : kHelperLanguages) {
        QVERIFY2(QFile::exists(QStringLiteral(":/translation/OstrelHelper_%1.qm").arg(language)),
                 qPrintable(language));
        helperNames << QStringLiteral("OstrelHelper_%1").arg(language);
    }
    // Each helper catalogue has its source beside it, as it stands in the
    // tree.
    for (const QString &name : helperNames) {
        QFile builtIn(QStringLiteral(":/translation/%1.ts").arg(name));
        QFile source(QStringLiteral(OSTREL_SOURCE_DIR "/resources/translations/%1.ts").arg(name));
        QVERIFY2(builtIn.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(builtIn.readAll() == source.readAll(), qPrintable(name));
    }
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

void TestTranslations::aNewLanguageReplacesTheCatalogues()
{
    loadTranslation(QStringLiteral("de"));
    loadTranslation(QStringLiteral("fr"));
    // One catalogue of each kind at a time: the German ones went.
    QCOMPARE(installedCatalogues(), 2);
    verifyHelperTexts(QStringLiteral("fr"));
    verifyToolkitTexts(QStringLiteral("fr"));
    // The language in force again changes nothing.
    const int changes = m_installed;
    loadTranslation(QStringLiteral("fr"));
    QCOMPARE(m_installed, changes);
    QCOMPARE(installedCatalogues(), 2);

    // Danish has a helper catalogue but no toolkit one: the toolkit's texts
    // are English again rather than French.
    loadTranslation(QStringLiteral("da"));
    QCOMPARE(installedCatalogues(), 1);
    verifyHelperTexts(QStringLiteral("da"));
    verifyToolkitTexts(QString());

    // "default" is compared exactly: any other spelling is a language code,
    // which here finds the catalogue without a language.
    loadTranslation(QStringLiteral("fr"));
    QLocale::setDefault(QLocale("zh_TW"));
    loadTranslation(QStringLiteral("Default"));
    QCOMPARE(installedCatalogues(), 1);
    verifyHelperTexts(QString());
    verifyToolkitTexts(QString());
}

void TestTranslations::sourcesAreComplete_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("without a language") << QString();
    for (const QString &language : kHelperLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::sourcesAreComplete()
{
    QFETCH(QString, language);
    const QList<TsMessage> english = tsMessages(QString());
    const QList<TsMessage> messages = tsMessages(language);
    QVERIFY(english.size() >= 20);
    // The same messages as the catalogue without a language, each finished
    // and not empty, with every place of its source.
    QCOMPARE(messages.size(), english.size());
    for (int i = 0; i < messages.size(); ++i) {
        const TsMessage &m = messages.at(i);
        const QString where = m.context + QStringLiteral(" / ") + m.source;
        QCOMPARE(m.context, english.at(i).context);
        QCOMPARE(m.source, english.at(i).source);
        QCOMPARE(m.comment, english.at(i).comment);
        QVERIFY2(m.type.isEmpty(), qPrintable(where + QStringLiteral(": ") + m.type));
        QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(where));
        QVERIFY2(placeholders(m.translation) == placeholders(m.source), qPrintable(where + QStringLiteral(" -> ") + m.translation));
        if (isLayoutDirection(m))
            QCOMPARE(m.translation, QLatin1String(isRightToLeft(language) ? "RTL" : "LTR"));
    }
}

void TestTranslations::englishCatalogueKeepsTheSources()
{
    for (const TsMessage &m : tsMessages(QString())) {
        if (!isLayoutDirection(m))
            QCOMPARE(m.translation, m.source);
    }
}

void TestTranslations::catalogueLoads_data()
{
    sourcesAreComplete_data();
}

void TestTranslations::catalogueLoads()
{
    QFETCH(QString, language);
    QTranslator translator;
    const QString file = language.isEmpty() ? QStringLiteral("OstrelHelper.qm")
                                            : QStringLiteral("OstrelHelper_%1.qm").arg(language);
    QVERIFY(translator.load(file, QStringLiteral(":/translation")));
    QVERIFY(!translator.isEmpty());
    // The built catalogue answers every message of its source with the
    // source's translation; in every context at least one text reads
    // otherwise than the English.
    QSet<QString> contexts;
    QSet<QString> translatedContexts;
    for (const TsMessage &m : tsMessages(language)) {
        const QByteArray context = m.context.toUtf8();
        const QByteArray source = m.source.toUtf8();
        const QByteArray comment = m.comment.toUtf8();
        const QString loaded = translator.translate(context.constData(), source.constData(),
                                                    m.comment.isEmpty() ? nullptr : comment.constData());
        QCOMPARE(loaded, m.translation);
        contexts.insert(m.context);
        if (loaded != m.source)
            translatedContexts.insert(m.context);
    }
    QVERIFY(contexts.contains(QStringLiteral("PluginWindow")));
    QVERIFY(contexts.contains(QStringLiteral("HelperApplication")));
    if (!language.isEmpty())
        QCOMPARE(translatedContexts, contexts);
}

void TestTranslations::layoutDirection_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kHelperLanguages)
        QTest::newRow(qPrintable(language)) << language;
    // A language the helper has no catalogue for finds the one without a
    // language, which is left to right too.
    QTest::newRow("en") << QStringLiteral("en");
}

void TestTranslations::layoutDirection()
{
    QFETCH(QString, language);
    const Qt::LayoutDirection expected = isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight;

    // Every language after a right-to-left one takes its own direction.
    sendLanguage(QStringLiteral("ar"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    sendLanguage(language);
    QCOMPARE(QGuiApplication::layoutDirection(), expected);

    showPopupWith(TestMessages::showItems(QStringLiteral("search"), someItems(2)));
    QCOMPARE(popup()->layoutDirection(), expected);
    // The toolbar and the search row are laid out in the language's
    // direction: generator, lock and more-button from the leading edge.
    const auto x = [](const char *name) {
        const QWidget *widget = popup()->findChild<QWidget *>(QLatin1String(name));
        return widget->mapTo(popup(), QPoint(0, 0)).x();
    };
    const bool leftToRight = expected == Qt::LeftToRight;
    QCOMPARE(x("generatePasswordBtn") < x("lockButton"), leftToRight);
    QCOMPARE(x("lockButton") < x("moreButton"), leftToRight);
    QCOMPARE(x("searhcIconButton") < x("searchTextEdit"), leftToRight);
}

void TestTranslations::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("site");
    const QList<TextSite> sites = textSites();
    for (const QString &language : QStringList{QString()} + kHelperLanguages) {
        for (int i = 0; i < sites.size(); ++i) {
            const QString name = (language.isEmpty() ? QStringLiteral("en") : language) + QStringLiteral(": ")
                + sites.at(i).name;
            QTest::newRow(qPrintable(name)) << language << i;
        }
    }
}

void TestTranslations::textsFit()
{
    QFETCH(QString, language);
    QFETCH(int, site);
    const TextSite text = textSites().at(site);
    if (!language.isEmpty())
        sendLanguage(language);
    text.bringUp();
    QWidget *widget = text.widget();
    QVERIFY(widget);
    QVERIFY(widget->isVisible());

    // The widget shows the text of the language in force; in German and
    // Japanese every one of them reads otherwise than the English.
    const auto filled = [&text](QString pattern) {
        if (text.arguments.size() == 1)
            return pattern.arg(text.arguments.at(0));
        if (text.arguments.size() == 2)
            return pattern.arg(text.arguments.at(0), text.arguments.at(1));
        return pattern;
    };
    const QString expected = filled(QCoreApplication::translate(text.context, text.source));
    QCOMPARE(shownText(widget, text.shown), expected);
    if (language == QLatin1String("de") || language == QLatin1String("ja"))
        QVERIFY(expected != filled(QString::fromUtf8(text.source)));

    const QString why = misfit(widget, text.shown, expected);
    QVERIFY2(why.isEmpty(), qPrintable(why + QStringLiteral(": ") + expected));
    // Nothing pushed the window past its size.
    QCOMPARE(popup()->size(), QSize(300, 306));
}

void TestTranslations::windowTextsShowWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    const QList<WindowCase> cases = windowCases();
    for (const QString &language : QStringList{QString()} + kHelperLanguages) {
        for (int i = 0; i < cases.size(); ++i) {
            const QString name = (language.isEmpty() ? QStringLiteral("en") : language) + QStringLiteral(": ")
                + cases.at(i).name;
            QTest::newRow(qPrintable(name)) << language << i;
        }
    }
}

void TestTranslations::windowTextsShowWhole()
{
    QFETCH(QString, language);
    QFETCH(int, window);
    if (!language.isEmpty())
        sendLanguage(language);
    const WindowCase which = windowCases().at(window);
    QWidget *shown = which.bringUp();
    QVERIFY(shown);
    const QStringList clipped = clippedTexts(shown);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));

    if (auto *view = popup()->currentLoginView(); view && shown == popup()) {
        // The view's status texts take the prompt's place in its label.
        auto *message = view->findChild<QLabel *>(QStringLiteral("messageLabel"));
        QVERIFY(message);
        const QString prompt = plainTextOf(message->text()).trimmed();
        QCOMPARE(prompt, which.name.endsWith(QLatin1String("PIN")) ? LoginView::tr("PIN") : LoginView::tr("Master Password"));
        for (const char *status : {"Validating..", "Try Again", "Unlocked", "Upgrading.."}) {
            const QString text = QLatin1Char(' ') + LoginView::tr(status) + QLatin1Char(' ');
            const int width = message->fontMetrics().horizontalAdvance(text);
            QVERIFY2(width <= message->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: %2 px in %3 px").arg(text).arg(width).arg(message->contentsRect().width())));
        }
        // Nothing pushed the popup past its size.
        QCOMPARE(popup()->size(), QSize(300, 306));
    }
    if (auto *dialog = qobject_cast<AutoSavePluginDialog *>(shown))
        dialog->close();
    g_form.reset();
}

int main(int argc, char **argv)
{
    // Text is laid out at the helper's own resolution, so that the fit is
    // measured as the helper shows it.
    MacHelper::useNativeTextMetrics();
    InProcessHelper helper(argc, argv);
    if (!helper.connectChannel())
        qFatal("the in-process helper did not connect");
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
