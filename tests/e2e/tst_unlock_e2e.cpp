// Unlocking seen from the main application's side: the real helper binary
// on a virtual X display, driven through the stand-in main application with
// real keys. The secret in every "unlock" is decrypted here with the channel
// key and compared with what was typed.
#include "displaytest.h"
#include "popupscreen.h"
#include "realhelper.h"
#include "screengrab.h"
#include "standinmain.h"
#include "testmessages.h"
#include "xinput.h"
#include "xvfbserver.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <functional>

using TestMessages::action;

namespace {
const QString kQuick = QStringLiteral("LOCKTYPEQUICKUNLOCK");
const QString kMaster = QStringLiteral("LOCKTYPEMASTERPASSWORD");
const QPoint kPopupAt(120, 80);
const QSize kPopupSize(300, 306);

// Generous: a sanitizer build on a loaded machine takes seconds where a
// quiet one takes milliseconds, and a thread that is ready to run was seen
// to wait most of a minute for a processor on a loaded machine.
const int kTimeoutMs = 120000;

// The unlock page with nothing tried: its button shown, the dot in the
// accent colour.
bool untriedPageShown(const QImage &page)
{
    return PopupScreen::unlockButtonShown(page) && PopupScreen::unlockDotInAccent(page);
}

// Text in red (the dialog's failure report): its pixels, the edges blended
// with the background left out.
int redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80)
                ++count;
        }
    }
    return count;
}
} // namespace

class TestUnlockE2E : public DisplayTest
{
    Q_OBJECT
public:
    TestUnlockE2E()
        : DisplayTest(QJsonObject{{"language", "default"}, {"mac_touch_id", false}}, InputRequired)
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
    // The popup up on its unlock page at its place, drawn, its field
    // focused.
    void showUnlockPage(const QString &kind);
    // Whether the popup's page, as the display shows it, passes the test
    // within the bound.
    bool waitForPage(const std::function<bool(const QImage &)> &shows);
    // The secret checked: the button has gone from the page.
    void waitForValidating();
    void typeSecret(const QString &secret);
    // Types the secret, presses the key and gives the "unlock" that came
    // (an empty object when none did).
    QJsonObject submit(const QString &secret, const char *key = "Return");
    // The messages with the action since `from`, once `count` of them have
    // come (or the bound ran out). Says nothing of what may still be on its
    // way.
    QList<QJsonObject> messagesWithAction(const QString &name, int from, int count);
    QString secretOf(const QJsonObject &unlock) const;
    // Each test ends with "QuitHelper", which ends the helper with status 0
    // (within this suite's bound, which leaves room for a loaded machine).
    void quitsCleanly();
};

void TestUnlockE2E::showUnlockPage(const QString &kind)
{
    m_standIn->send(TestMessages::lock(QStringLiteral("lockAppWindow"), kind, false, kPopupAt));
    // The window mapped at its place and focused, so that its field takes
    // the keys, and the page drawn.
    const QRect popup(kPopupAt, kPopupSize);
    QVERIFY(QTest::qWaitFor([this, &popup] { return m_input->isFocusedAt(popup); }, kTimeoutMs));
    QVERIFY2(waitForPage(untriedPageShown),
             "the unlock page was not drawn");
}

bool TestUnlockE2E::waitForPage(const std::function<bool(const QImage &)> &shows)
{
    return waitForScreen(m_xserver, QRect(kPopupAt, kPopupSize), shows, kTimeoutMs);
}

void TestUnlockE2E::waitForValidating()
{
    QVERIFY2(waitForPage([](const QImage &page) { return !PopupScreen::unlockButtonShown(page); }), "the page did not validate");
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

QList<QJsonObject> TestUnlockE2E::messagesWithAction(const QString &name, int from, int count)
{
    QList<QJsonObject> found;
    const auto collect = [&] {
        found.clear();
        for (const QJsonObject &message : m_standIn->messages().mid(from)) {
            if (message.value("action").toString() == name)
                found << message;
        }
        return found.size() >= count;
    };
    static_cast<void>(QTest::qWaitFor(collect, kTimeoutMs));
    return found;
}

QString TestUnlockE2E::secretOf(const QJsonObject &unlock) const
{
    return QString::fromUtf8(m_standIn->decrypt(unlock.value("data").toObject().value("masterpassword").toString()));
}

void TestUnlockE2E::quitsCleanly()
{
    QVERIFY2(m_helper->quit(kTimeoutMs), "the helper did not end with status 0 after QuitHelper");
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
    // Return again while validating sends nothing. Escape behind it hides
    // the popup, which is reported: the keys come to the helper in order,
    // so by then the Return has been handled.
    m_input->key("Return");
    m_input->key("Escape");
    QVERIFY(m_standIn->waitForAction("PluginWindowHidden", kTimeoutMs, from) >= 0);
    QCOMPARE(m_helper->actionsToTheEnd(from), (QStringList{"unlock", "ApplicationInactive", "PluginWindowHidden"}));
    QCOMPARE(m_standIn->undecodableFrames(), 0);
    quitsCleanly();
}

void TestUnlockE2E::failureTurnsThePinViewIntoAMasterPasswordView()
{
    showUnlockPage(kQuick);
    QCOMPARE(submit("1111").value("type").toString(), kQuick);
    waitForValidating();

    // The field takes keys again once the failure has passed: the button is
    // back and the dot has left the failure's red.
    m_standIn->send(TestMessages::unlockVerdict(false));
    QVERIFY2(waitForPage(untriedPageShown),
             "the failure did not pass");
    const QJsonObject unlock = submit("masterpw");
    QCOMPARE(unlock.value("type").toString(), kMaster);
    QCOMPARE(secretOf(unlock), QStringLiteral("masterpw"));
    quitsCleanly();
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
    while (firstSearch < 0 && clock.elapsed() < kTimeoutMs) {
        m_input->type("w");
        if (m_standIn->actions().mid(from).contains("search"))
            firstSearch = clock.elapsed();
    }
    QVERIFY(firstSearch >= 0);
    // The second is the least: a slow machine only adds to it.
    QVERIFY2(firstSearch >= 1000, qPrintable(QString::number(firstSearch)));
    const QList<QJsonObject> searches = messagesWithAction("search", from, 1);
    QCOMPARE(searches.at(0).value("data").toObject(), (QJsonObject{{"searchText", "w"}}));
    quitsCleanly();
}

void TestUnlockE2E::lockDuringTheSuccessWait()
{
    // A lock that arrives while "Unlocked" is shown leaves the popup locked
    // with a fresh unlock view that takes the next secret.
    showUnlockPage(kMaster);
    QCOMPARE(secretOf(submit("first")), QStringLiteral("first"));
    waitForValidating();
    m_standIn->send(TestMessages::unlockVerdict(true));
    // So that the lock comes while "Unlocked" is shown. On a slow machine
    // the helper may not have got to the verdict yet: then the lock is
    // waiting when the second begins, and ends it all the same.
    StandInMain::pump(300);
    m_standIn->send(TestMessages::lock(QStringLiteral("lockApp"), kQuick));
    // Neither "Unlocked" nor the check before it has the button: the fresh
    // view does.
    QVERIFY2(waitForPage(untriedPageShown),
             "no fresh unlock view");
    QCOMPARE(m_standIn->process()->state(), QProcess::Running);

    const int from = m_standIn->messages().size();
    const QJsonObject unlock = submit("2580");
    QCOMPARE(unlock.value("type").toString(), kQuick);
    QCOMPARE(secretOf(unlock), QStringLiteral("2580"));
    // No main page came up to take the keys.
    QCOMPARE(m_helper->actionsToTheEnd(from), QStringList{"unlock"});
    quitsCleanly();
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
    QVERIFY(m_input->waitForFocus(0, kTimeoutMs));
    const int from = m_standIn->messages().size();
    m_input->key(key.constData());
    const QList<QJsonObject> replies = messagesWithAction(reply, from, 1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).value("data").toObject(), data);
    // One reply, nothing else from the dialog, up to the marker's answer
    // (the dialog has closed and reported it).
    QStringList others = m_helper->actionsToTheEnd(from);
    QCOMPARE(others.removeAll(reply), 1);
    others.removeAll(QStringLiteral("PluginWindowHidden"));
    QCOMPARE(others, QStringList());
    quitsCleanly();
}

void TestUnlockE2E::saveDialogUnlockRoad()
{
    // One Return, one unlock; the failure report turns a PIN into the
    // master password; Escape leaves the unlock.
    m_standIn->send(action("lockAppDialog", {{"type", kQuick}}));
    QVERIFY(m_input->waitForFocus(0, kTimeoutMs));
    const QRect dialog = m_input->frontWindowBesides(QRect());
    QVERIFY(dialog.isValid());
    const int start = m_standIn->messages().size();
    m_input->type("9876");
    m_input->key("Return");
    QList<QJsonObject> unlocks = messagesWithAction("unlock", start, 1);
    QCOMPARE(unlocks.size(), 1);
    QCOMPARE(unlocks.at(0).value("type").toString(), kQuick);
    QCOMPARE(secretOf(unlocks.at(0)), QStringLiteral("9876"));

    // The report empties the field and says in red that the PIN was wrong:
    // once that shows, the field takes the master password.
    m_standIn->send(action("PasswordMisMatch"));
    QVERIFY2(QTest::qWaitFor(
                 [this, &dialog] {
                     const QImage shown = grabScreen(m_xserver, dialog);
                     return !shown.isNull() && redPixels(shown) > 20;
                 },
                 kTimeoutMs),
             "the failure was not reported in the dialog");
    int from = m_standIn->messages().size();
    m_input->typeCharacters(QStringLiteral("Päss"));
    m_input->key("KP_Enter");
    unlocks = messagesWithAction("unlock", from, 1);
    QCOMPARE(unlocks.size(), 1);
    QCOMPARE(unlocks.at(0).value("type").toString(), kMaster);
    QCOMPARE(secretOf(unlocks.at(0)), QStringLiteral("Päss"));

    from = m_standIn->messages().size();
    m_input->key("Escape");
    QCOMPARE(messagesWithAction("ApplicationInactive", from, 1).size(), 1);
    // The keys came to the helper in order, each Return handled before the
    // keys behind it: two unlocks in all, one for each.
    QCOMPARE(m_helper->actionsToTheEnd(start), (QStringList{"unlock", "unlock", "ApplicationInactive", "PluginWindowHidden"}));
    quitsCleanly();
}

QTEST_MAIN(TestUnlockE2E)
#include "tst_unlock_e2e.moc"
