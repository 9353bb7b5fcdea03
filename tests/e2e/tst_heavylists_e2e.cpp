// Long item lists and long titles through the real helper binary, driven
// through the stand-in main application on a virtual display: a list of a
// big vault and a list of titles and subtitles of a million characters each
// come up on the screen, every item stays reachable with the keys (the type-
// ahead finds an item deep in the list, End reaches the last row, and the
// choice carries the item's whole uuid), the helper keeps memory in
// proportion to what it shows, and it obeys "QuitHelper" sent right behind
// such a list.
#include "prerequisite.h"
#include "realhelper.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <numeric>

using namespace TestMessages;

namespace {

// Resident memory is bounded only in a normal build: a sanitizer build
// keeps freed memory in quarantine for a while and adds shadow memory.
#if defined(__SANITIZE_ADDRESS__)
const bool kMemoryBounded = false;
#else
const bool kMemoryBounded = true;
#endif

// How long the helper may take to put a list on the screen or to end, for a
// sanitizer build on a loaded machine, where a process ready to run has been
// seen to wait some 25 s for a core.
const int kShownWithinMs = 60000;
const int kQuitWithinMs = 60000;

// Where the popup is asked to open, and its size: its top-left corner lands
// there on the virtual display.
const QPoint kPopupAt(120, 80);
const QSize kPopupSize(300, 306);

// The words the titles start with, in the order the list sorts them; the
// type-ahead jumps to the first title of a word.
const QStringList kWords{"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf", "hotel"};
const int kDeepWord = 5; // "foxtrot"

// A list of `count` items: the titles are the words in turn, each followed
// by the item's number in six digits and, up to `length` characters, by a
// text that runs on; the subtitles are as long. The items arrive in an order
// of their own, so that the list has to sort them.
struct HeavyList
{
    QJsonArray items;
    QString firstOfDeepWord; // the uuid of the first "foxtrot" title
    QString last;            // the uuid of the title that sorts last
};

HeavyList heavyList(int count, int length)
{
    HeavyList list;
    QVector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), QRandomGenerator(28));
    const QString runOn = QStringLiteral(" and so on");
    const int perWord = (count + kWords.size() - 1) / kWords.size();
    for (const int i : qAsConst(order)) {
        const int word = i / perWord;
        QString title = kWords.at(word) + QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        QString subtitle = QStringLiteral("user%1@example.org").arg(i);
        // Whole words of the text, so that no title ends in half a word.
        while (title.size() + runOn.size() <= length)
            title += runOn;
        while (subtitle.size() + runOn.size() <= length)
            subtitle += runOn;
        // With long titles, a uuid far longer than anything drawn (a tenth
        // of the title): the choice must send it whole.
        QString uuid = QStringLiteral("uuid-%1-").arg(i);
        uuid += QString(qMax(0, length / 10 - uuid.size()), QLatin1Char('u'));
        if (i == word * perWord && word == kDeepWord)
            list.firstOfDeepWord = uuid;
        if (i == count - 1)
            list.last = uuid;
        list.items.append(item(title, uuid, i % 150, subtitle));
    }
    return list;
}

QString uuidOf(const QJsonObject &message, const char *key)
{
    return message.value(QStringLiteral("data")).toObject().value(QLatin1String(key)).toString();
}

} // namespace

class HeavyListsEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        OSTREL_REQUIRE(m_xserver.start(), m_xserver.errorString());
    }

    void cleanupTestCase()
    {
        m_xserver.stop();
    }

    void cases_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("length");
        // What the helper may keep after the list is up, in MB: each item,
        // its title and subtitle as far as they are drawn, and what the
        // allocator still holds of the message once the helper has handed
        // its free memory back; with short titles some 1.2 kB an item in
        // all (1.8 kB while the allocator kept the message's free memory).
        // With titles and subtitles of 1 MB it kept each of them whole, and
        // 93 MB for 20 items.
        QTest::addColumn<int>("keptMb");
        QTest::newRow("100,000 items") << 100000 << 0 << 150;
        QTest::newRow("20 items with titles and subtitles of 1 MB") << 20 << 1000000 << 40;
    }

    // The list comes up, its items are reachable with the keys and chosen
    // with their whole uuid, and what the helper keeps is bounded.
    void cases()
    {
        QFETCH(int, count);
        QFETCH(int, length);
        QFETCH(int, keptMb);
        const HeavyList list = heavyList(count, length);

        RealHelper helper;
        QVERIFY(helper.start(environment()));
        XInput input(m_xserver.display());
        OSTREL_REQUIRE(input.isValid(), QStringLiteral("the X test extension (libXtst) on the virtual display"));
        const qint64 idleKb = helper.statusKilobytes("VmRSS");
        QVERIFY2(idleKb > 0, "the helper's resident memory cannot be read");

        helper.send(showItems(QStringLiteral("search"), list.items, QString(), kPopupAt));
        // The popup is up with the list once it stands at its place and has
        // the keyboard focus (the helper shows it, moves it there and makes
        // it key): the keys below go to it.
        const auto shown = [&input] { return input.isFocusedAt(QRect(kPopupAt, kPopupSize)); };
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(QTest::qWaitFor(shown, kShownWithinMs), "the popup was not shown");
        qInfo("the popup was up %lld ms after the list was sent", clock.elapsed());

        // Down moves from the search field onto the first row; the first
        // letter of a word jumps to the first title of that word, deep in
        // the list, and Right asks for that item.
        int from = helper.sentCount();
        input.key("Down");
        input.type(kWords.at(kDeepWord).left(1));
        input.key("Right");
        int at = helper.standIn().waitForAction(QStringLiteral("getCardWithUUID"), kShownWithinMs, from);
        QVERIFY2(at >= 0, "the item found by its first letter was not asked for");
        QCOMPARE(uuidOf(helper.standIn().messages().at(at), "CardUUID"), list.firstOfDeepWord);

        if (kMemoryBounded) {
            const qint64 keptKb = helper.statusKilobytes("VmRSS") - idleKb;
            qInfo("the list keeps %.1f MB", keptKb / 1000.0);
            QVERIFY2(keptKb <= keptMb * 1000,
                     qPrintable(QStringLiteral("the list keeps %1 MB").arg(keptKb / 1000.0, 0, 'f', 1)));
        }

        // End reaches the last row; Return chooses it.
        from = helper.sentCount();
        input.key("End");
        input.key("Return");
        at = helper.standIn().waitForAction(QStringLiteral("autofill"), kShownWithinMs, from);
        QVERIFY2(at >= 0, "the last item was not chosen");
        QCOMPARE(uuidOf(helper.standIn().messages().at(at), "uuid"), list.last);
        QVERIFY(helper.quit(kQuitWithinMs));
    }

    void quitRightBehind_data()
    {
        cases_data();
    }

    // "QuitHelper" sent right behind the list is obeyed.
    void quitRightBehind()
    {
        QFETCH(int, count);
        QFETCH(int, length);
        RealHelper helper;
        QVERIFY(helper.start(environment()));
        helper.send(showItems(QStringLiteral("search"), heavyList(count, length).items, QString(), kPopupAt));
        QElapsedTimer clock;
        clock.start();
        helper.send(action(QStringLiteral("QuitHelper")));
        // The helper takes the list in before it reads the order behind it:
        // the bound is that of the list's showing and of the quit together.
        QVERIFY2(helper.standIn().waitForHelperFinished(kShownWithinMs + kQuitWithinMs),
                 qPrintable(QStringLiteral("still running %1 ms after QuitHelper").arg(clock.elapsed())));
        qInfo("the helper ended %lld ms after it was told to quit", clock.elapsed());
        QCOMPARE(helper.standIn().process()->exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.standIn().process()->exitCode(), 0);
    }

private:
    // The virtual display; and blocks the helper frees go back to the system
    // at once (the allocator's threshold for giving a block a mapping of its
    // own held low), so that the resident memory read is what the helper
    // holds rather than what the allocator kept for its reuse.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = m_xserver.environment();
        environment.insert(QStringLiteral("GLIBC_TUNABLES"),
                           QStringLiteral("glibc.malloc.mmap_threshold=131072:glibc.malloc.trim_threshold=131072"));
        return environment;
    }

    XvfbServer m_xserver;
};

QTEST_GUILESS_MAIN(HeavyListsEndToEnd)
#include "tst_heavylists_e2e.moc"
