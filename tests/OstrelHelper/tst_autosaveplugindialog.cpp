// The save dialog of a real helper application, opened by the dispatcher
// for messages from the in-process stand-in: each mode's controls, every
// reply message, the unlock road with its failure report, the ways of
// closing, and message text kept out of the rich-text label's markup.
#include "duetimers.h"
#include "inprocesshelper.h"
#include "lockedmemory.h"
#include "secretwatch.h"
#include "testmessages.h"
#include "typedtext.h"

#include "autosaveplugindialog.h"
#include "helperapplication.h"
#include "ostrelrequest.h"
#include "pluginwindow.h"
#include "qpasswordedit.h"
#include "standinmain.h"
#include "utils.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QWindow>
#include <QtTest>

using namespace TestMessages;
using namespace InProcess;

namespace {
// The bound of every wait for something the helper does: generous, for a
// busy machine and the sanitizer build.
const int kTimeout = 30000;

const QString kUrl = QStringLiteral("https://www.example.co.uk/login?next=1");
// The domain a "savenever" reply carries is the URL's whole host, with the www label, not just its
// registrable part.
const QString kHost = QStringLiteral("www.example.co.uk");

// The helper application's current save dialog; it may be null when no message opened one, which
// open() passes on.
AutoSavePluginDialog *dialog()
{
    return HelperApplication::instance()->autoSaveDialog();
}

// The dialog under test: the core's current one, or one a test made.
QPointer<AutoSavePluginDialog> g_dialog;

// Looks up a child of g_dialog by object name; findChild gives null for a name not found, and
// g_dialog must already be set by open() or by modes().
template<typename T>
T *part(const char *name)
{
    return g_dialog->findChild<T *>(QLatin1String(name));
}

// QDialogButtonBox::button gives null for a button the box does not hold, which ignoreText() tests
// for.
QPushButton *button(QDialogButtonBox::StandardButton which)
{
    return part<QDialogButtonBox>("autoSaveButtonBox")->button(which);
}

QPasswordEdit *passwordField()
{
    return part<QPasswordEdit>("autoSaveLineEdit");
}

// Cards are titled "Item 1" onwards, with uuids "u1" onwards. Bit i of matchedMask marks card i +
// 1 as matched, so 0b101 marks u1 and u3.
QJsonArray cards(int count, int matchedMask = 0)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        QJsonObject card{{"title", QStringLiteral("Item %1").arg(i + 1)}, {"uuid", QStringLiteral("u%1").arg(i + 1)}};
        if (matchedMask & (1 << i))
            card.insert("isPasswordMatched", true);
        list.append(card);
    }
    return list;
}

QJsonObject saveMessage()
{
    // The frameId in "extra" is echoed back in the Save reply, as the replies rows expect.
    return action("Save", {{"type", "login"}, {"data", QJsonObject{{"url", kUrl}}}, {"extra", QJsonObject{{"frameId", 3}}}});
}

QJsonObject updateOrNew(bool usernameExists, int cardCount)
{
    return action("UpdateOrNew", {{"data", QJsonObject{{"url", kUrl}, {"isUsernameExist", usernameExists},
                                                       {"existingCards", cards(cardCount)}}}});
}

QJsonObject updatePassword(int cardCount, int matchedMask)
{
    return action("updatePassword", {{"data", QJsonObject{{"matchedCards", cards(cardCount, matchedMask)}}}});
}

QJsonObject askToSaveUrl(const QString &title = QStringLiteral("Bank"),
                         const QString &url = QStringLiteral("https://online.bank.example.com/start"))
{
    // The dialog's sentence names the URL's registrable domain ("example.com" for the default
    // URL), not its whole host, as the modes and markup tests check.
    return action("askToSaveUrl", {{"data", QJsonObject{{"title", title}, {"newUrlToAdd", url}, {"iconId", 4}}}});
}

QJsonObject unlockDialog(const QString &name = QStringLiteral("lockAppDialog"),
                         const QString &type = QStringLiteral("LOCKTYPEMASTERPASSWORD"))
{
    // The tests vary the action's letter case, because only "lockAppDialog" written exactly so
    // reports "ApplicationInactive" when the dialog closes.
    return action(name, {{"type", type}});
}

// Opens the dialog for the message, as the main application would.
AutoSavePluginDialog *open(const QJsonObject &message)
{
    // The message goes through the dispatcher, which opens the dialog as it would for the main
    // application.
    InProcessHelper::instance()->send(message);
    // Storing the dialog in the QPointer lets part() and button() search it; the pointer turns
    // null if the dialog is deleted.
    g_dialog = dialog();
    // The offscreen platform does not activate a window it showed before;
    // a window system would.
    if (g_dialog)
        QApplication::setActiveWindow(g_dialog);
    // The dialog sees to its focus 50 ms after it is shown.
    if (!runTimersDueWithin(50))
        QTest::qFail("the dialog's timers did not run within 30 s", __FILE__, __LINE__);
    // Null when the message opened no dialog; most callers verify the result or use the dialog at
    // once.
    return g_dialog;
}

// Lists the shown rows in a fixed order, comma-joined, to compare with the modes table; isHidden
// reads each widget's own hidden flag, whatever its parent shows.
QString visibleRows()
{
    QStringList shown;
    for (const char *name : {"saveUpdateComboBox", "saveLoginLabel", "existingCardCamboBox", "passwordWidget",
                             "plainLineEdit", "unlockStatusLabel"}) {
        if (!part<QWidget>(name)->isHidden())
            shown << QLatin1String(name);
    }
    return shown.join(QLatin1Char(','));
}

QString ignoreText()
{
    QPushButton *ignore = button(QDialogButtonBox::Ignore);
    // An absent button and a hidden one both give an empty text, so an empty "ignore" column in
    // the modes table covers both.
    return ignore && !ignore->isHidden() ? ignore->text() : QString();
}

QString decryptedSecret(const QJsonObject &message)
{
    const QString sealed = message.value("data").toObject().value("masterpassword").toString();
    return QString::fromUtf8(standIn()->decrypt(sealed));
}

// How replies() acts on the open dialog before it reads what was sent.
enum Step { ClickSave, ClickIgnore, ClickCancel, ReturnInTitle, ReturnInPassword };
} // namespace

// Declared so that Step can be a QTest data column and read back by QFETCH.
Q_DECLARE_METATYPE(Step)

class TestAutoSavePluginDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void modes_data();
    void modes();
    void replies_data();
    void replies();
    void updateOrNewChooser();
    void titleFieldControlsSave();
    void unlockRoad_data();
    void unlockRoad();
    void returnInThePasswordFieldUnlocksOnce();
    void closing_data();
    void closing();
    void messageTextStaysText();
    void titlesCannotReorderTheSentence();
    void longTitlesDrawnInPart();
    void longTitlesKeepTheDialogsWidth_data();
    void longTitlesKeepTheDialogsWidth();
    void titleFromUrl_data();
    void titleFromUrl();
    void screenshots();
};

// Runs after every test function and data row, so the next open() does not start with the last
// dialog still shown.
void TestAutoSavePluginDialog::cleanup()
{
    InProcessHelper::instance()->send(action("hideWindow"));
}

void TestAutoSavePluginDialog::modes_data()
{
    // Each row gives the message, the visible rows, the label text (empty skips that check),
    // Save's text and state, Ignore's text (empty means absent), Cancel's text and the widget that
    // takes focus ("Save" means the Save button, empty skips).
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("save");
    QTest::addColumn<bool>("saveEnabled");
    QTest::addColumn<QString>("ignore");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("focus");

    QTest::newRow("Save") << saveMessage() << "saveLoginLabel,plainLineEdit" << "Save as new login in Ostrel."
                          << "Save" << true << "Never ask for this site" << "Not now" << "plainLineEdit";
    // The lower-case action opens the same mode as "Save".
    QTest::newRow("save (lower case)") << action("save", {{"data", QJsonObject{{"url", kUrl}}}})
                                       << "saveLoginLabel,plainLineEdit" << "Save as new login in Ostrel." << "Save" << true
                                       << "Never ask for this site" << "Not now" << "plainLineEdit";
    QTest::newRow("UpdateOrNew, new login") << updateOrNew(false, 2) << "saveUpdateComboBox,plainLineEdit" << ""
                                            << "Save" << true << "Never ask for this site" << "Not now" << "plainLineEdit";
    // When the user name exists, the chooser starts on updating, Ignore is gone and Save takes the
    // focus.
    QTest::newRow("UpdateOrNew, user name exists") << updateOrNew(true, 2) << "saveUpdateComboBox,existingCardCamboBox"
                                                   << "" << "Update" << true << "" << "Not now" << "Save";
    // With no cards to update, there is nothing to choose, so Save stays disabled.
    QTest::newRow("UpdateOrNew, user name exists, no cards") << updateOrNew(true, 0)
                                                             << "saveUpdateComboBox,existingCardCamboBox" << "" << "Update"
                                                             << false << "" << "Not now" << "";
    // 0b101 matches the first and third of three cards, and Save reads "Update password".
    QTest::newRow("updatePassword, first and third matched") << updatePassword(3, 0b101)
                                                             << "saveLoginLabel,existingCardCamboBox"
                                                             << "Change password of selected item." << "Update password"
                                                             << true << "" << "Not now" << "";
    // With no matched card, Save starts disabled.
    QTest::newRow("updatePassword, none matched") << updatePassword(2, 0) << "saveLoginLabel,existingCardCamboBox"
                                                  << "Change password of selected item." << "Update password" << false
                                                  << "" << "Not now" << "";
    // Unlock starts with Save disabled until something is typed, and the password field, object
    // name autoSaveLineEdit, takes the focus.
    QTest::newRow("lockAppDialog") << unlockDialog() << "saveLoginLabel,passwordWidget,unlockStatusLabel"
                                   << "Unlock Ostrel" << "Unlock" << false << "" << "Cancel" << "autoSaveLineEdit";
    // A "lockApp" message opens nothing, so modes() builds this dialog by hand; the type is
    // written in lower case.
    QTest::newRow("lockApp, PIN") << unlockDialog("lockApp", "locktypequickunlock") << "saveLoginLabel,passwordWidget,unlockStatusLabel"
                             << "Unlock Ostrel" << "Unlock" << false << "" << "Cancel" << "autoSaveLineEdit";
    // The label is rich text, with the title and domain in bold; both the Ignore and the Cancel
    // button are present.
    QTest::newRow("askToSaveUrl") << askToSaveUrl() << "saveLoginLabel"
                                  << "You are trying to fill <b>example.com</b> page with the <b>Bank</b> item. Do you "
                                     "want to mark this <b>Bank</b> item as <b>example.com</b> for autofilling in future?"
                                  << "Yes" << true << "No, Autofill only" << "Cancel" << "";
}

void TestAutoSavePluginDialog::modes()
{
    QFETCH(QJsonObject, message);
    QFETCH(QString, rows);
    QFETCH(QString, label);
    QFETCH(QString, save);
    QFETCH(bool, saveEnabled);
    QFETCH(QString, ignore);
    QFETCH(QString, cancel);
    QFETCH(QString, focus);
    // The core opens no dialog for "lockApp"; the dialog knows the mode
    // all the same.
    std::unique_ptr<AutoSavePluginDialog> own;
    AutoSavePluginDialog *d = nullptr;
    if (message.value("action").toString() == QLatin1String("lockApp")) {
        // The hand-made dialog is owned by the unique_ptr and deleted at the end of the test,
        // after which the g_dialog pointer turns null.
        own = std::make_unique<AutoSavePluginDialog>();
        auto *request = new OstrelRequest;
        request->action = message.value("action").toString();
        request->type = message.value("type").toString();
        // setRequest makes the dialog the request's parent, as checked two lines on, so the
        // request is deleted with the dialog.
        QVERIFY(own->setRequest(request));
        QCOMPARE(own->request(), request);
        QCOMPARE(request->parent(), own.get());
        // Shown and activated by hand, as open() does for dialogs that the dispatcher opens.
        own->show();
        QApplication::setActiveWindow(own.get());
        g_dialog = d = own.get();
    } else {
        d = open(message);
    }
    // These checks hold for every mode: the title, the stay-on-top flag, the dialog window type
    // and the request's action as sent.
    QVERIFY(d->isVisible());
    QCOMPARE(d->windowTitle(), QStringLiteral("Ostrel"));
    QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(d->windowType(), Qt::Dialog);
    QCOMPARE(d->request()->action, message.value("action").toString());
    QCOMPARE(visibleRows(), rows);
    if (!label.isEmpty())
        QCOMPARE(part<QLabel>("saveLoginLabel")->text(), label);
    QCOMPARE(button(QDialogButtonBox::Save)->text(), save);
    QCOMPARE(button(QDialogButtonBox::Save)->isEnabled(), saveEnabled);
    QCOMPARE(ignoreText(), ignore);
    QCOMPARE(button(QDialogButtonBox::Cancel)->text(), cancel);
    // The focus is set by a timer after the dialog is shown, so it is polled up to kTimeout.
    if (focus == QLatin1String("Save"))
        QTRY_VERIFY_WITH_TIMEOUT(button(QDialogButtonBox::Save)->hasFocus(), kTimeout);
    else if (!focus.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(part<QWidget>(focus.toLatin1().constData())->hasFocus(), kTimeout);
    // In every mode, the button named pushButton is disabled but carries an icon.
    QVERIFY(!part<QPushButton>("pushButton")->isEnabled());
    QVERIFY(!part<QPushButton>("pushButton")->icon().isNull());
}

void TestAutoSavePluginDialog::replies_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<Step>("step");
    // The messages the step must send, in order; an empty list means the step sends nothing.
    QTest::addColumn<QList<QJsonObject>>("expected");

    const QJsonObject extra{{"frameId", 3}};
    // The Save reply keeps the type and "extra" of the request, and adds senderId and the title
    // derived from the URL.
    QTest::newRow("Save: Save") << saveMessage() << ClickSave
                                << QList<QJsonObject>{{{"type", "login"}, {"action", "Save"}, {"senderId", "OstrelHelper"},
                                                       {"data", QJsonObject{{"url", kUrl}, {"title", "Example"}}},
                                                       {"extra", extra}}};
    // Return in the title field sends exactly what a click on Save sends.
    QTest::newRow("Save: Return in the title") << saveMessage() << ReturnInTitle
                                               << QList<QJsonObject>{{{"type", "login"}, {"action", "Save"},
                                                                      {"senderId", "OstrelHelper"},
                                                                      {"data", QJsonObject{{"url", kUrl}, {"title", "Example"}}},
                                                                      {"extra", extra}}};
    // "savenever" carries only the domain, the URL's whole host.
    QTest::newRow("Save: never for this site") << saveMessage() << ClickIgnore
                                               << QList<QJsonObject>{{{"action", "savenever"}, {"senderId", "OstrelHelper"},
                                                                      {"data", QJsonObject{{"domain", kHost}}}}};
    // "Not now" closes without a reply.
    QTest::newRow("Save: not now") << saveMessage() << ClickCancel << QList<QJsonObject>{};
    // A new login from the UpdateOrNew mode is sent as a lower-case "save", with isUsernameExist
    // false and no frameId.
    QTest::newRow("UpdateOrNew: save new") << updateOrNew(false, 2) << ClickSave
                                           << QList<QJsonObject>{{{"action", "save"}, {"senderId", "OstrelHelper"},
                                                                  {"data", QJsonObject{{"url", kUrl}, {"isUsernameExist", false},
                                                                                       {"title", "Example"}}}}};
    // With the user name known, the first card, u1, is selected by default and named by its uuid.
    QTest::newRow("UpdateOrNew: update the first card") << updateOrNew(true, 2) << ClickSave
                                                        << QList<QJsonObject>{{{"action", "UpdateOrNew"},
                                                                               {"senderId", "OstrelHelper"},
                                                                               {"data", QJsonObject{{"url", kUrl},
                                                                                                    {"isUsernameExist", true},
                                                                                                    {"selectedCardUUID", "u1"}}}}};
    QTest::newRow("UpdateOrNew: never for this site") << updateOrNew(false, 1) << ClickIgnore
                                                      << QList<QJsonObject>{{{"action", "savenever"},
                                                                             {"senderId", "OstrelHelper"},
                                                                             {"data", QJsonObject{{"domain", kHost}}}}};
    // With cards 1 and 3 matched, the card updated is u3, not the first match.
    QTest::newRow("updatePassword: the last matched") << updatePassword(3, 0b101) << ClickSave
                                                      << QList<QJsonObject>{{{"action", "updatePassword"},
                                                                             {"senderId", "OstrelHelper"},
                                                                             {"data", QJsonObject{{"updateCardUUID", "u3"}}}}};
    QTest::newRow("updatePassword: not now") << updatePassword(3, 0b101) << ClickCancel << QList<QJsonObject>{};
    // Yes and "No, Autofill only" both send appendURLToCard; they differ only in isUrlAddIntoCard.
    QTest::newRow("askToSaveUrl: yes") << askToSaveUrl() << ClickSave
                                       << QList<QJsonObject>{{{"action", "appendURLToCard"}, {"senderId", "OstrelHelper"},
                                                              {"data", QJsonObject{{"newUrlToAdd", "https://online.bank.example.com/start"},
                                                                                   {"isUrlAddIntoCard", true}}}}};
    QTest::newRow("askToSaveUrl: autofill only") << askToSaveUrl() << ClickIgnore
                                                 << QList<QJsonObject>{{{"action", "appendURLToCard"},
                                                                        {"senderId", "OstrelHelper"},
                                                                        {"data", QJsonObject{{"newUrlToAdd", "https://online.bank.example.com/start"},
                                                                                             {"isUrlAddIntoCard", false}}}}};
    QTest::newRow("askToSaveUrl: cancel") << askToSaveUrl() << ClickCancel << QList<QJsonObject>{};
    // Cancelling the exact "lockAppDialog" mode tells the core the application is inactive.
    QTest::newRow("lockAppDialog: cancel") << unlockDialog() << ClickCancel
                                           << QList<QJsonObject>{{{"action", "ApplicationInactive"},
                                                                  {"senderId", "OstrelHelper"}}};
    // The same mode opened by the upper-case action cancels silently.
    QTest::newRow("LOCKAPPDIALOG: cancel") << unlockDialog("LOCKAPPDIALOG") << ClickCancel << QList<QJsonObject>{};
}

void TestAutoSavePluginDialog::replies()
{
    QFETCH(QJsonObject, message);
    QFETCH(Step, step);
    QFETCH(QList<QJsonObject>, expected);
    AutoSavePluginDialog *d = open(message);
    QVERIFY(d && d->isVisible());
    // from marks where the messages of the step begin, so stepSent(from) returns only those.
    const int from = mark();
    switch (step) {
    case ClickSave:
        QTest::mouseClick(button(QDialogButtonBox::Save), Qt::LeftButton);
        break;
    case ClickIgnore:
        QTest::mouseClick(button(QDialogButtonBox::Ignore), Qt::LeftButton);
        break;
    case ClickCancel:
        QTest::mouseClick(button(QDialogButtonBox::Cancel), Qt::LeftButton);
        break;
    case ReturnInTitle:
        QTest::keyClick(part<QLineEdit>("plainLineEdit"), Qt::Key_Return);
        break;
    case ReturnInPassword:
        QTest::keyClick(passwordField()->nativeField(), Qt::Key_Return);
        break;
    }
    // The whole messages are compared, so any extra key or extra message fails the row.
    QCOMPARE(stepSent(from), expected);
    // Every reply but the unlock closes the dialog.
    QVERIFY(!d->isVisible());
}

void TestAutoSavePluginDialog::updateOrNewChooser()
{
    open(updateOrNew(true, 2));
    auto *chooser = part<QComboBox>("saveUpdateComboBox");
    auto *items = part<QComboBox>("existingCardCamboBox");
    // Index 1 of the chooser is "Update Existing", chosen because the user name exists.
    QCOMPARE(chooser->currentIndex(), 1);
    QCOMPARE(chooser->itemText(0), QStringLiteral("Save new login"));
    QCOMPARE(chooser->itemText(1), QStringLiteral("Update Existing"));
    QCOMPARE(items->count(), 3);
    // Entry 0 of the item list is a placeholder with no uuid; the cards follow from index 1, and
    // the first card is preselected.
    QCOMPARE(items->itemText(0), QStringLiteral("Choose an item.."));
    QCOMPARE(items->itemData(0).toString(), QString());
    QCOMPARE(items->itemData(2).toString(), QStringLiteral("u2"));
    QCOMPARE(items->currentIndex(), 1);

    // "Choose an item.." disables Save under "Update Existing".
    items->setCurrentIndex(0);
    QVERIFY(!button(QDialogButtonBox::Save)->isEnabled());
    items->setCurrentIndex(2);
    QVERIFY(button(QDialogButtonBox::Save)->isEnabled());

    // Back to "Save new login": the Ignore button returns.
    chooser->setCurrentIndex(0);
    QCOMPARE(ignoreText(), QStringLiteral("Never ask for this site"));
    QCOMPARE(button(QDialogButtonBox::Save)->text(), QStringLiteral("Save"));
    QVERIFY(button(QDialogButtonBox::Save)->isEnabled());
    QVERIFY(!part<QWidget>("plainLineEdit")->isHidden());
    QVERIFY(part<QWidget>("existingCardCamboBox")->isHidden());
    chooser->setCurrentIndex(1);
    QCOMPARE(ignoreText(), QString());
    QCOMPARE(button(QDialogButtonBox::Save)->text(), QStringLiteral("Update"));
    QVERIFY(button(QDialogButtonBox::Save)->isEnabled());

    // With the third entry chosen under "Update Existing", the reply names u2.
    const int from = mark();
    QTest::mouseClick(button(QDialogButtonBox::Save), Qt::LeftButton);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("data").toObject().value("selectedCardUUID").toString(), QStringLiteral("u2"));
}

void TestAutoSavePluginDialog::titleFieldControlsSave()
{
    open(saveMessage());
    auto *title = part<QLineEdit>("plainLineEdit");
    // The title starts as the name derived from the URL's domain.
    QCOMPARE(title->text(), QStringLiteral("Example"));
    title->clear();
    // An empty title disables Save.
    QVERIFY(!button(QDialogButtonBox::Save)->isEnabled());
    // Return with Save disabled does nothing.
    const int from = mark();
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(stepSent(from), QList<QJsonObject>());
    QVERIFY(g_dialog->isVisible());
    // Typing into the emptied title enables Save again, and Return then sends the typed title.
    QTest::keyClicks(title, "Mine");
    QVERIFY(button(QDialogButtonBox::Save)->isEnabled());
    QTest::keyClick(title, Qt::Key_Return);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("data").toObject().value("title").toString(), QStringLiteral("Mine"));
}

void TestAutoSavePluginDialog::unlockRoad_data()
{
    // type is the lock type as sent, firstType the upper-cased form the first unlock reply must
    // carry, and failure the status text after a mismatch.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("firstType");
    QTest::addColumn<QString>("failure");
    // A failed PIN tells the user to switch to the master password, and the second try is sent as
    // a master password.
    QTest::newRow("PIN, other letter case") << "LockTypeQuickUnlock" << "2468" << "LOCKTYPEQUICKUNLOCK"
                                            << "Incorrect PIN. Enter master password";
    // A secret with accents, CJK and an emoji checks the UTF-8 round trip through the encryption.
    QTest::newRow("master password") << "LOCKTYPEMASTERPASSWORD" << "Grüße, 世界 🔐" << "LOCKTYPEMASTERPASSWORD"
                                     << "Try again";
}

void TestAutoSavePluginDialog::unlockRoad()
{
    QFETCH(QString, type);
    QFETCH(QString, secret);
    QFETCH(QString, firstType);
    QFETCH(QString, failure);
    AutoSavePluginDialog *d = open(unlockDialog("lockAppDialog", type));
    auto *status = part<QLabel>("unlockStatusLabel");
    // A quick-unlock type asks for a PIN; any other type asks for the master password.
    QCOMPARE(passwordField()->placeholderText(), firstType == QLatin1String("LOCKTYPEQUICKUNLOCK") ? "PIN" : "Master Password");
    // Asked at the end where the first secret can still be found; an empty list is expected.
    SecretWatch watch;
    typeText(passwordField()->nativeField(), secret);
    QVERIFY(button(QDialogButtonBox::Save)->isEnabled());

    // The field's locked copy is zeroed and unlocked once encrypted.
    passwordField()->wipeText();
    // Locked memory measured before the click must be the same after it, so sealing the secret
    // leaves no extra locked pages.
    const long locked = LockedMemory::kilobytes();
    int from = mark();
    QTest::mouseClick(button(QDialogButtonBox::Save), Qt::LeftButton);
    QCOMPARE(LockedMemory::kilobytes(), locked);
    QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("unlock"));
    QCOMPARE(sent.at(0).value("type").toString(), firstType);
    // The decrypted secret must equal what was typed, whatever its script.
    QCOMPARE(decryptedSecret(sent.at(0)), secret);
    // The dialog stays for the verdict.
    QVERIFY(d->isVisible());
    // While waiting for the core's verdict, the status reads "Validating.." in blue.
    QCOMPARE(status->text(), QStringLiteral("Validating.."));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel{color:blue}"));

    // The core's mismatch keeps the same dialog object, turns the status red, empties the field
    // and switches it to the master password.
    InProcessHelper::instance()->send(action("PasswordMisMatch"));
    QCOMPARE(dialog(), d);
    QCOMPARE(status->text(), failure);
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel{color:red}"));
    QVERIFY(status->isVisible());
    QCOMPARE(passwordField()->text(), QString());
    QCOMPARE(passwordField()->placeholderText(), QStringLiteral("Master Password"));
    // The request keeps its original action, so a later close still reports as the unlock mode
    // does.
    QCOMPARE(d->request()->action, QStringLiteral("lockAppDialog"));
    // The emptied field leaves Save disabled until something is typed.
    QVERIFY(!button(QDialogButtonBox::Save)->isEnabled());

    QTest::keyClicks(passwordField()->nativeField(), "again");
    from = mark();
    QTest::mouseClick(button(QDialogButtonBox::Save), Qt::LeftButton);
    sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    // After a mismatch, the next unlock is sent as a master password, even when the first was a
    // PIN.
    QCOMPARE(sent.at(0).value("type").toString(), QStringLiteral("LOCKTYPEMASTERPASSWORD"));
    QCOMPARE(decryptedSecret(sent.at(0)), QStringLiteral("again"));
    // By now no watched place may still hold the first secret.
    QCOMPARE(watch.placesOf(secret), QStringList());
}

void TestAutoSavePluginDialog::returnInThePasswordFieldUnlocksOnce()
{
    // The field's Return clicks Save; the dialog's default button must not
    // click it a second time.
    AutoSavePluginDialog *d = open(unlockDialog());
    // Save is the dialog's default button, so Return could reach it twice, through the field and
    // through the dialog.
    QVERIFY(button(QDialogButtonBox::Save)->isDefault() || button(QDialogButtonBox::Save)->autoDefault());
    QTest::keyClicks(passwordField()->nativeField(), "once");
    const int from = mark();
    QTest::keyClick(passwordField()->nativeField(), Qt::Key_Return);
    // Return and then keypad Enter: each key must send one unlock, two in all.
    QTest::keyClick(passwordField()->nativeField(), Qt::Key_Enter, Qt::KeypadModifier);
    const QStringList sent = stepActions(from);
    QCOMPARE(sent, (QStringList{"unlock", "unlock"}));
    // Unlock replies leave the dialog open for the verdict.
    QVERIFY(d->isVisible());
}

void TestAutoSavePluginDialog::closing_data()
{
    QTest::addColumn<QJsonObject>("message");
    // way is "escape", "close button", or "lockApp" for the core dismissing the dialog; expected
    // lists the actions sent.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("expected");
    const QStringList inactive{"ApplicationInactive"};
    QTest::newRow("lockAppDialog, Escape") << unlockDialog() << "escape" << inactive;
    QTest::newRow("lockAppDialog, close button") << unlockDialog() << "close button" << inactive;
    QTest::newRow("lockAppDialog, core dismisses") << unlockDialog() << "lockApp" << inactive;
    // Opened by the lower-case action, the unlock mode closes without a report.
    QTest::newRow("lockappdialog, Escape") << unlockDialog("lockappdialog") << "escape" << QStringList{};
    QTest::newRow("Save, Escape") << saveMessage() << "escape" << QStringList{};
    QTest::newRow("askToSaveUrl, close button") << askToSaveUrl() << "close button" << QStringList{};
}

void TestAutoSavePluginDialog::closing()
{
    // Every way of closing takes the same road: "ApplicationInactive" for
    // the unlock mode opened by "lockAppDialog" written exactly so, and the
    // whole application hidden.
    QFETCH(QJsonObject, message);
    QFETCH(QString, way);
    QFETCH(QStringList, expected);
    QPointer<AutoSavePluginDialog> d = open(message);
    QVERIFY(d);
    // A popup on the screen as well: hiding the application takes it off.
    // (With the popup up, "lockApp" would lock the popup instead.)
    const bool withPopup = way != QLatin1String("lockApp");
    if (withPopup) {
        HelperApplication::instance()->popup()->show();
        QVERIFY(HelperApplication::instance()->popup()->windowHandle()->isVisible());
    }
    QApplication::setActiveWindow(d);
    const int from = mark();
    if (way == QLatin1String("escape")) {
        // Escape goes to the widget with the focus, or to the dialog when none has it.
        QWidget *focus = d->focusWidget() ? d->focusWidget() : d;
        QTest::keyPress(focus, Qt::Key_Escape);
    } else if (way == QLatin1String("close button")) {
        // Closing through the window handle stands for the window system's close button.
        d->windowHandle()->close();
    } else {
        // The core's "lockApp" takes the place of any user step.
        InProcessHelper::instance()->send(action("lockApp"));
    }
    QStringList sent = stepActions(from);
    // The popup's own reports of its hiding may follow.
    sent.removeAll(QStringLiteral("PluginWindowHidden"));
    QCOMPARE(sent, expected);
    // The hiding may finish later or delete the dialog; a null pointer counts as closed.
    QTRY_VERIFY_WITH_TIMEOUT(!d || !d->isVisible(), kTimeout);
    if (withPopup)
        QVERIFY(!HelperApplication::instance()->popup()->windowHandle()->isVisible());
}

void TestAutoSavePluginDialog::messageTextStaysText()
{
    const QString title = QStringLiteral("<img src=x>");
    open(askToSaveUrl(title, QStringLiteral("https://a.example.com/<b>x</b>")));
    auto *label = part<QLabel>("saveLoginLabel");
    // The title's markup is escaped, so the label holds no literal tag.
    QVERIFY(!label->text().contains(QLatin1String("<img")));
    QTextDocument shown;
    shown.setHtml(label->text());
    // Read as plain text, the title shows its angle brackets as typed, and the marked-up URL path
    // is not shown; only the domain is.
    QCOMPARE(shown.toPlainText(),
             QStringLiteral("You are trying to fill example.com page with the <img src=x> item. Do you want to mark this "
                            "<img src=x> item as example.com for autofilling in future?"));
    QVERIFY(label->wordWrap());

    // Titles in the item list are plain entries of a combo box.
    open(updatePassword(0, 0));
    QJsonArray list{QJsonObject{{"title", title}, {"uuid", "u9"}}};
    open(action("updatePassword", {{"data", QJsonObject{{"matchedCards", list}}}}));
    // Entry 1 is the first card, after the entry at index 0, and its text is the title exactly as
    // sent.
    QCOMPARE(part<QComboBox>("existingCardCamboBox")->itemText(1), title);
}

void TestAutoSavePluginDialog::titlesCannotReorderTheSentence()
{
    // A title with an override keeps its characters, set apart so that the
    // sentence after it reads as written.
    const QString title = QStringLiteral("\u202Egnp.exe");
    const QString isolated = QStringLiteral("\u2068\u202Egnp.exe\u2069");
    open(askToSaveUrl(title));
    QTextDocument shown;
    shown.setHtml(part<QLabel>("saveLoginLabel")->text());
    QCOMPARE(shown.toPlainText(),
             QStringLiteral("You are trying to fill example.com page with the %1 item. Do you want to mark this %1 item "
                            "as example.com for autofilling in future?")
                 .arg(isolated));
    // So do the entries of the item lists; the uuid is the item's.
    open(action("updatePassword", {{"data", QJsonObject{{"matchedCards", QJsonArray{QJsonObject{
                                                         {"title", title}, {"uuid", "u-rlo"}}}}}}}));
    QCOMPARE(part<QComboBox>("existingCardCamboBox")->itemText(1), isolated);
    // Only the shown text is isolated; the item data keeps the uuid as sent.
    QCOMPARE(part<QComboBox>("existingCardCamboBox")->itemData(1).toString(), QStringLiteral("u-rlo"));
}

void TestAutoSavePluginDialog::longTitlesDrawnInPart()
{
    // Titles far longer than the dialog can show are drawn in part; what
    // the dialog sends names the item by its whole uuid.
    const int n = Utils::maximumShownLength;
    // A title three times the shown limit; shownTitle is its first n characters followed by an
    // ellipsis, U+2026.
    const QString title(3 * n, QLatin1Char('t'));
    const QString shownTitle = title.left(n) + QChar(0x2026);
    open(askToSaveUrl(title));
    QTextDocument shown;
    shown.setHtml(part<QLabel>("saveLoginLabel")->text());
    // No run of n + 1 title characters survives in the sentence.
    QVERIFY(!shown.toPlainText().contains(title.left(n + 1)));
    // In the sentence the title is cut to about a line of the dialog, each
    // of its two times.
    const QRegularExpression cut(QStringLiteral("t+\u2026"));
    int times = 0;
    // Each cut title in the sentence is a run of t's ending in an ellipsis and under 100
    // characters; the sentence names the title twice.
    for (auto it = cut.globalMatch(shown.toPlainText()); it.hasNext(); ++times)
        QVERIFY(it.next().capturedLength() < 100);
    QCOMPARE(times, 2);

    // A uuid of about 3n characters must come back whole in the reply, however short the title is
    // cut.
    const QString uuid = QStringLiteral("u-") + QString(3 * n, QLatin1Char('9'));
    open(action("updatePassword", {{"data", QJsonObject{{"matchedCards", QJsonArray{QJsonObject{
                                                         {"title", title}, {"uuid", uuid}, {"isPasswordMatched", true}}}}}}}));
    QCOMPARE(part<QComboBox>("existingCardCamboBox")->itemText(1), shownTitle);
    const int from = mark();
    QTest::mouseClick(button(QDialogButtonBox::Save), Qt::LeftButton);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("data").toObject().value("updateCardUUID").toString(), uuid);
}

void TestAutoSavePluginDialog::longTitlesKeepTheDialogsWidth_data()
{
    // A title or domain of one unbreakable word cannot wrap: however long,
    // it must not widen the dialog past what it is with usual texts.
    const QString word(3 * Utils::maximumShownLength, QLatin1Char('w'));
    QTest::addColumn<QJsonObject>("message");
    QTest::newRow("askToSaveUrl, long title") << askToSaveUrl(word);
    QTest::newRow("askToSaveUrl, long domain")
        << action("askToSaveUrl", {{"data", QJsonObject{{"title", "Bank"}, {"newUrlToAdd", "https://" + word + ".example.com/"}}}});
    QTest::newRow("updatePassword, long item title")
        << action("updatePassword", {{"data", QJsonObject{{"matchedCards", QJsonArray{QJsonObject{
                                          {"title", word}, {"uuid", "u1"}, {"isPasswordMatched", true}}}}}}});
    QTest::newRow("UpdateOrNew, long item title")
        << action("UpdateOrNew", {{"data", QJsonObject{{"url", kUrl}, {"isUsernameExist", true},
                                                       {"existingCards", QJsonArray{QJsonObject{{"title", word}, {"uuid", "u1"}}}}}}});
}

void TestAutoSavePluginDialog::longTitlesKeepTheDialogsWidth()
{
    QFETCH(QJsonObject, message);
    // The same mode with a short title gives the usual width.
    QJsonObject usual = message;
    QJsonObject data = usual.value("data").toObject();
    if (data.contains("title"))
        data.insert("title", "Bank");
    if (data.contains("newUrlToAdd"))
        data.insert("newUrlToAdd", kUrl);
    for (const char *list : {"matchedCards", "existingCards"}) {
        QJsonArray items = data.value(list).toArray();
        for (int i = 0; i < items.size(); ++i) {
            QJsonObject card = items.at(i).toObject();
            card.insert("title", "Bank");
            items.replace(i, card);
        }
        // Only a list the message had is put back, so a mode without that list stays without it.
        if (!items.isEmpty())
            data.insert(list, items);
    }
    usual.insert("data", data);
    QVERIFY(open(usual));
    const int usualWidth = g_dialog->sizeHint().width();
    const int usualShownWidth = g_dialog->width();

    QVERIFY(open(message));
    QVERIFY(g_dialog->isVisible());
    // Both the size hint and the shown width may exceed the usual ones by 40 pixels at most.
    QVERIFY2(g_dialog->sizeHint().width() <= usualWidth + 40,
             qPrintable(QStringLiteral("%1 against %2").arg(g_dialog->sizeHint().width()).arg(usualWidth)));
    QVERIFY(g_dialog->width() <= usualShownWidth + 40);
    // Its buttons stay on the screen.
    const QRect screen = g_dialog->screen()->geometry();
    // Each visible button must lie wholly within the screen's geometry.
    for (QAbstractButton *b : part<QDialogButtonBox>("autoSaveButtonBox")->buttons()) {
        if (b->isVisible())
            QVERIFY(screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
    }
}

void TestAutoSavePluginDialog::titleFromUrl_data()
{
    // The title is the first label of the registrable domain, capitalised: subdomains and "www"
    // are dropped, "co.uk" counts as one suffix, and an empty URL gives an empty title.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("title");
    QTest::newRow("www of a two-label suffix") << kUrl << "Example";
    QTest::newRow("deep subdomains") << "https://a.b.c.example.com/x" << "Example";
    QTest::newRow("plain domain") << "http://shop.org" << "Shop";
    QTest::newRow("empty") << "" << "";
    // A host longer than a DNS name has no registrable domain: the title
    // is its first label, as for a host without a known suffix.
    QString host = QStringLiteral("www.");
    // Labels of 60 letters joined by dots, until the host passes 100000 characters.
    while (host.size() < 100000)
        host += QString(60, QLatin1Char('w')) + QLatin1Char('.');
    QTest::newRow("host longer than a DNS name") << "https://" + host + "example.com/login" << "Www";
    // Without a known suffix there is no registrable domain, so the title is "www" capitalised.
    QTest::newRow("host without a known suffix") << "http://www.intranet.corp/" << "Www";
}

void TestAutoSavePluginDialog::titleFromUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, title);
    QCOMPARE(AutoSavePluginDialog::titleFromUrl(url), title);
}

void TestAutoSavePluginDialog::screenshots()
{
    // Grabs of every mode, for a person to look at.
    const QString folder = qEnvironmentVariable("OSTREL_DIALOG_SCREENSHOTS");
    const QList<QPair<QString, QJsonObject>> modes{{"save", saveMessage()},
                                                   {"update-or-new", updateOrNew(true, 2)},
                                                   {"update-password", updatePassword(3, 0b101)},
                                                   {"unlock", unlockDialog()},
                                                   {"ask-to-save-url", askToSaveUrl()},
                                                   {"ask-to-save-url-long-title", askToSaveUrl(QString(3000, 'w'))},
                                                   {"update-password-long-title",
                                                    action("updatePassword", {{"data", QJsonObject{{"matchedCards", QJsonArray{QJsonObject{
                                                        {"title", QString(3000, 'w')}, {"uuid", "u1"}, {"isPasswordMatched", true}}}}}}})}};
    for (const auto &mode : modes) {
        AutoSavePluginDialog *d = open(mode.second);
        const QPixmap shot = d->grab();
        QVERIFY(!shot.isNull());
        // A floating window paints no background of its own; what is inside
        // it covers all of it.
        QImage inside(d->size(), QImage::Format_ARGB32_Premultiplied);
        inside.fill(Qt::transparent);
        d->render(&inside, QPoint(), QRegion(), QWidget::DrawChildren);
        for (const QPoint &corner : {QPoint(1, 1), QPoint(inside.width() - 2, inside.height() - 2)})
            QCOMPARE(qAlpha(inside.pixel(corner)), 255);
        if (!folder.isEmpty())
            QVERIFY(shot.save(folder + "/dialog-" + mode.first + ".png"));
    }
}

OSTREL_INPROCESS_TEST_MAIN(TestAutoSavePluginDialog)
#include "tst_autosaveplugindialog.moc"
