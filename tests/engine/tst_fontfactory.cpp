/*
 * Tests the font factory functions against an application font that init() resets to 13-point
 * normal before every test function, so each expected size is 13 plus the function's offset and
 * each expected weight is Qt's 75 (Bold) or 50 (Normal). The data-driven test wraps every factory
 * call in a FontFunction, so functions with and without a bool argument share one test body. Other
 * tests swap in a different default (DemiBold, Bold, 9 or 21 points) to show which attributes
 * follow the application font and which the factory sets itself. cleanupTestCase() restores the
 * font captured when the test object was built.
 */
#include "fontfactory.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

#include <functional>

using FontFunction = std::function<QFont()>;
// Registers FontFunction as a metatype so QTest data columns can carry it through addColumn and
// QFETCH.
Q_DECLARE_METATYPE(FontFunction)

class TestFontFactory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void sizesAndWeights_data();
    void sizesAndWeights();
    void plus5KeepsTheDefaultWeight();
    void passwordFont_data();
    void passwordFont();
    void titleFont_data();
    void titleFont();
    void followsTheApplicationFont();

private:
    static QFont defaultFont(int pointSize, int weight = QFont::Normal);
    QFont m_original = QApplication::font();
};

QFont TestFontFactory::defaultFont(int pointSize, int weight)
{
    // Every default the tests install has this family and differs only in size and weight, so
    // family checks compare against whatever QFont() reports.
    QFont font(QStringLiteral("DejaVu Sans"), pointSize, weight);
    return font;
}

void TestFontFactory::init()
{
    // A 13-point default font, as a typical desktop has.
    QApplication::setFont(defaultFont(13));
    // A default-constructed QFont takes the application font, so this confirms the reset took
    // effect before any expectation built on 13 points is checked.
    QCOMPARE(QFont().pointSize(), 13);
}

void TestFontFactory::cleanupTestCase()
{
    // Runs once after all tests; init() overwrites the application font before each function, so
    // only the state captured at construction needs restoring.
    QApplication::setFont(m_original);
}

void TestFontFactory::sizesAndWeights_data()
{
    QTest::addColumn<FontFunction>("make");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");

    // Pairs each bool-taking factory with its point offset from the 13-point default.
    struct Row {
        const char *name;
        QFont (*function)(bool);
        int step;
    };
    const Row rows[] = {
        {"appFont", appFont, 0},             {"appFontMinus1", appFontMinus1, -1},
        {"appFontMinus2", appFontMinus2, -2}, {"appFontMinus3", appFontMinus3, -3},
        {"appFontPlus1", appFontPlus1, 1},   {"appFontPlus2", appFontPlus2, 2},
        {"appFontPlus3", appFontPlus3, 3},
    };
    for (const Row &row : rows) {
        // Copied out of the row because the lambda outlives this function, and with it the local
        // rows array, so capturing the row by reference would dangle.
        const auto function = row.function;
        // Example: appFontMinus2(true) expects 13 - 2 = 11 points at weight 75, and
        // appFontMinus2(false) 11 points at weight 50.
        QTest::addRow("%s(true)", row.name) << FontFunction([function] { return function(true); })
                                            << 13 + row.step << 75;
        QTest::addRow("%s(false)", row.name) << FontFunction([function] { return function(false); })
                                             << 13 + row.step << 50;
    }
    QTest::newRow("appFontPlus2Bold") << FontFunction(appFontPlus2Bold) << 15 << 75;
    // normalFont(true) is one point below the default (12), normalFont(false) keeps 13; both stay
    // at normal weight.
    QTest::newRow("normalFont(true)") << FontFunction([] { return normalFont(true); }) << 12 << 50;
    QTest::newRow("normalFont(false)") << FontFunction([] { return normalFont(false); }) << 13 << 50;
    QTest::newRow("appFontMinus2Normal") << FontFunction(appFontMinus2Normal) << 11 << 50;
    // 13 + 5 = 18; its weight of 50 here only reflects the Normal default, as the next test shows.
    QTest::newRow("appFontPlus5") << FontFunction(appFontPlus5) << 18 << 50;
}

void TestFontFactory::sizesAndWeights()
{
    QFETCH(FontFunction, make);
    QFETCH(int, pointSize);
    QFETCH(int, weight);
    const QFont font = make();
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.weight(), weight);
    // The family must always follow the application font, whichever size or weight the factory
    // applies.
    QCOMPARE(font.family(), QFont().family());
    QCOMPARE(font.italic(), false);
}

void TestFontFactory::plus5KeepsTheDefaultWeight()
{
    // A DemiBold default separates a weight the factory sets from one it inherits.
    QApplication::setFont(defaultFont(13, QFont::DemiBold));
    QCOMPARE(appFontPlus5().weight(), int(QFont::DemiBold));
    QCOMPARE(appFontPlus5().pointSize(), 18);
    // The others set their weight whatever the default's.
    QCOMPARE(appFont(false).weight(), 50);
    QCOMPARE(normalFont(false).weight(), 50);
    QCOMPARE(appFontMinus3(true).weight(), 75);
}

void TestFontFactory::passwordFont_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("small") << true << 12;
    QTest::newRow("regular") << false << 13;
}

void TestFontFactory::passwordFont()
{
    QFETCH(bool, small);
    QFETCH(int, pointSize);
    // A Bold default shows that the password font sets its own weight of 50 and does not inherit
    // it; its size still follows the default, 12 for small and 13 otherwise.
    QApplication::setFont(defaultFont(13, QFont::Bold));
    const QFont font = ::passwordFont(small);
    QCOMPARE(font.family(), QStringLiteral("Menlo"));
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.weight(), 50);
    QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
    QCOMPARE(font.letterSpacing(), 1.0);
}

void TestFontFactory::titleFont_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("weight");
    QTest::newRow("bold") << true << 75;
    QTest::newRow("normal") << false << 50;
}

void TestFontFactory::titleFont()
{
    QFETCH(bool, bold);
    QFETCH(int, weight);
    const QFont font = ::titleFont(bold);
    QCOMPARE(font.family(), QStringLiteral("Helvetica[Nueue]"));
    QCOMPARE(font.weight(), weight);
    QCOMPARE(font.italic(), false);
    // No size of its own: set on a widget it takes the widget's size.
    QVERIFY(!(font.resolve() & QFont::SizeResolved));
    QWidget parent;
    parent.setFont(defaultFont(21));
    QWidget child(&parent);
    child.setFont(font);
    // 21 comes from the parent, not from the 13-point application font.
    QCOMPARE(child.font().pointSize(), 21);
    QCOMPARE(child.font().family(), QStringLiteral("Helvetica[Nueue]"));
    QCOMPARE(child.font().weight(), weight);
}

void TestFontFactory::followsTheApplicationFont()
{
    // A 9-point default shows that the offsets are relative: 9 - 3 = 6, 9 + 5 = 14, and the small
    // password font 9 - 1 = 8.
    QApplication::setFont(defaultFont(9));
    QCOMPARE(appFontMinus3(false).pointSize(), 6);
    QCOMPARE(appFontPlus5().pointSize(), 14);
    QCOMPARE(::passwordFont(true).pointSize(), 8);
    QCOMPARE(normalFont(false).pointSize(), 9);
}

// QTEST_MAIN creates the QApplication that setFont and the QWidget objects require.
QTEST_MAIN(TestFontFactory)
#include "tst_fontfactory.moc"
