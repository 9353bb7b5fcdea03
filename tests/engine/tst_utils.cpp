/*
 * Tests the Utils class and a few free helpers for screen placement and kinetic scrolling, mostly
 * as data-driven pairs: each *_data slot fills rows, and the slot of the same name reads each row
 * back with QFETCH and checks it. The anonymous-namespace helpers build the expected HTML, scan
 * the password rendering for its allowed form, and lay text out to measure where characters land.
 * initTestCase writes a common-password list into the temporary directory and creates the Utils
 * singleton there, and the password and entropy tests rely on that list. Tests also share the
 * singleton's upgradable flag and its connection-name counter.
 */
#include "utils.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QScroller>
#include <QScrollerProperties>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Span templates filled through arg(). The rows below use black for letters with case, blue for
// decimal digits and red for every other code unit.
const QString kBlue = QStringLiteral("<span style='color: #1867C4'>%1</span>");
const QString kBlack = QStringLiteral("<span style='color: black'>%1</span>");
const QString kRed = QStringLiteral("<span style='color: #CD0A0A'>%1</span>");

// pre-wrap stops the rich-text engine from collapsing runs of blanks and tabs, which
// passwordToHtmlKeepsWhiteSpace depends on.
const QString kFrameOpen = QStringLiteral("<html><body style='white-space: pre-wrap'>");
const QString kFrameClose = QStringLiteral("</body></html>");

// Wraps the spans in the frame; html(QString()) is the empty frame that an empty password is
// expected to produce.
QString html(const QString &spans)
{
    return kFrameOpen + spans + kFrameClose;
}

// A host of exactly `length` characters that ends in `end`, the labels
// before it of at most 60 letters (each a valid DNS label).
QString hostOfLength(int length, const QString &end = QStringLiteral("example.com"))
{
    // Builds the host from the left in labels of 'a's, each followed by a dot. If length is no
    // greater than end.size(), the loop does not run and end is returned as it is.
    QString host;
    int left = length - end.size();
    while (left > 0) {
        // A label and its dot use letters + 1 characters, so left - 1 is the most one label may
        // take when it is the last one.
        int letters = qMin(60, left - 1);
        // A single character left over could not make a label of its own.
        if (left - letters - 1 == 1)
            --letters;
        // Example: hostOfLength(253) has 242 characters to fill: three labels of 60 plus a dot
        // (183), then 58 plus a dot (59).
        host += QString(letters, QLatin1Char('a')) + QLatin1Char('.');
        // With left = 62, the check above drops letters to 59. That leaves 2, which becomes "a."
        // on the next pass. Without the check, a lone dot with no letters would be left over.
        left -= letters + 1;
    }
    return host + end;
}

// Whether the rendering has the only form it may take: the frame around
// spans of the three colours, each holding one code unit that is either no
// markup character or one of the four entities. Returns the number of spans,
// or -1 when the text has any other form.
int countWellFormedSpans(const QString &out)
{
    // The frame must enclose the whole text, and the loop below may read only between the two.
    const QString &open = kFrameOpen;
    const QString &close = kFrameClose;
    static const QStringList spanOpens = {QStringLiteral("<span style='color: #1867C4'>"),
                                          QStringLiteral("<span style='color: black'>"),
                                          QStringLiteral("<span style='color: #CD0A0A'>")};
    static const QStringList entities = {QStringLiteral("&amp;"), QStringLiteral("&quot;"),
                                         QStringLiteral("&lt;"), QStringLiteral("&gt;")};
    static const QString spanClose = QStringLiteral("</span>");
    if (!out.startsWith(open) || !out.endsWith(close))
        return -1;
    // 'at' walks the body; 'end' is where the closing frame starts.
    int at = open.size();
    const int end = out.size() - close.size();
    int spans = 0;
    // Each pass must take exactly one opening tag, one escaped or plain code unit, and one closing
    // tag, in that order. Anything else, including text between spans, gives -1.
    while (at < end) {
        bool opened = false;
        for (const QString &spanOpen : spanOpens) {
            if (out.midRef(at).startsWith(spanOpen)) {
                at += spanOpen.size();
                opened = true;
                break;
            }
        }
        if (!opened)
            return -1;
        bool entity = false;
        for (const QString &e : entities) {
            // Entities are tried before a single unit, because a bare '&' is refused below.
            // "&amp;" therefore counts as one unit.
            if (out.midRef(at).startsWith(e)) {
                at += e.size();
                entity = true;
                break;
            }
        }
        if (!entity) {
            // The at >= end test catches an opening tag that runs straight into the frame. Raw < >
            // & " are refused, but a single quote passes as a plain unit.
            if (at >= end || QStringLiteral("<>&\"").contains(out.at(at)))
                return -1;
            ++at;
        }
        if (!out.midRef(at).startsWith(spanClose))
            return -1;
        at += spanClose.size();
        ++spans;
    }
    // The last span must close exactly where the frame close begins.
    return at == end ? spans : -1;
}

// The characters a rich-text document holds, as they are drawn: unlike
// toPlainText, a no-break space stays one.
QString documentText(const QString &richText)
{
    QTextDocument document;
    document.setHtml(richText);
    // toRawText keeps U+00A0 and marks each paragraph end with QChar::ParagraphSeparator, which is
    // trimmed below.
    QString text = document.toRawText();
    // The end of the last paragraph is no character of the text.
    if (text.endsWith(QChar::ParagraphSeparator))
        text.chop(1);
    return text;
}

// How the characters of a line are placed: the x of the left edge of each
// one, in the line's own order of characters, when the text is laid out as
// one left-to-right paragraph.
QVector<qreal> characterPositions(const QString &text)
{
    // Default application font; only the order of the positions matters, not their sizes.
    QTextLayout layout(text, QFont());
    QTextOption option;
    // Forcing a left-to-right base direction keeps a title that starts with right-to-left letters
    // from flipping the paragraph. The test can then expect the following text to read left to
    // right.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A very wide line keeps all text on one line, so the positions can be compared directly.
    line.setLineWidth(100000);
    layout.endLayout();
    QVector<qreal> positions;
    // cursorToX(i) is the x of the cursor before character i in logical order, one entry per code
    // unit.
    for (int i = 0; i < text.size(); ++i)
        positions << line.cursorToX(i);
    return positions;
}

// Drops every UTF-16 surrogate unit, so texts holding characters outside the BMP compare on their
// remaining characters only. Both sides are treated the same way.
QString withoutSurrogates(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        if (!c.isSurrogate())
            result += c;
    }
    return result;
}

// Creates any missing parent directories first, so nested paths such as the app/native/assets one
// can be written into a fresh temporary directory.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Checks that every byte was written. The file is closed when 'file' goes out of scope.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

// QtTest runs initTestCase first and then the private slots in the order they are declared. Some
// slots assume that state left by the singleton has not been changed by earlier ones.
class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void passwordToHtml_data();
    void passwordToHtml();
    void passwordToHtmlNeverLeaksMarkup_data();
    void passwordToHtmlNeverLeaksMarkup();
    void passwordToHtmlKeepsWhiteSpace_data();
    void passwordToHtmlKeepsWhiteSpace();
    void passwordToHtmlDrawsLongPasswordsInPart_data();
    void passwordToHtmlDrawsLongPasswordsInPart();
    void shownText_data();
    void shownText();
    void withoutBidiControls_data();
    void withoutBidiControls();
    void bidiIsolated_data();
    void bidiIsolated();

    void getDomainFromURL_data();
    void getDomainFromURL();
    void extractTitleFromURL_data();
    void extractTitleFromURL();

    void mostCommonPasswordList();
    void readMostCommonPasswords_data();
    void readMostCommonPasswords();
    void calculateAlphabetSize_data();
    void calculateAlphabetSize();
    void calculateEntropy_data();
    void calculateEntropy();

    void upgradableSignalsChangesOnly();
    void padRoundTrip_data();
    void padRoundTrip();
    void randomLettersAndDigits();
    void connectionNamesCount();
    void textHelpers();
    void fileHelpers_data();
    void fileHelpers();

    void screenPositionForPoint_data();
    void screenPositionForPoint();
    void screenGeometryFallsBackToPrimary();
    void sumOfScreenLefts();
    void kineticScrolling_data();
    void kineticScrolling();

private:
    // Lives for the whole run and is removed when the test object is destroyed. It holds the
    // common-password list and the per-row files of readMostCommonPasswords.
    QTemporaryDir m_dir;
};

void TestUtils::initTestCase()
{
    // The list is written with an explicit length of 10 for its tail, so the NUL and "afterNul"
    // really are in the file; a plain literal would stop at the NUL. The byte 0xE9 becomes é when
    // read as Latin-1.
    QVERIFY(m_dir.isValid());
    // The instance reads the list below the current directory once, when it
    // is created; everything after the NUL byte is ignored.
    writeFile(m_dir.path() + QStringLiteral("/app/native/assets/js/MostCommonPasswords.txt"),
              QByteArray("123456\npassword\nqwerty\n\xe9t\xe9\n") + QByteArray("\0afterNul\n", 10));
    // The working directory is changed only around the first instance() call and then restored, so
    // later tests that build their own paths are not affected.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    QVERIFY(Utils::instance() != nullptr);
    QVERIFY(QDir::setCurrent(previous));
    // The singleton is created once, so repeated calls return the same pointer and the list is not
    // read again.
    QCOMPARE(Utils::instance(), Utils::instance());
}

void TestUtils::passwordToHtml_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");

    // An empty password yields just the frame, with no spans.
    QTest::newRow("empty") << QString() << html(QString());
    QTest::newRow("letter, digit, ampersand")
        << QStringLiteral("a1&") << html(kBlack.arg("a") + kBlue.arg("1") + kRed.arg("&amp;"));
    QTest::newRow("every markup character")
        << QStringLiteral("<\">&")
        << html(kRed.arg("&lt;") + kRed.arg("&quot;") + kRed.arg("&gt;") + kRed.arg("&amp;"));
    QTest::newRow("markup between capitals and digits")
        << QStringLiteral("Z<9>")
        << html(kBlack.arg("Z") + kRed.arg("&lt;") + kBlue.arg("9") + kRed.arg("&gt;"));
    // Only & " < > are turned into entities. A single quote and a space are each red and passed
    // through unchanged.
    QTest::newRow("single quote and space stay as they are")
        << QStringLiteral("' ") << html(kRed.arg("'") + kRed.arg(" "));
    QTest::newRow("non-ASCII letters are black")
        << QStringLiteral("\u00e9\u00c9\u03b1\u0416") // é É α Ж
        << html(kBlack.arg(QStringLiteral("\u00e9")) + kBlack.arg(QStringLiteral("\u00c9"))
                + kBlack.arg(QStringLiteral("\u03b1")) + kBlack.arg(QStringLiteral("\u0416")));
    QTest::newRow("non-ASCII decimal digits are blue")
        << QStringLiteral("\u0663\u0967") // Arabic-Indic three, Devanagari one
        << html(kBlue.arg(QStringLiteral("\u0663")) + kBlue.arg(QStringLiteral("\u0967")));
    // Title-case Dž is neither lower nor upper case, and superscript two is a number but not a
    // decimal digit, so both fall to red.
    QTest::newRow("letters without case and other numbers are red")
        << QStringLiteral("\u5b57\u00b2\u01c5") // CJK ideograph, superscript two, title-case Dž
        << html(kRed.arg(QStringLiteral("\u5b57")) + kRed.arg(QStringLiteral("\u00b2"))
                + kRed.arg(QStringLiteral("\u01c5")));
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // One code point is two UTF-16 units, and each half gets its own red span, so the span count
    // equals the QString size.
    QTest::newRow("outside the BMP: one red span per code unit")
        << smile << html(kRed.arg(smile.at(0)) + kRed.arg(smile.at(1)));
}

void TestUtils::passwordToHtml()
{
    QFETCH(QString, password);
    QFETCH(QString, expected);
    // Exact string comparison: tag text, attribute quoting and colour values must all match
    // character for character.
    QCOMPARE(Utils::passwordToHtml(password), expected);
}

void TestUtils::passwordToHtmlNeverLeaksMarkup_data()
{
    QTest::addColumn<QString>("password");

    QTest::newRow("tag after a Latin letter") << QStringLiteral("a<b>bold</b>");
    QTest::newRow("tag after a digit") << QStringLiteral("1<img src=x>");
    QTest::newRow("attribute break-out") << QStringLiteral("\"'><span style=\"color:red\">");
    QTest::newRow("entity text") << QStringLiteral("&lt;&amp;&#60;&quot;");
    QTest::newRow("beside Greek and Cyrillic letters")
        << QStringLiteral("\u03b1<\u03a9>\u0436&\u0416\"");
    QTest::newRow("beside Arabic and Hebrew letters")
        << QStringLiteral("\u0628<\u05d0>\u0663&\"");
    QTest::newRow("beside CJK and Hangul") << QStringLiteral("\u5b57<\uac00>&\"\u3042");
    QTest::newRow("beside Devanagari digits and combining marks")
        << QStringLiteral("\u0967<\u0301>&e\u0301\"");
    QTest::newRow("beside look-alike full-width signs") << QStringLiteral("\uff1c<\uff1e>\uff06&\uff02\"");
    QTest::newRow("beside a surrogate pair") << QString::fromUcs4(U"\U0001F600<\U0001D7D8>&\"");
    QTest::newRow("closing the frame") << QStringLiteral("</html><html>");
    // The rendering must still hold %1, %2 and %L1 literally, one character per span. The span
    // count and the drawn text both show that no placeholder was filled in.
    QTest::newRow("place markers") << QStringLiteral("%1%2%L1<%1>");
}

void TestUtils::passwordToHtmlNeverLeaksMarkup()
{
    QFETCH(QString, password);
    const QString out = Utils::passwordToHtml(password);

    // Structure: nothing but spans of single, escaped code units.
    QVERIFY2(countWellFormedSpans(out) == password.size(), qPrintable(out));

    // What the rich-text engine draws is the password itself, nothing more.
    // (Surrogate halves are split across spans, so compare without them.)
    QTextDocument document;
    // The engine parses the output as it would in the application, so the drawn text shows whether
    // any markup got through.
    document.setHtml(out);
    QCOMPARE(withoutSurrogates(document.toPlainText()), withoutSurrogates(password));
}

void TestUtils::passwordToHtmlKeepsWhiteSpace_data()
{
    // What the rich-text engine draws is the password, blank for blank: the
    // separators a passphrase may have from the main application.
    QTest::addColumn<QString>("password");
    // Runs of blanks and leading or trailing blanks would be collapsed without the pre-wrap frame.
    QTest::newRow("two blanks") << QStringLiteral("word  word");
    QTest::newRow("blanks at both ends") << QStringLiteral(" word ");
    QTest::newRow("a tab") << QStringLiteral("word\tword");
    QTest::newRow("a blank and a tab") << QStringLiteral("word \tword");
    // toPlainText would turn U+00A0 into a space, so documentText is used to check that the
    // no-break space is drawn as itself.
    QTest::newRow("a no-break space") << QStringLiteral("word\u00a0word");
    QTest::newRow("no-break spaces beside blanks") << QStringLiteral("a \u00a0 \u00a0b");
    QTest::newRow("only blanks") << QStringLiteral("   ");
}

void TestUtils::passwordToHtmlKeepsWhiteSpace()
{
    QFETCH(QString, password);
    const QString out = Utils::passwordToHtml(password);
    // One span per code unit, whitespace included.
    QCOMPARE(countWellFormedSpans(out), password.size());
    QCOMPARE(documentText(out), password);
}

void TestUtils::passwordToHtmlDrawsLongPasswordsInPart_data()
{
    // Only the first maximumShownLength code units are rendered, then an
    // ellipsis; a surrogate pair at the cut is left out whole. The longest
    // would once have asked for more memory than a text can hold.
    QTest::addColumn<QString>("password");
    // How many leading code units of the password should be drawn before the ellipsis.
    QTest::addColumn<int>("rendered");
    const int n = Utils::maximumShownLength;
    QTest::newRow("exactly the bound") << QString(n, QLatin1Char('a')) << n;
    QTest::newRow("one more") << QString(n + 1, QLatin1Char('1')) << n;
    // The pair would take units n-1 and n, and cutting at n would split it, so only the n-1 'a's
    // are drawn.
    QTest::newRow("a pair across the cut")
        << QString(n - 1, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600") + QStringLiteral("b") << n - 1;
    // Each '&' would become a 6-character entity inside a span; the output must still stay
    // bounded.
    QTest::newRow("3 million") << QString(3000000, QLatin1Char('&')) << n;
    QTest::newRow("60 million") << QString(60000000, QLatin1Char('x')) << n;
}

void TestUtils::passwordToHtmlDrawsLongPasswordsInPart()
{
    QFETCH(QString, password);
    QFETCH(int, rendered);
    const QString out = Utils::passwordToHtml(password);
    // No ellipsis when the whole password fits, as in the "exactly the bound" row, where rendered
    // equals the size.
    const bool cut = rendered < password.size();
    QString expected = password.left(rendered);
    if (cut)
        expected += QChar(0x2026);
    QCOMPARE(documentText(out), expected);
    // Span structure is checked only when there is no cut, because the ellipsis part of the output
    // has no fixed form here.
    if (!cut)
        QCOMPARE(countWellFormedSpans(out), rendered);
    // One span takes at most 42 characters: 29 for the widest opening tag, 6 for "&quot;" and 7
    // for the close. So 50 per shown unit covers the spans, the frame and the ellipsis, and the
    // output size depends on the bound, not on the password's length.
    QVERIFY(out.size() < 50 * Utils::maximumShownLength);
}

void TestUtils::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const int n = Utils::maximumShownLength;
    const QString ellipsis(QChar(0x2026));
    const QString pair = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("short") << QStringLiteral("Bank") << QStringLiteral("Bank");
    // At the bound, the text is returned whole with no ellipsis.
    QTest::newRow("exactly the bound") << QString(n, QLatin1Char('a')) << QString(n, QLatin1Char('a'));
    QTest::newRow("one more") << QString(n + 1, QLatin1Char('a')) << QString(n, QLatin1Char('a')) + ellipsis;
    // n-2 'a's and the pair fill exactly n units, so the pair is kept whole; the 'b' after it is
    // cut and replaced by the ellipsis.
    QTest::newRow("a pair ending at the bound")
        << QString(n - 2, QLatin1Char('a')) + pair + QStringLiteral("b") << QString(n - 2, QLatin1Char('a')) + pair + ellipsis;
    // n-1 'a's and the pair make n+1 units. A cut at n would split the pair, so the whole pair is
    // dropped.
    QTest::newRow("a pair across the cut")
        << QString(n - 1, QLatin1Char('a')) + pair << QString(n - 1, QLatin1Char('a')) + ellipsis;
    QTest::newRow("28 million") << QString(28000000, QLatin1Char('z')) << QString(n, QLatin1Char('z')) + ellipsis;
}

void TestUtils::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Utils::shownText(text), shown);
}

void TestUtils::withoutBidiControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << QStringLiteral("example.org") << QStringLiteral("example.org");
    // U+202E (right-to-left override) would make the rest read backwards on screen; with it
    // removed, the text is plain.
    QTest::newRow("an override") << QStringLiteral("photo\u202Egnp.exe") << QStringLiteral("photognp.exe");
    QTest::newRow("every embedding and override")
        << QStringLiteral("a\u202Ab\u202Bc\u202Cd\u202De\u202Ef") << QStringLiteral("abcdef");
    QTest::newRow("every isolate") << QStringLiteral("\u2066a\u2067b\u2068c\u2069") << QStringLiteral("abc");
    // Left-to-right mark, right-to-left mark and Arabic letter mark are all removed as well.
    QTest::newRow("the marks") << QStringLiteral("\u200Ea\u200Fb\u061Cc") << QStringLiteral("abc");
    // Right-to-left letters, joiners and other format characters stay.
    QTest::newRow("letters and joiners stay")
        << QStringLiteral("\u05d0\u0628\u200D\u200C.example") << QStringLiteral("\u05d0\u0628\u200D\u200C.example");
}

void TestUtils::withoutBidiControls()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Utils::withoutBidiControls(text), shown);
}

void TestUtils::bidiIsolated_data()
{
    // A title with a right-to-left override reads backwards ("gnp.exe" as
    // "exe.png"); set apart, it no longer reverses what follows it.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("isolated");
    // FSI (first strong isolate) opens an isolate and PDI (pop directional isolate) closes it; the
    // title is wrapped in one such pair.
    const QString fsi(QChar(0x2068));
    const QString pdi(QChar(0x2069));
    QTest::newRow("an override") << QStringLiteral("\u202Egnp.exe") << fsi + QStringLiteral("\u202Egnp.exe") + pdi;
    QTest::newRow("a left-to-right override") << QStringLiteral("\u202D\u05d0\u05d1")
                                              << fsi + QStringLiteral("\u202D\u05d0\u05d1") + pdi;
    QTest::newRow("an embedding") << QStringLiteral("Bank \u202Bof") << fsi + QStringLiteral("Bank \u202Bof") + pdi;
    // The RLI in the title has no matching PDI, so one extra PDI closes it before the outer one
    // closes the wrapper.
    QTest::newRow("an isolate left open")
        << QStringLiteral("\u2067\u202Egnp") << fsi + QStringLiteral("\u2067\u202Egnp") + pdi + pdi;
    // The title's stray PDI would close the wrapper early, so an extra FSI is placed in front for
    // it to close.
    QTest::newRow("an isolate end without a start")
        << QStringLiteral("abc\u2069\u202Egnp") << fsi + fsi + QStringLiteral("abc\u2069\u202Egnp") + pdi;
    // A balanced isolate inside the title needs no extra marks, only the wrapper.
    QTest::newRow("a closed isolate") << QStringLiteral("\u2066x\u2069\u202Ey")
                                      << fsi + QStringLiteral("\u2066x\u2069\u202Ey") + pdi;
    // A directional mark alone is enough for the title to be wrapped.
    QTest::newRow("a mark") << QStringLiteral("\u200Fabc") << fsi + QStringLiteral("\u200Fabc") + pdi;
    // Texts without those characters are left as they are, right-to-left
    // letters and all.
    QTest::newRow("plain") << QStringLiteral("Mail") << QStringLiteral("Mail");
    // Right-to-left letters without any control characters are returned unchanged, without a
    // wrapper.
    QTest::newRow("Hebrew") << QStringLiteral("\u05d1\u05e0\u05e7") << QStringLiteral("\u05d1\u05e0\u05e7");
}

void TestUtils::bidiIsolated()
{
    QFETCH(QString, title);
    QFETCH(QString, isolated);
    const QString out = Utils::bidiIsolated(title);
    QCOMPARE(out, isolated);
    // Laid out with text after it, that text reads left to right, to the
    // right of the title.
    const QString follows = QStringLiteral(" follows 123");
    // Positions of the wrapped title followed by the suffix, laid out as one left-to-right line.
    const QVector<qreal> x = characterPositions(out + follows);
    const int start = out.size();
    // Each character of the suffix must lie strictly right of the one before it. An override
    // leaking out of the title would reverse them.
    for (int i = start; i + 1 < x.size(); ++i)
        QVERIFY2(x.at(i) < x.at(i + 1), qPrintable(QStringLiteral("at %1").arg(i - start)));
    // No title character may lie right of the suffix's first character; 0.01 allows for rounding
    // of positions.
    for (int i = 0; i < start; ++i)
        QVERIFY2(x.at(i) <= x.at(start) + 0.01, qPrintable(QStringLiteral("title character %1").arg(i)));
}

void TestUtils::getDomainFromURL_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("domain");

    // An empty URL gives an empty domain rather than a failure.
    QTest::newRow("empty") << QUrl() << QString();
    QTest::newRow("subdomain") << QUrl("https://login.example.com/path?q=1") << "example.com";
    QTest::newRow("bare domain") << QUrl("https://example.com") << "example.com";
    // co.uk is a public suffix, so one more label is kept.
    QTest::newRow("two-label suffix") << QUrl("https://mail.example.co.uk") << "example.co.uk";
    QTest::newRow("deep subdomains") << QUrl("https://a.b.c.example.org/x") << "example.org";
    // The host is returned in lower case.
    QTest::newRow("upper case host") << QUrl("https://WWW.Example.COM/") << "example.com";
    // github.io is listed as a suffix, so the registrable domain is the user's whole host.
    QTest::newRow("private suffix") << QUrl("https://user.github.io") << "user.github.io";
    // An international host comes back in its Unicode form, not as ASCII.
    QTest::newRow("international host") << QUrl(QStringLiteral("https://www.b\u00fccher.de"))
                                        << QStringLiteral("b\u00fccher.de");
    // The port is dropped and an IP address is returned whole.
    QTest::newRow("IPv4 with port") << QUrl("http://192.168.1.1:8080/login") << "192.168.1.1";
    // IPv6 comes back without its brackets or port.
    QTest::newRow("IPv6") << QUrl("http://[::1]:3000/") << "::1";
    QTest::newRow("localhost") << QUrl("http://localhost:3000") << "localhost";
    // A host whose suffix is not listed is returned whole.
    QTest::newRow("unknown suffix") << QUrl("http://intranet.corp/") << "intranet.corp";
    // A host that is itself a suffix, or a bare top-level label, is returned whole rather than as
    // an empty string.
    QTest::newRow("host that is a public suffix") << QUrl("http://co.uk/") << "co.uk";
    QTest::newRow("host that is a top-level domain") << QUrl("http://com/") << "com";
    // mailto URLs have no host part, so the result is empty.
    QTest::newRow("no host") << QUrl("mailto:someone@example.com") << QString();

    // A DNS name has at most 253 characters in its ASCII form, a final dot
    // not counted: a longer host is no registrable domain and is returned
    // whole, however many characters it has.
    QTest::newRow("host of 253 characters") << QUrl("https://" + hostOfLength(253) + "/") << "example.com";
    // The final dot is not counted, so 253 characters plus the dot still give the registrable
    // domain.
    QTest::newRow("host of 253 characters and the final dot") << QUrl("https://" + hostOfLength(253) + "./")
                                                             << "example.com";
    // One character over the limit, and the host is returned as it is.
    QTest::newRow("host of 254 characters") << QUrl("https://" + hostOfLength(254) + "/") << hostOfLength(254);
    // A very long host must be handled in bounded time and still be returned whole.
    QTest::newRow("host of 100,000 characters") << QUrl("https://" + hostOfLength(100000) + "/login")
                                               << hostOfLength(100000);
    // A label of one u with umlaut is "xn--tda" in ASCII: the hosts below
    // have 73 and 74 characters as written, 253 and 254 in ASCII.
    QString umlauts;
    // In ASCII: 3 for "ab.", 8 for each of the 30 "xn--tda." labels (240), and 10 for
    // "example.de", giving 253.
    for (int i = 0; i < 30; ++i)
        umlauts += QStringLiteral("\u00fc.");
    // The limit is measured on the ASCII form, so this host counts as a DNS name even though it
    // has 73 written characters.
    QTest::newRow("international host of 253 characters in ASCII")
        << QUrl("https://ab." + umlauts + "example.de/") << "example.de";
    // One more letter in the first label makes 254 in ASCII, so the host is returned whole, in
    // Unicode form.
    QTest::newRow("international host of 254 characters in ASCII")
        << QUrl("https://abc." + umlauts + "example.de/") << "abc." + umlauts + "example.de";
}

void TestUtils::getDomainFromURL()
{
    QFETCH(QUrl, url);
    QFETCH(QString, domain);
    QCOMPARE(Utils::getDomainFromURL(url), domain);
}

void TestUtils::extractTitleFromURL_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("title");

    QTest::newRow("empty") << QUrl() << QString();
    // The title is the registrable domain, as in getDomainFromURL.
    QTest::newRow("subdomain") << QUrl("https://login.example.co.uk/") << "example.co.uk";
    QTest::newRow("IP address") << QUrl("http://10.0.0.1:81/") << "10.0.0.1";
    QTest::newRow("localhost") << QUrl("http://localhost/") << "localhost";
    QTest::newRow("host that is a public suffix") << QUrl("http://co.uk/") << "co.uk";
    // A host beyond the DNS length limit becomes the title whole.
    QTest::newRow("host longer than a DNS name") << QUrl("https://" + hostOfLength(100000) + "/")
                                                << hostOfLength(100000);
}

void TestUtils::extractTitleFromURL()
{
    QFETCH(QUrl, url);
    QFETCH(QString, title);
    QCOMPARE(Utils::extractTitleFromURL(url), title);
}

void TestUtils::mostCommonPasswordList()
{
    // The four lines before the NUL, the Latin-1 byte read as é, then the empty string between the
    // last newline and the NUL; "afterNul" is not read.
    const QStringList expected = {QStringLiteral("123456"), QStringLiteral("password"), QStringLiteral("qwerty"),
                                  QStringLiteral("\u00e9t\u00e9"), QString()};
    // Reads the list loaded when initTestCase created the singleton.
    QCOMPARE(Utils::instance()->getMostCommonPassword(), expected);
}

void TestUtils::readMostCommonPasswords_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QStringList>("expected");

    // A missing file and an empty file both give a list holding one empty string, not an empty
    // list.
    QTest::newRow("missing file") << QByteArray() << false << QStringList(QString());
    QTest::newRow("empty file") << QByteArray() << true << QStringList(QString());
    // Empty lines between entries are kept as empty strings.
    QTest::newRow("empty lines kept") << QByteArray("a\n\nb") << true
                                      << QStringList{"a", QString(), "b"};
    // The trailing newline gives a final empty entry, and no '\r' is left in any entry.
    QTest::newRow("carriage returns dropped in text mode") << QByteArray("a\r\nb\r\n") << true
                                                           << QStringList{"a", "b", QString()};
    // The length is given explicitly so the NUL is part of the data. Reading ends at the NUL, so
    // "c" and "d" are absent and no empty entry follows "b".
    QTest::newRow("stops at NUL") << QByteArray("a\nb\0c\nd", 7) << true << QStringList{"a", "b"};
    // The byte 0xE9 is read as Latin-1.
    QTest::newRow("Latin-1") << QByteArray("caf\xe9") << true << QStringList{QStringLiteral("caf\u00e9")};
}

void TestUtils::readMostCommonPasswords()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(QStringList, expected);
    // Each row gets its own file named after its tag, so the "missing file" row finds no file from
    // an earlier row.
    const QString path = m_dir.path() + QStringLiteral("/list-%1.txt").arg(QTest::currentDataTag());
    if (exists)
        writeFile(path, content);
    QCOMPARE(Utils::readMostCommonPasswords(path), expected);
}

void TestUtils::calculateAlphabetSize_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("size");

    // An empty password has an alphabet of 0.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("one lower") << "a" << 26;
    QTest::newRow("repeat counts once more") << "aa" << 27;
    QTest::newRow("run of one character") << "aaaa" << 27;
    QTest::newRow("alternating extras") << "aba" << 28;
    // One class each for lower case, upper case, digits, the class of '+' and the class of '!': 26
    // + 26 + 10 + 10 + 22 = 94.
    QTest::newRow("all five classes") << "aA1+!" << 26 + 26 + 10 + 10 + 22;
    QTest::newRow("symbol") << "+" << 10;
    QTest::newRow("punctuation") << "!" << 22;
    // A lone space adds nothing.
    QTest::newRow("space equals the first comparison") << " " << 0;
    QTest::newRow("space after another extra") << "aa a" << 26 + 1 + 1 + 1;
    // A non-ASCII lower-case letter counts as the lower-case class.
    QTest::newRow("non-ASCII lower") << QStringLiteral("\u00e9") << 26;
    // Three CJK characters belong to none of the five classes; the row gives 1.
    QTest::newRow("CJK counts as extra") << QStringLiteral("\u5b57\u5b57\u5b57") << 1;
}

void TestUtils::calculateAlphabetSize()
{
    QFETCH(QString, password);
    QFETCH(int, size);
    QCOMPARE(Utils::calculateAlphabetSize(password), size);
}

void TestUtils::calculateEntropy_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<double>("entropy");

    QTest::newRow("empty") << QString() << 0.0;
    // A listed password gets a fixed 20 bits whatever its length.
    QTest::newRow("common password") << "password" << 20.0;
    // The entry read from the byte 0xE9 matches é, which shows the list was read as Latin-1.
    QTest::newRow("common Latin-1 entry") << QStringLiteral("\u00e9t\u00e9") << 20.0;
    // Matching is case sensitive, so "Password" is not found and is scored as 8 × log2(57) =
    // 46.663..., rounded to 46.66.
    QTest::newRow("case-sensitive match") << "Password" << 46.66; // 8 x log2(57)
    // "afterNul" is in the file only after the NUL, so it is scored as an unlisted password.
    QTest::newRow("text after the NUL is not listed") << "afterNul" << 46.86; // 8 x log2(58)
    QTest::newRow("three small letters") << "abc" << 14.42; // 3 x log2(28)
    // Blanks alone score 0, like the empty password.
    QTest::newRow("spaces only") << "   " << 0.0;
}

void TestUtils::calculateEntropy()
{
    QFETCH(QString, password);
    QFETCH(double, entropy);
    const double got = Utils::calculateEntropy(password);
    // The 1e-9 tolerance works only because the result is rounded to two decimals, so it equals
    // the double nearest the table's value.
    QVERIFY2(qAbs(got - entropy) < 1e-9, qPrintable(QString::number(got, 'f', 6)));
    // Always rounded to two decimals.
    QCOMPARE(std::round(got * 100) / 100, got);
}

void TestUtils::upgradableSignalsChangesOnly()
{
    // The setters are static, yet the signal comes from the singleton, so the spy watches the
    // instance.
    QSignalSpy spy(Utils::instance(), &Utils::upgradable);
    // Assumes no earlier slot has set the flag.
    QCOMPARE(Utils::isUpgradable(), false);
    // Setting the value it already holds emits nothing.
    Utils::setIsUpgradable(false);
    QCOMPARE(spy.count(), 0);
    Utils::setIsUpgradable(true);
    // A second true is again no change, so only one signal has been sent.
    Utils::setIsUpgradable(true);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(Utils::isUpgradable(), true);
    // Leaves the flag false as found, and the change back is signalled with false.
    Utils::setIsUpgradable(false);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

void TestUtils::padRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    // Even an empty text gets 99 padding characters and the comma.
    QTest::newRow("empty") << QString();
    QTest::newRow("plain") << "secret";
    // Commas inside the text itself must survive the round trip.
    QTest::newRow("with commas") << "a,b,,c,";
    // 99 characters leave no room for padding: the result is the comma followed by the text.
    QTest::newRow("99 characters") << QString(99, QLatin1Char('x'));
}

void TestUtils::padRoundTrip()
{
    QFETCH(QString, text);
    // The result is padding, a comma, then the text. For "secret": 93 padding characters + 1 + 6 =
    // 100.
    const QString padded = Utils::padTo100(text);
    QCOMPARE(padded.size(), 100);
    QVERIFY(padded.endsWith(QLatin1Char(',') + text));
    const QString padding = padded.left(99 - text.size());
    // The padding holds only letters and digits, so the first comma in the padded text is the
    // separator.
    QVERIFY2(QRegularExpression(QStringLiteral("\\A[0-9A-Za-z]*\\z")).match(padding).hasMatch(),
             qPrintable(padding));
    QCOMPARE(Utils::unpad(padded), text);
}

void TestUtils::randomLettersAndDigits()
{
    // A count of zero or a negative count draws nothing.
    QCOMPARE(Utils::randomLettersAndDigits(0), QString());
    QCOMPARE(Utils::randomLettersAndDigits(-3), QString());
    // A text that already fills 100 characters is returned unchanged, without a comma.
    QCOMPARE(Utils::padTo100(QString(100, QLatin1Char('y'))), QString(100, QLatin1Char('y')));
    // Text without a comma comes back from unpad unchanged.
    QCOMPARE(Utils::unpad(QStringLiteral("no comma")), QStringLiteral("no comma"));

    // 98 * 300 draws: every one of the 62 characters turns up, nothing else
    // does, and digits are about twice as frequent as small letters.
    const QString drawn = Utils::randomLettersAndDigits(98 * 300);
    QCOMPARE(drawn.size(), 98 * 300);
    QSet<QChar> seen;
    int digits = 0;
    int small = 0;
    for (const QChar c : drawn) {
        // Only ASCII letters and digits may appear.
        QVERIFY2(c.unicode() < 128 && c.isLetterOrNumber(), qPrintable(QString(c)));
        seen.insert(c);
        if (c.isDigit())
            ++digits;
        else if (c.isLower())
            ++small;
    }
    // 62 = 10 digits + 26 small + 26 capital letters.
    QCOMPARE(seen.size(), 62);
    // Expected: 20/98 digits and 26/98 small letters, that is 6000 and 7800.
    QVERIFY2(digits > 5400 && digits < 6600, qPrintable(QString::number(digits)));
    QVERIFY2(small > 7100 && small < 8500, qPrintable(QString::number(small)));

    // Draws from 0 to 2^31 - 1: every one in the range, nearly all
    // different, and spread evenly over it (each eighth of the range and
    // each value of the lowest three bits gets about an eighth of them).
    const int count = 16000;
    QSet<int> values;
    int eighths[8] = {};
    int lowBits[8] = {};
    for (int i = 0; i < count; ++i) {
        const int value = Utils::random();
        // Values must be nonnegative, which lets the shift below pick an eighth.
        QVERIFY2(value >= 0, qPrintable(QString::number(value)));
        values.insert(value);
        // For a value below 2^31, value >> 28 is in 0..7: each eighth of the range is 2^28 values
        // wide.
        ++eighths[value >> 28];
        // The lowest three bits are checked separately, since a skewed generator can look even in
        // its high bits.
        ++lowBits[value & 7];
    }
    // 16,000 draws from 2^31 values meet again about 0.06 times.
    QVERIFY2(values.size() >= count - 3, qPrintable(QString::number(values.size())));
    // 2,000 expected in each; a bound of eight standard deviations.
    for (int k = 0; k < 8; ++k) {
        // Each bucket must stay within 300 of the expected 2,000.
        QVERIFY2(eighths[k] > 1700 && eighths[k] < 2300, qPrintable(QStringLiteral("eighth %1: %2").arg(k).arg(eighths[k])));
        QVERIFY2(lowBits[k] > 1700 && lowBits[k] < 2300, qPrintable(QStringLiteral("low bits %1: %2").arg(k).arg(lowBits[k])));
    }
}

void TestUtils::connectionNamesCount()
{
    // The counter is shared, so the first number depends on earlier calls; only the step between
    // two calls is checked.
    const QString first = Utils::nextConnectionName();
    QVERIFY(first.startsWith(QStringLiteral("Connection")));
    // "Connection" is 10 characters, so mid(10) is the number.
    const int n = first.mid(10).toInt();
    QVERIFY(n >= 1);
    // Consecutive calls give consecutive numbers.
    QCOMPARE(Utils::nextConnectionName(), QStringLiteral("Connection%1").arg(n + 1));
}

void TestUtils::fileHelpers_data()
{
    // Each operation on a file "a" (holding "new") and a second file "b"
    // (holding "old"; for makeSyncCopy that is "a.sync"), either of which
    // may be missing. Afterwards: what the second file holds ("" when it is
    // gone), whether "a" is still there, and the result.
    QTest::addColumn<QString>("operation");
    // Whether "a" exists before the operation.
    QTest::addColumn<bool>("haveA");
    QTest::addColumn<bool>("haveB");
    QTest::addColumn<QString>("bAfter");
    QTest::addColumn<bool>("aAfter");
    QTest::addColumn<QString>("result");
    // "a" is copied over "b": "b" ends up holding "new", "a" stays, and the result is the path of
    // "b".
    QTest::newRow("replace") << "replace" << true << true << "new" << true << "b";
    QTest::newRow("replace, no target yet") << "replace" << true << false << "new" << true << "b";
    // With no source, the target is deleted rather than left holding old content.
    QTest::newRow("replace without a source removes the target") << "replace" << false << true << "" << false << "b";
    // restoreFile(b, a, …) puts the contents of "a" into "b"; its last argument decides whether
    // "a" is removed afterwards.
    QTest::newRow("restore, source kept") << "restore" << true << true << "new" << true << "";
    QTest::newRow("restore, source removed") << "restoreRemoving" << true << true << "new" << false << "";
    QTest::newRow("restore without a source removes the target") << "restore" << false << true << "" << false << "";
    // removeFile reports whether a file was removed; "b" is left untouched.
    QTest::newRow("remove") << "remove" << true << true << "old" << false << "true";
    QTest::newRow("remove a missing file") << "remove" << false << true << "old" << false << "false";
    // makeSyncCopy writes "a.sync" beside "a" and returns its path, replacing any older copy.
    QTest::newRow("sync copy replaces the earlier one") << "sync" << true << true << "new" << true << "a.sync";
    // A missing "a" also removes the old sync copy.
    QTest::newRow("sync copy of a missing file") << "sync" << false << true << "" << false << "a.sync";
}

void TestUtils::fileHelpers()
{
    QFETCH(QString, operation);
    QFETCH(bool, haveA);
    QFETCH(bool, haveB);
    QFETCH(QString, bAfter);
    QFETCH(bool, aAfter);
    QFETCH(QString, result);
    // A fresh directory per row, so files from one row never leak into the next.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a"));
    // For makeSyncCopy the second file has to be the name it writes.
    const QString b = dir.filePath(operation == QLatin1String("sync") ? QStringLiteral("a.sync") : QStringLiteral("b"));
    const auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    if (haveA)
        write(a, "new");
    if (haveB)
        write(b, "old");

    // restoreFile returns nothing, so got stays empty, matching the "" rows.
    QString got;
    if (operation == QLatin1String("replace"))
        got = Utils::replaceFile(a, b);
    else if (operation.startsWith(QLatin1String("restore")))
        Utils::restoreFile(b, a, operation == QLatin1String("restoreRemoving"));
    else if (operation == QLatin1String("remove"))
        got = Utils::removeFile(a) ? QStringLiteral("true") : QStringLiteral("false");
    else
        got = Utils::makeSyncCopy(a);

    // "b" and "a.sync" in the table stand for the full path of the second file.
    if (result == QLatin1String("b") || result == QLatin1String("a.sync"))
        QCOMPARE(got, b);
    else
        QCOMPARE(got, result);
    QCOMPARE(QFile::exists(a), aAfter);
    // An empty bAfter means the second file must not exist at all.
    if (bAfter.isEmpty()) {
        QVERIFY(!QFile::exists(b));
    } else {
        QFile file(b);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(file.readAll()), bAfter);
    }
}

void TestUtils::textHelpers()
{
    QString secret = QStringLiteral("hunter2");
    // Each character is overwritten with '#', keeping the length.
    Utils::fillWithHash(secret);
    QCOMPARE(secret, QStringLiteral("#######"));
    // Wiping keeps the length and sets every unit to NUL.
    Utils::wipeString(secret);
    QCOMPARE(secret, QString(7, QChar(0)));
    QString empty;
    // Wiping an empty string leaves it empty.
    Utils::wipeString(empty);
    QVERIFY(empty.isEmpty());

    // Every tab is removed, at the ends too.
    QCOMPARE(Utils::removeTabs(QStringLiteral("\ta\tb\t")), QStringLiteral("ab"));
    // '\r' and '\n' are replaced one by one, so "\r\n" becomes two spaces.
    QCOMPARE(Utils::newlinesToSpaces(QStringLiteral("a\r\nb\nc\r")), QStringLiteral("a  b c "));

    // k1 and v2 each appear twice; the first pair in list order wins in both lookups.
    const QList<QPair<QString, QString>> pairs = {{"k1", "v1"}, {"k2", "v2"}, {"k1", "v3"}, {"k4", "v2"}};
    QCOMPARE(Utils::instance()->valueForKey("k1", pairs), QStringLiteral("v1"));
    // A missing key or value gives an empty string.
    QCOMPARE(Utils::instance()->valueForKey("none", pairs), QString());
    QCOMPARE(Utils::instance()->keyForValue("v2", pairs), QStringLiteral("k2"));
    QCOMPARE(Utils::instance()->keyForValue("none", pairs), QString());

    // Lower-case hexadecimal in the 8-4-4-4-12 layout, without braces.
    const QString uuid = Utils::uuidWithoutBraces();
    QVERIFY2(QRegularExpression(QStringLiteral("\\A[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\z"))
                 .match(uuid).hasMatch(), qPrintable(uuid));
    QVERIFY(Utils::uuidWithoutBraces() != uuid);

    // Seconds since the epoch as a double.
    QCOMPARE(Utils::toTimeT(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)), 1700000000.0);
    // The backup file name is made of the prefix and a date and time, each two-digit part
    // zero-padded.
    QVERIFY(QRegularExpression(QStringLiteral("\\AOstrel_backup_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\z"))
                .match(Utils::instance()->fileName()).hasMatch());
    // The UTF-8 bytes of é.
    QCOMPARE(Utils::instance()->EncodeQString(QStringLiteral("\u00e9")), QByteArray("\xc3\xa9"));
}

void TestUtils::screenPositionForPoint_data()
{
    // The offscreen platform has one 800 x 600 screen at (0, 0).
    QTest::addColumn<QSize>("window");
    // Where the point lies, in screen coordinates.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("position");

    // The rows fit this rule: x is the point's x, pulled left until the window's width fits, but
    // not past the screen's left edge. y is 600 minus the point's y, raised to at least the
    // window's height and capped at 600. Here, 600 − 100 = 500.
    QTest::newRow("fits") << QSize(300, 400) << QPoint(100, 100) << QPoint(100, 500);
    QTest::newRow("past the right edge") << QSize(300, 400) << QPoint(600, 100) << QPoint(500, 500);
    // 600 − 300 = 300, raised to the height of 400.
    QTest::newRow("past the bottom edge") << QSize(300, 400) << QPoint(100, 300) << QPoint(100, 400);
    // x: 790 + 300 passes 800, so x is pulled back to 800 − 300 = 500.
    QTest::newRow("past both") << QSize(300, 400) << QPoint(790, 590) << QPoint(500, 400);
    QTest::newRow("exactly at the edges") << QSize(300, 400) << QPoint(500, 200) << QPoint(500, 400);
    // y of 0 gives the full 600.
    QTest::newRow("y of 0 uses the main screen") << QSize(300, 400) << QPoint(50, 0) << QPoint(50, 600);
    // A point that no screen holds is placed on the nearest screen, moved in
    // wholly, also at the ends of the integer range.
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    QTest::newRow("left of the screen") << QSize(300, 400) << QPoint(-50, 100) << QPoint(0, 500);
    QTest::newRow("above the screen") << QSize(300, 400) << QPoint(100, -30) << QPoint(100, 600);
    QTest::newRow("largest x") << QSize(300, 306) << QPoint(most, 100) << QPoint(500, 500);
    QTest::newRow("smallest x") << QSize(300, 306) << QPoint(least, 100) << QPoint(0, 500);
    // The point is moved to the bottom row, which gives 600 − 599 = 1, raised to the height of
    // 306.
    QTest::newRow("largest y") << QSize(300, 306) << QPoint(100, most) << QPoint(100, 306);
    QTest::newRow("smallest y") << QSize(300, 306) << QPoint(100, least) << QPoint(100, 600);
    QTest::newRow("both largest") << QSize(300, 306) << QPoint(most, most) << QPoint(500, 306);
    QTest::newRow("both smallest") << QSize(300, 306) << QPoint(least, least) << QPoint(0, 600);
    QTest::newRow("largest x, smallest y") << QSize(300, 306) << QPoint(most, least) << QPoint(500, 600);
    // A window larger than the screen keeps its top-left corner on it.
    QTest::newRow("window larger than the screen") << QSize(900, 700) << QPoint(100, 100) << QPoint(0, 600);
}

void TestUtils::screenPositionForPoint()
{
    QFETCH(QSize, window);
    QFETCH(QPoint, point);
    QFETCH(QPoint, position);
    // The expected numbers hold only for the offscreen 800 × 600 screen.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
    QWidget widget;
    // Only the size matters; the widget is never shown.
    widget.resize(window);
    QCOMPARE(::screenPositionForPoint(&widget, point), position);
}

void TestUtils::screenGeometryFallsBackToPrimary()
{
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(screenGeometryForPoint(QPoint(10, 10)), primary);
    // A point on no screen falls back to the primary screen's geometry. A null widget counts as
    // having no size, so (799, 599) gives x 799 and y 600 − 599 = 1.
    QCOMPARE(screenGeometryForPoint(QPoint(-5000, 9000)), primary);
    // Without a window only the point and the screen count.
    QCOMPARE(::screenPositionForPoint(nullptr, QPoint(799, 599)), QPoint(799, 1));
}

void TestUtils::sumOfScreenLefts()
{
    // A point on a screen gives that screen's left edge.
    QCOMPARE(::sumOfScreenLefts(QPoint(10, 10)), QGuiApplication::primaryScreen()->geometry().left());
    // A point on no screen gives 0.
    QCOMPARE(::sumOfScreenLefts(QPoint(-5000, -5000)), 0);
}

void TestUtils::kineticScrolling_data()
{
    QTest::addColumn<bool>("overshootOff");
    QTest::newRow("overshoot off") << true;
    QTest::newRow("overshoot kept") << false;
}

void TestUtils::kineticScrolling()
{
    QFETCH(bool, overshootOff);
    QWidget viewport;
    // The gesture grabbed before enabling; it must differ afterwards.
    const Qt::GestureType ungrabbed = QScroller::grabbedGesture(&viewport);
    // The default vertical policy, recorded so the "kept" row can check it is left unchanged.
    const QVariant before = QScroller::scroller(&viewport)->scrollerProperties().scrollMetric(
        QScrollerProperties::VerticalOvershootPolicy);
    enableKineticScrolling(&viewport, overshootOff);
    QVERIFY(viewport.testAttribute(Qt::WA_AcceptTouchEvents));
    QVERIFY(QScroller::hasScroller(&viewport));
    QVERIFY(QScroller::grabbedGesture(&viewport) != ungrabbed);
    // A gesture recognizer registered by QScroller gets a custom gesture type.
    QVERIFY(QScroller::grabbedGesture(&viewport) >= Qt::CustomGesture);
    const QScrollerProperties properties = QScroller::scroller(&viewport)->scrollerProperties();
    const auto horizontal = properties.scrollMetric(QScrollerProperties::HorizontalOvershootPolicy)
                                .value<QScrollerProperties::OvershootPolicy>();
    const auto vertical = properties.scrollMetric(QScrollerProperties::VerticalOvershootPolicy)
                              .value<QScrollerProperties::OvershootPolicy>();
    // Turning overshoot off must cover both directions. When kept, only the vertical policy is
    // compared with its earlier value.
    if (overshootOff) {
        QCOMPARE(horizontal, QScrollerProperties::OvershootAlwaysOff);
        QCOMPARE(vertical, QScrollerProperties::OvershootAlwaysOff);
    } else {
        QCOMPARE(vertical, before.value<QScrollerProperties::OvershootPolicy>());
        QVERIFY(vertical != QScrollerProperties::OvershootAlwaysOff);
    }
}

// Creates the application object, which QWidget and QScreen need, and runs the slots in order.
QTEST_MAIN(TestUtils)
#include "tst_utils.moc"
