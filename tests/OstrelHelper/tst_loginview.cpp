// The unlock view inside the popup of a real helper application, connected
// to the in-process stand-in: the form, what an unlock sends (the secret
// encrypted with the channel key, decrypted here), the verdicts with their
// sequences, focus handling, and Touch ID through a scripted fingerprint
// service.
#include "duetimers.h"
#include "fakebiometrics.h"
#include "inprocesshelper.h"
#include "lockedmemory.h"
#include "nestedloopprobe.h"
#include "prerequisite.h"
#include "secretwatch.h"
#include "testmessages.h"
#include "typedtext.h"

#include "biometrichandler.h"
#include "helperapplication.h"
#include "loginview.h"
#include "ostrelrequest.h"
#include "ostrelsettings.h"
#include "pluginwindow.h"
#include "qpasswordedit.h"
#include "spinningprogressindicator.h"
#include "standinmain.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace TestMessages;
using namespace InProcess;

namespace {
const QString kQuick = QStringLiteral("LOCKTYPEQUICKUNLOCK");
const QString kMaster = QStringLiteral("LOCKTYPEMASTERPASSWORD");

// The bound of every wait for something the helper does: generous, for a
// busy machine and the sanitizer build.
const int kTimeout = 30000;

void send(const QJsonObject &message)
{
    InProcessHelper::instance()->send(message);
}

// A frame of the main application's handed to the helper's incoming slot
// where the test stands, as the socket hands over a frame that arrives
// then (inside the success wait, or from the event loop during a shake).
void arrive(const QJsonObject &message)
{
    HelperApplication::instance()->processMessageFromOstrel(
        standIn()->encrypt(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

// The popup up on its unlock page with a fresh view of the kind.
LoginView *lockedView(const QString &type, bool touchAllowed = false)
{
    send(lock(QStringLiteral("lockAppWindow"), type, touchAllowed));
    // The offscreen platform keeps a hidden window as its focus window and
    // reports no new activation when it comes back; a window system would.
    QApplication::setActiveWindow(popup());
    return popup()->currentLoginView();
}

template<typename T>
T *part(LoginView *view, const char *name)
{
    return view->findChild<T *>(QLatin1String(name));
}

QPasswordEdit *fieldOf(LoginView *view)
{
    return part<QPasswordEdit>(view, "passwordField");
}

QWidget *keysOf(LoginView *view)
{
    return fieldOf(view)->nativeField();
}

QString grey(const QString &text)
{
    return QStringLiteral("<font color='#9b9b9b'> %1 </font>").arg(text);
}

QString status(const QString &text)
{
    return QStringLiteral("<font color='#737373'> %1 </font>").arg(text);
}

const QString kIdleDot = QStringLiteral("background-color:#FF5200;border-radius: 40px;");
const QString kIdleAgainDot = QStringLiteral("background-color:#FF5200 ;border-radius: 40px");
const QString kFailureDot = QStringLiteral("background-color: rgba(255, 58, 45, 1);border-radius: 40px");
const QString kSuccessDot = QStringLiteral("background-color: rgba(37, 155, 36, 1);border-radius: 40px");

// The secret inside an unlock message, decrypted with the channel key.
QString decryptedSecret(const QJsonObject &message)
{
    const QString sealed = message.value("data").toObject().value("masterpassword").toString();
    return QString::fromUtf8(standIn()->decrypt(sealed));
}

// Types the secret into the view and presses Return; what was sent then,
// each message as its action, its type and the secret it carries.
QStringList submit(LoginView *view, const QString &secret)
{
    const int from = mark();
    typeText(keysOf(view), secret);
    QTest::keyClick(keysOf(view), Qt::Key_Return);
    QStringList sent;
    for (const QJsonObject &message : stepSent(from))
        sent << QStringList{message.value("action").toString(), message.value("type").toString(), decryptedSecret(message)}
                    .join(QLatin1Char(' '));
    return sent;
}

QString unlockOf(const QString &kind, const QString &secret)
{
    return QStringLiteral("unlock %1 %2").arg(kind, secret);
}

// How many slots listen to the fingerprint result.
struct ResultReceivers : Biometrichandler
{
    static int of(const Biometrichandler *handler)
    {
        int (QObject::*receivers)(const char *) const = &ResultReceivers::receivers;
        return (handler->*receivers)(SIGNAL(authenticateResult(BioAuthResult, QByteArray)));
    }
};

// Notes what the view shows while the popup shakes.
struct ShakeProbe : QObject
{
    LoginView *view = nullptr;
    QPoint start;
    int moves = 0;
    QString textDuringShake;
    QString dotDuringShake;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Move && static_cast<QWidget *>(watched)->pos() != start && moves++ == 0) {
            textDuringShake = part<QLabel>(view, "messageLabel")->text();
            dotDuringShake = part<QLabel>(view, "label")->styleSheet();
        }
        return false;
    }
};
} // namespace

class TestLoginView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void form();
    void touchIdRow_data();
    void touchIdRow();
    void unlockSendsTheTypedSecret_data();
    void unlockSendsTheTypedSecret();
    void secretIsWipedOnceEncrypted();
    void returnWhileValidatingDoesNothing();
    void emptyFieldShakesAndSendsNothing();
    void failureVerdict_data();
    void failureVerdict();
    void failureDuringTheShake();
    void successVerdict_data();
    void successVerdict();
    void requestsDuringTheSuccessWaitFollowIt();
    void lockRightBehindTheSuccessVerdict();
    void otherRequestsLeaveTheViewAlone();
    void lockDuringASequence_data();
    void lockDuringASequence();
    void tabLeavesTheFocusInTheField();
    void clickOnTheBackgroundFocusesTheField();
    void touchIdResults_data();
    void touchIdResults();
    void touchIdDoubleClick();
    void popupStaysWhileTheFingerprintSheetIsUp();
    void screenshots();
};

void TestLoginView::init()
{
    send(settings(QJsonObject{{"mac_touch_id", false}}));
}

void TestLoginView::cleanup()
{
    Biometrichandler::instance()->setBackend(nullptr);
    if (popup()->isVisible())
        popup()->hideWindow();
    // What hiding posted has run and what it sent has arrived before the
    // next test takes its marks.
    QVERIFY(flush());
}

void TestLoginView::form()
{
    LoginView *view = lockedView(kMaster);
    QVERIFY(view);
    QVERIFY(view->isVisible());
    for (const char *name : {"mainWidget", "widget", "label", "lockImage", "widget_2", "widget_4", "widget_7",
                             "messageLabel", "widget_3", "widget_5", "unlockButton", "fingerPrintWidget",
                             "touchIDButton", "widget_6", "keychainChooserWidget", "keychainChooserButton"})
        QVERIFY2(view->findChild<QWidget *>(QLatin1String(name)), name);
    QCOMPARE(part<QLabel>(view, "messageLabel")->geometry(), QRect(70, 12, 160, 26));
    QCOMPARE(part<QWidget>(view, "widget_7")->geometry(), QRect(50, 14, 200, 26));
    QCOMPARE(part<QWidget>(view, "widget")->size(), QSize(106, 106));
    QCOMPARE(part<QWidget>(view, "widget_4")->size(), QSize(300, 48));
    QCOMPARE(part<QLabel>(view, "label")->geometry(), QRect(37, 54, 32, 32));
    QCOMPARE(part<QLabel>(view, "label")->styleSheet(), kIdleDot);
    QCOMPARE(part<QLabel>(view, "messageLabel")->text(), grey("Master Password"));
    QVERIFY(part<QLabel>(view, "messageLabel")->isVisible());

    auto *unlock = part<QPushButton>(view, "unlockButton");
    QCOMPARE(unlock->text(), QStringLiteral("Unlock"));
    QCOMPARE(unlock->focusPolicy(), Qt::NoFocus);
    QVERIFY(unlock->styleSheet().startsWith("background-color:#FF5200;color: white;"));
    QVERIFY(unlock->isVisible());

    QPasswordEdit *field = fieldOf(view);
    QCOMPARE(field->parentWidget(), part<QWidget>(view, "widget_7"));
    QCOMPARE(field->size(), QSize(200, 21));
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), kTimeout);

    auto *spinner = part<SpinningProgressIndicator>(view, "spinner");
    QVERIFY(spinner);
    QCOMPARE(spinner->size(), QSize(18, 18));
    QCOMPARE(spinner->parentWidget(), part<QWidget>(view, "widget_6"));
    QVERIFY(!spinner->isVisible());
    QVERIFY(!part<QWidget>(view, "keychainChooserWidget")->isVisible());
    QVERIFY(!part<QWidget>(view, "fingerPrintWidget")->isVisible());
    QCOMPARE(view->focusPolicy(), Qt::NoFocus);
    QCOMPARE(part<QWidget>(view, "mainWidget")->focusPolicy(), Qt::NoFocus);

    // The PIN kind asks for the PIN.
    view = lockedView(kQuick);
    QCOMPARE(part<QLabel>(view, "messageLabel")->text(), grey("PIN"));
    QVERIFY(view->isQuickUnlock());
}

void TestLoginView::touchIdRow_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("hardware");
    QTest::addColumn<bool>("shown");
    QTest::newRow("all three") << true << true << true << true;
    QTest::newRow("not allowed by the request") << false << true << true << false;
    QTest::newRow("setting off") << true << false << true << false;
    QTest::newRow("no fingerprint service") << true << true << false << false;
}

void TestLoginView::touchIdRow()
{
    QFETCH(bool, allowed);
    QFETCH(bool, setting);
    QFETCH(bool, hardware);
    QFETCH(bool, shown);
    if (hardware)
        FakeBiometrics::install(Biometrichandler::instance());
    send(settings(QJsonObject{{"mac_touch_id", setting}}));
    LoginView *view = lockedView(kQuick, allowed);
    QCOMPARE(part<QWidget>(view, "fingerPrintWidget")->isVisible(), shown);
    QVERIFY(!part<QToolButton>(view, "touchIDButton")->icon().isNull());
}

void TestLoginView::unlockSendsTheTypedSecret_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<bool>("pressReturn");
    QTest::newRow("master password, Return") << kMaster << "correct horse 42" << true;
    QTest::newRow("PIN, button") << kQuick << "1234" << false;
    QTest::newRow("umlauts and symbols") << kMaster << "Pässwörd!§$%&/()=?" << true;
    QTest::newRow("CJK") << kMaster << "密码パスワード" << true;
    QTest::newRow("outside the BMP") << kQuick << "key🔑lock🔒" << true;
}

void TestLoginView::unlockSendsTheTypedSecret()
{
    QFETCH(QString, kind);
    QFETCH(QString, secret);
    QFETCH(bool, pressReturn);
    LoginView *view = lockedView(kind);
    SecretWatch watch;
    typeText(keysOf(view), secret);
    QVERIFY(!part<QLabel>(view, "messageLabel")->isVisible());
    const int from = mark();
    if (pressReturn)
        QTest::keyClick(keysOf(view), Qt::Key_Return);
    else
        QTest::mouseClick(part<QPushButton>(view, "unlockButton"), Qt::LeftButton);

    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("unlock"));
    QCOMPARE(sent.at(0).value("type").toString(), kind);
    QCOMPARE(sent.at(0).value("data").toObject().keys(), QStringList{"masterpassword"});
    QCOMPARE(decryptedSecret(sent.at(0)), secret);
    QVERIFY(!sent.at(0).contains("extra"));

    // Validating: spinner turning, status, no button, the field disabled
    // but still holding the text.
    auto *spinner = part<SpinningProgressIndicator>(view, "spinner");
    QVERIFY(spinner->isVisible());
    QVERIFY(spinner->isAnimating());
    const int step = spinner->step();
    QTRY_VERIFY_WITH_TIMEOUT(spinner->step() != step, kTimeout);
    QCOMPARE(part<QLabel>(view, "messageLabel")->text(), status("Validating.."));
    QVERIFY(part<QLabel>(view, "messageLabel")->isVisible());
    QVERIFY(!part<QPushButton>(view, "unlockButton")->isVisible());
    QVERIFY(!fieldOf(view)->isEnabled());
    QCOMPARE(fieldOf(view)->text(), secret);
    fieldOf(view)->wipeText();
    QCOMPARE(watch.placesOf(secret), QStringList());
}

void TestLoginView::secretIsWipedOnceEncrypted()
{
    // The field's locked copy is zeroed and unlocked right after the
    // encryption: the kernel's count of locked memory is back where it was.
    OSTREL_REQUIRE(LockedMemory::isObservable(), QStringLiteral("locked memory in the kernel's count (VmLck) and an allowance to lock it"));
    LoginView *view = lockedView(kMaster);
    typeText(keysOf(view), QStringLiteral("tr0ub4dor"));
    fieldOf(view)->wipeText();
    const long before = LockedMemory::kilobytes();
    // Reading the text locks a copy, as the unlock does.
    const QString probe = fieldOf(view)->text();
    QVERIFY(LockedMemory::kilobytes() > before);
    fieldOf(view)->wipeText();
    QCOMPARE(LockedMemory::kilobytes(), before);

    const int from = mark();
    QTest::keyClick(keysOf(view), Qt::Key_Return);
    QCOMPARE(stepActions(from), QStringList{"unlock"});
    QCOMPARE(LockedMemory::kilobytes(), before);
}

void TestLoginView::returnWhileValidatingDoesNothing()
{
    LoginView *view = lockedView(kMaster);
    QCOMPARE(submit(view, "secret"), QStringList{unlockOf(kMaster, "secret")});
    const int from = mark();
    // The field is disabled; the handler itself refuses too.
    QVERIFY(!keysOf(view)->isEnabled());
    view->handleunlockEdit_returnPressed();
    QTest::keyClick(keysOf(view), Qt::Key_Return);
    QCOMPARE(stepActions(from), QStringList());
}

void TestLoginView::emptyFieldShakesAndSendsNothing()
{
    LoginView *view = lockedView(kQuick);
    ShakeProbe probe;
    probe.view = view;
    probe.start = popup()->pos();
    popup()->installEventFilter(&probe);
    const int from = mark();
    QTest::keyClick(keysOf(view), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!popup()->isBuzzing(), kTimeout);
    popup()->removeEventFilter(&probe);
    QCOMPARE(stepSent(from), QList<QJsonObject>());
    QVERIFY(probe.moves > 0);
    QCOMPARE(probe.textDuringShake, status("Try Again"));
    QCOMPARE(popup()->pos(), probe.start);
    QCOMPARE(part<QLabel>(view, "messageLabel")->text(), grey("PIN"));
    // An empty PIN is no failed attempt of the main application's.
    QVERIFY(view->isQuickUnlock());
    QVERIFY(fieldOf(view)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(fieldOf(view)->hasFocus(), kTimeout);
}

void TestLoginView::failureVerdict_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QJsonObject>("verdict");
    QTest::newRow("PIN fails") << kQuick << unlockVerdict(false);
    QTest::newRow("master password fails") << kMaster << unlockVerdict(false);
    QTest::newRow("any other action of type unlock") << kQuick << QJsonObject{{"type", "Unlock"}, {"action", "wrongPin"}};
}

void TestLoginView::failureVerdict()
{
    QFETCH(QString, kind);
    QFETCH(QJsonObject, verdict);
    LoginView *view = lockedView(kind);
    QCOMPARE(submit(view, "guess"), QStringList{unlockOf(kind, "guess")});

    ShakeProbe probe;
    probe.view = view;
    probe.start = popup()->pos();
    popup()->installEventFilter(&probe);
    send(verdict);
    QTRY_VERIFY_WITH_TIMEOUT(!popup()->isBuzzing(), kTimeout);
    popup()->removeEventFilter(&probe);

    QVERIFY(probe.moves > 0);
    QCOMPARE(probe.textDuringShake, status("Try Again"));
    QCOMPARE(probe.dotDuringShake, kFailureDot);
    QCOMPARE(popup()->pos(), probe.start);
    QCOMPARE(popup()->currentLoginView(), view);
    QVERIFY(popup()->isLocked());

    // Back to idle, asking for the master password now.
    QVERIFY(!view->isQuickUnlock());
    QCOMPARE(part<QLabel>(view, "messageLabel")->text(), grey("Master Password"));
    QCOMPARE(part<QLabel>(view, "label")->styleSheet(), kIdleAgainDot);
    QVERIFY(!part<SpinningProgressIndicator>(view, "spinner")->isVisible());
    QVERIFY(part<QPushButton>(view, "unlockButton")->isVisible());
    QCOMPARE(fieldOf(view)->text(), QString());
    QVERIFY(fieldOf(view)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(fieldOf(view)->hasFocus(), kTimeout);

    QCOMPARE(submit(view, "second"), QStringList{unlockOf(kMaster, "second")});
}

void TestLoginView::failureDuringTheShake()
{
    // A second failure while the popup still shakes: the failure state
    // stays, no second shake starts, and the view returns to idle once,
    // when the one shake is over.
    LoginView *view = lockedView(kMaster);
    QCOMPARE(submit(view, "guess"), QStringList{unlockOf(kMaster, "guess")});
    struct SecondFailure : QObject
    {
        LoginView *view = nullptr;
        QPoint start;
        QList<int> offsets;
        QString text;
        QString dot;
        bool enabled = true;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Move)
                return false;
            offsets << static_cast<QWidget *>(watched)->x() - start.x();
            if (offsets.size() == 3) {
                OstrelRequest verdict;
                verdict.type = QStringLiteral("unlock");
                verdict.action = QStringLiteral("PasswordMisMatch");
                popup()->handleRequestFromOstrel(&verdict);
                text = part<QLabel>(view, "messageLabel")->text();
                dot = part<QLabel>(view, "label")->styleSheet();
                enabled = fieldOf(view)->isEnabled();
            }
            return false;
        }
    } second;
    second.view = view;
    second.start = popup()->pos();
    popup()->installEventFilter(&second);
    QSignalSpy ended(popup(), &PluginWindow::buzzEnded);
    send(unlockVerdict(false));
    QTRY_VERIFY_WITH_TIMEOUT(!popup()->isBuzzing(), kTimeout);
    // Whatever the shake's end posted has run: no second shake follows.
    QVERIFY(flush());
    QVERIFY(!popup()->isBuzzing());
    popup()->removeEventFilter(&second);

    QCOMPARE(second.text, status("Try Again"));
    QCOMPARE(second.dot, kFailureDot);
    QVERIFY(!second.enabled);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(second.offsets, (QList<int>{-5, -4, 4, -4, -3, 3, -3, -2, 2, -2, -1, 1, -1, 0}));
    QCOMPARE(popup()->pos(), second.start);
    QCOMPARE(part<QLabel>(view, "messageLabel")->text(), grey("Master Password"));
    QCOMPARE(part<QLabel>(view, "label")->styleSheet(), kIdleAgainDot);
    QVERIFY(fieldOf(view)->isEnabled());
    QCOMPARE(submit(view, "again"), QStringList{unlockOf(kMaster, "again")});
}

void TestLoginView::successVerdict_data()
{
    QTest::addColumn<QJsonObject>("verdict");
    QTest::newRow("unlock / unlockApp") << unlockVerdict(true);
    QTest::newRow("other letter case") << QJsonObject{{"type", "UNLOCK"}, {"action", "UNLOCKAPP"}};
}

void TestLoginView::successVerdict()
{
    QFETCH(QJsonObject, verdict);
    LoginView *view = lockedView(kQuick);
    QCOMPARE(submit(view, "0000"), QStringList{unlockOf(kQuick, "0000")});

    // What the view shows inside the wait, at its first tick there. In these
    // tests only the success sequence's second of "Unlocked" runs an event
    // loop of the helper's own, so the probe ticks there alone.
    bool seen = false;
    QString dot;
    QString text;
    bool fieldHidden = false;
    bool buttonHidden = false;
    int pageDuringWait = -1;
    NestedLoopProbe during([&] {
        if (seen)
            return;
        seen = true;
        dot = part<QLabel>(view, "label")->styleSheet();
        text = part<QLabel>(view, "messageLabel")->text();
        fieldHidden = fieldOf(view)->isHidden();
        buttonHidden = part<QPushButton>(view, "unlockButton")->isHidden();
        pageDuringWait = popup()->currentPageIndex();
    });
    QElapsedTimer clock;
    clock.start();
    standIn()->send(verdict);
    QTRY_COMPARE_WITH_TIMEOUT(popup()->currentPageIndex(), 1, kTimeout);
    // Not before the second is over. The clock started before the verdict
    // went out, so a slow machine only makes the time it reads longer.
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(seen);
    QCOMPARE(dot, kSuccessDot);
    QCOMPARE(text, status("Unlocked"));
    QVERIFY(fieldHidden);
    QVERIFY(buttonHidden);
    QCOMPARE(pageDuringWait, 0);
    QVERIFY(!popup()->currentLoginView());
    QVERIFY(!popup()->isLocked());
}

void TestLoginView::requestsDuringTheSuccessWaitFollowIt()
{
    // Two lists arrive while "Unlocked" is shown: they wait until the
    // second is over and then follow, in the order they came.
    LoginView *view = lockedView(kMaster);
    QCOMPARE(submit(view, "right"), QStringList{unlockOf(kMaster, "right")});
    const auto list = [](int count) {
        QJsonArray items;
        for (int i = 0; i < count; ++i)
            items.append(item(QStringLiteral("Item %1").arg(i), QStringLiteral("uuid-%1").arg(i)));
        return showItems(QStringLiteral("search"), items);
    };
    // The lists come at the wait's first tick; that tick and every later
    // one inside the wait note whether the unlock page is still up.
    bool handed = false;
    int ticksAfter = 0;
    bool heldAtEveryTick = true;
    NestedLoopProbe during([&] {
        if (!handed) {
            handed = true;
            arrive(list(1));
            arrive(list(3));
        }
        ++ticksAfter;
        if (popup()->currentPageIndex() != 0 || popup()->currentLoginView() != view)
            heldAtEveryTick = false;
    });
    QElapsedTimer clock;
    clock.start();
    standIn()->send(unlockVerdict(true));
    QTRY_COMPARE_WITH_TIMEOUT(popup()->currentPageIndex(), 1, kTimeout);
    // Not before the second is over (the clock started before the verdict
    // went out: a slow machine only makes the time it reads longer).
    QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(handed);
    QVERIFY(ticksAfter >= 1);
    QVERIFY(heldAtEveryTick);
    auto *label = popup()->findChild<QLabel *>(QStringLiteral("textLabel"));
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QStringLiteral("3 items found."), kTimeout);
    // The list of three came last, and nothing replaces it after.
    QVERIFY(flush());
    QCOMPARE(label->text(), QStringLiteral("3 items found."));
    QVERIFY(!popup()->currentLoginView());
    QVERIFY(!popup()->isLocked());
}

void TestLoginView::lockRightBehindTheSuccessVerdict()
{
    // A lock that is already waiting when the success wait begins makes
    // "Unlocked" moot: the wait ends at once and the lock follows.
    QPointer<LoginView> first = lockedView(kMaster);
    QCOMPARE(submit(first, "pw"), QStringList{unlockOf(kMaster, "pw")});
    int ticksInAWait = 0;
    NestedLoopProbe during([&] { ++ticksInAWait; });
    standIn()->send(QJsonArray{unlockVerdict(true), lock(QStringLiteral("lockApp"), kQuick)});
    QTRY_VERIFY_WITH_TIMEOUT(popup()->currentLoginView() && popup()->currentLoginView() != first.data(), kTimeout);
    // The wait never ran: no event loop of its own turned even once.
    QCOMPARE(ticksInAWait, 0);
    QVERIFY(popup()->currentLoginView()->isQuickUnlock());
    QVERIFY(popup()->isLocked());
    QCOMPARE(popup()->currentPageIndex(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), kTimeout);
}

void TestLoginView::otherRequestsLeaveTheViewAlone()
{
    LoginView *view = lockedView(kQuick);
    QTest::keyClicks(keysOf(view), "12");
    OstrelRequest request;
    request.type = QStringLiteral("login");
    for (const char *action : {"PasswordMisMatch", "unlockApp", "wrongPin"}) {
        request.action = QLatin1String(action);
        view->handleRequestFromOstrel(&request);
        QVERIFY(view->isQuickUnlock());
        QCOMPARE(fieldOf(view)->text(), QStringLiteral("12"));
        QCOMPARE(part<QLabel>(view, "label")->styleSheet(), kIdleDot);
        QVERIFY(fieldOf(view)->isEnabled());
    }
}

void TestLoginView::lockDuringASequence_data()
{
    QTest::addColumn<bool>("success");
    QTest::newRow("during the success wait") << true;
    QTest::newRow("during the shake") << false;
}

void TestLoginView::lockDuringASequence()
{
    // A lock that arrives while the view's verdict sequence processes
    // events: the popup ends locked, with a fresh view, and the old view is
    // released only after its sequence has returned.
    QFETCH(bool, success);
    QPointer<LoginView> first = lockedView(kMaster);
    QCOMPARE(submit(first, "pw"), QStringList{unlockOf(kMaster, "pw")});

    // The lock comes once the sequence is under way: at the success wait's
    // first tick, or from the event loop right after the shake's first step
    // (the shake takes a step per turn of the event loop, twenty in all, so
    // the lock comes long before its end).
    struct LockMidway : QObject
    {
        QPoint start;
        bool sent = false;
        bool backAtTheStart = false;
        bool replacedMidway = false;
        QPointer<LoginView> first;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() != QEvent::Move)
                return false;
            if (!sent && static_cast<QWidget *>(watched)->pos() != start) {
                sent = true;
                QMetaObject::invokeMethod(
                    qApp, [] { arrive(lock(QStringLiteral("lockApp"), kQuick)); }, Qt::QueuedConnection);
            } else if (sent && static_cast<QWidget *>(watched)->pos() == start) {
                backAtTheStart = true;
                replacedMidway = popup()->currentLoginView() != first.data();
            }
            return false;
        }
    } midway;
    midway.start = popup()->pos();
    midway.first = first;
    bool lockHanded = false;
    int ticksAfterTheLock = 0;
    std::unique_ptr<NestedLoopProbe> during;
    if (success) {
        during = std::make_unique<NestedLoopProbe>([&] {
            if (lockHanded) {
                ++ticksAfterTheLock;
                return;
            }
            lockHanded = true;
            arrive(lock(QStringLiteral("lockApp"), kQuick));
        });
    } else {
        popup()->installEventFilter(&midway);
    }
    standIn()->send(unlockVerdict(success));
    QTRY_VERIFY_WITH_TIMEOUT(popup()->currentLoginView() && popup()->currentLoginView() != first.data()
                                 && !popup()->isBuzzing(),
                             kTimeout);
    popup()->removeEventFilter(&midway);
    during.reset();
    if (success) {
        // The lock ended the wait at once: its loop did not turn again.
        QVERIFY(lockHanded);
        QCOMPARE(ticksAfterTheLock, 0);
    } else {
        // Replaced while the popup still shook.
        QVERIFY(midway.backAtTheStart);
        QVERIFY(midway.replacedMidway);
    }

    LoginView *current = popup()->currentLoginView();
    QVERIFY(current);
    QVERIFY(current != first.data());
    QVERIFY(current->isQuickUnlock());
    QVERIFY(!current->isDiscarded());
    QVERIFY(current->isVisible());
    QVERIFY(popup()->isLocked());
    QCOMPARE(popup()->currentPageIndex(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), kTimeout);

    // The fresh view works.
    QApplication::setActiveWindow(popup());
    QCOMPARE(submit(current, "4321"), QStringList{unlockOf(kQuick, "4321")});
}

void TestLoginView::tabLeavesTheFocusInTheField()
{
    FakeBiometrics::install(Biometrichandler::instance());
    send(settings(QJsonObject{{"mac_touch_id", true}}));
    LoginView *view = lockedView(kMaster, true);
    QVERIFY(part<QWidget>(view, "fingerPrintWidget")->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(fieldOf(view)->hasFocus(), kTimeout);
    QTest::keyClick(keysOf(view), Qt::Key_Tab);
    // The view puts the focus back 10 ms after a Tab: once the timers due by
    // then have run, the focus is in the field.
    QVERIFY(runTimersDueWithin(10));
    QVERIFY(fieldOf(view)->hasFocus());
}

void TestLoginView::clickOnTheBackgroundFocusesTheField()
{
    FakeBiometrics::install(Biometrichandler::instance());
    send(settings(QJsonObject{{"mac_touch_id", true}}));
    LoginView *view = lockedView(kMaster, true);
    QTest::keyClicks(keysOf(view), "abc");
    auto *touch = part<QToolButton>(view, "touchIDButton");
    touch->setFocus(Qt::OtherFocusReason);
    QVERIFY(!fieldOf(view)->hasFocus());
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(fieldOf(view)->hasFocus(), kTimeout);
    auto *line = qobject_cast<QLineEdit *>(keysOf(view));
    QCOMPARE(line->cursorPosition(), 3);
    QVERIFY(!line->hasSelectedText());
}

void TestLoginView::touchIdResults_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("accepted") << true << 0 << QStringList{"unlock"};
    QTest::newRow("cancelled") << false << -2 << QStringList{};
    QTest::newRow("not accepted") << false << -1 << QStringList{};
}

void TestLoginView::touchIdResults()
{
    QFETCH(bool, success);
    QFETCH(int, errorCode);
    QFETCH(QStringList, expected);
    FakeBiometrics *fake = FakeBiometrics::install(Biometrichandler::instance());
    fake->setOutcome({success, errorCode});
    send(settings(QJsonObject{{"mac_touch_id", true}}));
    LoginView *view = lockedView(kQuick, true);
    auto *row = part<QWidget>(view, "fingerPrintWidget");
    QVERIFY(row->isVisible());

    const int from = mark();
    QTest::mouseClick(part<QToolButton>(view, "touchIDButton"), Qt::LeftButton);
    // The result has reached the view once the row is gone.
    QTRY_VERIFY_WITH_TIMEOUT(row->isHidden(), kTimeout);
    const QList<QJsonObject> sent = stepSent(from);
    QStringList actions;
    for (const QJsonObject &message : sent)
        actions << message.value("action").toString();
    QCOMPARE(actions, expected);
    if (success) {
        QCOMPARE(sent.at(0).value("type").toString(), QStringLiteral("LOCKTYPEMAC_TOUCH_ID"));
        QVERIFY(!sent.at(0).contains("data"));
    }
    // No spinner and no status for Touch ID; the connection is gone.
    QVERIFY(!part<SpinningProgressIndicator>(view, "spinner")->isVisible());
    QCOMPARE(part<QLabel>(view, "messageLabel")->text(), grey("PIN"));
    QCOMPARE(ResultReceivers::of(Biometrichandler::instance()), 0);
    QVERIFY(popup()->isVisible());
}

void TestLoginView::touchIdDoubleClick()
{
    FakeBiometrics *fake = FakeBiometrics::install(Biometrichandler::instance());
    fake->holdReplies(true);
    send(settings(QJsonObject{{"mac_touch_id", true}}));
    LoginView *view = lockedView(kMaster, true);
    auto *button = part<QToolButton>(view, "touchIDButton");
    const int from = mark();
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(ResultReceivers::of(Biometrichandler::instance()), 1);
    QCOMPARE(fake->evaluations(), 2);

    // Both checks succeed at once: both results are queued before the
    // first one is delivered (the wait runs no events).
    fake->releaseReplies();
    QVERIFY(fake->waitForReplies(2, kTimeout));
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("unlock"));
    QCOMPARE(sent.at(0).value("type").toString(), QStringLiteral("LOCKTYPEMAC_TOUCH_ID"));
    QCOMPARE(ResultReceivers::of(Biometrichandler::instance()), 0);
}

void TestLoginView::popupStaysWhileTheFingerprintSheetIsUp()
{
    FakeBiometrics *fake = FakeBiometrics::install(Biometrichandler::instance());
    fake->holdReplies(true);
    send(settings(QJsonObject{{"mac_touch_id", true}}));
    LoginView *view = lockedView(kMaster, true);
    QTest::mouseClick(part<QToolButton>(view, "touchIDButton"), Qt::LeftButton);
    QVERIFY(Biometrichandler::instance()->isBusy());
    popup()->handleApplicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(popup()->isVisible());

    fake->setOutcome({false, -2});
    fake->releaseReplies();
    QTRY_VERIFY_WITH_TIMEOUT(!Biometrichandler::instance()->isBusy(), kTimeout);
    popup()->handleApplicationStateChanged(Qt::ApplicationInactive);
    QVERIFY(!popup()->isVisible());
}

void TestLoginView::screenshots()
{
    // Grabs of the page in its states, for a person to look at.
    const QString folder = qEnvironmentVariable("OSTREL_LOGINVIEW_SCREENSHOTS");
    LoginView *view = lockedView(kMaster);
    const QPixmap idle = popup()->grab();
    QCOMPARE(idle.size(), QSize(300, 306) * idle.devicePixelRatio());
    QTest::keyClicks(keysOf(view), "secret");
    const QPixmap typed = popup()->grab();
    QTest::keyClick(keysOf(view), Qt::Key_Return);
    // The page laid out again for the spinner in place of the button.
    QVERIFY(flush());
    const QPixmap validating = popup()->grab();
    // The page changes as it goes.
    QVERIFY(idle.toImage() != typed.toImage());
    QVERIFY(typed.toImage() != validating.toImage());
    if (!folder.isEmpty()) {
        QVERIFY(idle.save(folder + "/unlock-idle.png"));
        QVERIFY(typed.save(folder + "/unlock-typed.png"));
        QVERIFY(validating.save(folder + "/unlock-validating.png"));
    }
}

OSTREL_INPROCESS_TEST_MAIN(TestLoginView)
#include "tst_loginview.moc"
