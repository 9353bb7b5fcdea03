// Unlocking seen from the main application's side: the real helper binary
// on a virtual X display, driven through the stand-in main application with
// real keys. The secret in every "unlock" is decrypted here with the channel
// key and compared with what was typed.
#include "displaytest.h"
#include "realhelper.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using TestMessages::action;

namespace {
const QString kQuick = QStringLiteral("LOCKTYPEQUICKUNLOCK");
const QString kMaster = QStringLiteral("LOCKTYPEMASTERPASSWORD");
const QPoint kPopupAt(120, 80);
} // namespace

class TestUnlockE2E : public DisplayTest
{
    Q_OBJECT
public:
    TestUnlockE2E()
        : DisplayTest(QJsonObject{{"language", "default"}, {"mac_touch_id", false}}, InputRequired | QuitAfterEachTest)
    {
    }

private slots:
    void unlockSendsTheTypedSecret_data();
    void unlockSendsTheTypedSecret();
    void failureTurnsThePinViewIntoAMasterPasswordView();
    void successShowsTheMainPageAfterASecond();
    void lockDuringTheSuccessWait();
    void saveDialogReplies_data();
    void saveDialogReplies();
    void saveDialogUnlockRoad();

private:
    // The popup up on its unlock page, its field focused.
    void showUnlockPage(const QString &kind);
    void typeSecret(const QString &secret);
    // Types the secret, presses the key and gives the "unlock" that came
    // (an empty object when none did).
    QJsonObject submit(const QString &secret, const char *key = "Return");
    // The messages with the action since `from`, once `count` of them came.
    QList<QJsonObject> messagesWithAction(const QString &name, int from, int count, int timeoutMs = 5000);
    QString secretOf(const QJsonObject &unlock) const;
};

void TestUnlockE2E::showUnlockPage(const QString &kind)
{
    m_standIn->send(TestMessages::lock(QStringLiteral("lockAppWindow"), kind, false, kPopupAt));
    // The window mapped and focused, its field takes the keys.
    QVERIFY(m_input->waitForFocus());
}

void TestUnlockE2E::typeSecret(const QString &secret)
{
    bool plain = true;
    for (const QChar c : secret)
        plain = plain && ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')));
    if (plain)
        m_input->type(secret);
    else
        m_input->typeCharacters(secret);
}

QJsonObject TestUnlockE2E::submit(const QString &secret, const char *key)
{
    const int from = m_standIn->messages().size();
    typeSecret(secret);
    m_input->key(key);
    return messagesWithAction("unlock", from, 1).value(0);
}

QList<QJsonObject> TestUnlockE2E::messagesWithAction(const QString &name, int from, int count, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QList<QJsonObject> found;
    do {
        found.clear();
        for (const QJsonObject &message : m_standIn->messages().mid(from)) {
            if (message.value("action").toString() == name)
                found << message;
        }
        if (found.size() >= count)
            break;
        StandInMain::pump(20);
    } while (clock.elapsed() < timeoutMs);
    // Whatever else was on its way.
    StandInMain::pump(300);
    found.clear();
    for (const QJsonObject &message : m_standIn->messages().mid(from)) {
        if (message.value("action").toString() == name)
            found << message;
    }
    return found;
}

QString TestUnlockE2E::secretOf(const QJsonObject &unlock) const
{
    return QString::fromUtf8(m_standIn->decrypt(unlock.value("data").toObject().value("masterpassword").toString()));
}

void TestUnlockE2E::unlockSendsTheTypedSecret_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("secret");
    QTest::newRow("PIN") << kQuick << "4711";
    QTest::newRow("master password") << kMaster << "horse42battery";
    QTest::newRow("master password, accents") << kMaster << "Grüße-Æøå!";
    QTest::newRow("master password, Cyrillic and CJK") << kMaster << "пароль密码";
}

void TestUnlockE2E::unlockSendsTheTypedSecret()
{
    QFETCH(QString, kind);
    QFETCH(QString, secret);
    showUnlockPage(kind);
    const int from = m_standIn->messages().size();
    typeSecret(secret);
    m_input->key("Return");
    const QList<QJsonObject> unlocks = messagesWithAction("unlock", from, 1);
    QCOMPARE(unlocks.size(), 1);
    QCOMPARE(unlocks.at(0).value("type").toString(), kind);
    QCOMPARE(secretOf(unlocks.at(0)), secret);
    // Return again while validating sends nothing.
    m_input->key("Return");
    QCOMPARE(messagesWithAction("unlock", from, 2, 500).size(), 1);
    QCOMPARE(m_standIn->undecodableFrames(), 0);
}

void TestUnlockE2E::failureTurnsThePinViewIntoAMasterPasswordView()
{
    showUnlockPage(kQuick);
    QCOMPARE(submit("1111").value("type").toString(), kQuick);

    m_standIn->send(TestMessages::unlockVerdict(false));
    StandInMain::pump(500);
    const QJsonObject unlock = submit("masterpw");
    QCOMPARE(unlock.value("type").toString(), kMaster);
    QCOMPARE(secretOf(unlock), QStringLiteral("masterpw"));
}

void TestUnlockE2E::successShowsTheMainPageAfterASecond()
{
    showUnlockPage(kMaster);
    QCOMPARE(secretOf(submit("right")), QStringLiteral("right"));
    // While "Unlocked" is shown, typing goes nowhere; once the main page is
    // up, its search field takes the keys and reports them. Keep typing
    // until it does.
    const int from = m_standIn->messages().size();
    QElapsedTimer clock;
    clock.start();
    m_standIn->send(TestMessages::unlockVerdict(true));
    qint64 firstSearch = -1;
    while (firstSearch < 0 && clock.elapsed() < 10000) {
        m_input->type("w");
        if (m_standIn->actions().mid(from).contains("search"))
            firstSearch = clock.elapsed();
    }
    QVERIFY(firstSearch >= 0);
    QVERIFY2(firstSearch >= 1000, qPrintable(QString::number(firstSearch)));
    const QList<QJsonObject> searches = messagesWithAction("search", from, 1);
    QCOMPARE(searches.at(0).value("data").toObject(), (QJsonObject{{"searchText", "w"}}));
}

void TestUnlockE2E::lockDuringTheSuccessWait()
{
    // A lock that arrives while "Unlocked" is shown leaves the popup locked
    // with a fresh unlock view that takes the next secret.
    showUnlockPage(kMaster);
    QCOMPARE(secretOf(submit("first")), QStringLiteral("first"));
    m_standIn->send(TestMessages::unlockVerdict(true));
    StandInMain::pump(300);
    m_standIn->send(TestMessages::lock(QStringLiteral("lockApp"), kQuick));
    StandInMain::pump(1500);
    QCOMPARE(m_standIn->process()->state(), QProcess::Running);

    const int from = m_standIn->messages().size();
    const QJsonObject unlock = submit("2580");
    QCOMPARE(unlock.value("type").toString(), kQuick);
    QCOMPARE(secretOf(unlock), QStringLiteral("2580"));
    QVERIFY(!m_standIn->actions().mid(from).contains("search"));
}

void TestUnlockE2E::saveDialogReplies_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QJsonObject>("data");
    const QString url = QStringLiteral("https://www.example.com/signin");
    QJsonArray cards{QJsonObject{{"title", "Work"}, {"uuid", "u1"}}, QJsonObject{{"title", "Home"}, {"uuid", "u2"}, {"isPasswordMatched", true}}};
    QTest::newRow("Save: Return in the title")
        << action("Save", {{"data", QJsonObject{{"url", url}}}}) << QByteArray("Return") << "Save"
        << QJsonObject{{"url", url}, {"title", "Example"}};
    QTest::newRow("UpdateOrNew: Return on Update")
        << action("UpdateOrNew", {{"data", QJsonObject{{"url", url}, {"isUsernameExist", true}, {"existingCards", cards}}}})
        << QByteArray("Return") << "UpdateOrNew"
        << QJsonObject{{"url", url}, {"isUsernameExist", true}, {"selectedCardUUID", "u1"}};
    QTest::newRow("updatePassword: Return") << action("updatePassword", {{"data", QJsonObject{{"matchedCards", cards}}}})
                                            << QByteArray("Return") << "updatePassword"
                                            << QJsonObject{{"updateCardUUID", "u2"}};
    QTest::newRow("lockAppDialog: Escape") << action("lockAppDialog", {{"type", kMaster}}) << QByteArray("Escape")
                                           << "ApplicationInactive" << QJsonObject{};
}

void TestUnlockE2E::saveDialogReplies()
{
    QFETCH(QJsonObject, message);
    QFETCH(QByteArray, key);
    QFETCH(QString, reply);
    QFETCH(QJsonObject, data);
    m_standIn->send(message);
    QVERIFY(m_input->waitForFocus());
    const int from = m_standIn->messages().size();
    m_input->key(key.constData());
    const QList<QJsonObject> replies = messagesWithAction(reply, from, 1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).value("data").toObject(), data);
    // One reply, nothing else from the dialog.
    QStringList others = m_standIn->actions().mid(from);
    others.removeAll(reply);
    others.removeAll(QStringLiteral("PluginWindowHidden"));
    QCOMPARE(others, QStringList());
}

void TestUnlockE2E::saveDialogUnlockRoad()
{
    // One Return, one unlock; the failure report turns a PIN into the
    // master password; Escape leaves the unlock.
    m_standIn->send(action("lockAppDialog", {{"type", kQuick}}));
    QVERIFY(m_input->waitForFocus());
    int from = m_standIn->messages().size();
    m_input->type("9876");
    m_input->key("Return");
    QList<QJsonObject> unlocks = messagesWithAction("unlock", from, 2, 1500);
    QCOMPARE(unlocks.size(), 1);
    QCOMPARE(unlocks.at(0).value("type").toString(), kQuick);
    QCOMPARE(secretOf(unlocks.at(0)), QStringLiteral("9876"));

    m_standIn->send(action("PasswordMisMatch"));
    StandInMain::pump(300);
    from = m_standIn->messages().size();
    m_input->typeCharacters(QStringLiteral("Päss"));
    m_input->key("KP_Enter");
    unlocks = messagesWithAction("unlock", from, 2, 1500);
    QCOMPARE(unlocks.size(), 1);
    QCOMPARE(unlocks.at(0).value("type").toString(), kMaster);
    QCOMPARE(secretOf(unlocks.at(0)), QStringLiteral("Päss"));

    from = m_standIn->messages().size();
    m_input->key("Escape");
    QCOMPARE(messagesWithAction("ApplicationInactive", from, 1).size(), 1);
}

QTEST_MAIN(TestUnlockE2E)
#include "tst_unlock_e2e.moc"
