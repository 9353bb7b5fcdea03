// Item records of thousands of fields through the real helper binary on a
// virtual display: the detail page comes up, the helper then sits idle while
// the page is shown, what it holds stays in proportion to what it shows, the
// rows act on their own values and "QuitHelper" is obeyed at once. The
// bounds only catch a helper that never catches up or that builds the whole
// record at once; the figures themselves are measured apart.
#include "displaytest.h"
#include "realhelper.h"
#include "referencetotp.h"
#include "restingprocess.h"
#include "screengrab.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using namespace TestMessages;

namespace {

const QPoint kPopupAt(120, 80);
const QSize kPopupSize(300, 306);
// Inside the popup: the copy button of the first detail row.
const QPoint kFirstRowCopy(280, 85);
const QString kItemUuid = QStringLiteral("c0ffee00-heavy");
// How long the helper may take to show a page, and to obey a message once
// the page is up. A helper that refreshed every code of the record at every
// row it built took minutes for 2,000 codes.
const int kAnswerMs = 60000;
// Whether the helper sits idle once the page is up, the codes' refresh
// included, is read from its processor time over stretches of wall time.
// Idle, it uses next to nothing of a core (under 1 %, in a sanitizer build
// too); a helper that refreshed every one of thousands of codes every second
// used most of a core on a quiet machine, and a spinning one still takes
// about a third of a core beside four busy processes on two cores. The
// ceiling lies far from both, and a stretch of several seconds keeps a
// single burst of work (a refresh tick, the last rows being built) from
// filling it. Other processes cannot add to the helper's processor time;
// they only stretch the work it still has before it settles, which the bound
// waits out: only a helper that never comes to rest fails.
const int kSittingMs = 5000;
const double kSittingCoreShare = 0.1;
const int kSettleMs = 60000;

// Resident memory is bounded only in a normal build: a sanitizer build
// keeps freed memory in quarantine for a while and adds shadow memory.
#if defined(__SANITIZE_ADDRESS__)
const bool kMemoryBounded = false;
#else
const bool kMemoryBounded = true;
#endif
// What a page of thousands of fields may add to the helper's resident
// memory: tens of megabytes. A page that made a row of widgets for each
// field added over 300 MB for 5,000 fields.
const qint64 kAddedResidentKb = 100 * 1000;

// The key of the one-time code of field i.
QByteArray codeKey(int i)
{
    return QByteArrayLiteral("heavy record key ") + QByteArray::number(i);
}

// A record of `count` one-time-code fields, or of `count` fields of the
// other kinds a login holds.
QJsonObject recordOf(const QString &kind, int count)
{
    QJsonArray fields;
    for (int i = 0; i < count; ++i) {
        const QString uid = QString::number(100 + i);
        if (kind == QLatin1String("codes")) {
            fields.append(cardField(QStringLiteral("Code %1").arg(i), QString::fromLatin1(ReferenceTotp::base32(codeKey(i))),
                                    QStringLiteral("totp"), uid));
            continue;
        }
        switch (i % 5) {
        case 0:
            fields.append(cardField(QStringLiteral("User name %1").arg(i), QStringLiteral("jane.doe%1").arg(i),
                                    QStringLiteral("username"), uid));
            break;
        case 1:
            fields.append(cardField(QStringLiteral("Password %1").arg(i), QStringLiteral("Tr0ub4dor&3-%1").arg(i),
                                    QStringLiteral("password"), uid, 1));
            break;
        case 2:
            fields.append(cardField(QStringLiteral("Website %1").arg(i),
                                    QStringLiteral("https://login%1.example.com/a?next=%2Fhome").arg(i),
                                    QStringLiteral("url"), uid));
            break;
        case 3:
            fields.append(cardField(QStringLiteral("E-mail %1").arg(i), QStringLiteral("jane%1@example.com").arg(i),
                                    QStringLiteral("email"), uid));
            break;
        default:
            fields.append(cardField(QStringLiteral("Answer %1").arg(i), QStringLiteral("Blue whale %1").arg(i),
                                    QStringLiteral("text"), uid, 1));
            break;
        }
    }
    return cardRecord(kItemUuid, fields, QStringLiteral("A record of many fields."), 5);
}

} // namespace

class TestHeavyRecordsE2E : public DisplayTest
{
    Q_OBJECT
public:
    TestHeavyRecordsE2E()
        : DisplayTest(QJsonObject{{"language", "default"}, {"IsHidePassword", true}}, InputRequired)
    {
    }

private slots:
    void heavyRecord_data();
    void heavyRecord();

private:
    // Shows the popup with the item and waits until it stands at its place
    // and takes the keys; returns where it is.
    QRect showPopup();
    qint64 pid() const { return m_standIn->process()->processId(); }
};

QRect TestHeavyRecordsE2E::showPopup()
{
    m_standIn->send(showItems(QStringLiteral("search"), QJsonArray{item("Heavy", kItemUuid, 5, "jane")}, QString(),
                              kPopupAt));
    // The helper shows the popup, moves it to its place and makes it key.
    const QRect popup(kPopupAt, kPopupSize);
    const auto placed = [&] { return m_input->isFocusedAt(popup); };
    if (!QTest::qWaitFor(placed, kAnswerMs))
        return QRect();
    // The popup takes the keys once a letter typed into its search field
    // comes back as a search; the search is then cleared again.
    const auto searchFor = [](const QString &text) {
        return [text](const QJsonObject &m) {
            return m.value("action").toString() == QLatin1String("search")
                && m.value("data").toObject() == QJsonObject{{"searchText", text}};
        };
    };
    int before = m_standIn->messages().size();
    m_input->key("x");
    if (m_standIn->waitForMessage(searchFor(QStringLiteral("x")), kAnswerMs, before) < 0)
        return QRect();
    before = m_standIn->messages().size();
    m_input->key("BackSpace");
    if (m_standIn->waitForMessage(searchFor(QString()), kAnswerMs, before) < 0)
        return QRect();
    return popup;
}

void TestHeavyRecordsE2E::heavyRecord_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::newRow("2,000 one-time codes") << "codes" << 2000;
    QTest::newRow("5,000 plain fields") << "plain" << 5000;
}

void TestHeavyRecordsE2E::heavyRecord()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    const QRect popup = showPopup();
    QVERIFY2(popup.isValid(), "the popup did not come up and take the keys");
    // Below the search field, whose caret blinks.
    const QRect page(popup.left(), popup.top() + 40, popup.width(), popup.height() - 40);
    const QImage list = readScreen(m_xserver, page, kAnswerMs);
    QVERIFY2(!list.isNull(), "the virtual display could not be read");
    const qint64 residentBefore = m_helper->statusKilobytes("VmRSS");
    QVERIFY2(residentBefore > 0, "the helper's resident memory could not be read");

    const QJsonObject record = gotCard(recordOf(kind, count));
    QElapsedTimer clock;
    clock.start();
    m_standIn->send(record);
    QVERIFY2(waitForScreenChange(m_xserver, page, list, kAnswerMs), qPrintable(QStringLiteral("the page was not shown within %1 s").arg(kAnswerMs / 1000)));
    qInfo("the page was up %lld ms after the record was sent", clock.elapsed());

    // Once the page is up the helper comes to sit idle, the codes' refresh
    // included.
    double share = 1;
    QVERIFY2(comesToRest(pid(), kSittingMs, kSittingCoreShare, kSettleMs, share), qPrintable(QStringLiteral("the helper still used %1 % of a core after %2 s")
                                                .arg(share * 100, 0, 'f', 1)
                                                .arg(kSettleMs / 1000)));
    qInfo("while the page sat the helper used %.1f %% of a core", share * 100);
    const qint64 added = m_helper->statusKilobytes("VmRSS") - residentBefore;
    qInfo("the page added %lld kB of resident memory", added);
    if (kMemoryBounded)
        QVERIFY2(added < kAddedResidentKb, qPrintable(QStringLiteral("%1 kB added").arg(added)));

    // The first row's copy button and Return on the first row act on the
    // first field: the code of its own key at the time of the click, or its
    // value.
    int from = m_standIn->messages().size();
    const qint64 clickedFrom = QDateTime::currentSecsSinceEpoch();
    m_input->click(popup.topLeft() + kFirstRowCopy);
    const int copied = m_standIn->waitForAction(QStringLiteral("textCopy"), kAnswerMs, from);
    const qint64 clickedTo = QDateTime::currentSecsSinceEpoch();
    QVERIFY2(copied >= 0, qPrintable(m_standIn->actions().mid(from).join(',')));
    const QString copiedText = m_standIn->messages().at(copied).value("data").toString();
    if (kind == QLatin1String("codes")) {
        QVERIFY2(copiedText == ReferenceTotp::code(codeKey(0), clickedFrom)
                     || copiedText == ReferenceTotp::code(codeKey(0), clickedTo),
                 qPrintable(copiedText));
    } else {
        QCOMPARE(copiedText, QStringLiteral("jane.doe0"));
    }
    from = m_standIn->messages().size();
    m_input->key("Down");
    m_input->key("Return");
    const int activated = m_standIn->waitForAction(QStringLiteral("action_shortcut_triggered"), kAnswerMs, from);
    QVERIFY2(activated >= 0, qPrintable(m_standIn->actions().mid(from).join(',')));
    const QJsonObject expected = kind == QLatin1String("codes")
        ? QJsonObject{{"isCopyTotp", true}, {"totpValue", QString::fromLatin1(ReferenceTotp::base32(codeKey(0)))}}
        : QJsonObject{{"isCopyToClipboard", true}, {"DetailFieldCopyText", "jane.doe0"}};
    QCOMPARE(m_standIn->messages().at(activated).value("data").toObject(), expected);

    // The same record again, after the list: the new page replaces the
    // first one, whose memory goes with it.
    const QImage detail = readScreen(m_xserver, page, kAnswerMs);
    QVERIFY2(!detail.isNull(), "the virtual display could not be read");
    m_standIn->send(showItems(QStringLiteral("search"), QJsonArray{item("Heavy", kItemUuid, 5, "jane")}));
    QVERIFY2(waitForScreenChange(m_xserver, page, detail, kAnswerMs), "the list did not come back");
    const QImage listAgain = readScreen(m_xserver, page, kAnswerMs);
    QVERIFY2(!listAgain.isNull(), "the virtual display could not be read");
    m_standIn->send(record);
    QVERIFY2(waitForScreenChange(m_xserver, page, listAgain, kAnswerMs), "the page was not shown again");
    // What the page holds is read once it is built again.
    QVERIFY2(comesToRest(pid(), kSittingMs, kSittingCoreShare, kSettleMs, share), qPrintable(QStringLiteral("the helper still used %1 % of a core after %2 s")
                                                .arg(share * 100, 0, 'f', 1)
                                                .arg(kSettleMs / 1000)));
    const qint64 addedAgain = m_helper->statusKilobytes("VmRSS") - residentBefore;
    qInfo("with the page built again the helper holds %lld kB more than before the first", addedAgain);
    if (kMemoryBounded)
        QVERIFY2(addedAgain < kAddedResidentKb, qPrintable(QStringLiteral("%1 kB added").arg(addedAgain)));

    clock.restart();
    QVERIFY2(m_helper->quit(kAnswerMs), "\"QuitHelper\" was not obeyed");
    qInfo("the helper ended %lld ms after it was told to quit", clock.elapsed());
}

QTEST_MAIN(TestHeavyRecordsE2E)
#include "tst_heavyrecords_e2e.moc"
