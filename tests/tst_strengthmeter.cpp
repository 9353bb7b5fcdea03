// The strength meter with the shipped data: where it finds its data, the
// score, label, colour and translated feedback for passwords that give every
// feedback key, the cut at 200 code units and the language of its texts.
//
// This test runs from a bundle of its own (see tests/CMakeLists.txt) with
// the shipped data in Contents/Resources/data.

#include "strengthmeter.h"

#include "zxcvbn/estimatordata.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <QtTest>

#include <random>

namespace {

// Marks every text of one context with a tag, as a catalogue would
// translate it.
class TaggingTranslator : public QTranslator
{
public:
    // Keeps the context pointer itself, not a copy, so the string it points to must outlive the
    // translator. In this file every context is a string literal.
    TaggingTranslator(const char *context, const QString &tag) : m_context(context), m_tag(tag) {}
    // Prefixes the tag to every text of its own context. In that context, "Weak" becomes "[1]
    // Weak". Other contexts get a null QString and fall through to the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return m_tag + QString::fromUtf8(sourceText);
    }
    // Nothing is loaded into it, so without this override the base class would report it as empty.
    bool isEmpty() const override { return false; }

private:
    const char *m_context;
    QString m_tag;
};

// Tag of the translator installed for the whole run. Expected texts in the rows are untagged and
// get this prefix at comparison time.
const QString kFirst = QStringLiteral("[1] ");

// Prefixes kFirst to each text in order; an empty list stays empty.
QStringList tagged(const QStringList &texts)
{
    QStringList result;
    for (const QString &text : texts)
        result << kFirst + text;
    return result;
}

// The fixed seed makes the letters the same on every run and platform, since std::mt19937's
// sequence is fixed by the standard. Each draw modulo 26 picks one of 'a' to 'z'.
QString randomLetters(int count, unsigned seed)
{
    std::mt19937 random(seed);
    QString text;
    for (int k = 0; k < count; ++k)
        text += QChar('a' + int(random() % 26));
    return text;
}

const QString addAnotherWord = QStringLiteral("Add another word or two. Uncommon words are better.");

} // namespace

// QtTest runs the slots in declaration order, with initTestCase first.
// feedbackKeepsTheFirstLanguage is declared last because it removes m_first, which every earlier
// slot expects to be installed.
class TestStrengthMeter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dataComesFromTheBundle();
    void dataFolderFor_data();
    void dataFolderFor();
    void ratings_data();
    void ratings();
    void everyFeedbackKeyHasAText();
    void passwordsAreCutAt200();
    void feedbackKeepsTheFirstLanguage();

private:
    // Lives as long as the test object, so its installation in initTestCase stays valid until the
    // last slot removes it.
    TaggingTranslator m_first{"StrengthMeter", kFirst};
};

// Installed before the first StrengthMeter::instance() call, so the feedback texts translated when
// the meter is built carry the "[1] " tag.
void TestStrengthMeter::initTestCase()
{
    QCoreApplication::installTranslator(&m_first);
}

void TestStrengthMeter::dataComesFromTheBundle()
{
    // instance() is expected to return the same object on every call.
    StrengthMeter *meter = StrengthMeter::instance();
    QVERIFY(meter);
    QCOMPARE(StrengthMeter::instance(), meter);
    // The executable lives in Contents/MacOS. One step up is Contents, where the data folder
    // Resources/data/ is expected, with a trailing slash.
    QDir contents(QCoreApplication::applicationDirPath());
    QVERIFY(contents.cdUp());
    const QString folder = contents.absoluteFilePath(QStringLiteral("Resources/data")) + QLatin1Char('/');
    // dataFilePaths holds std::string paths indexed by the file enum, so they are converted before
    // comparing.
    QCOMPARE(QString::fromStdString(dataFilePaths[DicewareFile]), folder + QStringLiteral("diceware_wordlist.txt"));
    QCOMPARE(QString::fromStdString(dataFilePaths[PasswordsFile]), folder + QStringLiteral("dictionarys/passwords.txt"));
    QCOMPARE(QString::fromStdString(dataFilePaths[MacKeypadFile]), folder + QStringLiteral("keyboards/mac_keypad.txt"));
    // The estimator read them.
    QVERIFY(rankedDictionaries.at("passwords").size() > 1000);
}

// Pure path arithmetic: the executable's last folder is replaced by Resources/data/. For example,
// "/MacOS" becomes "/Resources/data/", and blanks in folder names pass through unchanged.
void TestStrengthMeter::dataFolderFor_data()
{
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<QString>("dataFolder");
    QTest::newRow("bundle") << QStringLiteral("/Applications/Ostrel.app/Contents/MacOS")
                            << QStringLiteral("/Applications/Ostrel.app/Contents/Resources/data/");
    QTest::newRow("top folder") << QStringLiteral("/MacOS") << QStringLiteral("/Resources/data/");
    QTest::newRow("folder with blanks") << QStringLiteral("/Users/a b/My Apps/O.app/Contents/MacOS")
                                        << QStringLiteral("/Users/a b/My Apps/O.app/Contents/Resources/data/");
}

// Only strings are compared; none of these folders has to exist.
void TestStrengthMeter::dataFolderFor()
{
    QFETCH(QString, executableFolder);
    QFETCH(QString, dataFolder);
    QCOMPARE(StrengthMeter::dataFolderFor(executableFolder), dataFolder);
}

// The rows cover each feedback key the estimator reports and each score from 0 to 4 with its label
// and colour.
void TestStrengthMeter::ratings_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("suggestions");

    const QString veryWeak = QStringLiteral("Very Weak");
    const QString red = QStringLiteral("#B70101");

    // An empty password still gets score 0 and two general suggestions, but no warning.
    QTest::newRow("empty") << QString() << 0 << veryWeak << red << QString()
                           << QStringList{QStringLiteral("Use a few words, avoid common phrases."),
                                          QStringLiteral("No need for symbols, digits, or uppercase letters.")};
    QTest::newRow("top 10") << QStringLiteral("password") << 0 << veryWeak << red
                            << QStringLiteral("This is a top-10 common password.") << QStringList{addAnotherWord};
    QTest::newRow("top 100") << QStringLiteral("iloveyou") << 0 << veryWeak << red
                             << QStringLiteral("This is a top-100 common password.") << QStringList{addAnotherWord};
    QTest::newRow("very common") << QStringLiteral("bigboy") << 0 << veryWeak << red
                                 << QStringLiteral("This is a very common password.") << QStringList{addAnotherWord};
    QTest::newRow("capitalised") << QStringLiteral("Password") << 0 << veryWeak << red
                                 << QStringLiteral("This is a top-10 common password.")
                                 << QStringList{addAnotherWord, QStringLiteral("Capitalization doesn't help very much.")};
    QTest::newRow("all upper case")
        << QStringLiteral("PASSWORD") << 0 << veryWeak << red << QStringLiteral("This is a top-10 common password.")
        << QStringList{addAnotherWord, QStringLiteral("All-uppercase is almost as easy to guess as all-lowercase.")};
    QTest::newRow("reversed") << QStringLiteral("drowssap") << 0 << veryWeak << red
                              << QStringLiteral("This is similar to a commonly used password.")
                              << QStringList{addAnotherWord, QStringLiteral("Reversed words aren't much harder to guess.")};
    QTest::newRow("l33t") << QStringLiteral("p4ssw0rd") << 0 << veryWeak << red
                          << QStringLiteral("This is similar to a commonly used password.")
                          << QStringList{addAnotherWord,
                                         QStringLiteral("Predictable substitutions like '@' instead of 'a' don't help "
                                                        "very much.")};
    QTest::newRow("wikipedia word") << QStringLiteral("government") << 0 << veryWeak << red
                                    << QStringLiteral("A word by itself is easy to guess.") << QStringList{addAnotherWord};
    QTest::newRow("surname alone") << QStringLiteral("smith") << 0 << veryWeak << red
                                   << QStringLiteral("Names and surnames by themselves are easy to guess.")
                                   << QStringList{addAnotherWord};
    QTest::newRow("surname with more") << QStringLiteral("smith7x") << 0 << veryWeak << red
                                       << QStringLiteral("Common names and surnames are easy to guess.")
                                       << QStringList{addAnotherWord};
    QTest::newRow("straight row") << QStringLiteral("zxcvbnm,./") << 0 << veryWeak << red
                                  << QStringLiteral("Straight rows of keys are easy to guess.")
                                  << QStringList{addAnotherWord,
                                                 QStringLiteral("Use a longer keyboard pattern with more turns.")};
    QTest::newRow("keyboard pattern with turns")
        << QStringLiteral("0987654") << 0 << veryWeak << red << QStringLiteral("Short keyboard patterns are easy to guess.")
        << QStringList{addAnotherWord, QStringLiteral("Use a longer keyboard pattern with more turns.")};
    QTest::newRow("one character repeated")
        << QStringLiteral("zzzzzzzzzz") << 0 << veryWeak << red << QStringLiteral("Repeats like 'aaa' are easy to guess.")
        << QStringList{addAnotherWord, QStringLiteral("Avoid repeated words and characters.")};
    QTest::newRow("unit repeated")
        << QStringLiteral("xyzxyzxyz") << 0 << veryWeak << red
        << QStringLiteral("Repeats like 'abcabcabc' are only slightly harder to guess than 'abc'.")
        << QStringList{addAnotherWord, QStringLiteral("Avoid repeated words and characters.")};
    QTest::newRow("sequence") << QStringLiteral("mnopqrst") << 0 << veryWeak << red
                              << QStringLiteral("Sequences like abc or 6543 are easy to guess.")
                              << QStringList{addAnotherWord, QStringLiteral("Avoid sequences.")};
    QTest::newRow("recent year") << QStringLiteral("qk2019") << 0 << veryWeak << red
                                 << QStringLiteral("Recent years are easy to guess.")
                                 << QStringList{addAnotherWord,
                                                QStringLiteral("Avoid recent years, avoid years that are associated with "
                                                               "you.")};
    QTest::newRow("date") << QStringLiteral("13/04/1987") << 0 << veryWeak << red
                          << QStringLiteral("Dates are often easy to guess.")
                          << QStringList{addAnotherWord,
                                         QStringLiteral("Avoid dates and years that are associated with you.")};
    QTest::newRow("score 1") << QStringLiteral("jqhtwvk") << 1 << QStringLiteral("Weak") << QStringLiteral("#EF4800")
                             << QString() << QStringList{addAnotherWord};
    QTest::newRow("score 2") << QStringLiteral("jqhtwvkrmd") << 2 << QStringLiteral("Fair") << QStringLiteral("#F09009")
                             << QString() << QStringList{addAnotherWord};
    QTest::newRow("score 3") << QStringLiteral("jqhtwvkrmd1") << 3 << QStringLiteral("Good")
                             << QStringLiteral("#6AB014") << QString() << QStringList();
    QTest::newRow("score 4") << QStringLiteral("Kxv9#pLq2!zRt8&w") << 4 << QStringLiteral("Strong")
                             << QStringLiteral("#006C24") << QString() << QStringList();
    // A score of 4 silences all feedback, even when the password contains a top-10 password.
    QTest::newRow("score 4 silences a dictionary word")
        << QStringLiteral("password Kxv9#pLq2!zRt8&w") << 4 << QStringLiteral("Strong") << QStringLiteral("#006C24")
        << QString() << QStringList();
    // The last character lies outside the Basic Multilingual Plane, so it takes two UTF-16 code
    // units in a QString.
    QTest::newRow("non-ASCII") << QStringLiteral("\u00e9t\u00e9 \u20ac\u00fc\u00df\U0001F600") << 4
                               << QStringLiteral("Strong") << QStringLiteral("#006C24") << QString() << QStringList();
}

// Each row is rated with no user inputs. A null result fails the QVERIFY before any field is read.
void TestStrengthMeter::ratings()
{
    QFETCH(QString, password);
    QFETCH(int, score);
    QFETCH(QString, label);
    QFETCH(QString, color);
    QFETCH(QString, warning);
    QFETCH(QStringList, suggestions);
    const std::unique_ptr<StrengthMeterResult> result = StrengthMeter::instance()->estimate(password, {});
    QVERIFY(result);
    QCOMPARE(result->score, score);
    QCOMPARE(result->label, kFirst + label);
    QCOMPARE(result->color, color);
    // An empty expected warning means no warning at all, so no tag is added to it.
    QCOMPARE(result->warning, warning.isEmpty() ? QString() : kFirst + warning);
    QCOMPARE(result->suggestions, tagged(suggestions));
}

void TestStrengthMeter::everyFeedbackKeyHasAText()
{
    // The rows above show 26 different texts; with the keys the estimator
    // can give it is the whole vocabulary. A user input rated as such gives
    // no warning at all.
    const auto result = StrengthMeter::instance()->estimate(QStringLiteral("ostrelhelper"),
                                                            {QStringLiteral("OstrelHelper")});
    // The input is given as "OstrelHelper" and the password as "ostrelhelper", so the match found
    // here does not depend on case.
    QCOMPARE(result->score, 0);
    QCOMPARE(result->warning, QString());
    QCOMPARE(result->suggestions, tagged({addAnotherWord}));
}

void TestStrengthMeter::passwordsAreCutAt200()
{
    StrengthMeter *meter = StrengthMeter::instance();
    // long200 is the first 200 letters of long201, so the two differ only by the last letter.
    const QString long201 = randomLetters(201, 201);
    const QString long200 = long201.left(200);
    // Rated whole, a password that is a user input is found at once; cut,
    // its first 200 letters are no word of any list.
    QCOMPARE(meter->estimate(long200, {long200})->score, 0);
    // Score 4 shows the password was cut. The first 200 letters no longer equal the whole user
    // input, and random letters match no list.
    QCOMPARE(meter->estimate(long201, {long201})->score, 4);
    // Anything past code unit 200 is ignored: appending "password" gives exactly the result of the
    // first 200 letters alone.
    const auto cut = meter->estimate(long201 + QStringLiteral("password"), {});
    const auto first = meter->estimate(long200, {});
    QCOMPARE(cut->score, first->score);
    QCOMPARE(cut->warning, first->warning);
    QCOMPARE(cut->suggestions, first->suggestions);
    // A cut through a surrogate pair leaves half a character, which is
    // rated like any other.
    const QString split = QString(199, QLatin1Char('a')) + QStringLiteral("\U0001F600");
    QCOMPARE(split.size(), 201);
    // The check only asks that estimate returns a result for this input.
    QVERIFY(meter->estimate(split, {})->score >= 0);
}

void TestStrengthMeter::feedbackKeepsTheFirstLanguage()
{
    // The feedback texts were translated when the meter was built; the
    // score labels follow the language installed now.
    QCoreApplication::removeTranslator(&m_first);
    // Same context as m_first, so it takes its place for every StrengthMeter text looked up from
    // now on.
    TaggingTranslator second("StrengthMeter", QStringLiteral("[2] "));
    QCoreApplication::installTranslator(&second);
    const auto result = StrengthMeter::instance()->estimate(QStringLiteral("password"), {});
    QCOMPARE(result->label, QStringLiteral("[2] Very Weak"));
    QCOMPARE(result->warning, kFirst + QStringLiteral("This is a top-10 common password."));
    QCoreApplication::removeTranslator(&second);
    // With no translator installed, the label falls back to the English source text.
    QCOMPARE(StrengthMeter::instance()->estimate(QStringLiteral("password"), {})->label, QStringLiteral("Very Weak"));
}

// The meter needs no widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestStrengthMeter)
#include "tst_strengthmeter.moc"
