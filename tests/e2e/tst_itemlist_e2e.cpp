// The item list of the real helper binary, in the language environment the
// main application starts it in, walked with real keys on a virtual display.
#include "prerequisite.h"
#include "realhelper.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {
const QPoint kPopupAt(120, 80);
const QSize kPopupSize(300, 306);
// Generous: a sanitizer build on a loaded machine takes seconds where a
// quiet one takes milliseconds, and a thread that is ready to run was seen
// to wait most of a minute for a processor on a loaded machine.
const int kTimeoutMs = 120000;
} // namespace

class TestItemListE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void titlesSortByTheLocale_data();
    void titlesSortByTheLocale();

private:
    XvfbServer m_xserver;
};

void TestItemListE2E::initTestCase()
{
    OSTREL_REQUIRE(m_xserver.start(), m_xserver.errorString());
}

void TestItemListE2E::cleanupTestCase()
{
    m_xserver.stop();
}

void TestItemListE2E::titlesSortByTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("arrived");
    QTest::addColumn<QStringList>("expected");

    // Titles that differ by case, by accents and by digits. Case never
    // decides before the letters do; an accented letter sorts with its base
    // letter; digits come before letters and compare digit by digit.
    const QStringList byCase{"delta", "Alpha", "charlie", "bravo", "Echo"};
    const QStringList byCaseSorted{"Alpha", "bravo", "charlie", "delta", "Echo"};
    const QStringList byAccents{"Eve", "Émile", "Azur", "élan", "Äpfel", "Apfel"};
    const QStringList byAccentsSorted{"Apfel", "Äpfel", "Azur", "élan", "Émile", "Eve"};
    const QStringList byDigits{"Mail 9", "mail 2", "Mail 10", "2 Bank", "10 Bank", "bank 3"};
    const QStringList byDigitsSorted{"10 Bank", "2 Bank", "bank 3", "Mail 10", "mail 2", "Mail 9"};

    for (const char *locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        const QString name = QString::fromLatin1(locale);
        QTest::addRow("%s, case", locale) << name << "domain" << byCase << byCaseSorted;
        QTest::addRow("%s, accents", locale) << name << "search" << byAccents << byAccentsSorted;
        QTest::addRow("%s, digits", locale) << name << "domain" << byDigits << byDigitsSorted;
    }
    // The locale's own order: Swedish puts Ä after Z.
    QTest::newRow("sv_SE.UTF-8, accents") << "sv_SE.UTF-8" << "search" << QStringList{"Zebra", "Äpfel", "Apfel", "Azur"}
                                          << QStringList{"Apfel", "Azur", "Zebra", "Äpfel"};
}

void TestItemListE2E::titlesSortByTheLocale()
{
    // The list is walked row by row: Down moves from the search field onto
    // the first row and then one row on, Right asks for the item under the
    // cursor. The items asked for give the order on the screen.
    QFETCH(QString, locale);
    QFETCH(QString, type);
    QFETCH(QStringList, arrived);
    QFETCH(QStringList, expected);

    QProcessEnvironment environment = m_xserver.environment();
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    RealHelper helper;
    QVERIFY(helper.start(environment));
    XInput input(m_xserver.display());
    OSTREL_REQUIRE(input.isValid(), QStringLiteral("the X test extension (libXtst) on the virtual display"));

    QJsonArray items;
    for (const QString &title : arrived)
        items.append(TestMessages::item(title, title));
    helper.send(TestMessages::showItems(type, items, QStringLiteral("example.org"), kPopupAt));
    // The popup at its place with the keys.
    const QRect popup(kPopupAt, kPopupSize);
    QVERIFY(QTest::qWaitFor([&] { return input.isFocusedAt(popup); }, kTimeoutMs));

    const int from = helper.sentCount();
    for (int row = 0; row < arrived.size(); ++row) {
        input.key("Down");
        input.key("Right");
    }
    // Each Right asks for its row's item and nothing else is sent: what
    // came up to the marker's answer, once every row has been asked for.
    static_cast<void>(helper.messagesSince(from, arrived.size(), kTimeoutMs));
    QStringList shown;
    QStringList actions;
    for (const QJsonObject &message : helper.messagesToTheEnd(from, kTimeoutMs)) {
        actions << message.value("action").toString();
        shown << message.value("data").toObject().value("CardUUID").toString();
    }
    QCOMPARE(actions, QVector<QString>(arrived.size(), QStringLiteral("getCardWithUUID")).toList());
    QCOMPARE(shown, expected);
    QVERIFY(helper.quit(kTimeoutMs));
}

QTEST_MAIN(TestItemListE2E)
#include "tst_itemlist_e2e.moc"
