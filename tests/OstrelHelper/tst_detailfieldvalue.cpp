// The value cell of a detail row: what it shows for each field type, the
// mask, its height, links it never follows, and what it asks the main
// application to copy.
#include "inprocesshelper.h"
#include "referencetotp.h"

#include "detailfieldvalue.h"
#include "fontfactory.h"
#include "standinmain.h"
#include "totp.h"
#include "utils.h"
#include "valuetextedit.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

using namespace InProcess;

namespace {

// The bound of every wait for something the helper does: generous, for a
// busy machine and the sanitizer build.
const int kWait = 30000;

// What a masked cell shows whatever its value's length, type or emptiness: five copies of one
// character, which the mask checks below compare against.
const QString kMask(5, QChar(0x25CF));
// A fixed instant that init hands to the code clock, so each code a cell shows can be compared
// with ReferenceTotp::code at the same moment.
const qint64 kNow = 1111111111;
// The key behind every one-time code here; secretText gives its Base32 form, which is what a totp
// field's value holds.
const QByteArray kKey = QByteArrayLiteral("12345678901234567890");

QString secretText()
{
    // base32 returns bytes, so they are widened with fromLatin1 into the text a field would carry.
    return QString::fromLatin1(ReferenceTotp::base32(kKey));
}

// The anchors of a cell's document: (target, text) in order.
QList<QPair<QString, QString>> anchors(const QTextDocument *document)
{
    // Walks every fragment of every block and keeps only anchor fragments, so plain text gives an
    // empty list and a link split over two fragments gives two pairs.
    QList<QPair<QString, QString>> out;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                out << qMakePair(format.anchorHref(), it.fragment().text());
        }
    }
    return out;
}

// The colours of a document's characters, one per character.
QList<QColor> characterColours(const QTextDocument *document)
{
    // One entry per character rather than per fragment: a fragment of three characters adds its
    // colour three times, so index i lines up with character i of the text.
    QList<QColor> out;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (int i = 0; i < it.fragment().length(); ++i)
                out << it.fragment().charFormat().foreground().color();
        }
    }
    return out;
}

bool sameFont(const QFont &a, const QFont &b)
{
    // Only the attributes a font is built from are compared; anything else a widget's font carries
    // is ignored.
    return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() && a.weight() == b.weight()
        && a.letterSpacing() == b.letterSpacing();
}

// What a copy of a long value sends, once it has come through.
QString copiedWhole(detailfieldvalue &cell)
{
    // Messages are looked for only after this mark, so a textCopy from an earlier step is not
    // taken for this one.
    const int from = mark();
    cell.copyToClipboard();
    const int at = standIn()->waitForAction(QStringLiteral("textCopy"), kWait, from);
    // A negative index means no textCopy came within kWait; the placeholder then fails the
    // comparison with a readable value instead of indexing out of range.
    return at < 0 ? QStringLiteral("<nothing>") : standIn()->messages().at(at).value("data").toString();
}

QString copied(detailfieldvalue &cell)
{
    // Unlike copiedWhole this collects everything sent since the mark: one textCopy gives its data
    // alone, any other action shows as <action>, and several messages are joined with '|', so an
    // extra or wrong message fails the comparison visibly.
    const int from = mark();
    cell.copyToClipboard();
    QStringList copies;
    for (const QJsonObject &message : stepSent(from)) {
        const QString action = message.value("action").toString();
        if (action == QLatin1String("textCopy"))
            copies << message.value("data").toString();
        else
            copies << QStringLiteral("<%1>").arg(action);
    }
    return copies.size() == 1 ? copies.first() : copies.join(QLatin1Char('|'));
}

} // namespace

// Each private slot is a Qt Test case; a slot with a _data twin runs once per row the twin adds,
// reading its columns with QFETCH.
class TestDetailFieldValue : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void valueTextEdit();
    void maskedShowsFiveCircles_data();
    void maskedShowsFiveCircles();
    void shownByType_data();
    void shownByType();
    void links_data();
    void links();
    void passwordColours();
    void passwordWhiteSpaceAsWritten();
    void longValuesDrawnInPart_data();
    void longValuesDrawnInPart();
    void urlsReadAsWritten_data();
    void urlsReadAsWritten();
    void longUrlShowsItsStart();
    void unmaskAndMaskAgain();
    void maskAfterLinkIsNoLink();
    void fontsAfterConstruction_data();
    void fontsAfterConstruction();
    void codeFollowsTheClock();
    void copies_data();
    void copies();
    void heightFollowsText();
};

void TestDetailFieldValue::init()
{
    // Every test starts with the code clock fixed at kNow, so codes computed here and in the cell
    // agree.
    setTotpClock([] { return kNow; });
}

void TestDetailFieldValue::cleanup()
{
    // An empty clock function undoes what init set.
    setTotpClock({});
}

void TestDetailFieldValue::valueTextEdit()
{
    ValueTextEdit edit;
    QVERIFY(edit.isReadOnly());
    QCOMPARE(edit.frameShape(), QFrame::NoFrame);
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Base), QColor(Qt::transparent));
    QCOMPARE(edit.palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::transparent));
    QCOMPARE(edit.lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(edit.wordWrapMode(), QTextOption::WordWrap);
    QCOMPARE(edit.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(edit.sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(edit.viewport()->cursor().shape(), Qt::ArrowCursor);
    // It follows no link and loads nothing a text names.
    QVERIFY(!edit.openLinks());
    QVERIFY(!edit.openExternalLinks());
    // Neither an image from the resource system nor a local style sheet comes back as a valid
    // variant: the view returns nothing for what a text names.
    QVERIFY(!edit.loadResource(QTextDocument::ImageResource, QUrl("qrc:/Images/back.png")).isValid());
    QVERIFY(!edit.loadResource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile("/etc/hostname")).isValid());
}

void TestDetailFieldValue::maskedShowsFiveCircles_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    // Rows span one character, forty and none, plus a url and a code: the mask never depends on
    // the value's length or type.
    QTest::newRow("one character") << "x" << "password";
    QTest::newRow("forty characters") << QString(40, 'p') << "password";
    QTest::newRow("empty") << "" << "password";
    QTest::newRow("url") << "https://example.org" << "url";
    QTest::newRow("code") << secretText() << "totp";
}

void TestDetailFieldValue::maskedShowsFiveCircles()
{
    QFETCH(QString, value);
    QFETCH(QString, type);
    // The third argument true builds the cell masked; even for a url the mask carries no anchor,
    // and the cell takes no focus.
    detailfieldvalue cell(value, type, true);
    QCOMPARE(cell.toPlainText(), kMask);
    QVERIFY(cell.isMasked());
    QVERIFY(anchors(cell.document()).isEmpty());
    // Only links are reachable by mouse, so the mask text cannot be selected.
    QCOMPARE(cell.textInteractionFlags(), Qt::LinksAccessibleByMouse);
    QCOMPARE(cell.focusPolicy(), Qt::NoFocus);
}

void TestDetailFieldValue::shownByType_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "jane.doe" << "username" << "jane.doe";
    // Tags and entities come out character for character: the value is never read as rich text.
    QTest::newRow("markup stays text") << "<b>x</b> &amp; <img src=\"a.png\">" << "note"
                                       << "<b>x</b> &amp; <img src=\"a.png\">";
    // A choice type shows what follows the last hyphen: 1-Blue-Green shows Green, a value without
    // a hyphen shows whole, and Blue- shows nothing.
    QTest::newRow("choice of three pieces") << "1-Blue-Green" << "color_options" << "Green";
    QTest::newRow("choice without hyphen") << "Blue" << "color_options" << "Blue";
    QTest::newRow("choice ending in hyphen") << "Blue-" << "color_options" << "";
    // The test for a choice field is case-sensitive.
    QTest::newRow("choice type in capitals") << "1-Blue-Green" << "COLOR_OPTIONS" << "1-Blue-Green";
    // A totp cell shows the current code, never the secret.
    QTest::newRow("code of a Base32 value") << secretText() << "totp" << ReferenceTotp::code(kKey, kNow);
    // The secret is read from the URI's secret item; written in lower case it still yields the
    // same code as the upper-case Base32.
    QTest::newRow("code of an otpauth URI")
        << QStringLiteral("otpauth://totp/Ex:jane?issuer=Ex&secret=%1&digits=6").arg(secretText().toLower()) << "totp"
        << ReferenceTotp::code(kKey, kNow);
    // Trailing '=' padding after the secret is accepted and gives the same code.
    QTest::newRow("code of a secret with padding") << secretText() + "====" << "totp" << ReferenceTotp::code(kKey, kNow);
    // Email with a capital is not the email type, so the address is plain text with no link.
    QTest::newRow("type compared with case") << "jane@example.com" << "Email" << "jane@example.com";
}

void TestDetailFieldValue::shownByType()
{
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(QString, shown);
    detailfieldvalue cell(value, type, false);
    QCOMPARE(cell.toPlainText(), shown);
    QVERIFY(anchors(cell.document()).isEmpty());
    // fieldValue returns the value as given however it is drawn, e.g. 1-Blue-Green while Green is
    // shown.
    QCOMPARE(cell.fieldValue(), value);
    QVERIFY(cell.textInteractionFlags() & Qt::TextSelectableByMouse);
}

void TestDetailFieldValue::links_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    // The query is left out of the drawn text but kept in the target, and the fragment stays:
    // ...login?next=%2Fhome&x=1#top draws as ...login#top.
    QTest::newRow("url with a query") << "https://example.org/login?next=%2Fhome&x=1#top" << "url"
                                      << "https://example.org/login?next=%2Fhome&x=1#top"
                                      << "https://example.org/login#top";
    QTest::newRow("url without a query") << "https://example.org/login" << "url" << "https://example.org/login"
                                         << "https://example.org/login";
    // Markup in a url stays inside the href and, being in the query, is cut from the drawn text.
    QTest::newRow("url with markup") << "https://example.org/?q=\"><img src=x>" << "url"
                                     << "https://example.org/?q=\"><img src=x>" << "https://example.org/";
    // An e-mail links to mailto: followed by the address as written, quotes and angle brackets
    // included.
    QTest::newRow("e-mail") << "jane@example.com" << "email" << "mailto:jane@example.com" << "jane@example.com";
    QTest::newRow("e-mail with markup") << "a\"<b>@x.org" << "email" << "mailto:a\"<b>@x.org" << "a\"<b>@x.org";
}

void TestDetailFieldValue::links()
{
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(QString, target);
    QFETCH(QString, text);
    detailfieldvalue cell(value, type, false);
    QCOMPARE(anchors(cell.document()), (QList<QPair<QString, QString>>{{target, text}}));
    QCOMPARE(cell.toPlainText(), text);
    QCOMPARE(cell.textInteractionFlags(),
             Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With both link properties off the cell neither navigates nor hands the link on; a click only
    // reports it.
    QVERIFY(!cell.openLinks());
    QVERIFY(!cell.openExternalLinks());
    // Urls stay on one line so the start of the address remains in view; e-mails keep the default
    // wrap.
    if (type == QLatin1String("url"))
        QCOMPARE(cell.wordWrapMode(), QTextOption::NoWrap);
}

void TestDetailFieldValue::passwordColours()
{
    // Digits blue, letters black, everything else red, each character as
    // written.
    detailfieldvalue cell(QStringLiteral("a1&<Z"), QStringLiteral("txn_password"), false);
    QCOMPARE(cell.toPlainText(), QStringLiteral("a1&<Z"));
    // Traced: a black, 1 blue, & and < red, Z black; the two markup characters are coloured as
    // text, not parsed.
    QCOMPARE(characterColours(cell.document()),
             (QList<QColor>{Qt::black, QColor(0x18, 0x67, 0xC4), QColor(0xCD, 0x0A, 0x0A), QColor(0xCD, 0x0A, 0x0A),
                            Qt::black}));
    // A shown transaction password is still not selectable.
    QCOMPARE(cell.textInteractionFlags(), Qt::LinksAccessibleByMouse);
}

void TestDetailFieldValue::passwordWhiteSpaceAsWritten()
{
    // Blanks, a tab and a no-break space are drawn as they are, not run
    // together.
    const QString password = QStringLiteral("a  b\tc\u00a0\u00a0d ");
    detailfieldvalue cell(password, QStringLiteral("password"), false);
    // toRawText is compared because toPlainText would turn the no-break spaces into ordinary ones;
    // one colour per character shows no character was merged.
    QCOMPARE(cell.document()->toRawText(), password);
    QCOMPARE(characterColours(cell.document()).size(), password.size());
}

void TestDetailFieldValue::longValuesDrawnInPart_data()
{
    // A value far longer than a cell can show is drawn up to the bound and
    // an ellipsis; it is linked and copied whole.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("copy");
    // Every cut expectation is the first n characters plus one ellipsis character, whatever n is.
    const int n = Utils::maximumShownLength;
    const QString ellipsis(QChar(0x2026));
    const QString huge(400000, QLatin1Char('k'));
    const QString head = huge.left(n) + ellipsis;
    QTest::newRow("text") << huge << "username" << head << QString() << huge;
    QTest::newRow("password") << huge << "password" << head << QString() << huge;
    QTest::newRow("transaction password") << huge << "txn_password" << head << QString() << huge;
    // The choice is cut after its hyphen first, so what is drawn and copied comes from huge, not
    // from the prefixed value.
    QTest::newRow("choice") << QStringLiteral("1-") + huge << "size_options" << head << QString() << huge;
    QTest::newRow("e-mail") << huge << "email" << head << QStringLiteral("mailto:") + huge << huge;
    const QString url = QStringLiteral("https://example.org/") + huge;
    // This url has no query, so the ellipsis follows the first n characters of the whole address.
    QTest::newRow("url") << url << "url" << url.left(n) + ellipsis << url << url;
    // A query that begins in the part drawn is left out of it.
    const QString withQuery = QStringLiteral("https://example.org/login?token=") + huge;
    // The query begins well within n characters, so the drawn text is the part before '?' and has
    // no ellipsis.
    QTest::newRow("url with a long query") << withQuery << "url" << "https://example.org/login" << withQuery
                                           << withQuery;
    // A value exactly n characters long is drawn whole, without an ellipsis.
    QTest::newRow("just long enough") << huge.left(n) << "username" << huge.left(n) << QString() << huge.left(n);
}

void TestDetailFieldValue::longValuesDrawnInPart()
{
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(QString, shown);
    QFETCH(QString, target);
    QFETCH(QString, copy);
    detailfieldvalue cell(value, type, false);
    // toRawText ends blocks with paragraph separators; removing them leaves just the drawn
    // characters.
    QCOMPARE(cell.document()->toRawText().remove(QChar::ParagraphSeparator), shown);
    // Only link types have a target: the anchor's text is the drawn part, its href the whole
    // value.
    if (!target.isEmpty())
        QCOMPARE(anchors(cell.document()), (QList<QPair<QString, QString>>{{target, shown}}));
    QCOMPARE(cell.fieldValue(), value);
    // The copy is the whole value, not the part drawn.
    QCOMPARE(copiedWhole(cell), copy);
    // Masked and shown again, the same.
    cell.toggleMask(false);
    QCOMPARE(cell.toPlainText(), kMask);
    cell.toggleMask(true);
    QCOMPARE(cell.document()->toRawText().remove(QChar::ParagraphSeparator), shown);
}

void TestDetailFieldValue::urlsReadAsWritten_data()
{
    // Characters that would reorder an address are not drawn; the link is
    // the value as it came.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    // The override is left out of the drawn text, so the path reads in stored order; the link
    // target keeps it.
    QTest::newRow("an override in the path")
        << QStringLiteral("https://example.org/photo\u202Egnp.exe") << "https://example.org/photognp.exe";
    QTest::newRow("isolates and marks")
        << QStringLiteral("https://example.org/\u2067a\u2069\u200Fb\u061C") << "https://example.org/ab";
    QTest::newRow("an embedding before a query")
        << QStringLiteral("https://example.org/\u202Bpay?to=x") << "https://example.org/pay";
}

void TestDetailFieldValue::urlsReadAsWritten()
{
    QFETCH(QString, value);
    QFETCH(QString, shown);
    detailfieldvalue cell(value, QStringLiteral("url"), false);
    QString drawn = cell.toPlainText();
    // The toolkit may write a reordering character of a path it rebuilt as
    // an escape; either way none is drawn.
    drawn.remove(QStringLiteral("%E2%80%AB"));
    QCOMPARE(drawn, shown);
    // value(0) gives an empty pair when there is no anchor, so a missing link fails the comparison
    // instead of reading out of range.
    QCOMPARE(anchors(cell.document()).value(0).first, value);
    // The copy is the value as received, reordering characters included.
    QCOMPARE(copied(cell), value);
}

void TestDetailFieldValue::longUrlShowsItsStart()
{
    // An address wider than its cell is not wrapped: the cell shows its
    // start, where the site's name is, and cuts it at the right, also once
    // shown, laid out and given the focus.
    const QString url = QStringLiteral("https://login.example.com/sign-in/with/a/very/long/path/that/goes/on");
    QWidget window;
    window.resize(150, 60);
    // A parent window lets the cell be shown, laid out and focused as on the page; 150 pixels is
    // far narrower than the address.
    auto *cell = new detailfieldvalue(url, QStringLiteral("url"), false, &window);
    cell->setGeometry(0, 0, 150, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kWait));
    cell->setFocus();
    QCoreApplication::processEvents();
    QTextCursor start(cell->document());
    // The text must overflow, so a scroll value of zero means the start is shown rather than that
    // nothing could scroll.
    QVERIFY(cell->document()->idealWidth() > cell->viewport()->width());
    QCOMPARE(cell->horizontalScrollBar()->value(), 0);
    // A non-negative left edge at position 0 means the first character is not scrolled off to the
    // left.
    QVERIFY(cell->cursorRect(start).left() >= 0);
    // Drawn again (the highlight restyles the row), it still starts there.
    cell->updateField();
    QCoreApplication::processEvents();
    QCOMPARE(cell->horizontalScrollBar()->value(), 0);
    QVERIFY(cell->cursorRect(QTextCursor(cell->document())).left() >= 0);
}

void TestDetailFieldValue::unmaskAndMaskAgain()
{
    detailfieldvalue cell(QStringLiteral("s3cret!"), QStringLiteral("password"), true);
    // Built masked, then shown: the password font and colours come in, and index 1 is the digit 3,
    // hence blue.
    cell.toggleMask(true);
    QVERIFY(!cell.isMasked());
    QCOMPARE(cell.toPlainText(), QStringLiteral("s3cret!"));
    QCOMPARE(characterColours(cell.document()).value(1), QColor(0x18, 0x67, 0xC4));
    QVERIFY(sameFont(cell.font(), passwordFont(false)));
    cell.toggleMask(false);
    QCOMPARE(cell.toPlainText(), kMask);
    // Masking switches the cell to the normal font, not the password font.
    QVERIFY(sameFont(cell.font(), normalFont(false)));
    // The mask carries none of the password's colours.
    for (const QColor &colour : characterColours(cell.document()))
        QVERIFY(colour != QColor(0x18, 0x67, 0xC4) && colour != QColor(0xCD, 0x0A, 0x0A));
    // onPasswordSensitivityChaned takes the opposite sense to toggleMask: false shows the value,
    // true masks it.
    cell.onPasswordSensitivityChaned(false);
    QCOMPARE(cell.toPlainText(), QStringLiteral("s3cret!"));
    cell.onPasswordSensitivityChaned(true);
    QCOMPARE(cell.toPlainText(), kMask);
}

void TestDetailFieldValue::maskAfterLinkIsNoLink()
{
    // A sensitive address shown, clicked into and hidden again: the circles
    // link nowhere.
    detailfieldvalue cell(QStringLiteral("jane@example.com"), QStringLiteral("email"), true);
    cell.toggleMask(true);
    QCOMPARE(anchors(cell.document()).size(), 1);
    QTextCursor inside = cell.textCursor();
    // The cursor is put inside the link text before masking, so its format cannot carry the anchor
    // into the mask.
    inside.setPosition(3);
    cell.setTextCursor(inside);
    cell.toggleMask(false);
    QCOMPARE(cell.toPlainText(), kMask);
    QVERIFY(anchors(cell.document()).isEmpty());
    // The document's markup is searched too, so no trace of the mailto target is left anywhere in
    // it.
    QVERIFY(!cell.toHtml().contains(QLatin1String("mailto")));
}

void TestDetailFieldValue::fontsAfterConstruction_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("monospace");
    // Only the password, transaction password and code types use the password font; the others use
    // the application font.
    QTest::newRow("url") << "url" << false;
    QTest::newRow("username") << "username" << false;
    QTest::newRow("password") << "password" << true;
    QTest::newRow("txn_password") << "txn_password" << true;
    QTest::newRow("totp") << "totp" << true;
}

void TestDetailFieldValue::fontsAfterConstruction()
{
    QFETCH(QString, type);
    QFETCH(bool, monospace);
    for (bool masked : {false, true}) {
        // Each type is built unmasked and masked; unlike a later toggleMask(false), which sets the
        // normal font, construction gives the type's font either way.
        detailfieldvalue cell(QStringLiteral("JBSWY3DP"), type, masked);
        QVERIFY(sameFont(cell.font(), monospace ? passwordFont(false) : appFont(false)));
    }
}

void TestDetailFieldValue::codeFollowsTheClock()
{
    qint64 now = kNow;
    // The clock captures now by reference, so moving now moves the time the cell reads.
    setTotpClock([&now] { return now; });
    detailfieldvalue cell(secretText(), QStringLiteral("totp"), false);
    cell.updateTOTP();
    QCOMPARE(cell.toPlainText(), ReferenceTotp::code(kKey, now));
    // Within the code's period a refresh lays nothing out again; the next
    // period's code replaces it.
    QSignalSpy changes(cell.document(), &QTextDocument::contentsChanged);
    // One second later, still within the period: updateTOTP must change nothing, counted by
    // contentsChanged.
    now += 1;
    cell.updateTOTP();
    QCOMPARE(changes.count(), 0);
    // now is now 30 seconds past kNow, and the cell's text must match the code for that time.
    now += 29;
    cell.updateTOTP();
    QCOMPARE(cell.toPlainText(), ReferenceTotp::code(kKey, now));
    QVERIFY(changes.count() > 0);

    // Masked, a refresh keeps the mask; unmasked, the code of the moment
    // shows and follows the clock again.
    detailfieldvalue masked(secretText(), QStringLiteral("totp"), true);
    masked.updateTOTP();
    QCOMPARE(masked.toPlainText(), detailfieldvalue::maskText());
    masked.toggleMask(true);
    QCOMPARE(masked.toPlainText(), ReferenceTotp::code(kKey, now));
    now += 30;
    masked.updateTOTP();
    QCOMPARE(masked.toPlainText(), ReferenceTotp::code(kKey, now));
    masked.toggleMask(false);
    masked.updateTOTP();
    QCOMPARE(masked.toPlainText(), detailfieldvalue::maskText());
    // The secret item is percent-decoded, %20 becoming a space; a URI without one is returned
    // unchanged.
    QCOMPARE(cell.getSecretFromValue(QStringLiteral("otpauth://totp/x?secret=AB%20CD")), QStringLiteral("AB CD"));
    QCOMPARE(cell.getSecretFromValue(QStringLiteral("otpauth://totp/x?issuer=y")),
             QStringLiteral("otpauth://totp/x?issuer=y"));
}

void TestDetailFieldValue::copies_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "jane.doe" << "username" << false << "jane.doe";
    QTest::newRow("masked password") << "s3cret!" << "password" << true << "s3cret!";
    QTest::newRow("url whole") << "https://example.org/a?b=c" << "url" << false << "https://example.org/a?b=c";
    // Copying sends the option after the last hyphen, as the cell shows.
    QTest::newRow("choice") << "1-Blue-Green" << "color_options" << false << "Green";
    QTest::newRow("choice without hyphen") << "Blue" << "color_options" << false << "Blue";
    // Shown whole (the type test is case-sensitive), copied as the option
    // (that one is not).
    QTest::newRow("choice type in capitals") << "1-Blue-Green" << "COLOR_OPTIONS" << false << "Green";
    QTest::newRow("code") << secretText() << "totp" << false << ReferenceTotp::code(kKey, kNow);
    // Masked, the cell shows circles; the code is still what is copied.
    QTest::newRow("masked code") << secretText() << "totp" << true << ReferenceTotp::code(kKey, kNow);
}

void TestDetailFieldValue::copies()
{
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(bool, masked);
    QFETCH(QString, text);
    detailfieldvalue cell(value, type, masked);
    // An extra message or one other than textCopy would show up joined with '|' and fail here.
    QCOMPARE(copied(cell), text);
}

void TestDetailFieldValue::heightFollowsText()
{
    detailfieldvalue cell(QStringLiteral("one"), QStringLiteral("note"), false);
    // Ten pixels is asked for; the cell sets its own height from its document, so that request
    // does not last.
    cell.resize(120, 10);
    cell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cell, kWait));
    const int oneLine = cell.height();
    // Minimum equal to maximum shows the height is pinned to the content, not left to a layout.
    QCOMPARE(cell.minimumHeight(), cell.maximumHeight());
    QCOMPARE(cell.height(), int(cell.document()->size().height()));
    cell.showPlainText(QStringLiteral("a longer value that wraps over several lines at this width"));
    // The new height comes once layout events have run, hence the retrying wait.
    QTRY_VERIFY_WITH_TIMEOUT(cell.height() > oneLine, kWait);
    QCOMPARE(cell.height(), int(cell.document()->size().height()));

    // The view's own text setter: the height follows it as well.
    ValueTextEdit edit;
    edit.resize(120, 10);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit, kWait));
    edit.setText(QStringLiteral("one"));
    QTRY_COMPARE_WITH_TIMEOUT(edit.height(), int(edit.document()->size().height()), kWait);
    const int single = edit.height();
    // Three paragraphs give three blocks, so the height must exceed twice that of one line.
    edit.setText(QStringLiteral("<p>first</p><p>second</p><p>third</p>"));
    QCOMPARE(edit.toPlainText(), QStringLiteral("first\nsecond\nthird"));
    QTRY_VERIFY_WITH_TIMEOUT(edit.height() > 2 * single, kWait);
    // The view's height again equals its document's height once the new text is laid out.
    QCOMPARE(edit.height(), int(edit.document()->size().height()));
}

OSTREL_INPROCESS_TEST_MAIN(TestDetailFieldValue)
#include "tst_detailfieldvalue.moc"
