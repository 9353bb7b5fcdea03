// In-process tests of HelperApplication: a real application object connected
// over loopback to the stand-in main application, so that what the helper
// sends is decrypted and checked, and the dispatcher's routing is observed
// through the windows it drives.
#include "autosaveplugindialog.h"
#include "channelcodec.h"
#include "extensionlistviewmodel.h"
#include "generatedpasswordmeta.h"
#include "helperapplication.h"
#include "inprocesshelper.h"
#include "loginview.h"
#include "memoryscan.h"
#include "nestedloopprobe.h"
#include "ostrelrequest.h"
#include "ostrelsettings.h"
#include "outgoingrequest.h"
#include "pluginwindow.h"
#include "prerequisite.h"
#include "standinmain.h"
#include "testmessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>


using TestMessages::action;

namespace {

// The bound of every wait for something the helper does: generous, for a
// busy machine and the sanitizer build.
const int kTimeout = 30000;

HelperApplication *g_app = nullptr;
StandInMain *g_standIn = nullptr;

// The idle notice's clock between the tests that look at it: it stands
// still, before any real time, so that the notice never becomes due (every
// send notes the same moment) and no count of frames meets it.
QDateTime stoppedClock()
{
    return QDateTime::fromMSecsSinceEpoch(0);
}

// Hands the messages to the helper as one frame from the main application,
// through the channel's incoming slot: when it returns, every request of the
// frame has been dispatched.
void deliver(const QJsonValue &message)
{
    const QByteArray json = message.isArray() ? QJsonDocument(message.toArray()).toJson(QJsonDocument::Compact)
                                              : QJsonDocument(message.toObject()).toJson(QJsonDocument::Compact);
    g_app->processMessageFromOstrel(g_standIn->encrypt(json));
}

// A settings message with the language, dispatched.
void deliverLanguage(const QString &language)
{
    deliver(QJsonObject{{"type", "Settings"}, {"action", "UpdateSettings"}, {"data", QJsonObject{{"language", language}}}});
}

// The catalogues the application has installed (it keeps them as its
// children).
int installedCatalogues()
{
    return qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly).size();
}

// The text as the catalogue translates it (the text itself when it does not).
QString translatedBy(const QString &catalogue, const char *context, const char *text)
{
    QTranslator translator;
    if (!translator.load(catalogue))
        return QStringLiteral("<%1 does not load>").arg(catalogue);
    const QString translated = translator.translate(context, text);
    return translated.isEmpty() ? QString::fromLatin1(text) : translated;
}

// Dispatches the request built from the message and tells whether a receiver
// kept it past the dispatch.
bool dispatchKeeps(const QJsonObject &message)
{
    QPointer<OstrelRequest> request(ChannelCodec::buildRequest(message).request);
    g_app->dispatchRequest(request);
    return !request.isNull();
}

} // namespace

class HelperApplicationTest : public QObject
{
    Q_OBJECT

    PluginWindow *popup() { return g_app->popup(); }

    void hideEverything()
    {
        deliver(action(QStringLiteral("hideWindow")));
        QTRY_VERIFY_WITH_TIMEOUT(!popup()->isVisible(), kTimeout);
    }

    // Forgets what the stand-in has seen, once everything the helper sent
    // before has arrived, so that nothing of an earlier step lands among
    // what comes next.
    void clearSent()
    {
        QVERIFY(InProcess::flush());
        g_standIn->clearMessages();
    }

private slots:
    void init()
    {
        g_app->setClock(stoppedClock);
        hideEverything();
        clearSent();
    }

    void cleanup()
    {
        // A test's own clock may refer to its locals.
        g_app->setClock(stoppedClock);
        // Every test but the translation tests expects the English texts.
        const auto translators = qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // -- sending ------------------------------------------------------------

    void outgoingSingleForm()
    {
        // The send function releases what it is handed and puts it on the
        // channel as one frame (the form itself is the codec's).
        auto *request = new OstrelRequest();
        QPointer<OstrelRequest> guard(request);
        request->setType(QStringLiteral("status"));
        request->setAction(QStringLiteral("ready"));
        request->setSenderId(QStringLiteral("someone"));
        request->setExtra(QVariantMap());
        g_app->sendMessageToOstrel(request);
        QVERIFY(guard.isNull());
        QVERIFY(InProcess::flush());
        QCOMPARE(g_standIn->frames().size(), 1);
        QCOMPARE(g_standIn->frames().first().toObject(),
                 (QJsonObject{{"type", "status"}, {"action", "ready"}, {"senderId", "OstrelHelper"},
                              {"extra", QJsonObject()}}));
    }

    void requestBuilderSends()
    {
        OutgoingRequest(QStringLiteral("autofill"))
            .type(QStringLiteral("t"))
            .data(QVariantMap{{"uuid", "u-1"}})
            .extra(QJsonObject{{"frameId", 3}})
            .send();
        OutgoingRequest::sendList({OutgoingRequest(QStringLiteral("a")).data(1).take(),
                                   OutgoingRequest(QStringLiteral("b")).extra(2).take()});
        // A request built and never sent is released with its builder.
        QPointer<OstrelRequest> unsent;
        {
            OutgoingRequest builder(QStringLiteral("never"));
            OstrelRequest *taken = builder.take();
            unsent = taken;
            OstrelRequest::releaseUnlessKept(taken);
        }
        QVERIFY(unsent.isNull());
        QVERIFY(InProcess::flush());
        QCOMPARE(g_standIn->frames().size(), 2);
        QCOMPARE(g_standIn->frames().at(0).toObject(),
                 (QJsonObject{{"type", "t"}, {"action", "autofill"}, {"senderId", "OstrelHelper"},
                              {"data", QJsonObject{{"uuid", "u-1"}}}, {"extra", QJsonObject{{"frameId", 3}}}}));
        QCOMPARE(g_standIn->frames().at(1).toArray(),
                 (QJsonArray{QJsonObject{{"action", "a"}, {"senderId", "OstrelHelper"}, {"data", 1}},
                             QJsonObject{{"action", "b"}, {"senderId", "OstrelHelper"}}}));
    }

    void outgoingListForm()
    {
        auto *first = new OstrelRequest();
        first->setType(QStringLiteral("settings"));
        first->setAction(QStringLiteral("updateSettings"));
        first->setData(QVariantMap{{"PasswordLength", 20}});
        first->setExtra(QVariantMap{{"x", 1}});
        auto *second = new OstrelRequest();
        second->setAction(QStringLiteral("copypassword"));
        second->setExtra(QStringLiteral("dropped"));
        QPointer<OstrelRequest> a(first), b(second);
        g_app->sendMessagesToOstrel({first, second});
        QVERIFY(a.isNull() && b.isNull());
        QVERIFY(InProcess::flush());
        QCOMPARE(g_standIn->frames().size(), 1);
        const QJsonArray expected{
            QJsonObject{{"type", "settings"}, {"action", "updateSettings"}, {"senderId", "OstrelHelper"},
                        {"data", QJsonObject{{"PasswordLength", 20}}}},
            QJsonObject{{"action", "copypassword"}, {"senderId", "OstrelHelper"}}};
        QCOMPARE(g_standIn->frames().first().toArray(), expected);
    }

    void textCopyAndEncryptString()
    {
        const QString text = QString::fromUtf8("p\xc3\xa4ss w\xe2\x82\xacrd");
        g_app->sendTextCopy(text);
        QVERIFY(InProcess::flush());
        QCOMPARE(g_standIn->messages().size(), 1);
        QCOMPARE(g_standIn->messages().first(),
                 (QJsonObject{{"action", "textCopy"}, {"senderId", "OstrelHelper"}, {"data", text}}));
        // A secret placed inside a message is the channel encryption of its
        // UTF-8 bytes, which the main application decrypts with the same key.
        const QString encrypted = g_app->encryptString(text);
        QCOMPARE(encrypted, g_standIn->encrypt(text.toUtf8()));
        QCOMPARE(QString::fromUtf8(g_standIn->decrypt(encrypted)), text);
        // Every call starts afresh from the channel's IV, whatever went over
        // the channel in between.
        deliver(action(QStringLiteral("hideWindow")));
        g_app->sendTextCopy(QStringLiteral("something else"));
        QCOMPARE(g_app->encryptString(QStringLiteral("other")), g_standIn->encrypt("other"));
        QCOMPARE(g_app->encryptString(text), encrypted);
    }

    void secretLeavesNoCopy()
    {
        // The channel secret's UTF-8 form: once the cipher is set up, and
        // after secrets were encrypted, the helper keeps none (the test's
        // stand-in holds the secret as text only). Freed memory counts: a
        // copy that was only released is still there to be read.
        const QString secret(g_standIn->secret().constData(), g_standIn->secret().size()); // a copy on the heap
        const int asText = MemoryScan::occurrencesHere(MemoryScan::maskedUtf16(secret));
        OSTREL_REQUIRE(asText >= 0, QStringLiteral("reading this process's memory (/proc/self/mem)"));
        QVERIFY(asText > 0); // the search finds what is there
        const QByteArray secretUtf8 = MemoryScan::maskedUtf8(secret);
        QCOMPARE(MemoryScan::occurrencesHere(secretUtf8), 0);

        QString longer;
        for (int i = 0; i < 300; ++i)
            longer.append(QChar(ushort('A' + i % 26)));
        QVERIFY(!g_app->encryptString(longer).isEmpty());
        QCOMPARE(MemoryScan::occurrencesHere(secretUtf8), 0);

        // A password as typed, built here without a plain copy: its
        // encryption leaves neither the password nor the secret behind.
        QString password;
        for (int i = 0; i < 11; ++i)
            password.append(QChar(ushort('b' + (i * 7) % 23)));
        const QByteArray passwordUtf8 = MemoryScan::maskedUtf8(password);
        const QByteArray passwordUtf16 = MemoryScan::maskedUtf16(password);
        QVERIFY(!g_app->encryptString(password).isEmpty());
        password.fill(QChar(0));
        QCOMPARE(MemoryScan::occurrencesHere(passwordUtf8), 0);
        QCOMPARE(MemoryScan::occurrencesHere(passwordUtf16), 0);
        QCOMPARE(MemoryScan::occurrencesHere(secretUtf8), 0);
    }

    // -- receiving ----------------------------------------------------------

    void trayFlag_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << QJsonValue(true) << false << true;
        QTest::newRow("false") << QJsonValue(false) << true << false;
        QTest::newRow("text is false") << QJsonValue(QStringLiteral("yes")) << true << false;
        QTest::newRow("absent keeps true") << QJsonValue(QJsonValue::Undefined) << true << true;
        QTest::newRow("absent keeps false") << QJsonValue(QJsonValue::Undefined) << false << false;
    }

    void trayFlag()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, start);
        QFETCH(bool, expected);
        g_app->isWindowOnTrayIcon = start;
        QJsonObject message = action(QStringLiteral("x1"));
        if (!value.isUndefined())
            message.insert(QStringLiteral("isWindowOnTrayIcon"), value);
        deliver(message);
        QCOMPARE(g_app->isWindowOnTrayIcon, expected);
    }

    void arrayIsDispatchedElementByElement_data()
    {
        QTest::addColumn<QJsonArray>("frame");
        QTest::addColumn<bool>("visible");
        const QJsonObject show = action(QStringLiteral("showItems"));
        const QJsonObject hide = action(QStringLiteral("hideWindow"));
        // In frame order, a non-object element in between dispatched as an
        // empty request.
        QTest::newRow("show, then hide") << QJsonArray{show, 7, hide} << false;
        QTest::newRow("hide, then show") << QJsonArray{hide, 7, show} << true;
    }

    void arrayIsDispatchedElementByElement()
    {
        QFETCH(QJsonArray, frame);
        QFETCH(bool, visible);
        deliver(frame);
        QCOMPARE(popup()->isVisible(), visible);
    }

    // -- the idle notice ----------------------------------------------------

    void idleNotice_data()
    {
        QTest::addColumn<qint64>("fireAfterLastSend");
        QTest::addColumn<bool>("listSentInBetween");
        QTest::addColumn<bool>("sent");
        // Input at T + 2500 makes the timer fire at T + 3500.
        QTest::newRow("quiet for 3.5 s") << qint64(3500) << false << true;
        QTest::newRow("exactly 3 s") << qint64(3000) << false << true;
        // Input at T + 1000 makes it fire at T + 2000.
        QTest::newRow("sent 2 s before") << qint64(2000) << false << false;
        // A list message does not count as a send.
        QTest::newRow("list in between") << qint64(3500) << true << true;
    }

    void idleNotice()
    {
        QFETCH(qint64, fireAfterLastSend);
        QFETCH(bool, listSentInBetween);
        QFETCH(bool, sent);
        const QDateTime t = QDateTime::fromMSecsSinceEpoch(1700000000000);
        QDateTime now = t;
        g_app->setClock([&now] { return now; });
        auto *single = new OstrelRequest();
        single->setAction(QStringLiteral("x-single"));
        g_app->sendMessageToOstrel(single); // last send: T
        if (listSentInBetween) {
            now = t.addMSecs(1000);
            auto *listed = new OstrelRequest();
            listed->setAction(QStringLiteral("x-list"));
            g_app->sendMessagesToOstrel({listed});
        }
        now = t.addMSecs(fireAfterLastSend);
        g_app->handletimeout();
        QVERIFY(InProcess::flush());
        QVERIFY(g_standIn->actions().contains(QStringLiteral("x-single")));
        QCOMPARE(g_standIn->actions().count(QStringLiteral("event")), sent ? 1 : 0);
    }

    void inputEventsStartTheIdleCountdown()
    {
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit, kTimeout));
        // A minute passes at every reading, so that the notice is due
        // whenever the timer fires, also again after a notice went out.
        qint64 readings = 0;
        g_app->setClock([&readings] { return QDateTime::fromMSecsSinceEpoch(1700000000000 + 60000 * ++readings); });
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(edit.text(), QStringLiteral("a")); // the event reached its widget
        QVERIFY(g_standIn->waitForAction(QStringLiteral("event"), kTimeout) >= 0);
        // Not before the countdown's second (less the coarse timer's 5 %):
        // the clock started before the key, so a slow machine only makes the
        // time it reads longer.
        QVERIFY2(timer.elapsed() >= 900, "the notice went out before the countdown ended");
        // Exactly one notice: the timer is single-shot. A second one would
        // come a second after the first; this wait is about that time, and
        // on a slow machine it only sees less of it.
        StandInMain::pump(1300);
        QVERIFY(InProcess::flush());
        QCOMPARE(g_standIn->actions().count(QStringLiteral("event")), 1);
    }

    void escapeHidesThePopupFromAnyWindow()
    {
        deliver(action(QStringLiteral("showItems"), {{"data", QJsonArray()}}));
        QTRY_VERIFY_WITH_TIMEOUT(popup()->isVisible(), kTimeout);
        QLineEdit other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other, kTimeout));
        QTest::keyClick(&other, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!popup()->isVisible(), kTimeout);
    }

    // -- the dispatcher -----------------------------------------------------

    void currentTabUrlFollowsShowItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonValue>("tabUrl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("showItems") << "showItems" << QJsonValue("https://a.example/") << "https://a.example/";
        QTest::newRow("capitals") << "SHOWITEMS" << QJsonValue("https://b.example/") << "https://b.example/";
        QTest::newRow("lockAppWindow") << "lockAppWindow" << QJsonValue("https://c.example/") << "https://c.example/";
        QTest::newRow("absent clears") << "showItems" << QJsonValue(QJsonValue::Undefined) << QString();
    }

    void currentTabUrlFollowsShowItems()
    {
        QFETCH(QString, name);
        QFETCH(QJsonValue, tabUrl);
        QFETCH(QString, expected);
        deliver(action(QStringLiteral("showItems"), {{"tabUrl", "https://before.example/"}}));
        hideEverything();
        QJsonObject message = action(name);
        if (!tabUrl.isUndefined())
            message.insert(QStringLiteral("tabUrl"), tabUrl);
        deliver(message);
        QCOMPARE(g_app->currentTabUrl(), expected);
        QVERIFY(popup()->isVisible());
    }

    void visiblePopupKeepsItsPlace()
    {
        deliver(action(QStringLiteral("showItems"), {{"point", QJsonObject{{"x", 100}, {"y", 120}}}}));
        QTRY_VERIFY_WITH_TIMEOUT(popup()->isVisible(), kTimeout);
        const QPoint first = popup()->pos();
        deliver(action(QStringLiteral("showItems"), {{"point", QJsonObject{{"x", 400}, {"y", 300}}}}));
        QCOMPARE(popup()->pos(), first);
    }

    void otherActionsGoToTheVisibleWindow()
    {
        // Neither window visible: dropped, the tab URL stays.
        deliver(action(QStringLiteral("showItems"), {{"tabUrl", "https://kept.example/"}}));
        hideEverything();
        deliver(action(QStringLiteral("gotcardwithuuid"), {{"tabUrl", "https://other.example/"}}));
        QCOMPARE(g_app->currentTabUrl(), QStringLiteral("https://kept.example/"));

        // The popup visible: it takes the request and its tab URL.
        deliver(action(QStringLiteral("showItems"), {{"tabUrl", "https://kept.example/"}}));
        deliver(action(QStringLiteral("quithelper"), {{"tabUrl", "https://popup.example/"}}));
        QCOMPARE(g_app->currentTabUrl(), QStringLiteral("https://popup.example/"));

        // A visible save dialog comes first, and the tab URL stays: with
        // both up and the popup locked, "unlockApp" goes to the dialog (which
        // keeps its mode and request), so the popup stays locked.
        deliver(action(QStringLiteral("lockApp")));
        QVERIFY(popup()->isLocked());
        deliver(action(QStringLiteral("Save")));
        QVERIFY(g_app->autoSaveDialog() && g_app->autoSaveDialog()->isVisible());
        popup()->show();
        deliver(action(QStringLiteral("unlockApp"), {{"tabUrl", "https://dialog.example/"}}));
        QCOMPARE(g_app->autoSaveDialog()->request()->action, QStringLiteral("Save"));
        QVERIFY(popup()->isLocked());
        QVERIFY(popup()->currentLoginView());
        QCOMPARE(g_app->currentTabUrl(), QStringLiteral("https://popup.example/"));
    }

    void saveDialogs_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *a : {"Save", "UpdateOrNew", "lockAppDialog", "updatePassword", "askToSaveUrl", "save"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }

    void saveDialogs()
    {
        QFETCH(QString, name);
        deliver(action(QStringLiteral("showItems")));
        QVERIFY(popup()->isVisible());
        // The dialog keeps the request: it outlives the dispatch.
        QVERIFY(dispatchKeeps(action(name)));
        AutoSavePluginDialog *dialog = g_app->autoSaveDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!popup()->isVisible());
        QCOMPARE(dialog->request()->action, name);

        // The next save-type request replaces the dialog.
        QPointer<AutoSavePluginDialog> old(dialog);
        deliver(action(QStringLiteral("UpdateOrNew")));
        QVERIFY(g_app->autoSaveDialog() != dialog);
        QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), kTimeout);
        QCOMPARE(g_app->autoSaveDialog()->request()->action, QStringLiteral("UpdateOrNew"));
    }

    void requestsNobodyKeepsAreReleased()
    {
        QVERIFY(!dispatchKeeps(action(QStringLiteral("hideWindow"))));
        QVERIFY(!dispatchKeeps(action(QStringLiteral("nothingKnown"))));
        // The item list keeps the latest list it shows.
        QVERIFY(dispatchKeeps(action(QStringLiteral("showItems"))));
    }

    void lockApp()
    {
        QSignalSpy locked(g_app, &HelperApplication::notifyToLockApp);
        // Neither visible: only the signal.
        deliver(action(QStringLiteral("lockApp")));
        QCOMPARE(locked.count(), 1);

        // Only the dialog visible: it is closed and released.
        deliver(action(QStringLiteral("Save")));
        QPointer<AutoSavePluginDialog> dialog(g_app->autoSaveDialog());
        deliver(action(QStringLiteral("LOCKAPP")));
        QCOMPARE(locked.count(), 2);
        QCOMPARE(g_app->autoSaveDialog(), nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), kTimeout);

        // Both visible: the popup locks, the dialog is left alone.
        deliver(action(QStringLiteral("Save")));
        popup()->show();
        dialog = g_app->autoSaveDialog();
        deliver(action(QStringLiteral("lockApp")));
        QCOMPARE(locked.count(), 3);
        QVERIFY(!dialog.isNull());
        QVERIFY(dialog->isVisible());
        QCOMPARE(g_app->autoSaveDialog(), dialog.data());
    }

    void passwordMismatchGoesToTheVisibleWindow()
    {
        deliver(action(QStringLiteral("lockAppDialog")));
        QVERIFY(g_app->autoSaveDialog()->isVisible());
        auto *status = g_app->autoSaveDialog()->findChild<QLabel *>(QStringLiteral("unlockStatusLabel"));
        QVERIFY(status);
        QCOMPARE(status->text(), QString());
        deliver(action(QStringLiteral("PasswordMisMatch")));
        // The dialog shows the failure and keeps its own request.
        QCOMPARE(status->text(), QStringLiteral("Try again"));
        QCOMPARE(g_app->autoSaveDialog()->request()->action, QStringLiteral("lockAppDialog"));
        // With neither visible it is dropped.
        hideEverything();
        QVERIFY(!dispatchKeeps(action(QStringLiteral("passwordmismatch"))));
    }

    void showItemsReleasesAVisibleDialog()
    {
        deliver(action(QStringLiteral("Save")));
        QPointer<AutoSavePluginDialog> dialog(g_app->autoSaveDialog());
        deliver(action(QStringLiteral("showItems")));
        QCOMPARE(g_app->autoSaveDialog(), nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), kTimeout);
        QVERIFY(popup()->isVisible());
    }

    void hideWindowHidesBothAndSendsNothing()
    {
        deliver(action(QStringLiteral("Save")));
        popup()->show();
        clearSent();
        deliver(action(QStringLiteral("HideWindow")));
        QVERIFY(!popup()->isVisible());
        QVERIFY(g_app->autoSaveDialog());
        QVERIFY(!g_app->autoSaveDialog()->isVisible()); // hidden, still the current one
        QVERIFY(InProcess::flush());
        QCOMPARE(g_standIn->messages().size(), 0);
    }

    void edgeBetaShowsThenHides()
    {
        deliver(action(QStringLiteral("Save")));
        deliver(action(QStringLiteral("EdgeBeta")));
        QVERIFY(popup()->isVisible());
        QCOMPARE(popup()->pos(), QPoint(-10000, -10000));
        QTRY_VERIFY_WITH_TIMEOUT(!popup()->isVisible(), kTimeout);
        QVERIFY(!g_app->autoSaveDialog()->isVisible());
    }

    void settings_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("loads");
        QTest::newRow("InitSettings") << "Settings" << "InitSettings" << true;
        QTest::newRow("lower case") << "settings" << "updatesettings" << true;
        QTest::newRow("other action") << "Settings" << "showItems" << false;
        QTest::newRow("other type") << "Setting" << "UpdateSettings" << false;
    }

    void settings()
    {
        QFETCH(QString, type);
        QFETCH(QString, action);
        QFETCH(bool, loads);
        OstrelSettings::instance()->setPasswordLength(18);
        deliver(QJsonObject{{"type", type}, {"action", action}, {"data", QJsonObject{{"PasswordLength", 31}}}});
        QCOMPARE(OstrelSettings::instance()->passwordLength(), loads ? 31 : 18);
        // A settings-type request never reaches the windows.
        if (type.compare(QLatin1String("settings"), Qt::CaseInsensitive) == 0)
            QVERIFY(!popup()->isVisible());
    }

    void settingsDataNotAnObject()
    {
        OstrelSettings::instance()->setPasswordLength(18);
        deliver(QJsonObject{{"type", "Settings"}, {"action", "UpdateSettings"}, {"data", QJsonArray{1}}});
        QCOMPARE(OstrelSettings::instance()->passwordLength(), 18);
    }

    // -- the password history -----------------------------------------------

    void passwordHistoryReplacement()
    {
        QJsonArray items;
        for (int i = 0; i < 8; ++i)
            items.append(QJsonObject{{"password", QStringLiteral("p%1").arg(i)}, {"updatetime", 1700000000.0 + i},
                                     {"domain", QStringLiteral("d%1.example").arg(i)}});
        items.append(QJsonObject{{"password", "nodomain"}});
        items.append(QStringLiteral("not an object"));
        deliver(action(QStringLiteral("passwordhistoryitems"), {{"data", items}}));
        QList<GeneratedPasswordMeta *> &history = g_app->passwordHistory();
        QCOMPARE(history.size(), 10);
        QCOMPARE(history.first()->password(), QStringLiteral("p0"));
        QCOMPARE(history.first()->updatetime(), 1700000000);
        QCOMPARE(history.at(7)->domain(), QStringLiteral("d7.example"));
        QCOMPARE(history.at(8)->domain(), QString());
        QCOMPARE(history.at(9)->password(), QString());
        QCOMPARE(history.at(9)->updatetime(), 0);

        // Adding removes one entry and puts the new one first.
        g_app->addPasswordHistory(QStringLiteral("new"), 5, QStringLiteral("n.example"));
        QCOMPARE(history.size(), 10);
        QCOMPARE(history.first()->password(), QStringLiteral("new"));
        QCOMPARE(history.last()->password(), QStringLiteral("nodomain"));

        // Not an array empties it.
        deliver(action(QStringLiteral("passwordhistoryitems"), {{"data", QJsonObject()}}));
        QCOMPARE(history.size(), 0);
    }

    void passwordHistoryCap()
    {
        deliver(action(QStringLiteral("passwordhistoryitems"), {{"data", QJsonArray()}}));
        QList<GeneratedPasswordMeta *> &history = g_app->passwordHistory();
        for (int i = 0; i < 4; ++i)
            g_app->addPasswordHistory(QString::number(i), i, QString());
        QCOMPARE(history.size(), 4);
        g_app->addPasswordHistory(QStringLiteral("4"), 4, QString());
        QCOMPARE(history.size(), 5);
        g_app->addPasswordHistory(QStringLiteral("5"), 5, QString());
        QCOMPARE(history.size(), 5);
        QStringList order;
        for (const GeneratedPasswordMeta *entry : history)
            order << entry->password();
        QCOMPARE(order, (QStringList{"5", "4", "3", "2", "1"}));
    }

    // -- translations --------------------------------------------------------

    void oneCatalogueOfEachKindAtATime()
    {
        const QString helper = QStringLiteral(":/translation/OstrelHelper_%1.qm");
        const QString toolkit = QStringLiteral(":/translation/qt_%1.qm");
        const auto inForce = [](const QString &catalogue, const char *context, const char *text) {
            return QCoreApplication::translate(context, text) == translatedBy(catalogue, context, text);
        };
        // The same language again and again: nothing more is installed.
        for (int i = 0; i < 5; ++i)
            deliverLanguage(QStringLiteral("de"));
        QCOMPARE(installedCatalogues(), 2);
        QVERIFY(inForce(helper.arg("de"), "HelperApplication", "Open Ostrel"));
        QVERIFY(inForce(toolkit.arg("de"), "QPlatformTheme", "Cancel"));
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));

        // Another language replaces both.
        deliverLanguage(QStringLiteral("fr"));
        deliverLanguage(QStringLiteral("fr"));
        QCOMPARE(installedCatalogues(), 2);
        QVERIFY(inForce(helper.arg("fr"), "HelperApplication", "Open Ostrel"));
        QVERIFY(inForce(toolkit.arg("fr"), "QPlatformTheme", "Cancel"));

        // A language without a toolkit catalogue: the toolkit's texts are
        // English again, not those of the language before.
        deliverLanguage(QStringLiteral("da"));
        QCOMPARE(installedCatalogues(), 1);
        QVERIFY(inForce(helper.arg("da"), "HelperApplication", "Open Ostrel"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

        // "default" follows the system's locale.
        const QLocale system;
        QLocale::setDefault(QLocale(QStringLiteral("de_AT")));
        deliverLanguage(QStringLiteral("default"));
        deliverLanguage(QStringLiteral("default"));
        QCOMPARE(installedCatalogues(), 2);
        QVERIFY(inForce(helper.arg("de"), "HelperApplication", "Open Ostrel"));
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        deliverLanguage(QStringLiteral("default"));
        QCOMPARE(installedCatalogues(), 2);
        QVERIFY(inForce(helper.arg("fr"), "HelperApplication", "Open Ostrel"));
        QLocale::setDefault(system);

        // English: the helper's catalogue without a language, whose texts
        // are the English ones, and no toolkit catalogue.
        deliverLanguage(QStringLiteral("en"));
        QCOMPARE(installedCatalogues(), 1);
        QCOMPARE(QCoreApplication::translate("HelperApplication", "Open Ostrel"), QStringLiteral("Open Ostrel"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void catalogueSearchIsTheToolkits_data()
    {
        QTest::addColumn<QString>("language");
        const char *languages[] = {"de", "zh_TW", "de_AT", "zh_TW_x", "zh", "en", "en_US", "pt_BR", "de.x", "de_x.y",
                                   "_de", ".de", "_", "__", "", "xx_de", "de__", "de._", "x/../de", "OstrelHelper"};
        for (const char *language : languages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void catalogueSearchIsTheToolkits()
    {
        // The catalogue found for each kind is the one the toolkit's own
        // search finds for the same name.
        QFETCH(QString, language);
        for (const char *pattern : {"OstrelHelper_%1.qm", "qt_%1.qm"}) {
            const QString file = QString::fromLatin1(pattern).arg(language);
            QTranslator translator;
            const bool loads = translator.load(file, QStringLiteral(":/translation"));
            QCOMPARE(HelperApplication::catalogueFor(file), loads ? translator.filePath() : QString());
        }
    }

    void longLanguageNamesAreCutAtOnce()
    {
        // A name of tens of thousands of parts finds its catalogue as a short
        // one does: the longest name a cut leaves that has a catalogue.
        const QString helper = QStringLiteral(":/translation/OstrelHelper_%1.qm");
        const QString toolkit = QStringLiteral(":/translation/qt_%1.qm");
        QCOMPARE(HelperApplication::catalogueFor(QStringLiteral("OstrelHelper_%1.qm").arg(QStringLiteral("de_").repeated(100000))),
                 helper.arg("de"));
        QCOMPARE(HelperApplication::catalogueFor(QStringLiteral("qt_%1.qm").arg(QStringLiteral("zh_TW_").repeated(50000))),
                 toolkit.arg("zh_TW"));
        QCOMPARE(HelperApplication::catalogueFor(QStringLiteral("OstrelHelper_%1.qm").arg(QString(300000, QLatin1Char('_')))),
                 QStringLiteral(":/translation/OstrelHelper.qm"));
        QCOMPARE(HelperApplication::catalogueFor(QStringLiteral("qt_%1.qm").arg(QString(300000, QLatin1Char('_')))), QString());
        deliverLanguage(QStringLiteral("de_").repeated(100000));
        QCOMPARE(QCoreApplication::translate("HelperApplication", "Open Ostrel"),
                 translatedBy(helper.arg("de"), "HelperApplication", "Open Ostrel"));
        QCOMPARE(installedCatalogues(), 2);
    }

    void portugueseHasTheToolkitsTexts()
    {
        // Portuguese takes the toolkit's European Portuguese catalogue: the
        // line edit's menu and the message box's details button speak it.
        const QString system = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_pt_PT.qm");
        OSTREL_REQUIRE(QFile::exists(system), QStringLiteral("the toolkit's European Portuguese catalogue (qttranslations5-l10n)"));
        deliverLanguage(QStringLiteral("pt"));
        const QString undo = translatedBy(system, "QLineEdit", "&Undo");
        const QString selectAll = translatedBy(system, "QLineEdit", "Select All");
        QVERIFY(undo != QLatin1String("&Undo"));
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (const QAction *entry : menu->actions())
            texts << entry->text();
        QVERIFY2(texts.value(0).startsWith(undo), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.filter(selectAll).size() == 1, qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(QMessageBox::tr("Show Details..."), translatedBy(system, "QMessageBox", "Show Details..."));
        QVERIFY(QMessageBox::tr("Show Details...") != QLatin1String("Show Details..."));
        QCOMPARE(installedCatalogues(), 2);
    }

    // -- the setup message box ----------------------------------------------

    void setupMessageBox_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("Open Ostrel") << true;
        QTest::newRow("closed otherwise") << false;
    }

    void setupMessageBox()
    {
        QFETCH(bool, open);
        QString text, title, button;
        bool modal = false, onTop = false;
        bool answered = false;
        // A polling timer finds the box once the request has come and
        // answers it.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            answered = true;
            text = box->text();
            title = box->windowTitle();
            modal = box->windowModality() == Qt::ApplicationModal;
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            QAbstractButton *accept = box->buttons().value(0);
            button = accept ? accept->text() : QString();
            if (open && accept)
                accept->click();
            else
                box->reject();
        });
        poll.start();
        g_standIn->send(action(QStringLiteral("DBNotFound")));
        QTRY_VERIFY_WITH_TIMEOUT(answered, kTimeout);
        // The answer is handled as the box closes; what it sent has arrived
        // after a flush.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kTimeout);
        QVERIFY(InProcess::flush());
        const int index = g_standIn->actions().indexOf(QStringLiteral("openOstrel"));
        QCOMPARE(index >= 0, open);
        QCOMPARE(text, QStringLiteral("Please complete Ostrel setup before using extension."));
        QCOMPARE(title, QStringLiteral("Ostrel"));
        QCOMPARE(button, QStringLiteral("Open Ostrel"));
        QVERIFY(modal);
        QVERIFY(onTop);
        if (open)
            QCOMPARE(g_standIn->messages().at(index), (QJsonObject{{"action", "openOstrel"}, {"senderId", "OstrelHelper"}}));
    }

    // -- requests waiting for their turn ------------------------------------

    void setupMessageBoxOnlyOnce()
    {
        // Further "DBNotFound"s while the box is up open no second box;
        // once it has closed, the next one opens a fresh box.
        const auto visibleBoxes = [] {
            QList<QMessageBox *> boxes;
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
                    boxes << box;
            }
            return boxes;
        };
        const auto history = [] {
            QStringList passwords;
            for (const GeneratedPasswordMeta *entry : g_app->passwordHistory())
                passwords << entry->password();
            return passwords;
        };
        deliver(TestMessages::passwordHistory(QJsonArray()));
        for (int i = 0; i < 3; ++i)
            g_standIn->send(action(QStringLiteral("DBNotFound")));
        // Requests are dispatched in the order they came: once a history
        // sent behind the three is in, all three have been handled.
        g_standIn->send(TestMessages::passwordHistory({TestMessages::historyEntry(QStringLiteral("behind"), 1)}));
        QTRY_COMPARE_WITH_TIMEOUT(history(), QStringList{QStringLiteral("behind")}, kTimeout);
        const QList<QMessageBox *> boxes = visibleBoxes();
        QCOMPARE(boxes.size(), 1);
        boxes.first()->reject();
        QTRY_COMPARE_WITH_TIMEOUT(visibleBoxes().size(), 0, kTimeout);

        g_standIn->send(action(QStringLiteral("DBNotFound")));
        QTRY_COMPARE_WITH_TIMEOUT(visibleBoxes().size(), 1, kTimeout);
        visibleBoxes().first()->reject();
        QTRY_COMPARE_WITH_TIMEOUT(visibleBoxes().size(), 0, kTimeout);
        QVERIFY(InProcess::flush());
        QVERIFY(!g_standIn->actions().contains(QStringLiteral("openOstrel")));
    }

    void heldRequestsFollowInOrder_data()
    {
        QTest::addColumn<QStringList>("endingActions");
        QTest::addColumn<bool>("whole");
        QTest::newRow("held for the whole step") << QStringList() << true;
        // Matched without regard to case, like the dispatcher's tests.
        QTest::newRow("ended early by an action") << QStringList{QStringLiteral("HIDEWINDOW")} << false;
    }

    void heldRequestsFollowInOrder()
    {
        // Frames that arrive while a window's step holds requests back wait
        // for it, and are then dispatched in the order they came.
        QFETCH(QStringList, endingActions);
        QFETCH(bool, whole);
        deliver(TestMessages::passwordHistory(QJsonArray()));
        deliver(TestMessages::showItems(QStringLiteral("search"), QJsonArray()));
        QVERIFY(popup()->isVisible());
        const auto history = [] {
            QStringList passwords;
            for (const GeneratedPasswordMeta *entry : g_app->passwordHistory())
                passwords << entry->password();
            return passwords;
        };
        // Only a held step runs an event loop of the helper's own here, so
        // the probe ticks inside it alone. At its first tick the three
        // frames come, handed to the channel's incoming slot as the socket
        // hands over frames that arrive then; right after and at every later
        // tick inside the step, what the windows show is noted.
        bool handed = false;
        int ticksAfter = 0;
        bool heldAtEveryLook = true;
        NestedLoopProbe during([&] {
            if (handed) {
                ++ticksAfter;
            } else {
                handed = true;
                deliver(TestMessages::passwordHistory({TestMessages::historyEntry(QStringLiteral("first"), 1)}));
                deliver(action(QStringLiteral("hideWindow")));
                deliver(TestMessages::passwordHistory({TestMessages::historyEntry(QStringLiteral("second"), 2)}));
            }
            if (!history().isEmpty() || !popup()->isVisible())
                heldAtEveryLook = false;
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(g_app->waitHoldingRequests(1500, 50, endingActions), whole);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(handed);
        QVERIFY(heldAtEveryLook);
        if (whole) {
            // Not before the time is up (measured from before the step
            // began: a slow machine only makes it longer).
            QVERIFY2(elapsed >= 1500, qPrintable(QString::number(elapsed)));
        } else {
            // The ending action ended the step at once: its loop did not
            // turn again.
            QCOMPARE(ticksAfter, 0);
        }
        // Then they follow, in the order they came.
        QTRY_COMPARE_WITH_TIMEOUT(history(), QStringList{QStringLiteral("second")}, kTimeout);
        QVERIFY(!popup()->isVisible());
    }

    void longFramesKeepTheirPlace()
    {
        // Frames of a megabyte and more are read off the GUI thread, the
        // short ones among them at once: each frame's requests are still
        // dispatched, in the order the frames came, and what the long ones
        // carry arrives whole. Every frame replaces the history or the list,
        // hides the popup and ends with "lockApp", at which the history or
        // the list is noted: so every frame is seen in its place. Several
        // long frames in a row most likely keep the reader busy when the
        // short one behind them arrives; the order holds however its thread
        // is scheduled.
        const QString padding = QStringLiteral("p").repeated(3 << 20);
        // A long password is told by its start and whether it is whole, so
        // that a failure does not print megabytes; a long title by its start
        // (the list keeps a title only as far as it is drawn).
        const auto shortened = [&padding](const QString &text) {
            if (text.size() <= 64)
                return text;
            const bool whole = text.endsWith(padding) && text.size() == padding.size() + 1;
            return text.left(1) + (whole ? QStringLiteral("+padding") : QStringLiteral("+damaged"));
        };
        const auto titleStart = [](const QString &title) {
            return title.size() <= 64 ? title : title.left(1) + QStringLiteral("+long");
        };
        enum class Watched { History, List };
        Watched watched = Watched::History;
        QStringList seen;
        const QMetaObject::Connection noting = connect(g_app, &HelperApplication::notifyToLockApp, this, [&] {
            QStringList state;
            if (watched == Watched::History) {
                for (const GeneratedPasswordMeta *entry : g_app->passwordHistory())
                    state << shortened(entry->password());
            } else {
                auto *list = popup()->findChild<QListView *>(QStringLiteral("listView"));
                for (int row = 0; list && list->model() && row < list->model()->rowCount(); ++row)
                    state << titleStart(list->model()->index(row, 0).data(ExtensionListViewModel::TitleRole).toString());
            }
            seen << state.join(QLatin1Char(','));
        });
        const auto frame = [](const QJsonObject &message) {
            return QJsonArray{message, action(QStringLiteral("hideWindow")), action(QStringLiteral("lockApp"))};
        };
        const auto history = [](const QString &password, int time) {
            return TestMessages::passwordHistory({TestMessages::historyEntry(password, time)});
        };
        const auto list = [](const QString &title) {
            return TestMessages::showItems(QStringLiteral("search"), {TestMessages::item(title, QStringLiteral("u-") + title.left(8))});
        };
        QVERIFY(InProcess::flush());

        g_standIn->send(frame(history(QStringLiteral("first"), 1)));
        for (int i = 0; i < 4; ++i)
            g_standIn->send(frame(history(QString::number(i) + padding, 1)));
        g_standIn->send(frame(history(QStringLiteral("last"), 2)));
        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(QStringLiteral("last")), 60000);
        QCOMPARE(seen, (QStringList{"first", "0+padding", "1+padding", "2+padding", "3+padding", "last"}));

        seen.clear();
        watched = Watched::List;
        for (int i = 0; i < 4; ++i)
            g_standIn->send(frame(list(QString::number(i) + padding)));
        g_standIn->send(frame(list(QStringLiteral("Short"))));
        QTRY_VERIFY_WITH_TIMEOUT(seen.contains(QStringLiteral("Short")), 60000);
        QCOMPARE(seen, (QStringList{"0+long", "1+long", "2+long", "3+long", "Short"}));

        // A long frame last: nothing behind it waits for another, and its
        // content arrives whole.
        seen.clear();
        watched = Watched::History;
        g_standIn->send(frame(history(QStringLiteral("e") + padding, 3)));
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), 60000);
        QCOMPARE(seen, QStringList{QStringLiteral("e+padding")});
        disconnect(noting);
    }

    void burstFreesWhatItReplaces()
    {
        // Frames read in one go, each showing a list and locking again: the
        // unlock view that each lock replaces is gone before the next one
        // is made, and the burst ends in the last frame's state.
        const int frames = 200;
        int mostViews = 0;
        const QMetaObject::Connection counting = connect(popup(), &PluginWindow::showLoginView, this, [&] {
            mostViews = qMax(mostViews, popup()->findChildren<LoginView *>().size());
        });
        QVERIFY(InProcess::flush());
        const int from = g_standIn->messages().size();
        for (int i = 0; i < frames; ++i) {
            const QJsonArray items{TestMessages::item(QStringLiteral("Item %1").arg(i), QStringLiteral("u-%1").arg(i))};
            g_standIn->send(QJsonArray{TestMessages::showItems(QStringLiteral("search"), items),
                                       TestMessages::lock(QStringLiteral("lockApp"), QStringLiteral("LOCKTYPEQUICKUNLOCK"))});
        }
        // The unlock dialog opened and closed again right behind the burst
        // reports "ApplicationInactive" once the burst has been handled.
        g_standIn->send(QJsonArray{action(QStringLiteral("lockAppDialog")), action(QStringLiteral("lockApp"))});
        QVERIFY(g_standIn->waitForAction(QStringLiteral("ApplicationInactive"), 60000, from) >= 0);
        disconnect(counting);
        QVERIFY2(mostViews <= 2, qPrintable(QString::number(mostViews)));
        QCOMPARE(popup()->findChildren<LoginView *>().size(), 1);
        QVERIFY(popup()->isLocked());
        QVERIFY(popup()->currentLoginView()->isQuickUnlock());
        auto *label = popup()->findChild<QLabel *>(QStringLiteral("textLabel"));
        QCOMPARE(label->text(), QStringLiteral("1 item found."));
        auto *list = popup()->findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(list && list->model());
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->model()->index(0, 0).data(ExtensionListViewModel::TitleRole).toString(),
                 QStringLiteral("Item %1").arg(frames - 1));
    }
};

int main(int argc, char *argv[])
{
    // A secret long enough that its copies do not share their size of heap
    // block with the cipher's small buffers, which would overwrite them.
    InProcessHelper helper(argc, argv, QStringLiteral("in-process channel secret ").repeated(12));
    g_app = helper.app();
    if (!helper.connectChannel())
        return 3;
    g_standIn = helper.standIn();
    HelperApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helperapplication.moc"
