// The generator form: what it reads from the settings when it opens, the
// password each option change produces and stores, copying, the mode switch
// and the exclude-symbols validator.
//
// The random source is replaced only here, through the test seam of
// SecureRandom: a source of zeros makes every draw the first of its set and
// leaves the order unshuffled, so a random-characters password can be
// written down; passphrases are checked against the generation itself,
// replayed from the same counting source, and by their shape.
//
// This test runs from a bundle of its own (see tests/CMakeLists.txt), so the
// strength strip rates with the shipped data.
#include "generatorshots.h"
#include "inprocesshelper.h"
#include "scriptedrandom.h"
#include "screenshot.h"
#include "testmessages.h"

#include "dswitch.h"
#include "generatepasswordwidget.h"
#include "helperapplication.h"
#include "ostrelsettings.h"
#include "passwordstrengthwidget.h"
#include "strengthmeter.h"
#include "uniquesymbolsvalidator.h"
#include "utils.h"

#include <QComboBox>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextFrame>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace InProcess;

namespace {

OstrelSettings *settings()
{
    return OstrelSettings::instance();
}

// The generator's keys as a fresh helper has them.
void resetSettings()
{
    OstrelSettings *s = settings();
    s->setIsPronounceable(false);
    s->setPasswordLength(18);
    s->setIsAvoidAmbiguity(true);
    s->setIsMixedCase(false);
    s->setUpperCaseLength(5);
    s->setDigitLength(3);
    s->setSymbolLength(5);
    s->setPasswordSeparator(QStringLiteral("-"));
    s->setPasswordIncludeDigits(true);
    s->setPasswordWordsCount(5);
    s->setPasswordRandomExcludeSymbols(QString());
    s->setPasswordRandomExcludeSymbolEnabled(false);
}

void setHistory(const QJsonArray &entries)
{
    InProcessHelper::instance()->send(TestMessages::passwordHistory(entries));
}

QJsonArray oneHistoryEntry()
{
    return QJsonArray{TestMessages::historyEntry(QStringLiteral("Earlier1!"), 1700000000, QStringLiteral("example.org"))};
}

// An open form with the options of its mode visible, shown so that its
// switches can be clicked.
std::unique_ptr<GeneratePasswordWidget> openForm(bool recipe = true, bool saveMode = false)
{
    auto form = std::make_unique<GeneratePasswordWidget>(recipe, saveMode, nullptr);
    form->show();
    return form;
}

template<typename T>
T *control(GeneratePasswordWidget *form, const QString &name)
{
    return form->findChild<T *>(name);
}

void clickSwitch(GeneratePasswordWidget *form, const QString &name)
{
    auto *widget = control<DSwitch>(form, name);
    QVERIFY2(widget && widget->isVisible(), qPrintable(name));
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Changes one control as the user would: a spin box to the value, the
// separator list to the item at the value, a switch or a button by a click.
void change(GeneratePasswordWidget *form, const QString &name, int value)
{
    if (auto *box = control<QSpinBox>(form, name))
        box->setValue(value);
    else if (auto *list = control<QComboBox>(form, name))
        list->setCurrentIndex(value);
    else if (auto *button = control<QPushButton>(form, name))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        clickSwitch(form, name);
}

// How many estimates the strength meter has made so far.
int ratings()
{
    return StrengthMeter::instance()->estimateCount();
}

// What a strip shows of a rating.
QStringList shownRating(const PasswordStrengthWidget *strip)
{
    return {QString::number(strip->bar()->value()), strip->label()->text(), strip->label()->toolTip()};
}

// What a strip of its own shows for the password.
QStringList ratingOf(const QString &password)
{
    PasswordStrengthWidget strip;
    strip.setActive(true);
    strip.passwordChanged(password);
    return shownRating(&strip);
}

// The characters the browser holds, as it draws them (a no-break space
// stays one).
QString shownText(QTextBrowser *browser)
{
    QString text = browser->document()->toRawText();
    if (text.endsWith(QChar::ParagraphSeparator))
        text.chop(1);
    return text;
}

int countMatching(const QString &text, const QString &pattern)
{
    return static_cast<int>(text.count(QRegularExpression(pattern)));
}

// Waits until the shown form is on the screen, then runs the work that its
// showing posted (layouts, queued signals), so that whatever the showing
// brings has happened.
void settleShown(QWidget *form)
{
    QVERIFY(QTest::qWaitForWindowExposed(form, 30000));
    QVERIFY(flush());
}

} // namespace

class TestGeneratePasswordWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formAsBuilt();
    void randomCharacters_data();
    void randomCharacters();
    void passphrases_data();
    void passphrases();
    void opening_data();
    void opening();
    void outOfRangeWordCounts_data();
    void outOfRangeWordCounts();
    void longSeparator();
    void outOfRangeSeparators_data();
    void outOfRangeSeparators();
    void whiteSpaceIsShownAndRatedAsCopied_data();
    void whiteSpaceIsShownAndRatedAsCopied();
    void separatorSelection_data();
    void separatorSelection();
    void excludeListIsCutAndStored();
    void copyButton_data();
    void copyButton();
    void copySendsThePassword();
    void saveModeSendsNothing();
    void modeSwitch_data();
    void modeSwitch();
    void strengthFollowsThePassword();
    void oneRatingPerPassword_data();
    void oneRatingPerPassword();
    void centring();
    void validator_data();
    void validator();
    void screenshots_data();
    void screenshots();
};

void TestGeneratePasswordWidget::init()
{
    resetSettings();
    HelperApplication::instance()->isWindowOnTrayIcon = false;
    setHistory(QJsonArray());
}

void TestGeneratePasswordWidget::cleanup()
{
    resetSettings();
}

void TestGeneratePasswordWidget::formAsBuilt()
{
    const auto form = openForm(false);
    QCOMPARE(form->objectName(), QStringLiteral("GeneratePasswordWidget"));
    QCOMPARE(form->maximumSize(), QSize(455, 698));
    QVERIFY(!control<QLabel>(form.get(), "titleLabel")->isVisible());
    QVERIFY(!control<QWidget>(form.get(), "non_PronounceableWidget")->isVisible());
    QVERIFY(!control<QWidget>(form.get(), "PronounceableWidget")->isVisible());
    // The exclusion controls are gone; without a history there is no
    // history button.
    QVERIFY(!control<QWidget>(form.get(), "excludeWidget"));
    QVERIFY(!control<QLineEdit>(form.get(), "excludeLineEdit"));
    QVERIFY(!control<QToolButton>(form.get(), "pswHistoryButton"));
    auto *recipe = control<QPushButton>(form.get(), "showrecipe");
    QVERIFY(recipe->isChecked());
    QCOMPARE(recipe->toolTip(), QStringLiteral("Show Recipe"));
    QVERIFY(!recipe->icon().isNull());
    auto *length = control<QSpinBox>(form.get(), "lengthSpinBox");
    QCOMPARE(length->minimum(), 4);
    QCOMPARE(length->maximum(), 100);
    QCOMPARE(length->value(), 18);
    QCOMPARE(control<QLabel>(form.get(), "lengthLabel")->text(), QStringLiteral("Length"));
    QVERIFY(!control<QLabel>(form.get(), "password_length")->isVisible());
    auto *separators = control<QComboBox>(form.get(), "separatorComboBox");
    QStringList texts;
    QStringList values;
    for (int i = 0; i < separators->count(); ++i) {
        texts << separators->itemText(i);
        values << separators->itemData(i).toString();
    }
    QCOMPARE(texts, (QStringList{"Underscore", "Hash", "Comma", "Hyphen", "Dollar", "Space", "Period"}));
    QCOMPARE(values, (QStringList{"_", "#", ",", "-", "$", " ", "."}));
    QCOMPARE(form->password().size(), 18);

    // With a history the button is there, with its icon.
    setHistory(oneHistoryEntry());
    const auto withHistory = openForm(false);
    auto *history = control<QToolButton>(withHistory.get(), "pswHistoryButton");
    QVERIFY(history);
    QVERIFY(!history->icon().isNull());
    QSignalSpy clicked(withHistory.get(), &GeneratePasswordWidget::showHistoryClicked);
    QTest::mouseClick(history, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    // The recipe button reports its clicks, and the open recipe says so.
    const auto open = openForm(true);
    QCOMPARE(control<QPushButton>(open.get(), "showrecipe")->toolTip(), QStringLiteral("Hide Recipe"));
    QVERIFY(control<QWidget>(open.get(), "non_PronounceableWidget")->isVisible());
    QSignalSpy recipeClicked(open.get(), &GeneratePasswordWidget::recipeClicked);
    QTest::mouseClick(control<QPushButton>(open.get(), "showrecipe"), Qt::LeftButton);
    QCOMPARE(recipeClicked.count(), 1);
    // Toggling the panel in place flips it and the button's tooltip.
    open->toggleRecipePanel();
    QVERIFY(!control<QWidget>(open.get(), "non_PronounceableWidget")->isVisible());
    QCOMPARE(control<QPushButton>(open.get(), "showrecipe")->toolTip(), QStringLiteral("Show Recipe"));
    open->toggleRecipePanel();
    QVERIFY(control<QWidget>(open.get(), "non_PronounceableWidget")->isVisible());
    QCOMPARE(control<QPushButton>(open.get(), "showrecipe")->toolTip(), QStringLiteral("Hide Recipe"));
}

void TestGeneratePasswordWidget::randomCharacters_data()
{
    // Starting from the defaults (18 characters, 3 digits, 5 symbols, 5
    // capitals, look-alikes avoided). With every draw 0 each character is
    // the first of its set, in the order digits, symbols, capitals, small
    // letters.
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("password");
    QTest::newRow("refresh") << "RefreshButton" << 0 << QString() << QVariant() << "222~~~~~AAAAAaaaaa";
    QTest::newRow("length 20") << "lengthSpinBox" << 20 << "PasswordLength" << QVariant(20) << "222~~~~~AAAAAaaaaaaa";
    QTest::newRow("length 4 cuts the last drawn") << "lengthSpinBox" << 4 << "PasswordLength" << QVariant(4) << "222~";
    QTest::newRow("length 100") << "lengthSpinBox" << 100 << "PasswordLength" << QVariant(100)
                                << QStringLiteral("222~~~~~AAAAA") + QString(87, QLatin1Char('a'));
    QTest::newRow("no digits") << "digitSpinBox" << 0 << "DigitLength" << QVariant(0) << "~~~~~AAAAAaaaaaaaa";
    QTest::newRow("no symbols") << "symbolSpinBox" << 0 << "SymbolLength" << QVariant(0) << "222AAAAAaaaaaaaaaa";
    QTest::newRow("no capitals") << "uppercaseSpinBox" << 0 << "UpperCaseLength" << QVariant(0) << "222~~~~~aaaaaaaaaa";
    QTest::newRow("32 capitals fill the rest") << "uppercaseSpinBox" << 32 << "UpperCaseLength" << QVariant(32)
                                               << "222~~~~~AAAAAAAAAA";
    QTest::newRow("look-alikes allowed") << "ambiguity" << 0 << "IsAvoidAmbiguity" << QVariant(false)
                                         << "000~~~~~AAAAAaaaaa";
}

void TestGeneratePasswordWidget::randomCharacters()
{
    QFETCH(QString, controlName);
    QFETCH(int, value);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, password);
    const auto form = openForm();
    const QString before = form->password();
    {
        ScriptedRandom zeros({});
        change(form.get(), controlName, value);
    }
    QCOMPARE(form->password(), password);
    QVERIFY(form->password() != before);
    if (!key.isEmpty())
        QCOMPARE(settings()->toMap().value(key), stored);
    // The browser shows the password in colour.
    QCOMPARE(control<QTextBrowser>(form.get(), "passwordTextEdit")->toPlainText(), password);
}

void TestGeneratePasswordWidget::passphrases_data()
{
    // In the words mode, from the defaults (5 words with digits, no
    // capitals, "-").
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<QString>("separator");
    QTest::newRow("refresh") << "RefreshButton" << 0 << 5 << true << false << "-";
    QTest::newRow("4 words") << "lengthSpinBox" << 4 << 4 << true << false << "-";
    QTest::newRow("10 words") << "lengthSpinBox" << 10 << 10 << true << false << "-";
    QTest::newRow("2 words") << "lengthSpinBox" << 2 << 2 << true << false << "-";
    QTest::newRow("no digits") << "digits" << 0 << 5 << false << false << "-";
    QTest::newRow("capitals") << "uppercase" << 0 << 5 << true << true << "-";
    QTest::newRow("hash") << "separatorComboBox" << 1 << 5 << true << false << "#";
    QTest::newRow("space") << "separatorComboBox" << 5 << 5 << true << false << " ";
    QTest::newRow("underscore") << "separatorComboBox" << 0 << 5 << true << false << "_";
}

void TestGeneratePasswordWidget::passphrases()
{
    QFETCH(QString, controlName);
    QFETCH(int, value);
    QFETCH(int, words);
    QFETCH(bool, digits);
    QFETCH(bool, capitals);
    QFETCH(QString, separator);
    settings()->setIsPronounceable(true);
    const auto form = openForm();
    QString password;
    {
        CountingRandom source;
        change(form.get(), controlName, value);
        password = form->password();
    }
    QString replayed;
    {
        CountingRandom source;
        replayed = generateWordPassword(words, digits, capitals, separator);
    }
    QCOMPARE(password, replayed);

    const QStringList parts = password.split(separator);
    QCOMPARE(parts.size(), words);
    QCOMPARE(countMatching(password, QStringLiteral("[0-9]")), digits ? words / 2 + 1 : 0);
    QCOMPARE(countMatching(password, QStringLiteral("[A-Z]")) > 0, capitals);
    for (const QString &part : parts)
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]?[A-Za-z]{3,}[0-9]?$")).match(part).hasMatch(),
                 qPrintable(part));
    // The settings hold what the form generated with; the pill counts the
    // characters.
    QCOMPARE(settings()->passwordWordsCount(), words);
    QCOMPARE(settings()->passwordIncludeDigits(), digits);
    QCOMPARE(settings()->isMixedCase(), capitals);
    QCOMPARE(settings()->passwordSeparator(), separator);
    auto *pill = control<QLabel>(form.get(), "password_length");
    QVERIFY(pill->isVisible());
    QCOMPARE(pill->text(), QString::number(password.size()));
    QCOMPARE(control<QLabel>(form.get(), "lengthLabel")->text(), QStringLiteral("Words"));
}

void TestGeneratePasswordWidget::opening_data()
{
    // Settings from the main application, what the form shows and stores
    // when it opens, and the password it produces (all draws 0).
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QVariantMap>("shown");
    QTest::addColumn<QVariantMap>("storedAfter");
    QTest::addColumn<QString>("password");
    QTest::newRow("defaults") << QVariantMap{} << QVariantMap{{"lengthSpinBox", 18}, {"digitSpinBox", 3}}
                              << QVariantMap{{"PasswordLength", 18}} << "222~~~~~AAAAAaaaaa";
    QTest::newRow("length 150 shows 100, stays stored")
        << QVariantMap{{"PasswordLength", 150}} << QVariantMap{{"lengthSpinBox", 100}}
        << QVariantMap{{"PasswordLength", 150}} << QStringLiteral("222~~~~~AAAAA") + QString(87, QLatin1Char('a'));
    QTest::newRow("length 10000") << QVariantMap{{"PasswordLength", 10000}} << QVariantMap{{"lengthSpinBox", 100}}
                                  << QVariantMap{{"PasswordLength", 10000}}
                                  << QStringLiteral("222~~~~~AAAAA") + QString(87, QLatin1Char('a'));
    QTest::newRow("length 0 gives 4") << QVariantMap{{"PasswordLength", 0}} << QVariantMap{{"lengthSpinBox", 4}}
                                      << QVariantMap{{"PasswordLength", 0}} << "222~";
    QTest::newRow("counts above 32 are brought and stored")
        << QVariantMap{{"DigitLength", 40}, {"SymbolLength", 33}, {"UpperCaseLength", 99}}
        << QVariantMap{{"digitSpinBox", 32}, {"symbolSpinBox", 32}, {"uppercaseSpinBox", 32}}
        << QVariantMap{{"DigitLength", 32}, {"SymbolLength", 32}, {"UpperCaseLength", 32}}
        << QString(18, QLatin1Char('2'));
    QTest::newRow("negative counts are brought and stored")
        << QVariantMap{{"DigitLength", -3}, {"SymbolLength", -1}, {"UpperCaseLength", -40}}
        << QVariantMap{{"digitSpinBox", 0}, {"symbolSpinBox", 0}, {"uppercaseSpinBox", 0}}
        << QVariantMap{{"DigitLength", 0}, {"SymbolLength", 0}, {"UpperCaseLength", 0}} << QString(18, QLatin1Char('a'));
    QTest::newRow("excluded symbols, enabled")
        << QVariantMap{{"PASSWORDRANDOMEXLUDESYMBOLS", "~!"}, {"PASSWORDRANDOMEXLUDESYMBOLENABLED", true}}
        << QVariantMap{} << QVariantMap{{"PASSWORDRANDOMEXLUDESYMBOLS", "~!"}} << "222@@@@@AAAAAaaaaa";
    QTest::newRow("excluded symbols, not enabled")
        << QVariantMap{{"PASSWORDRANDOMEXLUDESYMBOLS", "~!"}, {"PASSWORDRANDOMEXLUDESYMBOLENABLED", false}}
        << QVariantMap{} << QVariantMap{{"PASSWORDRANDOMEXLUDESYMBOLENABLED", false}} << "222~~~~~AAAAAaaaaa";
    QTest::newRow("look-alikes allowed") << QVariantMap{{"IsAvoidAmbiguity", false}} << QVariantMap{}
                                         << QVariantMap{} << "000~~~~~AAAAAaaaaa";
    QTest::newRow("words mode, 4 words") << QVariantMap{{"IsPronounceable", true}, {"PasswordWordsCount", 4}}
                                         << QVariantMap{{"lengthSpinBox", 4}} << QVariantMap{{"PasswordWordsCount", 4}}
                                         << QString();
}

void TestGeneratePasswordWidget::opening()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QVariantMap, shown);
    QFETCH(QVariantMap, storedAfter);
    QFETCH(QString, password);
    settings()->loadFromMap(stored);
    std::unique_ptr<GeneratePasswordWidget> form;
    {
        // Words mode cannot run on zeros: it waits for distinct positions.
        std::unique_ptr<ScriptedRandom> zeros;
        std::unique_ptr<CountingRandom> counting;
        if (settings()->isPronounceable())
            counting = std::make_unique<CountingRandom>();
        else
            zeros = std::make_unique<ScriptedRandom>(std::vector<quint32>{});
        form = openForm();
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QCOMPARE(control<QSpinBox>(form.get(), it.key())->value(), it.value().toInt());
    const QVariantMap now = settings()->toMap();
    for (auto it = storedAfter.cbegin(); it != storedAfter.cend(); ++it)
        QCOMPARE(now.value(it.key()), it.value());
    if (!password.isEmpty())
        QCOMPARE(form->password(), password);
    else
        QCOMPARE(form->password().split(QLatin1Char('-')).size(), settings()->passwordWordsCount());
}

void TestGeneratePasswordWidget::outOfRangeWordCounts_data()
{
    // A stored count outside the control's 2 to 10 generates with the bound
    // the control shows; the stored count stays until the user moves it.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("words");
    QTest::newRow("0") << 0 << 2;
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("-5") << -5 << 2;
    QTest::newRow("11") << 11 << 10;
    QTest::newRow("99") << 99 << 10;
}

void TestGeneratePasswordWidget::outOfRangeWordCounts()
{
    QFETCH(int, stored);
    QFETCH(int, words);
    settings()->setIsPronounceable(true);
    settings()->setPasswordWordsCount(stored);
    const auto form = openForm();
    QCOMPARE(control<QSpinBox>(form.get(), "lengthSpinBox")->value(), words);
    QCOMPARE(form->password().split(QLatin1Char('-')).size(), words);
    QTest::mouseClick(control<QPushButton>(form.get(), "RefreshButton"), Qt::LeftButton);
    QCOMPARE(form->password().split(QLatin1Char('-')).size(), words);
    QCOMPARE(settings()->passwordWordsCount(), stored);
    // The user's first move of the control stores its value.
    control<QSpinBox>(form.get(), "lengthSpinBox")->setValue(words == 2 ? 3 : 9);
    QCOMPARE(settings()->passwordWordsCount(), words == 2 ? 3 : 9);
    QCOMPARE(form->password().split(QLatin1Char('-')).size(), words == 2 ? 3 : 9);
}

void TestGeneratePasswordWidget::longSeparator()
{
    // A separator of 50 characters from the main application is none of the
    // seven: no selection, and the passphrase joins its words with it.
    const QString separator(50, QLatin1Char('*'));
    settings()->setIsPronounceable(true);
    settings()->setPasswordWordsCount(3);
    settings()->setPasswordSeparator(separator);
    const auto form = openForm();
    QCOMPARE(control<QComboBox>(form.get(), "separatorComboBox")->currentIndex(), -1);
    const QStringList parts = form->password().split(separator);
    QCOMPARE(parts.size(), 3);
    for (const QString &part : parts)
        QVERIFY(!part.isEmpty() && !part.contains(QLatin1Char('*')));
    QCOMPARE(control<QLabel>(form.get(), "password_length")->text(), QString::number(form->password().size()));
    QCOMPARE(settings()->passwordSeparator(), separator);
    // The strip rates it (its first 200 characters), the copy is whole.
    QVERIFY(form->strengthWidget()->bar()->value() > 0);
    const int from = mark();
    QTest::mouseClick(control<QPushButton>(form.get(), "CopyButton"), Qt::LeftButton);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("data").toString(), form->password());
}

void TestGeneratePasswordWidget::outOfRangeSeparators_data()
{
    // A separator longer than 100 characters is out of range: the words are
    // joined with the default "-", which the list shows, and the stored one
    // stays until the user picks another. Up to 100 it is used as it is.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("used");
    QTest::addColumn<int>("shownIndex");
    const QString hundred(100, QLatin1Char('='));
    QTest::newRow("100 characters") << hundred << hundred << -1;
    QTest::newRow("101 characters") << QString(101, QLatin1Char('=')) << "-" << 3;
    QTest::newRow("3.1 million characters") << QString(3100000, QLatin1Char('=')) << "-" << 3;
}

void TestGeneratePasswordWidget::outOfRangeSeparators()
{
    QFETCH(QString, stored);
    QFETCH(QString, used);
    QFETCH(int, shownIndex);
    settings()->setIsPronounceable(true);
    settings()->setPasswordWordsCount(10);
    settings()->setPasswordSeparator(stored);
    for (int opening = 0; opening < 2; ++opening) {
        const auto form = openForm();
        auto *list = control<QComboBox>(form.get(), "separatorComboBox");
        QCOMPARE(list->currentIndex(), shownIndex);
        const QStringList words = form->password().split(used);
        QCOMPARE(words.size(), 10);
        for (const QString &word : words)
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]?[a-z]{3,}[0-9]?$")).match(word).hasMatch(),
                     qPrintable(word.left(40)));
        QTest::mouseClick(control<QPushButton>(form.get(), "RefreshButton"), Qt::LeftButton);
        QCOMPARE(form->password().split(used).size(), 10);
        QCOMPARE(settings()->passwordSeparator(), stored);
        // Copied as it is shown.
        const int from = mark();
        QTest::mouseClick(control<QPushButton>(form.get(), "CopyButton"), Qt::LeftButton);
        const QList<QJsonObject> sent = stepSent(from);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).value("data").toString(), form->password());
        QCOMPARE(shownText(control<QTextBrowser>(form.get(), "passwordTextEdit")), form->password());
    }
    // The user's choice is stored and used.
    const auto form = openForm();
    control<QComboBox>(form.get(), "separatorComboBox")->setCurrentIndex(2);
    QCOMPARE(settings()->passwordSeparator(), QStringLiteral(","));
    QCOMPARE(form->password().split(QLatin1Char(',')).size(), 10);
}

void TestGeneratePasswordWidget::whiteSpaceIsShownAndRatedAsCopied_data()
{
    // Separators of white space from the main application: the browser
    // shows the password character for character, the strip rates it as
    // it is, and the copy is the same password.
    QTest::addColumn<QString>("separator");
    QTest::newRow("two blanks") << QStringLiteral("  ");
    QTest::newRow("a tab") << QStringLiteral("\t");
    QTest::newRow("a no-break space") << QStringLiteral("\u00a0");
    QTest::newRow("blanks, tabs and no-break spaces") << QStringLiteral(" \t\u00a0\u00a0\t ");
}

void TestGeneratePasswordWidget::whiteSpaceIsShownAndRatedAsCopied()
{
    QFETCH(QString, separator);
    settings()->setIsPronounceable(true);
    settings()->setPasswordWordsCount(3);
    settings()->setPasswordIncludeDigits(false);
    settings()->setPasswordSeparator(separator);
    std::unique_ptr<CountingRandom> source = std::make_unique<CountingRandom>(977);
    const auto form = openForm();
    source.reset();
    const QString password = form->password();
    QCOMPARE(password.split(separator).size(), 3);
    QCOMPARE(shownText(control<QTextBrowser>(form.get(), "passwordTextEdit")), password);
    QCOMPARE(shownRating(form->strengthWidget()), ratingOf(password));
    const int from = mark();
    QTest::mouseClick(control<QPushButton>(form.get(), "CopyButton"), Qt::LeftButton);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("data").toString(), password);
}

void TestGeneratePasswordWidget::separatorSelection_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    QTest::newRow("hyphen") << "-" << 3;
    QTest::newRow("underscore") << "_" << 0;
    QTest::newRow("space") << " " << 5;
    QTest::newRow("period") << "." << 6;
    QTest::newRow("not among the seven") << "+" << -1;
    QTest::newRow("two hyphens") << "--" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestGeneratePasswordWidget::separatorSelection()
{
    QFETCH(QString, stored);
    QFETCH(int, index);
    settings()->setIsPronounceable(true);
    settings()->setPasswordSeparator(stored);
    settings()->setPasswordWordsCount(4);
    const auto form = openForm();
    QCOMPARE(control<QComboBox>(form.get(), "separatorComboBox")->currentIndex(), index);
    // Opening does not store a separator; the stored one is used.
    QCOMPARE(settings()->passwordSeparator(), stored);
    if (!stored.isEmpty())
        QCOMPARE(form->password().split(stored).size(), 4);
    else
        QVERIFY(QRegularExpression(QStringLiteral("^([0-9]?[a-z]{3,}[0-9]?){4}$")).match(form->password()).hasMatch());
}

void TestGeneratePasswordWidget::excludeListIsCutAndStored()
{
    // The hidden field keeps its first ten characters and stores them.
    settings()->setPasswordRandomExcludeSymbols(QStringLiteral("~!@#$%^&*()_+"));
    settings()->setPasswordRandomExcludeSymbolEnabled(true);
    std::unique_ptr<GeneratePasswordWidget> form;
    {
        ScriptedRandom zeros({});
        form = openForm();
    }
    QCOMPARE(settings()->passwordRandomExcludeSymbols(), QStringLiteral("~!@#$%^&*("));
    // The first symbol left is ")".
    QCOMPARE(form->password(), QStringLiteral("222)))))AAAAAaaaaa"));
}

void TestGeneratePasswordWidget::copyButton_data()
{
    QTest::addColumn<bool>("tray");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("browser page") << false << "Fill && Copy" << "Fill & Copy";
    QTest::newRow("tray") << true << "Copy" << "Copy";
}

void TestGeneratePasswordWidget::copyButton()
{
    QFETCH(bool, tray);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    HelperApplication::instance()->isWindowOnTrayIcon = tray;
    const auto form = openForm(false);
    auto *button = control<QPushButton>(form.get(), "CopyButton");
    QCOMPARE(button->text(), text);
    // The button shows one ampersand.
    QCOMPARE(button->text().replace(QStringLiteral("&&"), QStringLiteral("&")), shown);
}

void TestGeneratePasswordWidget::copySendsThePassword()
{
    const auto form = openForm(false);
    QSignalSpy copied(form.get(), &GeneratePasswordWidget::passwordCopied);
    QSignalSpy newPassword(form.get(), &GeneratePasswordWidget::getNewPassword);
    const int from = mark();
    QTest::mouseClick(control<QPushButton>(form.get(), "CopyButton"), Qt::LeftButton);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("textCopy"));
    QCOMPARE(sent.at(0).value("data").toString(), form->password());
    QCOMPARE(copied.count(), 1);
    QCOMPARE(copied.at(0).at(0).toString(), form->password());
    QCOMPARE(newPassword.count(), 0);
}

void TestGeneratePasswordWidget::saveModeSendsNothing()
{
    const auto form = openForm(false, true);
    QVERIFY(control<QLabel>(form.get(), "titleLabel")->isVisible());
    QCOMPARE(control<QPushButton>(form.get(), "CopyButton")->text(), QStringLiteral("Save"));
    QStringList order;
    connect(form.get(), &GeneratePasswordWidget::passwordCopied, this, [&order] { order << "copied"; });
    connect(form.get(), &GeneratePasswordWidget::getNewPassword, this, [&order, &form](const QString &password) {
        order << (password == form->password() ? "new password" : "other");
    });
    const int from = mark();
    QTest::mouseClick(control<QPushButton>(form.get(), "CopyButton"), Qt::LeftButton);
    QCOMPARE(order, (QStringList{"copied", "new password"}));
    QCOMPARE(stepSent(from).size(), 0);
}

void TestGeneratePasswordWidget::modeSwitch_data()
{
    QTest::addColumn<bool>("fromWords");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("to words") << false << 2 << 10 << 4 << "Words";
    QTest::newRow("to random characters") << true << 4 << 100 << 18 << "Length";
}

void TestGeneratePasswordWidget::modeSwitch()
{
    // The switch stores the mode and loads the length control for it, with
    // the stored length and word count left as they are; the menu then
    // builds the form of the new mode.
    QFETCH(bool, fromWords);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, label);
    settings()->setIsPronounceable(fromWords);
    settings()->setPasswordWordsCount(4);
    const auto form = openForm();
    const QString before = form->password();
    QSignalSpy switched(form.get(), &GeneratePasswordWidget::pronounceableStatusChanged);
    clickSwitch(form.get(), QStringLiteral("pronounceable"));
    QCOMPARE(switched.count(), 1);
    QCOMPARE(settings()->isPronounceable(), !fromWords);
    auto *length = control<QSpinBox>(form.get(), "lengthSpinBox");
    QCOMPARE(length->minimum(), minimum);
    QCOMPARE(length->maximum(), maximum);
    QCOMPARE(length->value(), value);
    QCOMPARE(control<QLabel>(form.get(), "lengthLabel")->text(), label);
    QCOMPARE(settings()->passwordLength(), 18);
    QCOMPARE(settings()->passwordWordsCount(), 4);
    QCOMPARE(form->password(), before);
    // The length control's handler is connected once: one change stores
    // once and generates once, so the strip rates once.
    const int ratedBefore = ratings();
    length->setValue(value + 1);
    QCOMPARE(ratings() - ratedBefore, 1);
}

void TestGeneratePasswordWidget::strengthFollowsThePassword()
{
    const auto form = openForm(false);
    PasswordStrengthWidget *strength = form->strengthWidget();
    QVERIFY(strength);
    QCOMPARE(strength->parentWidget()->objectName(), QStringLiteral("widget_4"));
    // An 18-character random password is strong; four digits are not.
    QCOMPARE(strength->bar()->value(), 100);
    QCOMPARE(strength->label()->text(), QStringLiteral("Strong"));
    control<QSpinBox>(form.get(), "lengthSpinBox")->setValue(4);
    control<QSpinBox>(form.get(), "digitSpinBox")->setValue(4);
    QCOMPARE(form->password().size(), 4);
    QVERIFY(strength->bar()->value() <= 40);
    QVERIFY(strength->label()->text() != QStringLiteral("Strong"));
}

void TestGeneratePasswordWidget::oneRatingPerPassword_data()
{
    // Every new password, whatever brings it, is rated once; showing the
    // form again rates nothing.
    QTest::addColumn<bool>("words");
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("refresh") << false << "RefreshButton" << 0 << 1;
    QTest::newRow("length") << false << "lengthSpinBox" << 30 << 1;
    QTest::newRow("digits") << false << "digitSpinBox" << 6 << 1;
    QTest::newRow("look-alikes") << false << "ambiguity" << 0 << 1;
    QTest::newRow("refresh, words") << true << "RefreshButton" << 0 << 1;
    QTest::newRow("word count") << true << "lengthSpinBox" << 7 << 1;
    QTest::newRow("separator") << true << "separatorComboBox" << 1 << 1;
    QTest::newRow("capitals") << true << "uppercase" << 0 << 1;
    // The mode switch makes no password: the menu builds a new form.
    QTest::newRow("mode switch") << false << "pronounceable" << 0 << 0;
    QTest::newRow("shown again") << false << QString() << 0 << 0;
}

void TestGeneratePasswordWidget::oneRatingPerPassword()
{
    QFETCH(bool, words);
    QFETCH(QString, controlName);
    QFETCH(int, value);
    QFETCH(int, expected);
    settings()->setIsPronounceable(words);
    int before = ratings();
    const auto form = openForm();
    settleShown(form.get());
    QCOMPARE(ratings() - before, 1);
    before = ratings();
    if (controlName.isEmpty()) {
        form->hide();
        form->show();
        settleShown(form.get());
    } else {
        change(form.get(), controlName, value);
    }
    QCOMPARE(ratings() - before, expected);
}

void TestGeneratePasswordWidget::centring()
{
    // The password stands in the middle of the browser: the root frame's
    // top margin takes half the room left (less 2); with no room left it is 2.
    const auto form = openForm(false);
    settleShown(form.get());
    auto *browser = control<QTextBrowser>(form.get(), "passwordTextEdit");
    const auto margin = [browser] { return static_cast<int>(browser->document()->rootFrame()->frameFormat().topMargin()); };
    const auto content = [browser, &margin] { return static_cast<int>(browser->document()->size().height()) - margin(); };
    QCOMPARE(browser->height(), 70);
    QVERIFY(content() > 0 && content() < 70);
    QCOMPARE(margin(), (70 - content()) / 2 - 2);
    QCOMPARE(browser->document()->rootFrame()->frameFormat().border(), 0.0);

    settings()->setIsPronounceable(true);
    settings()->setPasswordWordsCount(10);
    settings()->setPasswordSeparator(QString(50, QLatin1Char('*')));
    const auto tall = openForm(false);
    settleShown(tall.get());
    auto *tallBrowser = control<QTextBrowser>(tall.get(), "passwordTextEdit");
    QCOMPARE(static_cast<int>(tallBrowser->document()->rootFrame()->frameFormat().topMargin()), 2);
}

void TestGeneratePasswordWidget::validator_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    const int ok = QValidator::Acceptable;
    const int no = QValidator::Invalid;
    QTest::newRow("empty") << "" << ok;
    QTest::newRow("one symbol") << "~" << ok;
    QTest::newRow("ten distinct symbols") << "~!@#$%^&*(" << ok;
    QTest::newRow("space and others") << " .,;" << ok;
    QTest::newRow("repeated symbol") << "~!~" << no;
    QTest::newRow("letter") << "~a" << no;
    QTest::newRow("capital") << "A" << no;
    QTest::newRow("digit") << "1!" << no;
    QTest::newRow("underscore") << "_" << no;
    QTest::newRow("letter outside ASCII") << QString::fromUtf8("!\xc3\xa9") << no;
}

void TestGeneratePasswordWidget::validator()
{
    QFETCH(QString, input);
    QFETCH(int, state);
    UniqueSymbolsValidator validator(QRegExp(QStringLiteral("\\W+")), nullptr);
    int position = input.size();
    QCOMPARE(static_cast<int>(validator.validate(input, position)), state);
    // Never intermediate, wherever the cursor stands.
    position = 0;
    QVERIFY(validator.validate(input, position) != QValidator::Intermediate);
}

void TestGeneratePasswordWidget::screenshots_data()
{
    QTest::addColumn<bool>("words");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("name");
    QTest::newRow("random characters") << false << 18 << "characters";
    // Rated weak: the strip is filled in part.
    QTest::newRow("four random characters") << false << 4 << "short";
    QTest::newRow("passphrase") << true << 18 << "words";
}

void TestGeneratePasswordWidget::screenshots()
{
    // The form as the user sees it, grabbed for a look and checked for what
    // it must show: the password in its colours inside its field, the strip
    // filled in the rating's colour as far as the rating goes, and every
    // switch's knob on the side of its state.
    QFETCH(bool, words);
    QFETCH(int, length);
    QFETCH(QString, name);
    setHistory(oneHistoryEntry());
    settings()->setIsPronounceable(words);
    settings()->setPasswordLength(length);
    std::unique_ptr<GeneratePasswordWidget> form;
    {
        // Random characters from a source of zeros come in the order of
        // their sets: digits, symbols, capitals, small letters.
        std::unique_ptr<ScriptedRandom> zeros;
        if (!words)
            zeros = std::make_unique<ScriptedRandom>(std::vector<quint32>{});
        form = openForm(true);
    }
    form->layout()->setSizeConstraint(QLayout::SetFixedSize);
    settleShown(form.get());
    const QImage shot = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(shot.save(QStringLiteral("/tmp/ostrel-generator-form-%1.png").arg(name)));

    auto *field = control<QTextBrowser>(form.get(), "passwordTextEdit");
    const QRect inField = Screenshot::placeIn(field->viewport(), form.get());
    QVERIFY(shot.rect().contains(inField));
    const QString password = form->password();
    GeneratorShots::checkPasswordDrawn(shot, inField, password);
    if (!words) {
        // Left to right as the password reads.
        QCOMPARE(password.left(4), QStringLiteral("222~"));
        const Screenshot::Ink digits = Screenshot::inkOf(shot, inField, GeneratorShots::kDigitInk);
        const Screenshot::Ink symbols = Screenshot::inkOf(shot, inField, GeneratorShots::kOtherInk);
        QVERIFY(digits.right < symbols.left);
        if (length > 8) {
            const Screenshot::Ink letters = Screenshot::inkOf(shot, inField, GeneratorShots::kLetterInk);
            QVERIFY(symbols.right < letters.left);
        }
    }
    GeneratorShots::checkStrip(shot, form->strengthWidget(), form.get());
    if (length < 8)
        QVERIFY(form->strengthWidget()->bar()->value() < 100);

    QCOMPARE(control<DSwitch>(form.get(), "pronounceable")->on, words);
    int switches = 0;
    for (const DSwitch *toggle : form->findChildren<DSwitch *>()) {
        if (!toggle->isVisible())
            continue;
        GeneratorShots::checkKnob(shot, toggle, form.get());
        ++switches;
    }
    // The mode and, in the recipe, look-alikes or digits and capitals.
    QCOMPARE(switches, words ? 3 : 2);

    // With the field emptied, none of the password's colours is there.
    field->clear();
    const QImage empty = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QColor &ink : {GeneratorShots::kDigitInk, GeneratorShots::kLetterInk, GeneratorShots::kOtherInk})
        QCOMPARE(Screenshot::inkOf(empty, inField, ink).pixels, 0);
}

OSTREL_INPROCESS_TEST_MAIN(TestGeneratePasswordWidget)
#include "tst_generatepasswordwidget.moc"
