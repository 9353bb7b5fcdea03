// The rows of the password-history page: the text above the password, the
// eye that shows and hides it, the copy button.
#include "inprocesshelper.h"

#include "commonutils.h"
#include "ostrelsettings.h"
#include "passwordhistorylabel.h"
#include "standinmain.h"
#include "utils.h"

#include <QFormLayout>
#include <QLabel>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace InProcess;

namespace {

// Pointers into one row as addRow found them. eye and copy stay null when no button carries the
// matching tooltip, and withoutEye relies on that null eye.
struct Row
{
    QWidget *widget = nullptr;
    QLabel *text = nullptr;
    PasswordHistoryLabel *password = nullptr;
    QToolButton *eye = nullptr;
    QToolButton *copy = nullptr;
};

// One row added to a fresh page.
Row addRow(QWidget &page, const QString &text, const QString &password, bool showEye)
{
    // The row is read back as item 0 in the spanning role, so the page must be fresh: with other
    // rows already laid out, item 0 would be a different row.
    auto *layout = new QFormLayout(&page);
    CommonUtils::addPasswordHistoryRow(layout, text, password, showEye);
    Row row;
    row.widget = layout->itemAt(0, QFormLayout::SpanningRole)->widget();
    // findChild searches recursively, so the text and password are found even though they sit in a
    // nested column widget, as rowLayout checks.
    row.text = row.widget->findChild<QLabel *>();
    row.password = row.widget->findChild<PasswordHistoryLabel *>();
    // The two tool buttons are told apart only by tooltip. A changed tooltip leaves the pointer
    // null, and the tests then fail at their QVERIFY checks rather than crash on a wrong button.
    for (QToolButton *button : row.widget->findChildren<QToolButton *>()) {
        if (button->toolTip() == QLatin1String("Show/Hide"))
            row.eye = button;
        else if (button->toolTip() == QLatin1String("Copy"))
            row.copy = button;
    }
    return row;
}

void setHidePasswords(bool hide)
{
    // The settings object is one instance shared by every test, so whatever is loaded here
    // persists until cleanup resets it.
    OstrelSettings::instance()->loadFromMap({{QStringLiteral("IsHidePassword"), hide}});
}

// The mask is five U+25CF circles whatever the password's length. That is why copySendsThePassword
// has a five-character password: to tell the mask from the password.
const QString kMasked = QString(5, QChar(0x25CF));

} // namespace

class TestCommonUtils : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void rowLayout();
    void textIsPlain_data();
    void textIsPlain();
    void eyeShowsTheRowsState_data();
    void eyeShowsTheRowsState();
    void withoutEye();
    void copySendsThePassword_data();
    void copySendsThePassword();
    void passwordShownAsWritten_data();
    void passwordShownAsWritten();
};

void TestCommonUtils::cleanup()
{
    // Runs after every test function, so a test that shows passwords does not leave the next one
    // starting unmasked.
    setHidePasswords(true);
}

void TestCommonUtils::rowLayout()
{
    QWidget page;
    const Row row = addRow(page, QStringLiteral("example.org , 10:00:00"), QStringLiteral("pw"), true);
    QVERIFY(row.text && row.password && row.eye && row.copy);
    QCOMPARE(row.widget->layout()->contentsMargins(), QMargins(0, 0, 10, 6));
    // Text over password in one column, then the eye, then the copy button.
    auto *columnLayout = row.password->parentWidget()->layout();
    QCOMPARE(columnLayout->contentsMargins(), QMargins(8, 0, 0, 0));
    QCOMPARE(columnLayout->indexOf(row.text), 0);
    QCOMPARE(columnLayout->indexOf(row.password), 1);
    QCOMPARE(row.widget->layout()->indexOf(row.eye), 1);
    QCOMPARE(row.widget->layout()->indexOf(row.copy), 2);
    QCOMPARE(row.text->styleSheet(), QStringLiteral("color: #55000000;"));
    QVERIFY(!row.copy->icon().isNull());
    QVERIFY(!row.eye->icon().isNull());
    QCOMPARE(row.copy->iconSize(), QSize(20, 20));
    QCOMPARE(row.copy->focusPolicy(), Qt::NoFocus);
    QVERIFY(row.eye->isCheckable());
    QCOMPARE(row.password->maximumHeight(), 35);
    QCOMPARE(row.password->focusPolicy(), Qt::NoFocus);
    QVERIFY(row.password->isReadOnly());
    QCOMPARE(row.password->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestCommonUtils::textIsPlain_data()
{
    // The site comes from the main application; whatever it holds is shown
    // as it is, never as markup.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    // The label wraps the escaped text in a span. For example, "a&amp;b" becomes "a&amp;amp;b",
    // which renders as the literal "a&amp;b" rather than "a&b".
    QTest::newRow("site and time") << "example.org , 10:00:00" << "<span>example.org , 10:00:00</span>";
    QTest::newRow("markup") << "<img src=\"file:///etc/passwd\"> , 10:00:00"
                            << "<span>&lt;img src=&quot;file:///etc/passwd&quot;&gt; , 10:00:00</span>";
    QTest::newRow("entity") << "a&amp;b , 1" << "<span>a&amp;amp;b , 1</span>";
    QTest::newRow("closing span") << "</span><b>x</b>" << "<span>&lt;/span&gt;&lt;b&gt;x&lt;/b&gt;</span>";
}

void TestCommonUtils::textIsPlain()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QWidget page;
    const Row row = addRow(page, text, QStringLiteral("pw"), true);
    QCOMPARE(row.text->text(), label);
    // What a reader of the label sees is the text itself.
    QTextDocument rendered;
    // Rendering the label's HTML back to plain text must give the input unchanged, proving the
    // escaping loses nothing.
    rendered.setHtml(row.text->text());
    QCOMPARE(rendered.toPlainText(), text);
}

void TestCommonUtils::eyeShowsTheRowsState_data()
{
    QTest::addColumn<bool>("hide");
    QTest::newRow("passwords kept hidden") << true;
    QTest::newRow("passwords shown") << false;
}

void TestCommonUtils::eyeShowsTheRowsState()
{
    // A row starts masked when the user keeps passwords hidden, shown
    // otherwise; the eye is checked exactly while the password is shown, so
    // every click changes what is seen.
    QFETCH(bool, hide);
    setHidePasswords(hide);
    QWidget page;
    const Row row = addRow(page, QStringLiteral("t"), QStringLiteral("Ab1!"), true);
    for (int click = 0; click < 3; ++click) {
        // The state alternates from the starting setting. With hide true, the clicks see masked,
        // shown, masked. With hide false, they see shown, masked, shown.
        const bool shown = (click % 2 == 0) == !hide;
        QCOMPARE(row.eye->isChecked(), shown);
        QCOMPARE(row.password->toPlainText(), shown ? QStringLiteral("Ab1!") : kMasked);
        const QString before = row.password->toPlainText();
        QTest::mouseClick(row.eye, Qt::LeftButton);
        // Each click must change the visible text, so an eye whose checked state drifts from the
        // display would be caught.
        QVERIFY(row.password->toPlainText() != before);
    }
}

void TestCommonUtils::withoutEye()
{
    setHidePasswords(false);
    QWidget page;
    const Row row = addRow(page, QStringLiteral("t"), QStringLiteral("secret"), false);
    QVERIFY(!row.eye);
    QVERIFY(row.copy);
    // A row built without an eye stays masked even though the settings ask for passwords to be
    // shown.
    QCOMPARE(row.password->toPlainText(), kMasked);
}

void TestCommonUtils::copySendsThePassword_data()
{
    QTest::addColumn<bool>("hide");
    QTest::addColumn<QString>("password");
    QTest::newRow("masked") << true << "x<y&z";
    QTest::newRow("shown") << false << "Kx9!pLq2";
    // Five characters, like the masked form: the password, not the mask.
    QTest::newRow("masked, five characters") << true << "abcde";
}

void TestCommonUtils::copySendsThePassword()
{
    QFETCH(bool, hide);
    QFETCH(QString, password);
    setHidePasswords(hide);
    QWidget page;
    const Row row = addRow(page, QStringLiteral("t"), password, true);
    const int from = mark();
    QTest::mouseClick(row.copy, Qt::LeftButton);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("textCopy"));
    QCOMPARE(sent.at(0).value("data").toString(), password);
}

void TestCommonUtils::passwordShownAsWritten_data()
{
    // White space is shown blank for blank; a password far longer than a
    // row can show is drawn in part and copied whole.
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("shown");
    QTest::newRow("blanks, a tab, no-break spaces")
        << QStringLiteral("a  b\tc\u00a0\u00a0d") << QStringLiteral("a  b\tc\u00a0\u00a0d");
    const QString huge(400000, QLatin1Char('Q'));
    // Only the first Utils::maximumShownLength characters are drawn, followed by a U+2026
    // ellipsis.
    QTest::newRow("400,000 characters") << huge << huge.left(Utils::maximumShownLength) + QChar(0x2026);
}

void TestCommonUtils::passwordShownAsWritten()
{
    QFETCH(QString, password);
    QFETCH(QString, shown);
    setHidePasswords(false);
    QWidget page;
    const Row row = addRow(page, QStringLiteral("t"), password, true);
    // toRawText keeps the tab and no-break spaces as written, where toPlainText would turn
    // no-break spaces into plain spaces. Paragraph separators between blocks are dropped before
    // comparing.
    QCOMPARE(row.password->document()->toRawText().remove(QChar::ParagraphSeparator), shown);
    const int from = mark();
    QTest::mouseClick(row.copy, Qt::LeftButton);
    // Copying 400,000 characters may take a while, so this waits up to 30 seconds. A negative
    // index means no textCopy arrived after the mark.
    const int at = standIn()->waitForAction(QStringLiteral("textCopy"), 30000, from);
    QVERIFY(at >= 0);
    // The copy sends the whole password, even when the row shows only a truncated part.
    QCOMPARE(standIn()->messages().at(at).value("data").toString(), password);
}

OSTREL_INPROCESS_TEST_MAIN(TestCommonUtils)
#include "tst_commonutils.moc"
