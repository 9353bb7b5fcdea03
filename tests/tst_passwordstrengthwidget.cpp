// The strength strip: bar, label and tooltip for ratings of the shipped
// estimator, the inactive state, empty passwords and the 300 ms delay.
//
// This test runs from a bundle of its own (see tests/CMakeLists.txt) with
// the shipped data in Contents/Resources/data.

#include "passwordstrengthwidget.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QTranslator>
#include <QtTest>

namespace {

// Translates the widget's own texts only, so that the meter's stay English.
class WidgetTranslator : public QTranslator
{
public:
    // Answers only for the PasswordStrengthWidget context and only for the two prefix texts. Every
    // other text gets a null QString, so Qt falls back to the source text and the meter's feedback
    // sentences stay English.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "PasswordStrengthWidget") != 0)
            return QString();
        if (qstrcmp(sourceText, "Warning: %1") == 0)
            return QStringLiteral("Achtung: %1");
        if (qstrcmp(sourceText, "Suggestions: %1") == 0)
            return QStringLiteral("Tipps: %1");
        return QString();
    }
    // No catalogue is loaded into this translator, so without this override the base class would
    // report it as empty.
    bool isEmpty() const override { return false; }
};

// Builds the exact style sheet the widget is expected to set on the bar, so tests can compare
// sheets as strings. For example, chunkStyle("white") is the style of a strip that has not rated
// anything yet.
QString chunkStyle(const QString &color)
{
    return QStringLiteral("QProgressBar {border: 1px solid #AAA6A2;border-radius: 2px;padding: 1px;}"
                          "QProgressBar::chunk:horizontal {background: %1}")
        .arg(color);
}

// The suggestion that opens every non-empty suggestion list in the rows below.
const QString addAnotherWord = QStringLiteral("Add another word or two. Uncommon words are better.");

} // namespace

class TestPasswordStrengthWidget : public QObject
{
    Q_OBJECT

private slots:
    void strip();
    void inactiveIgnoresChanges();
    void ratings_data();
    void ratings();
    void tooltipsAreTranslated();
    void emptyPasswordKeepsTheTooltip();
    void debouncedRatesTheLastOfABurst();
};

// Checks a freshly built widget: a 6-pixel textless bar over 0..100 at 0 with a white chunk, a
// right-aligned label at least 57 wide, and layout margins of 1 left and 2 right.
void TestPasswordStrengthWidget::strip()
{
    PasswordStrengthWidget widget;
    QCOMPARE(widget.bar()->maximumHeight(), 6);
    QVERIFY(!widget.bar()->isTextVisible());
    QCOMPARE(widget.bar()->minimum(), 0);
    QCOMPARE(widget.bar()->maximum(), 100);
    QCOMPARE(widget.bar()->value(), 0);
    QCOMPARE(widget.bar()->styleSheet(), chunkStyle(QStringLiteral("white")));
    QCOMPARE(widget.label()->minimumWidth(), 57);
    QCOMPARE(widget.label()->alignment(), Qt::AlignRight);
    // Compared against the default QFont rather than a fixed size, so the check holds for any
    // platform default.
    QCOMPARE(widget.label()->font().pointSize(), QFont().pointSize() - 3);
    QCOMPARE(widget.layout()->contentsMargins(), QMargins(1, 0, 2, 0));
}

void TestPasswordStrengthWidget::inactiveIgnoresChanges()
{
    PasswordStrengthWidget widget;
    widget.passwordChanged(QStringLiteral("password"));
    QCOMPARE(widget.bar()->value(), 0);
    QVERIFY(widget.label()->text().isEmpty());
    // The password was not even kept: a rating now finds nothing to rate.
    widget.setActive(true);
    // After activation a rating finds nothing, because the inactive call dropped the password
    // instead of storing it.
    widget.recalculatePasswordStrength();
    QCOMPARE(widget.bar()->value(), 0);
    QVERIFY(widget.label()->text().isEmpty());
}

// Bar values are (score + 1) × 20, so score 0 gives 20 and score 4 gives 100. This keeps a rated
// "Very Weak" visibly apart from the unrated 0. In the tooltip, the warning line ends in "\n", the
// first suggestion follows "Suggestions: ", and every suggestion is followed by "\n\t".
void TestPasswordStrengthWidget::ratings_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("score 0, warning and two suggestions")
        << QStringLiteral("Password") << 20 << QStringLiteral("Very Weak") << QStringLiteral("#B70101")
        << QStringLiteral("Warning: This is a top-10 common password.\nSuggestions: %1\n\t"
                          "Capitalization doesn't help very much.\n\t")
               .arg(addAnotherWord);
    QTest::newRow("score 1, suggestion only") << QStringLiteral("jqhtwvk") << 40 << QStringLiteral("Weak")
                                              << QStringLiteral("#EF4800")
                                              << QStringLiteral("Suggestions: %1\n\t").arg(addAnotherWord);
    QTest::newRow("score 2") << QStringLiteral("jqhtwvkrmd") << 60 << QStringLiteral("Fair") << QStringLiteral("#F09009")
                             << QStringLiteral("Suggestions: %1\n\t").arg(addAnotherWord);
    // Scores 3 and 4 give no warning and no suggestions, so the expected tooltip is empty.
    QTest::newRow("score 3, no feedback") << QStringLiteral("jqhtwvkrmd1") << 80 << QStringLiteral("Good")
                                          << QStringLiteral("#6AB014") << QString();
    QTest::newRow("score 4, no feedback") << QStringLiteral("Kxv9#pLq2!zRt8&w") << 100 << QStringLiteral("Strong")
                                          << QStringLiteral("#006C24") << QString();
}

// Each row is rated on a widget whose tooltip was already filled by "zzzzzzzzzz". Rows without
// feedback therefore prove that an old tooltip is cleared, not merely left unset. The label text
// takes the same colour as the bar chunk.
void TestPasswordStrengthWidget::ratings()
{
    QFETCH(QString, password);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(QString, color);
    QFETCH(QString, tooltip);
    PasswordStrengthWidget widget;
    widget.setActive(true);
    // A tooltip from before is replaced, and cleared when there is none.
    widget.passwordChanged(QStringLiteral("zzzzzzzzzz"));
    QVERIFY(!widget.label()->toolTip().isEmpty());
    widget.passwordChanged(password);
    QCOMPARE(widget.bar()->value(), value);
    QCOMPARE(widget.bar()->styleSheet(), chunkStyle(color));
    QCOMPARE(widget.label()->text(), label);
    QCOMPARE(widget.label()->styleSheet(), QStringLiteral("QLabel{color:%1}").arg(color));
    QCOMPARE(widget.label()->toolTip(), tooltip);
}

// The translator is installed before the rating and removed before the comparison. The tooltip is
// kept as text built at rating time, so removing the translator does not change it.
void TestPasswordStrengthWidget::tooltipsAreTranslated()
{
    WidgetTranslator translator;
    QCoreApplication::installTranslator(&translator);
    PasswordStrengthWidget widget;
    widget.setActive(true);
    widget.passwordChanged(QStringLiteral("zzzzzzzzzz"));
    QCoreApplication::removeTranslator(&translator);
    // Only the "Warning:" and "Suggestions:" prefixes change; the sentences come from another
    // context, which this translator leaves alone.
    QCOMPARE(widget.label()->toolTip(),
             QStringLiteral("Achtung: Repeats like 'aaa' are easy to guess.\nTipps: %1\n\t"
                            "Avoid repeated words and characters.\n\t")
                 .arg(addAnotherWord));
}

// An empty password zeroes the bar and empties the label, but the tooltip and both colours stay as
// the last rating left them. Here that rating is "Fair" with colour #F09009.
void TestPasswordStrengthWidget::emptyPasswordKeepsTheTooltip()
{
    PasswordStrengthWidget widget;
    widget.setActive(true);
    widget.resize(260, 20);
    widget.passwordChanged(QStringLiteral("jqhtwvkrmd"));
    // Writes a snapshot of the rated strip to /tmp; nothing in the test reads it back.
    widget.grab().save(QStringLiteral("/tmp/passwordstrengthwidget-fair.png"));
    const QString tooltip = widget.label()->toolTip();
    widget.passwordChanged(QString());
    QCOMPARE(widget.bar()->value(), 0);
    QVERIFY(widget.label()->text().isEmpty());
    QCOMPARE(widget.label()->toolTip(), tooltip);
    QCOMPARE(widget.bar()->styleSheet(), chunkStyle(QStringLiteral("#F09009")));
    QCOMPARE(widget.label()->styleSheet(), QStringLiteral("QLabel{color:#F09009}"));
}

// With debouncing on, passwordChanged only schedules a rating. Three quick changes must end in one
// rating of the last password ("jqhtwvkrmd", Fair, 60), not of "password" or the strong one.
void TestPasswordStrengthWidget::debouncedRatesTheLastOfABurst()
{
    PasswordStrengthWidget widget;
    widget.setActive(true);
    widget.setDebounced();
    QElapsedTimer clock;
    clock.start();
    widget.passwordChanged(QStringLiteral("password"));
    widget.passwordChanged(QStringLiteral("Kxv9#pLq2!zRt8&w"));
    widget.passwordChanged(QStringLiteral("jqhtwvkrmd"));
    // Right after the burst nothing has been rated, so no change is rated synchronously.
    QCOMPARE(widget.bar()->value(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(widget.label()->text(), QStringLiteral("Fair"), 30000);
    // The clock started before the first change, so at least 300 ms must pass before the rating,
    // whichever call started the delay.
    QVERIFY(clock.elapsed() >= 300);
    QCOMPARE(widget.bar()->value(), 60);
    // Nothing else is pending: a rating still due would come within the
    // 300 ms delay. The wait is about time passing: a busy machine can only
    // let it see less, never make a correct strip fail.
    QTest::qWait(400);
    QCOMPARE(widget.label()->text(), QStringLiteral("Fair"));
}

// QTEST_MAIN provides the application object the widgets under test need.
QTEST_MAIN(TestPasswordStrengthWidget)
#include "tst_passwordstrengthwidget.moc"
