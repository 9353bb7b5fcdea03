// The item detail page of the real helper binary, driven with real keys and
// clicks on a virtual display: the user opens an item, the stand-in main
// application answers the helper's request with the item's record, and the
// page's copies and keys come back as the messages the main application
// acts on.
#include "displaytest.h"
#include "popupscreen.h"
#include "realhelper.h"
#include "referencetotp.h"
#include "screengrab.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

#include <functional>

using namespace TestMessages;

namespace {

const QPoint kPopupAt(120, 80);
const QSize kPopupSize(300, 306);
// Inside the popup: the copy button of the first detail row.
const QPoint kFirstRowCopy(280, 85);
const QString kItemUuid = QStringLiteral("c0ffee00-bank");
const QString kPassword = QStringLiteral("Tr0ub4dor&3");

// Generous: a sanitizer build on a loaded machine takes seconds where a
// quiet one takes milliseconds, and a thread that is ready to run was seen
// to wait most of a minute for a processor on a loaded machine.
const int kTimeoutMs = 120000;

QByteArray randomKey()
{
    QByteArray key(20, '\0');
    for (char &c : key)
        c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return key;
}

} // namespace

class TestDetailE2E : public DisplayTest
{
    Q_OBJECT
public:
    TestDetailE2E()
        : DisplayTest(QJsonObject{{"language", "default"}, {"IsHidePassword", true}}, InputRequired)
    {
    }

private slots:
    void copiedCodeIsTheCodeOfTheSecret();
    void keysOnTheDetailPage();
    void unlockAfterLockShowsTheList();

private:
    // Shows the list with the item, opens its details with Down and Right,
    // and answers the helper's request with a record whose first field is
    // the one-time code of the key.
    void openItem(const QByteArray &key);
    // Whether the popup, as the display shows it, passes the test within
    // the bound.
    bool waitForPopup(const std::function<bool(const QImage &)> &shows);
};

void TestDetailE2E::openItem(const QByteArray &key)
{
    m_standIn->send(showItems(QStringLiteral("search"), QJsonArray{item("Example Bank", kItemUuid, 5, "jane")},
                              QString(), kPopupAt));
    // The popup at its place with the keys, its list drawn.
    const QRect popup(kPopupAt, kPopupSize);
    QVERIFY(QTest::qWaitFor([this, &popup] { return m_input->isFocusedAt(popup); }, kTimeoutMs));
    QVERIFY2(waitForPopup(PopupScreen::listShown), "the list was not drawn");
    // A letter typed into its search field comes back as a search; the
    // search is then cleared again.
    const auto searchFor = [](const QString &text) {
        return [text](const QJsonObject &m) {
            return m.value("action").toString() == QLatin1String("search")
                && m.value("data").toObject() == QJsonObject{{"searchText", text}};
        };
    };
    int from = m_standIn->messages().size();
    m_input->key("x");
    QVERIFY(m_standIn->waitForMessage(searchFor(QStringLiteral("x")), kTimeoutMs, from) >= 0);
    from = m_standIn->messages().size();
    m_input->key("BackSpace");
    QVERIFY(m_standIn->waitForMessage(searchFor(QString()), kTimeoutMs, from) >= 0);

    from = m_standIn->messages().size();
    m_input->key("Down");
    m_input->key("Right");
    const int asked = m_standIn->waitForAction(QStringLiteral("getCardWithUUID"), kTimeoutMs, from);
    QVERIFY(asked >= 0);
    QCOMPARE(m_standIn->messages().at(asked).value("data").toObject(), (QJsonObject{{"CardUUID", kItemUuid}}));

    QJsonArray fields;
    fields.append(cardField("One-time code", QString::fromLatin1(ReferenceTotp::base32(key)), "totp", "7"));
    fields.append(cardField("User name", "jane", "username", "8"));
    fields.append(cardField("Password", kPassword, "password", "9", 1));
    m_standIn->send(gotCard(cardRecord(kItemUuid, fields, QString(), 5)));
    // The page, made whole as the record is handled, replaces the list; it
    // has the keys from then on.
    QVERIFY2(waitForPopup([](const QImage &shown) { return !PopupScreen::listShown(shown); }), "the detail page did not come up");
}

bool TestDetailE2E::waitForPopup(const std::function<bool(const QImage &)> &shows)
{
    return waitForScreen(m_xserver, QRect(kPopupAt, kPopupSize), shows, kTimeoutMs);
}

void TestDetailE2E::copiedCodeIsTheCodeOfTheSecret()
{
    const QByteArray key = randomKey();
    openItem(key);
    const int from = m_standIn->messages().size();
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    m_input->click(kPopupAt + kFirstRowCopy);
    const int copied = m_standIn->waitForAction(QStringLiteral("textCopy"), kTimeoutMs, from);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY2(copied >= 0, qPrintable(m_standIn->actions().mid(from).join(',')));
    // The code of the time of the click, which lies between the two readings
    // of the clock.
    const QString code = m_standIn->messages().at(copied).value("data").toString();
    QCOMPARE(code.size(), 6);
    QVERIFY2(code == ReferenceTotp::code(key, before) || code == ReferenceTotp::code(key, after), qPrintable(code));
    QCOMPARE(m_standIn->undecodableFrames(), 0);
}

void TestDetailE2E::keysOnTheDetailPage()
{
    const QByteArray key = randomKey();
    openItem(key);
    const QString secret = QString::fromLatin1(ReferenceTotp::base32(key));

    // Down onto the code row, Return: its stored value goes back to be copied.
    int from = m_standIn->messages().size();
    m_input->key("Down");
    m_input->key("Return");
    QList<QJsonObject> sent = TestMessages::withoutIdleNotices(m_helper->messagesSince(from, 1));
    QCOMPARE(sent.value(0).value("action").toString(), QStringLiteral("action_shortcut_triggered"));
    QCOMPARE(sent.value(0).value("data").toObject(), (QJsonObject{{"isCopyTotp", true}, {"totpValue", secret}}));

    // Two rows down the masked password: Return copies the password itself.
    from = m_standIn->messages().size();
    m_input->key("Down");
    m_input->key("Down");
    m_input->key("KP_Enter");
    sent = TestMessages::withoutIdleNotices(m_helper->messagesSince(from, 1));
    QCOMPARE(sent.value(0).value("data").toObject(),
             (QJsonObject{{"isCopyToClipboard", true}, {"DetailFieldCopyText", kPassword}}));

    // Command+C (Ctrl here) copies the highlighted row as well.
    from = m_standIn->messages().size();
    m_input->key("c", "Control_L");
    sent = TestMessages::withoutIdleNotices(m_helper->messagesSince(from, 1));
    QCOMPARE(sent.value(0).value("data").toObject(),
             (QJsonObject{{"isCopyToClipboard", true}, {"DetailFieldCopyText", kPassword}}));

    // Left goes back to the list, where Return fills the selected item.
    m_input->key("Left");
    from = m_standIn->messages().size();
    m_input->key("Return");
    sent = TestMessages::withoutIdleNotices(m_helper->messagesSince(from, 1));
    QCOMPARE(sent.value(0).value("action").toString(), QStringLiteral("autofill"));
    QCOMPARE(sent.value(0).value("data").toObject(), (QJsonObject{{"uuid", kItemUuid}}));
}

void TestDetailE2E::unlockAfterLockShowsTheList()
{
    openItem(randomKey());
    // Locked while the item is up, then unlocked: the list comes back, and
    // its keys work again.
    m_standIn->send(action(QStringLiteral("lockApp"), {{"type", "LOCKTYPEMASTERPASSWORD"}}));
    QVERIFY2(waitForPopup(PopupScreen::unlockButtonShown), "the popup did not lock");
    m_standIn->send(action(QStringLiteral("unlockApp")));
    QVERIFY2(waitForPopup([](const QImage &shown) { return PopupScreen::listShown(shown) && !PopupScreen::unlockButtonShown(shown); }),
             "the list did not come back");
    const int from = m_standIn->messages().size();
    m_input->key("Down");
    m_input->key("Return");
    const QList<QJsonObject> sent = TestMessages::withoutIdleNotices(m_helper->messagesSince(from, 1));
    QCOMPARE(sent.value(0).value("action").toString(), QStringLiteral("autofill"));
    QCOMPARE(sent.value(0).value("data").toObject(), (QJsonObject{{"uuid", kItemUuid}}));
}

QTEST_MAIN(TestDetailE2E)
#include "tst_detail_e2e.moc"
