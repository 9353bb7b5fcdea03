// The popup's item detail page inside a real application object: what the
// main application's record builds, masking, the highlight and its keys, the
// shortcuts, the live one-time codes on their one timer, links, and what is
// left of the page when the popup locks.
#include "duetimers.h"
#include "inprocesshelper.h"
#include "screenshot.h"
#include "referencetotp.h"
#include "testmessages.h"

#include "detailfieldvalue.h"
#include "fontfactory.h"
#include "helperapplication.h"
#include "itemdetailpage.h"
#include "ostrelsettings.h"
#include "pluginwindow.h"
#include "qroundprogressbar.h"
#include "standinmain.h"
#include "totp.h"
#include "utils.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using namespace TestMessages;
using namespace InProcess;
using namespace Screenshot;

namespace {

const QString kCardUuid = QStringLiteral("4f1c2e7a-card");
const QString kTitle = QStringLiteral("Example Bank");
// The key behind the item's one-time code, and its secret as the item holds
// it (an otpauth URI whose "secret" item is the Base32 of the key).
const QByteArray kKey = QByteArrayLiteral("Hello!\xDE\xAD\xBE\xEF");
const QString kOtpUri = QStringLiteral("otpauth://totp/Example:jane?secret=%1&issuer=Example")
                            .arg(QString::fromLatin1(ReferenceTotp::base32(kKey)));
const QString kPassword = QStringLiteral("Pa55<w>&rd");
const QString kUrl = QStringLiteral("https://login.example.com/sign-in?next=%2Fhome");
// A time on a period boundary.
const qint64 kPeriodStart = 1700000010;

// Every kind of field, plus a deleted one and one without a value.
QJsonObject everyKindRecord(const QString &note = QStringLiteral("Branch office on Main Street"))
{
    QJsonArray fields;
    fields.append(cardField("User name", "jane.doe", "username", "11"));
    fields.append(cardField("Password", kPassword, "password", "12", 1));
    fields.append(cardField("One-time code", kOtpUri, "totp", "13"));
    fields.append(cardField("Website", kUrl, "url", "14"));
    fields.append(cardField("E-mail", "jane@example.com", "email", "15"));
    fields.append(cardField("Account type", "2-Checking-Gold", "account_options", "16"));
    fields.append(cardField("PIN", "4821", "pin", "17", 1));
    fields.append(cardField("Old answer", "gone", "text", "18", 0, 1));
    fields.append(cardField("Empty", "", "text", "19"));
    return cardRecord(kCardUuid, fields, note, 5);
}

// The bound of every wait for something the helper does: generous, for a
// busy machine and the sanitizer build.
const int kWait = 30000;
// Longer than any delay the detail page hides the popup after.
const int kLongestHideDelay = 400;

template<typename T>
T *child(const char *name)
{
    return popup()->findChild<T *>(QLatin1String(name));
}

void send(const QJsonObject &message)
{
    InProcessHelper::instance()->send(message);
}

QStackedWidget *innerPages()
{
    return child<QStackedWidget>("stackedWidget_2");
}

QWidget *detailPage()
{
    return child<QWidget>("detailPage");
}

bool detailPageCurrent()
{
    return innerPages()->currentWidget() == detailPage();
}

void showList()
{
    send(showItems(QStringLiteral("search"), QJsonArray{item("Example Bank", kCardUuid, 5, "jane.doe"),
                                                        item("Shop", "other-uuid", 8, "jdoe")}));
    QTRY_VERIFY_WITH_TIMEOUT(popup()->isVisible(), kWait);
    QVERIFY(!popup()->isLocked());
    // Focus moves need the popup to be the active window. The offscreen
    // platform keeps its native window focused while it is hidden, so the
    // application's active window is set here once it is shown again.
    QVERIFY(QTest::qWaitForWindowActive(popup(), kWait));
    if (QApplication::activeWindow() != popup())
        QApplication::setActiveWindow(popup());
    QCOMPARE(QApplication::activeWindow(), popup());
}

// The list asks for the item (as its info button does) and the main
// application answers with the record.
void openDetail(const QJsonObject &record = everyKindRecord())
{
    showList();
    // The request reaches the stand-in before the answer goes out, so that
    // a test counting what the page sends next does not count it.
    const int from = mark();
    popup()->handleListViewCardDetailClicked(kTitle, kCardUuid);
    QVERIFY(standIn()->waitForAction(QStringLiteral("getCardWithUUID"), kWait, from) >= 0);
    send(gotCard(record));
}

QList<detailfieldvalue *> cells()
{
    QList<detailfieldvalue *> out;
    for (QWidget *row : popup()->detailRows())
        out << (row ? row->findChild<detailfieldvalue *>() : nullptr);
    return out;
}

// A row's buttons: the eye is the checkable one, copy is the last.
QToolButton *eyeButton(QWidget *row)
{
    for (QToolButton *button : row->findChildren<QToolButton *>()) {
        if (button->isCheckable())
            return button;
    }
    return nullptr;
}

QToolButton *copyButton(QWidget *row)
{
    const QList<QToolButton *> buttons = row->findChildren<QToolButton *>();
    return buttons.isEmpty() ? nullptr : buttons.last();
}

QRoundProgressBar *ringOf(QWidget *row)
{
    return row->findChild<QRoundProgressBar *>();
}

QTimer *codeTimer()
{
    return child<QTimer>("totpTimer");
}

void keyOnPage(Qt::Key key)
{
    QTest::keyRelease(detailPage(), key);
}

QJsonObject onlyMessage(int from)
{
    const QList<QJsonObject> sent = stepSent(from);
    if (sent.size() != 1)
        qWarning() << "sent:" << sent;
    return sent.size() == 1 ? sent.first() : QJsonObject();
}

QJsonObject shortcutMessage(const QJsonObject &data)
{
    return QJsonObject{{"action", "action_shortcut_triggered"}, {"senderId", "OstrelHelper"}, {"data", data}};
}

// Clicks the first character of a cell's text, where its link starts.
void clickText(detailfieldvalue *cell)
{
    QTextCursor cursor(cell->document());
    cursor.setPosition(1);
    QTest::mouseClick(cell->viewport(), Qt::LeftButton, Qt::NoModifier, cell->cursorRect(cursor).center());
}

bool documentHasImage(const QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return true;
        }
    }
    return false;
}

// Every text the popup's widgets hold.
QStringList shownTexts()
{
    QStringList texts;
    for (QLabel *label : popup()->findChildren<QLabel *>())
        texts << label->text();
    for (QTextEdit *edit : popup()->findChildren<QTextEdit *>())
        texts << edit->toPlainText();
    return texts;
}

// The attributes the font factory sets; a widget's font also carries what
// it inherits from the window.
bool sameFont(const QFont &a, const QFont &b)
{
    return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() && a.weight() == b.weight()
        && a.letterSpacing() == b.letterSpacing() && a.letterSpacingType() == b.letterSpacingType();
}

void setHidePassword(bool hide)
{
    send(settings(QJsonObject{{"IsHidePassword", hide}}));
}

// A record of thousands of fields whose captions and values name their
// index: every third field a masked password, the others plain text (of
// one line, or of two); or, with codes, one-time codes each of a key of its
// own.
QByteArray codeKeyOf(int i)
{
    return QByteArrayLiteral("key of field ") + QByteArray::number(i);
}

QJsonObject heavyRecord(int count, bool codes = false, bool wrapping = false)
{
    QJsonArray fields;
    for (int i = 0; i < count; ++i) {
        const QString uid = QString::number(1000 + i);
        if (codes) {
            fields.append(cardField(QStringLiteral("Code %1").arg(i), QString::fromLatin1(ReferenceTotp::base32(codeKeyOf(i))),
                                    "totp", uid));
        } else {
            const bool secret = i % 3 == 1;
            const QString value = wrapping ? QStringLiteral("a value long enough to take two lines of its cell %1").arg(i)
                                           : QStringLiteral("value %1").arg(i);
            fields.append(cardField(QStringLiteral("Field %1").arg(i), value, secret ? "password" : "text", uid, secret));
        }
    }
    return cardRecord(kCardUuid, fields, QStringLiteral("The note of a heavy record"), 5);
}

// How many rows of the page are built; a page of thousands of fields builds
// the rows near the view, a hundred or so.
int builtRowCount()
{
    const QList<QWidget *> rows = popup()->detailRows();
    return int(std::count_if(rows.begin(), rows.end(), [](QWidget *row) { return row != nullptr; }));
}
const int kBuiltRowsBound = 150;

QScrollBar *detailScrollBar()
{
    return child<QScrollArea>("detailScrollArea")->verticalScrollBar();
}

// The row is built and wholly within the scroll area's view.
bool rowInView(int index)
{
    QWidget *row = popup()->detailRows().value(index);
    if (!row || !row->isVisible())
        return false;
    QWidget *viewport = child<QScrollArea>("detailScrollArea")->viewport();
    return viewport->rect().contains(QRect(row->mapTo(viewport, QPoint(0, 0)), row->size()));
}

// The view shows rows, not blanks: from its top down to its end, or to the
// end of the last row, nothing but the spaces between rows (and the
// content's top margin) is left without a built row.
bool viewCoveredByRows()
{
    QWidget *viewport = child<QScrollArea>("detailScrollArea")->viewport();
    const QList<QWidget *> rows = popup()->detailRows();
    QList<QRect> places;
    for (QWidget *row : rows) {
        if (row && row->isVisible())
            places << QRect(row->mapTo(viewport, QPoint(0, 0)), row->size());
    }
    int end = viewport->height();
    if (rows.last() && rows.last()->isVisible())
        end = qMin(end, rows.last()->mapTo(viewport, QPoint(0, 0)).y() + rows.last()->height());
    int gap = 0;
    for (int y = 0; y < end; ++y) {
        const bool covered = std::any_of(places.begin(), places.end(),
                                         [y](const QRect &place) { return place.top() <= y && y <= place.bottom(); });
        gap = covered ? 0 : gap + 1;
        if (gap > 5)
            return false;
    }
    return true;
}


} // namespace

class TestDetailPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rowsInOrder();
    void askingForTheItem();
    void masking_data();
    void masking();
    void copyButtons_data();
    void copyButtons();
    void highlightKeys();
    void activation_data();
    void activation();
    void copyShortcut();
    void itemShortcuts_data();
    void itemShortcuts();
    void countdown_data();
    void countdown();
    void codesResetAtPeriodBoundary();
    void sensitiveCode_data();
    void sensitiveCode();
    void oneRefreshForAllCodes();
    void leavingStopsTheTimer_data();
    void leavingStopsTheTimer();
    void lockReleasesContent_data();
    void lockReleasesContent();
    void unlockAfterLockShowsTheList_data();
    void unlockAfterLockShowsTheList();
    void recordWhileLockedIsNotShown();
    void links_data();
    void links();
    void recordTextsArePlain();
    void accentColour_data();
    void accentColour();
    void note_data();
    void note();
    void noteCannotReorderItsLines();
    void longTextsDrawnInPart_data();
    void longTextsDrawnInPart();
    void malformedRecords_data();
    void malformedRecords();
    void heavyRecordScrolledToItsEnd_data();
    void heavyRecordScrolledToItsEnd();
    void heavyRecordWalkedWithDown();
    void rowBuiltAgainKeepsItsEye();
    void heavyCodesRefreshOnlyWhatChanges();
    void screenshot();
};

void TestDetailPage::init()
{
    setTotpClock([] { return kPeriodStart + 5; });
    setHidePassword(true);
}

void TestDetailPage::cleanup()
{
    if (popup()->isLocked() || popup()->currentLoginView())
        send(action("unlockApp"));
    if (popup()->isVisible()) {
        popup()->hideWindow();
        // What the hide posted (on some platforms a loss of the activation)
        // runs before the next test shows the popup again.
        QVERIFY(flush());
    }
    setTotpClock({});
}

void TestDetailPage::rowsInOrder()
{
    openDetail();
    QVERIFY(detailPageCurrent());
    QCOMPARE(popup()->findChild<QLabel *>(kCardUuid)->text(), kTitle);
    QStringList types;
    QStringList values;
    QStringList captions;
    for (QWidget *row : popup()->detailRows()) {
        QCOMPARE(row->objectName(), QStringLiteral("rootWidget"));
        types << row->property("type").toString();
        values << row->property("field_value").toString();
        captions << row->findChild<QLabel *>()->text();
    }
    // The deleted field and the one without a value are left out; a choice
    // row holds what follows its first hyphen.
    QCOMPARE(types, (QStringList{"username", "password", "totp", "url", "email", "account_options", "pin"}));
    QCOMPARE(values, (QStringList{"jane.doe", kPassword, kOtpUri, kUrl, "jane@example.com", "Checking-Gold", "4821"}));
    QCOMPARE(captions, (QStringList{"User name", "Password", "One-time code", "Website", "E-mail", "Account type", "PIN"}));

    // Sensitive rows have the eye, code rows the ring, every row a copy
    // button; cells are named after their field's uid.
    const QList<QWidget *> rows = popup()->detailRows();
    for (int i = 0; i < rows.size(); ++i) {
        const QString type = types.at(i);
        QCOMPARE(eyeButton(rows.at(i)) != nullptr, type == "password" || type == "pin");
        QCOMPARE(ringOf(rows.at(i)) != nullptr, type == "totp");
        QVERIFY(copyButton(rows.at(i)));
        QCOMPARE(copyButton(rows.at(i))->toolTip(), QStringLiteral("Copy"));
        QCOMPARE(cells().at(i)->objectName(), QString::number(11 + i));
        QCOMPARE(cells().at(i)->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(eyeButton(rows.at(1))->toolTip(), QStringLiteral("Show/Hide"));
    // The choice cell shows the chosen option.
    QCOMPARE(cells().at(5)->toPlainText(), QStringLiteral("Gold"));
    // The user name can be selected; the masked password cannot.
    QVERIFY(cells().at(0)->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(!(cells().at(1)->textInteractionFlags() & Qt::TextSelectableByMouse));
    QCOMPARE(popup()->highlightedDetailRow(), -1);
    QVERIFY(detailPage()->hasFocus());
    QVERIFY(!child<QToolButton>("favButton")->isVisibleTo(popup()));
}

void TestDetailPage::askingForTheItem()
{
    // The title line is set before the reply, and the request names the
    // item; the page stays as it is until the record comes.
    showList();
    const int from = mark();
    const int pageBefore = innerPages()->currentIndex();
    popup()->handleListViewCardDetailClicked(QStringLiteral("Shop"), QStringLiteral("other-uuid"));
    QCOMPARE(onlyMessage(from), (QJsonObject{{"action", "getCardWithUUID"},
                                             {"senderId", "OstrelHelper"},
                                             {"data", QJsonObject{{"CardUUID", "other-uuid"}}}}));
    QCOMPARE(innerPages()->currentIndex(), pageBefore);
    auto *title = popup()->findChild<QLabel *>(QStringLiteral("other-uuid"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Shop"));
    QCOMPARE(title->font().weight(), int(QFont::Bold));
}

void TestDetailPage::masking_data()
{
    QTest::addColumn<bool>("hide");
    QTest::newRow("IsHidePassword true") << true;
    QTest::newRow("IsHidePassword false") << false;
}

void TestDetailPage::masking()
{
    QFETCH(bool, hide);
    setHidePassword(hide);
    openDetail();
    QWidget *passwordRow = popup()->detailRows().at(1);
    detailfieldvalue *password = cells().at(1);
    detailfieldvalue *pin = cells().at(6);
    const QString mask(5, QChar(0x25CF));
    if (!hide) {
        // Shown at once, the password coloured, and no eye to hide them.
        QCOMPARE(password->toPlainText(), kPassword);
        QVERIFY(password->toHtml().contains(QLatin1String("#1867c4")));
        QCOMPARE(password->font().family(), QStringLiteral("Menlo"));
        QCOMPARE(pin->toPlainText(), QStringLiteral("4821"));
        QVERIFY(!eyeButton(passwordRow)->isVisibleTo(passwordRow));
        return;
    }
    QCOMPARE(password->toPlainText(), mask);
    QCOMPARE(pin->toPlainText(), mask);
    QVERIFY(sameFont(password->font(), normalFont(false)));
    QVERIFY(!shownTexts().contains(kPassword));
    QToolButton *eye = eyeButton(passwordRow);
    QVERIFY(eye->isVisibleTo(passwordRow));

    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(password->toPlainText(), kPassword);
    QVERIFY(password->toHtml().contains(QLatin1String("#1867c4")));
    QVERIFY(password->toHtml().contains(QLatin1String("#cd0a0a")));
    QVERIFY(sameFont(password->font(), passwordFont(false)));
    // The PIN has an eye of its own.
    QCOMPARE(pin->toPlainText(), mask);

    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(password->toPlainText(), mask);
    QVERIFY(sameFont(password->font(), normalFont(false)));
    QVERIFY(!password->toHtml().contains(QLatin1String("#cd0a0a")));
}

void TestDetailPage::copyButtons_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("copied");
    QTest::newRow("user name") << 0 << "jane.doe";
    // Masked on the page, the real password is what is copied.
    QTest::newRow("masked password") << 1 << kPassword;
    QTest::newRow("one-time code") << 2 << ReferenceTotp::code(kKey, kPeriodStart + 5);
    QTest::newRow("url with its query") << 3 << kUrl;
    QTest::newRow("e-mail") << 4 << "jane@example.com";
    QTest::newRow("chosen option") << 5 << "Gold";
    QTest::newRow("masked pin") << 6 << "4821";
}

void TestDetailPage::copyButtons()
{
    QFETCH(int, row);
    QFETCH(QString, copied);
    openDetail();
    const int from = mark();
    QTest::mouseClick(copyButton(popup()->detailRows().at(row)), Qt::LeftButton);
    QCOMPARE(onlyMessage(from),
             (QJsonObject{{"action", "textCopy"}, {"senderId", "OstrelHelper"}, {"data", copied}}));
    QVERIFY(popup()->isVisible());
}

void TestDetailPage::highlightKeys()
{
    openDetail();
    const QList<QWidget *> rows = popup()->detailRows();
    const QString colour = QApplication::palette().color(QPalette::Highlight).name();
    const auto check = [&](int expected) {
        QCOMPARE(popup()->highlightedDetailRow(), expected);
        for (int i = 0; i < rows.size(); ++i) {
            const QString style = rows.at(i)->styleSheet();
            if (i == expected) {
                QVERIFY2(style.contains("border-style: solid") && style.contains(colour), qPrintable(style));
                QVERIFY(rows.at(i)->hasFocus());
            } else {
                QVERIFY2(!style.contains("solid"), qPrintable(style));
            }
        }
    };

    // Up on a fresh page does nothing.
    keyOnPage(Qt::Key_Up);
    QCOMPARE(popup()->highlightedDetailRow(), -1);
    for (QWidget *row : rows)
        QVERIFY(row->styleSheet().isEmpty());
    keyOnPage(Qt::Key_Down);
    check(0);
    keyOnPage(Qt::Key_Down);
    check(1);
    keyOnPage(Qt::Key_Up);
    check(0);
    // Up on the first row keeps it, focused again.
    detailPage()->setFocus();
    keyOnPage(Qt::Key_Up);
    check(0);
    for (int i = 0; i < rows.size() + 2; ++i)
        keyOnPage(Qt::Key_Down);
    check(rows.size() - 1);
    // The last row is scrolled into view.
    QScrollArea *area = child<QScrollArea>("detailScrollArea");
    const QRect visible(QPoint(0, area->verticalScrollBar()->value()), area->viewport()->size());
    QVERIFY(visible.intersects(rows.last()->geometry().translated(rows.last()->parentWidget()->pos())));

    // A click on the page hands the focus back to the highlighted row.
    child<QLineEdit>("searchTextEdit")->setFocus();
    QTest::mouseRelease(detailPage(), Qt::LeftButton);
    QVERIFY(rows.last()->hasFocus());
    // Tab takes the search field.
    keyOnPage(Qt::Key_Tab);
    QVERIFY(child<QLineEdit>("searchTextEdit")->hasFocus());

    // A new page starts without a highlight.
    send(gotCard(everyKindRecord()));
    QCOMPARE(popup()->highlightedDetailRow(), -1);
}

void TestDetailPage::activation_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<bool>("hides");
    const QString shortcut = QStringLiteral("action_shortcut_triggered");
    QTest::newRow("user name") << 0 << shortcutMessage({{"isCopyToClipboard", true}, {"DetailFieldCopyText", "jane.doe"}})
                               << false;
    QTest::newRow("password") << 1 << shortcutMessage({{"isCopyToClipboard", true}, {"DetailFieldCopyText", kPassword}})
                              << false;
    // A code row sends the field's own value, not the code on screen.
    QTest::newRow("one-time code") << 2 << shortcutMessage({{"isCopyTotp", true}, {"totpValue", kOtpUri}}) << false;
    QTest::newRow("url") << 3
                         << QJsonObject{{"action", "autofill_with_url"},
                                        {"senderId", "OstrelHelper"},
                                        {"data", QJsonObject{{"CardUUID", kCardUuid}, {"uid", 14}, {"urlvalue", kUrl}}}}
                         << true;
    QTest::newRow("e-mail") << 4
                            << shortcutMessage({{"isLaunchEmail", true}, {"DetailFieldEmail", "jane@example.com"}})
                            << true;
    QTest::newRow("choice") << 5
                            << shortcutMessage({{"isCopyToClipboard", true}, {"DetailFieldCopyText", "Checking-Gold"}})
                            << false;
}

void TestDetailPage::activation()
{
    QFETCH(int, row);
    QFETCH(QJsonObject, message);
    QFETCH(bool, hides);
    openDetail();

    // Nothing is highlighted yet: Return sends nothing.
    int from = mark();
    keyOnPage(Qt::Key_Return);
    QCOMPARE(stepSent(from), QList<QJsonObject>());

    for (int i = 0; i <= row; ++i)
        keyOnPage(Qt::Key_Down);
    QSignalSpy hideRequests(popup()->findChild<ItemDetailPage *>(), &ItemDetailPage::hideRequested);
    from = mark();
    keyOnPage(row % 2 ? Qt::Key_Enter : Qt::Key_Return);
    // A hide comes a moment later, never at once.
    QVERIFY(popup()->isVisible());
    if (hides) {
        QTRY_VERIFY_WITH_TIMEOUT(!popup()->isVisible(), kWait);
        const QList<QJsonObject> sent = stepSent(from);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0), message);
        QCOMPARE(sent.at(1).value("action").toString(), QStringLiteral("PluginWindowHidden"));
    } else {
        QCOMPARE(onlyMessage(from), message);
        // No hide is asked for, and the popup is still up once a delay
        // longer than any the page hides after (300 ms) has passed.
        QCOMPARE(hideRequests.count(), 0);
        QVERIFY(runTimersDueWithin(kLongestHideDelay));
        QVERIFY(popup()->isVisible());
    }
}

void TestDetailPage::copyShortcut()
{
    openDetail();
    // Without a highlighted row Ctrl+C sends nothing.
    auto *copy = detailPage()->findChildren<QShortcut *>().value(0);
    QVERIFY(copy);
    QCOMPARE(copy->key(), QKeySequence(QStringLiteral("Ctrl+C")));
    int from = mark();
    QTest::keySequence(popup(), QKeySequence::Copy);
    QCOMPARE(stepSent(from), QList<QJsonObject>());

    // The choice row: its value after the first hyphen.
    for (int i = 0; i < 6; ++i)
        keyOnPage(Qt::Key_Down);
    from = mark();
    QTest::keySequence(popup(), QKeySequence::Copy);
    QCOMPARE(onlyMessage(from), shortcutMessage({{"isCopyToClipboard", true}, {"DetailFieldCopyText", "Checking-Gold"}}));
    QVERIFY(popup()->isVisible());
}

void TestDetailPage::itemShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("flag");
    QTest::newRow("password") << "passwordShortcut" << QKeySequence("Ctrl+Shift+P") << "isPasswordCopy";
    QTest::newRow("user name") << "usernameShortcut" << QKeySequence("Ctrl+Shift+U") << "isUsernameCopy";
    QTest::newRow("url") << "urlShortcut" << QKeySequence("Ctrl+Shift+R") << "isUrlCopy";
    QTest::newRow("launch url") << "launchUrlShortcut" << QKeySequence("Ctrl+Shift+L") << "isLaunchUrl";
    QTest::newRow("code") << "copyTotpShortcut" << QKeySequence("Ctrl+Shift+T") << "isCopyTotp";
}

void TestDetailPage::itemShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, flag);
    // The title came from the list, the uuid sent is the record's own.
    QJsonObject record = everyKindRecord();
    record.insert("uuid", "record-own-uuid");
    openDetail(record);
    auto *shortcut = detailPage()->findChild<QShortcut *>(name);
    QVERIFY(shortcut);
    QCOMPARE(shortcut->key(), keys);
    QCOMPARE(shortcut->context(), Qt::WindowShortcut);
    const int from = mark();
    QTest::keySequence(popup(), keys);
    QCOMPARE(onlyMessage(from), shortcutMessage({{flag, true}, {"uuid", "record-own-uuid"}}));
}

void TestDetailPage::countdown_data()
{
    QTest::addColumn<int>("secondsIntoPeriod");
    QTest::addColumn<int>("ringValue");
    QTest::addColumn<bool>("red");
    QTest::newRow("start of a period") << 0 << 30 << false;
    QTest::newRow("22 s") << 22 << 8 << false;
    QTest::newRow("23 s") << 23 << 7 << true;
    QTest::newRow("last second") << 29 << 1 << true;
}

void TestDetailPage::countdown()
{
    QFETCH(int, secondsIntoPeriod);
    QFETCH(int, ringValue);
    QFETCH(bool, red);
    const qint64 now = kPeriodStart + secondsIntoPeriod;
    setTotpClock([now] { return now; });
    openDetail();
    QRoundProgressBar *ring = ringOf(popup()->detailRows().at(2));
    QCOMPARE(ring->maximum(), 30.0);
    QCOMPARE(ring->minimum(), 0.0);
    QCOMPARE(ring->ringStyle(), QRoundProgressBar::Pie);
    QCOMPARE(ring->startAngle(), 90.0);
    QVERIFY(ring->maximumWidth() <= 18 && ring->maximumHeight() <= 18);
    QCOMPARE(ring->value(), double(ringValue));
    QCOMPARE(ring->warning, red);
    QCOMPARE(ring->valueColors(), (QGradientStops{{0.0, red ? QColor(214, 45, 45) : QColor(192, 192, 192)}}));
    QCOMPARE(cells().at(2)->toPlainText(), ReferenceTotp::code(kKey, now));
}

void TestDetailPage::codesResetAtPeriodBoundary()
{
    qint64 now = kPeriodStart + 29;
    setTotpClock([&now] { return now; });
    openDetail();
    QRoundProgressBar *ring = ringOf(popup()->detailRows().at(2));
    QCOMPARE(ring->value(), 1.0);
    QVERIFY(ring->warning);
    QCOMPARE(cells().at(2)->toPlainText(), ReferenceTotp::code(kKey, now));

    // The next tick is in the next period: a new code and a full grey ring.
    now = kPeriodStart + 30;
    QTRY_COMPARE_WITH_TIMEOUT(ring->value(), 30.0, kWait);
    QVERIFY(!ring->warning);
    QCOMPARE(ring->valueColors().value(0).second, QColor(192, 192, 192));
    QCOMPARE(cells().at(2)->toPlainText(), ReferenceTotp::code(kKey, now));
    QVERIFY(ReferenceTotp::code(kKey, now) != ReferenceTotp::code(kKey, now - 1));
}

void TestDetailPage::sensitiveCode_data()
{
    QTest::addColumn<bool>("hide");
    QTest::newRow("IsHidePassword true") << true;
    QTest::newRow("IsHidePassword false") << false;
}

void TestDetailPage::sensitiveCode()
{
    QFETCH(bool, hide);
    qint64 now = kPeriodStart + 27;
    setTotpClock([&now] { return now; });
    setHidePassword(hide);
    const QString secret = QString::fromLatin1(ReferenceTotp::base32(kKey));
    openDetail(cardRecord(kCardUuid, QJsonArray{cardField("Code", secret, "totp", "31", 1)}));
    QWidget *row = popup()->detailRows().value(0);
    QVERIFY(row);
    detailfieldvalue *cell = cells().at(0);
    QRoundProgressBar *ring = ringOf(row);
    QToolButton *eye = eyeButton(row);
    QCOMPARE(ring->value(), 3.0);
    const QString mask(5, QChar(0x25CF));
    if (!hide) {
        // The live code at once, and it follows the clock.
        QCOMPARE(cell->toPlainText(), ReferenceTotp::code(kKey, now));
        QVERIFY(!eye->isVisibleTo(row));
        now = kPeriodStart + 31;
        QTRY_COMPARE_WITH_TIMEOUT(ring->value(), 29.0, kWait);
        QCOMPARE(cell->toPlainText(), ReferenceTotp::code(kKey, now));
        return;
    }

    // Masked like every sensitive field, also across a refresh into the next
    // period; the ring keeps counting.
    QCOMPARE(cell->toPlainText(), mask);
    QVERIFY(!shownTexts().contains(ReferenceTotp::code(kKey, now)));
    now = kPeriodStart + 31;
    QTRY_COMPARE_WITH_TIMEOUT(ring->value(), 29.0, kWait);
    QCOMPARE(cell->toPlainText(), mask);
    QVERIFY(!shownTexts().contains(ReferenceTotp::code(kKey, now)));

    // The copy button still copies the current code.
    int from = mark();
    QTest::mouseClick(copyButton(row), Qt::LeftButton);
    QCOMPARE(onlyMessage(from), (QJsonObject{{"action", "textCopy"},
                                             {"senderId", "OstrelHelper"},
                                             {"data", ReferenceTotp::code(kKey, now)}}));

    // The eye shows the code, which then follows the clock; pressed again
    // it masks the code.
    QVERIFY(eye->isVisibleTo(row));
    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(cell->toPlainText(), ReferenceTotp::code(kKey, now));
    now = kPeriodStart + 61;
    QTRY_COMPARE_WITH_TIMEOUT(cell->toPlainText(), ReferenceTotp::code(kKey, now), kWait);
    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(cell->toPlainText(), mask);
    now = kPeriodStart + 91;
    QTRY_COMPARE_WITH_TIMEOUT(ring->value(), 29.0, kWait);
    QCOMPARE(cell->toPlainText(), mask);
}

void TestDetailPage::oneRefreshForAllCodes()
{
    qint64 now = kPeriodStart + 10;
    setTotpClock([&now] { return now; });
    const QByteArray keys[] = {"first key", "second key", "third key"};
    QJsonArray fields;
    fields.append(cardField("User name", "jane", "username", "20"));
    for (int i = 0; i < 3; ++i)
        fields.append(cardField("Code", QString::fromLatin1(ReferenceTotp::base32(keys[i])), "totp", QString::number(21 + i)));
    openDetail(cardRecord(kCardUuid, fields));
    // A second page replaces the first one's timer.
    send(gotCard(cardRecord(kCardUuid, fields)));

    const auto running = [] {
        QList<QTimer *> timers;
        for (QTimer *timer : popup()->findChildren<QTimer *>()) {
            if (timer->isActive() && timer->interval() == 1000)
                timers << timer;
        }
        return timers;
    };
    QTimer *timer = codeTimer();
    QVERIFY(timer);
    QCOMPARE(running(), QList<QTimer *>{timer});
    QVERIFY(timer->isSingleShot());

    // Each tick refreshes every code: one tick into a new period shows the
    // new codes everywhere.
    QSignalSpy ticks(timer, &QTimer::timeout);
    now = kPeriodStart + 40;
    QVERIFY(ticks.wait(kWait));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(cells().at(1 + i)->toPlainText(), ReferenceTotp::code(keys[i], now));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(ringOf(popup()->detailRows().at(i))->value(), 20.0);

    // Once a second, whatever the number of code fields: each tick arms the
    // one timer again, which stays the only one running, and the ticks
    // come a second apart. A busy machine only spaces them further; the
    // bound allows for a coarse timer firing up to 5 % early.
    // Each tick's time is read as it comes, after the page armed the timer.
    QElapsedTimer clock;
    clock.start();
    QVector<qint64> tickedAt;
    QObject listener;
    connect(timer, &QTimer::timeout, &listener, [&] { tickedAt << clock.elapsed(); });
    ticks.clear();
    for (int tick = 0; tick < 3; ++tick) {
        QVERIFY(ticks.wait(kWait));
        QCOMPARE(running(), QList<QTimer *>{timer});
    }
    QCOMPARE(tickedAt.size(), 3);
    const qint64 span = tickedAt.last() - tickedAt.first();
    QVERIFY2(span >= 1800, qPrintable(QStringLiteral("three ticks within %1 ms").arg(span)));
}

void TestDetailPage::leavingStopsTheTimer_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("back button") << "back";
    QTest::newRow("Left key") << "left";
    QTest::newRow("click on the title") << "title";
    QTest::newRow("showItems") << "showItems";
    QTest::newRow("hiding") << "hide";
}

void TestDetailPage::leavingStopsTheTimer()
{
    QFETCH(QString, way);
    openDetail();
    QTimer *timer = codeTimer();
    QVERIFY(timer && timer->isActive());
    if (way == "back")
        QTest::mouseClick(child<QToolButton>("backButton"), Qt::LeftButton);
    else if (way == "left")
        keyOnPage(Qt::Key_Left);
    else if (way == "title")
        QTest::mouseRelease(popup()->findChild<QLabel *>(kCardUuid), Qt::LeftButton);
    else if (way == "showItems")
        send(showItems(QStringLiteral("domain"), QJsonArray{item("Mail", "m-1")}, QStringLiteral("example.org")));
    else
        popup()->hideWindow();
    QVERIFY(!detailPageCurrent());
    QCOMPARE(innerPages()->currentIndex(), 0);
    QVERIFY(!timer->isActive());
    // No tick comes in longer than a tick takes. On a busy machine the wait
    // may end before a wrongly running timer fires, which only makes the
    // check weaker, never wrong.
    QSignalSpy ticks(timer, &QTimer::timeout);
    QVERIFY(!ticks.wait(1100));
    // The content stays until the next item.
    QCOMPARE(popup()->detailRows().size(), 7);
}

void TestDetailPage::lockReleasesContent_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("lockApp") << "lockApp";
    QTest::newRow("lockAppWindow") << "lockAppWindow";
    QTest::newRow("lock button") << "button";
    QTest::newRow("lockApp while hidden") << "hiddenLockApp";
}

void TestDetailPage::lockReleasesContent()
{
    QFETCH(QString, way);
    setHidePassword(false);
    openDetail();
    QVERIFY(shownTexts().contains(kPassword));
    QPointer<QTimer> timer = codeTimer();
    QVERIFY(timer);
    if (way == "lockApp") {
        send(action("lockApp", {{"type", "LOCKTYPEMASTERPASSWORD"}}));
    } else if (way == "lockAppWindow") {
        send(action("lockAppWindow", {{"type", "LOCKTYPEMASTERPASSWORD"}}));
    } else if (way == "button") {
        QTest::mouseClick(child<QPushButton>("lockButton"), Qt::LeftButton);
    } else {
        popup()->hideWindow();
        QVERIFY(!popup()->isVisible());
        send(action("lockApp", {{"type", "LOCKTYPEMASTERPASSWORD"}}));
    }
    // Values, codes, rings and the timer are gone from the popup.
    QTRY_VERIFY_WITH_TIMEOUT(popup()->findChildren<detailfieldvalue *>().isEmpty(), kWait);
    QVERIFY(popup()->findChildren<QRoundProgressBar *>().isEmpty());
    QVERIFY(!timer);
    QVERIFY(popup()->detailRows().isEmpty());
    for (const QString &text : shownTexts()) {
        QVERIFY2(!text.contains(kPassword) && !text.contains("jane.doe") && !text.contains("Branch office"),
                 qPrintable(text));
    }
}

void TestDetailPage::unlockAfterLockShowsTheList_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("lockApp") << "lockApp";
    QTest::newRow("lockAppWindow") << "lockAppWindow";
    QTest::newRow("lock button") << "button";
}

void TestDetailPage::unlockAfterLockShowsTheList()
{
    QFETCH(QString, way);
    openDetail();
    QVERIFY(detailPageCurrent());
    if (way == "button")
        QTest::mouseClick(child<QPushButton>("lockButton"), Qt::LeftButton);
    else
        send(action(way, {{"type", "LOCKTYPEMASTERPASSWORD"}}));
    QVERIFY(popup()->isLocked());
    send(action("unlockApp"));
    QVERIFY(!popup()->isLocked());
    // The list of the last "showItems", not the released detail page under
    // the old item's title.
    QVERIFY(!detailPageCurrent());
    QVERIFY(popup()->isListPageCurrent());
    QVERIFY(!child<QWidget>("titleWidget")->isVisible());
    auto *list = child<QAbstractItemView>("listView");
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 2);

    // Down reaches the list again, and Return fills the selected item.
    QTest::keyRelease(popup(), Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(list->hasFocus(), kWait);
    const int from = mark();
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!stepSent(from).isEmpty(), kWait);
    QCOMPARE(stepSent(from).first().value("action").toString(), QStringLiteral("autofill"));
}

void TestDetailPage::recordWhileLockedIsNotShown()
{
    // The reply to a detail request comes after the popup locked.
    showList();
    popup()->handleListViewCardDetailClicked(kTitle, kCardUuid);
    send(action("lockAppWindow", {{"type", "LOCKTYPEMASTERPASSWORD"}}));
    QVERIFY(popup()->isLocked());
    send(gotCard(everyKindRecord()));
    QVERIFY(popup()->findChildren<detailfieldvalue *>().isEmpty());
    QVERIFY(!codeTimer());
    // Unlocked, the list is up and a new request builds the page.
    send(action("unlockApp"));
    send(gotCard(everyKindRecord()));
    QVERIFY(detailPageCurrent());
    QCOMPARE(popup()->detailRows().size(), 7);
}

void TestDetailPage::links_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QJsonObject>("message");
    QTest::newRow("url") << "url" << kUrl
                         << QJsonObject{{"action", "autofill_with_url"},
                                        {"senderId", "OstrelHelper"},
                                        {"data", QJsonObject{{"CardUUID", kCardUuid}, {"uid", 31}, {"urlvalue", kUrl}}}};
    // A link to a local file is not loaded into the cell either.
    QTest::newRow("local file") << "url" << "file:///etc/hostname"
                                << QJsonObject{{"action", "autofill_with_url"},
                                               {"senderId", "OstrelHelper"},
                                               {"data", QJsonObject{{"CardUUID", kCardUuid},
                                                                    {"uid", 31},
                                                                    {"urlvalue", "file:///etc/hostname"}}}};
    QTest::newRow("e-mail") << "email" << "jane@example.com"
                            << shortcutMessage({{"isLaunchEmail", true}, {"DetailFieldEmail", "jane@example.com"}});
}

void TestDetailPage::links()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QJsonObject, message);
    // The uuid sent is the one the details were asked for.
    openDetail(cardRecord("the-record-uuid", QJsonArray{cardField("Link", value, type, "31")}));
    detailfieldvalue *cell = cells().value(0);
    QVERIFY(cell);
    QVERIFY(!cell->openLinks());
    QVERIFY(!cell->openExternalLinks());
    QVERIFY(cell->toHtml().contains(QLatin1String("<a href")));
    const QPointer<detailfieldvalue> clicked = cell;
    const int from = mark();
    clickText(cell);
    // The message, then the popup hides a moment later.
    QTRY_VERIFY_WITH_TIMEOUT(!popup()->isVisible(), kWait);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0), message);
    QCOMPARE(sent.at(1).value("action").toString(), QStringLiteral("PluginWindowHidden"));
    // The cell, kept until the next item, loaded nothing.
    QVERIFY(clicked);
    QVERIFY(cell->source().isEmpty());
    QCOMPARE(cell->toPlainText(), type == "url" ? QUrl(value).adjusted(QUrl::RemoveQuery).toString() : value);
    QVERIFY(!cell->toHtml().contains(QLatin1String("<a href")));
}

void TestDetailPage::recordTextsArePlain()
{
    setHidePassword(false);
    const QString markup = QStringLiteral("<b>bold</b> <img src=\"qrc:/Images/back.png\"> &amp; \"q\"");
    QJsonArray fields;
    for (const char *type : {"text", "url", "email", "password", "x_options"})
        fields.append(cardField(markup, QStringLiteral("1-") + markup, QString::fromLatin1(type), "41", 1));
    openDetail(cardRecord(kCardUuid, fields, markup));
    const QList<QWidget *> rows = popup()->detailRows();
    QCOMPARE(rows.size(), 5);
    for (int i = 0; i < rows.size(); ++i) {
        auto *caption = rows.at(i)->findChild<QLabel *>();
        QCOMPARE(caption->textFormat(), Qt::PlainText);
        QCOMPARE(caption->text(), markup);
        detailfieldvalue *cell = cells().at(i);
        QVERIFY(!documentHasImage(cell->document()));
        // The choice row holds what follows the first hyphen.
        const QString expected = i == 4 ? markup : QStringLiteral("1-") + markup;
        QCOMPARE(cell->toPlainText(), expected);
    }
    // The e-mail cell: unmasked, its link shows and targets the value as
    // written.
    QTest::mouseClick(eyeButton(rows.at(2)), Qt::LeftButton);
    detailfieldvalue *email = cells().at(2);
    QCOMPARE(email->toPlainText(), QStringLiteral("1-") + markup);
    QVERIFY(!documentHasImage(email->document()));
    // Nothing a text names is loaded.
    QVERIFY(!email->loadResource(QTextDocument::ImageResource, QUrl("qrc:/Images/back.png")).isValid());
    auto *noteText = popup()->findChild<QLabel *>(QStringLiteral("noteEditor"));
    QCOMPARE(noteText->textFormat(), Qt::PlainText);
    QVERIFY(noteText->text().startsWith(markup.left(20)));
}

void TestDetailPage::accentColour_data()
{
    QTest::addColumn<QJsonValue>("iconId");
    QTest::addColumn<QColor>("colour");
    const QImage five(QStringLiteral(":/images/cardicons/i5.png"));
    const QImage zero(QStringLiteral(":/images/cardicons/i0.png"));
    QVERIFY(!five.isNull() && !zero.isNull());
    QTest::newRow("icon 5") << QJsonValue(5) << QColor(five.pixel(20, 4));
    QTest::newRow("no such icon") << QJsonValue(999) << QColor(Qt::black);
    QTest::newRow("negative") << QJsonValue(-3) << QColor(Qt::black);
    QTest::newRow("not a number") << QJsonValue("5") << QColor(zero.pixel(20, 4));
}

void TestDetailPage::accentColour()
{
    QFETCH(QJsonValue, iconId);
    QFETCH(QColor, colour);
    QJsonObject record = everyKindRecord();
    record.insert("iconid", iconId);
    openDetail(record);
    const QString rgb = QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    for (QWidget *row : popup()->detailRows())
        QCOMPARE(row->findChild<QLabel *>()->styleSheet(), QStringLiteral("color: %1;").arg(rgb));
    auto *noteCaption = popup()->findChild<QWidget *>(QStringLiteral("noteWidget"))->findChild<QLabel *>("label");
    QCOMPARE(noteCaption->text(), QStringLiteral("Note"));
    QCOMPARE(noteCaption->styleSheet(), QStringLiteral("#label{color: %1;}").arg(rgb));
}

void TestDetailPage::note_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("lines");
    QTest::newRow("41") << 41 << 1;
    QTest::newRow("42") << 42 << 2;
    QTest::newRow("80") << 80 << 2;
    QTest::newRow("81") << 81 << 3;
    QTest::newRow("200") << 200 << 3;
}

void TestDetailPage::note()
{
    QFETCH(int, length);
    QFETCH(int, lines);
    QString noteText;
    for (int i = 0; i < length; ++i)
        noteText += QChar('a' + i % 26);
    openDetail(everyKindRecord(noteText));
    auto *label = popup()->findChild<QLabel *>(QStringLiteral("noteEditor"));
    QVERIFY(label);
    QCOMPARE(label->height(), lines * QFontMetrics(label->font()).lineSpacing() + 18);
    QCOMPARE(label->width(), child<QLineEdit>("searchTextEdit")->width());
    // The note is cut at 670 pixels, then broken after 44 characters and
    // again 88 characters into the once-broken text, a shorter text padded
    // with blanks up to a break.
    QString expected = QFontMetrics(label->font()).elidedText(noteText, Qt::ElideRight, 670);
    if (lines >= 2)
        expected = expected.leftJustified(44, ' ').insert(44, '\n');
    if (lines == 3)
        expected = expected.leftJustified(88, ' ').insert(88, '\n');
    QCOMPARE(label->text(), expected);
    QCOMPARE(label->text().count('\n'), lines - 1);
    if (length <= 41)
        QCOMPARE(label->text(), noteText);
    if (length == 42)
        QCOMPARE(label->text(), noteText + QStringLiteral("  \n"));
    if (length == 200) {
        QVERIFY(label->text().contains(QChar(0x2026)));
        QCOMPARE(label->text().left(44), noteText.left(44));
    }
}

void TestDetailPage::noteCannotReorderItsLines()
{
    // A note with an override keeps its characters, set apart so that the
    // override ends with the note.
    const QString note = QStringLiteral("\u202Egnp.exe");
    openDetail(everyKindRecord(note));
    auto *label = popup()->findChild<QLabel *>(QStringLiteral("noteEditor"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("\u2068\u202Egnp.exe\u2069"));
}

void TestDetailPage::longTextsDrawnInPart_data()
{
    // Captions, values and notes of 400,000 characters are drawn up to
    // the bound; the copy button and Return send the whole value.
    QTest::addColumn<bool>("hidePasswords");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("sensitive");
    QTest::newRow("text") << true << "text" << 0;
    QTest::newRow("password shown") << false << "password" << 1;
    QTest::newRow("PIN shown") << false << "pin" << 1;
    QTest::newRow("password hidden") << true << "password" << 1;
}

void TestDetailPage::longTextsDrawnInPart()
{
    QFETCH(bool, hidePasswords);
    QFETCH(QString, type);
    QFETCH(int, sensitive);
    setHidePassword(hidePasswords);
    const int n = Utils::maximumShownLength;
    const QString caption(400000, QLatin1Char('c'));
    const QString value(400000, QLatin1Char('v'));
    const QString note(400000, QLatin1Char('n'));
    openDetail(cardRecord(kCardUuid, QJsonArray{cardField(caption, value, type, "21", sensitive)}, note, 5));
    QCOMPARE(popup()->detailRows().size(), 1);
    QWidget *row = popup()->detailRows().at(0);
    const QStringList captions = [row] {
        QStringList texts;
        for (QLabel *label : row->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }();
    QCOMPARE(captions, QStringList{caption.left(n) + QChar(0x2026)});
    detailfieldvalue *cell = cells().at(0);
    const QString drawn = cell->document()->toRawText().remove(QChar::ParagraphSeparator);
    QCOMPARE(drawn, sensitive && hidePasswords ? QString(5, QChar(0x25CF)) : value.left(n) + QChar(0x2026));
    // The note's label holds at most the bound.
    auto *noteLabel = popup()->findChild<QLabel *>(QStringLiteral("noteEditor"));
    QVERIFY(noteLabel && noteLabel->text().size() <= n + 2);

    int from = mark();
    QTest::mouseClick(copyButton(row), Qt::LeftButton);
    int at = standIn()->waitForAction(QStringLiteral("textCopy"), kWait, from);
    QVERIFY(at >= 0);
    QCOMPARE(standIn()->messages().at(at).value("data").toString(), value);
    keyOnPage(Qt::Key_Down);
    from = mark();
    keyOnPage(Qt::Key_Return);
    at = standIn()->waitForAction(QStringLiteral("action_shortcut_triggered"), kWait, from);
    QVERIFY(at >= 0);
    QCOMPARE(standIn()->messages().at(at).value("data").toObject().value("DetailFieldCopyText").toString(), value);
}

void TestDetailPage::malformedRecords_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<int>("rows");
    QTest::newRow("empty text") << gotCardText("") << -1;
    QTest::newRow("not JSON") << gotCardText("{\"uuid\": \"x\", \"fields\": [") << -1;
    QTest::newRow("array root") << gotCardText("[{\"uuid\": \"x\"}]") << -1;
    QTest::newRow("empty object") << gotCardText("{}") << -1;
    QTest::newRow("data an object") << QJsonObject{{"action", "gotcardwithuuid"}, {"data", everyKindRecord()}} << -1;
    QTest::newRow("data missing") << action("gotcardwithuuid") << -1;
    QTest::newRow("uuid only") << gotCard(QJsonObject{{"uuid", "u"}}) << 0;
    QTest::newRow("fields not a list") << gotCard(QJsonObject{{"uuid", "u"}, {"fields", "password"}}) << 0;
    QTest::newRow("fields not objects")
        << gotCard(QJsonObject{{"uuid", "u"}, {"fields", QJsonArray{1, "a", QJsonValue::Null, QJsonArray{}}}}) << 0;
    QTest::newRow("wrong types") << gotCard(QJsonObject{
        {"uuid", 5},
        {"iconid", "3"},
        {"note", QJsonArray{"x"}},
        {"fields", QJsonArray{QJsonObject{{"label", 1}, {"value", 2}, {"type", "text"}},
                              QJsonObject{{"label", QJsonObject{}}, {"value", "kept"}, {"type", 7}, {"uid", true},
                                          {"sensitive", "1"}, {"isdeleted", "1"}},
                              QJsonObject{{"value", "code"}, {"type", "totp"}, {"uid", QJsonArray{}}}}}}) << 2;
    QJsonObject longNote = everyKindRecord(QString(100000, QChar('n')));
    QTest::newRow("100,000-character note") << gotCard(longNote) << 7;
    QJsonArray many;
    for (int i = 0; i < 1000; ++i)
        many.append(cardField(QStringLiteral("Field %1").arg(i), QStringLiteral("value %1").arg(i),
                              i % 10 == 0 ? "totp" : (i % 3 ? "text" : "password"), QString::number(i), i % 3 == 0));
    QTest::newRow("1,000 fields") << gotCard(cardRecord("many", many, "note")) << 1000;
}

void TestDetailPage::malformedRecords()
{
    QFETCH(QJsonObject, message);
    QFETCH(int, rows);
    openDetail();
    send(message);
    if (rows < 0) {
        // No content: the previous page is released and the list is up.
        QTRY_COMPARE_WITH_TIMEOUT(innerPages()->currentIndex(), 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(popup()->findChildren<detailfieldvalue *>().isEmpty(), kWait);
        QVERIFY(popup()->detailRows().isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(popup()->detailRows().size(), rows, kWait);
        QVERIFY(detailPageCurrent());
    }
    // Keys still move the highlight without trouble.
    keyOnPage(Qt::Key_Down);
    keyOnPage(Qt::Key_Return);
    // The list stays usable, and a sound record builds again.
    send(showItems(QStringLiteral("search"), QJsonArray{item("Mail", "m-1"), item("Bank", "b-1")}));
    QTRY_COMPARE_WITH_TIMEOUT(innerPages()->currentIndex(), 0, kWait);
    QCOMPARE(child<QLabel>("textLabel")->text(), QStringLiteral("2 items found."));
    send(gotCard(everyKindRecord()));
    QVERIFY(detailPageCurrent());
    QCOMPARE(popup()->detailRows().size(), 7);
}

void TestDetailPage::heavyRecordScrolledToItsEnd_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("pageByPage");
    QTest::addColumn<bool>("wrapping");
    QTest::newRow("5,000 fields, to the end at once") << 5000 << false << false;
    QTest::newRow("2,000 fields, page by page") << 2000 << true << false;
    // Rows taller than their blanks: the page grows as they are built, and
    // one scrolled to its end stays there.
    QTest::newRow("5,000 fields of two lines, to the end at once") << 5000 << false << true;
}

void TestDetailPage::heavyRecordScrolledToItsEnd()
{
    QFETCH(int, count);
    QFETCH(bool, pageByPage);
    QFETCH(bool, wrapping);
    setHidePassword(true);
    openDetail(heavyRecord(count, false, wrapping));
    // Every field has its row, built once it comes near the view.
    QCOMPARE(popup()->detailRows().size(), count);
    QVERIFY(detailPageCurrent());
    QTRY_VERIFY_WITH_TIMEOUT(rowInView(0), kWait);
    QVERIFY2(builtRowCount() <= kBuiltRowsBound, qPrintable(QString::number(builtRowCount())));
    QScrollBar *bar = detailScrollBar();
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > count * 30, kWait);
    const int length = bar->maximum();
    if (pageByPage) {
        // Each page shows the rows that are in view, and what is built
        // stays bounded on the way.
        int pages = 0;
        while (bar->value() < bar->maximum() && pages++ < 10 * count) {
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QCoreApplication::processEvents();
            QTRY_VERIFY2_WITH_TIMEOUT(viewCoveredByRows(), qPrintable(QStringLiteral("at %1").arg(bar->value())),
                                      kWait);
            QVERIFY2(builtRowCount() <= kBuiltRowsBound, qPrintable(QString::number(builtRowCount())));
        }
    } else {
        bar->setValue(bar->maximum());
    }
    // The last row is built and in view at the end of the page.
    const int last = count - 1;
    QTRY_VERIFY_WITH_TIMEOUT(rowInView(last), kWait);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(viewCoveredByRows());
    // A row of one line takes the height its blank had.
    if (!wrapping)
        QCOMPARE(bar->maximum(), length);
    QVERIFY2(builtRowCount() <= kBuiltRowsBound, qPrintable(QString::number(builtRowCount())));
    QWidget *row = popup()->detailRows().at(last);
    QCOMPARE(row->findChild<QLabel *>()->text(), QStringLiteral("Field %1").arg(last));
    const QString value = row->property("field_value").toString();
    QVERIFY2(value.endsWith(QStringLiteral(" %1").arg(last)), qPrintable(value));

    // Its eye shows its value, its copy button copies it.
    detailfieldvalue *cell = row->findChild<detailfieldvalue *>();
    QCOMPARE(cell->toPlainText(), detailfieldvalue::maskText());
    QTest::mouseClick(eyeButton(row), Qt::LeftButton);
    QCOMPARE(cell->toPlainText(), value);
    const int from = mark();
    QTest::mouseClick(copyButton(row), Qt::LeftButton);
    QCOMPARE(onlyMessage(from), (QJsonObject{{"action", "textCopy"}, {"senderId", "OstrelHelper"}, {"data", value}}));
    // Back at the top the first row is in view again.
    bar->setValue(0);
    QTRY_VERIFY_WITH_TIMEOUT(rowInView(0), kWait);
    QCOMPARE(popup()->detailRows().at(0)->findChild<QLabel *>()->text(), QStringLiteral("Field 0"));
}

void TestDetailPage::heavyRecordWalkedWithDown()
{
    // Down from the first row to the last of 1,000: each press highlights
    // the next row and brings it into view, and the rows built meanwhile
    // move nothing in view, with the events handled in between as they are
    // between a user's presses.
    setHidePassword(true);
    const int count = 1000;
    openDetail(heavyRecord(count));
    QWidget *viewport = child<QScrollArea>("detailScrollArea")->viewport();
    const QString highlighted = QStringLiteral("border-style: solid");
    for (int i = 0; i < count; ++i) {
        keyOnPage(Qt::Key_Down);
        QCOMPARE(popup()->highlightedDetailRow(), i);
        QVERIFY2(rowInView(i), qPrintable(QStringLiteral("row %1").arg(i)));
        const QPoint place = popup()->detailRows().at(i)->mapTo(viewport, QPoint(0, 0));
        QCoreApplication::processEvents();
        QCOMPARE(popup()->detailRows().at(i)->mapTo(viewport, QPoint(0, 0)), place);
        QVERIFY(popup()->detailRows().at(i)->styleSheet().contains(highlighted));
        QVERIFY(popup()->detailRows().at(i)->hasFocus());
        if (QWidget *previous = popup()->detailRows().value(i - 1))
            QVERIFY(!previous->styleSheet().contains(highlighted));
        QVERIFY2(builtRowCount() <= kBuiltRowsBound, qPrintable(QString::number(builtRowCount())));
    }
    // Down on the last row keeps it; Return and Command+C send its value.
    keyOnPage(Qt::Key_Down);
    QCOMPARE(popup()->highlightedDetailRow(), count - 1);
    const QJsonObject copy =
        shortcutMessage({{"isCopyToClipboard", true}, {"DetailFieldCopyText", QStringLiteral("value %1").arg(count - 1)}});
    int from = mark();
    keyOnPage(Qt::Key_Return);
    QCOMPARE(onlyMessage(from), copy);
    from = mark();
    QTest::keySequence(popup(), QKeySequence::Copy);
    QCOMPARE(onlyMessage(from), copy);
    // Up moves back one row.
    keyOnPage(Qt::Key_Up);
    QCoreApplication::processEvents();
    QCOMPARE(popup()->highlightedDetailRow(), count - 2);
    QVERIFY(rowInView(count - 2));
}

void TestDetailPage::rowBuiltAgainKeepsItsEye()
{
    // The second row's eye is pressed; scrolled far away its row is
    // released, and built again it shows its value with the eye pressed.
    // The highlighted row stays built wherever the page is scrolled.
    setHidePassword(true);
    openDetail(heavyRecord(5000));
    QTRY_VERIFY_WITH_TIMEOUT(rowInView(1), kWait);
    QTest::mouseClick(eyeButton(popup()->detailRows().at(1)), Qt::LeftButton);
    QCOMPARE(cells().at(1)->toPlainText(), QStringLiteral("value 1"));
    keyOnPage(Qt::Key_Down);
    QCOMPARE(popup()->highlightedDetailRow(), 0);
    QWidget *highlightedRow = popup()->detailRows().at(0);
    QScrollBar *bar = detailScrollBar();
    // Each step waits until the rows now in view are built, which is when
    // those far from it are released.
    for (int step = 1; step <= 20 && popup()->detailRows().at(1); ++step) {
        bar->setValue(bar->maximum() * step / 20);
        QTRY_VERIFY2_WITH_TIMEOUT(viewCoveredByRows(), qPrintable(QStringLiteral("at step %1").arg(step)), kWait);
    }
    QVERIFY2(!popup()->detailRows().at(1), "the row far from the view was not released");
    QCOMPARE(popup()->detailRows().at(0), highlightedRow);
    bar->setValue(0);
    QTRY_VERIFY_WITH_TIMEOUT(rowInView(1), kWait);
    QWidget *row = popup()->detailRows().at(1);
    QCOMPARE(row->findChild<detailfieldvalue *>()->toPlainText(), QStringLiteral("value 1"));
    QVERIFY(eyeButton(row)->isChecked());
    QTest::mouseClick(eyeButton(row), Qt::LeftButton);
    QCOMPARE(row->findChild<detailfieldvalue *>()->toPlainText(), detailfieldvalue::maskText());
    // Down goes on from the highlighted row.
    keyOnPage(Qt::Key_Down);
    QCOMPARE(popup()->highlightedDetailRow(), 1);
}

void TestDetailPage::heavyCodesRefreshOnlyWhatChanges()
{
    // 2,000 one-time codes: only the rows near the view are built and
    // refreshed; a refresh within a code's period sets no text, one into the
    // next period sets every built code anew; a row built later shows the
    // code of its own key at the time it comes into view.
    qint64 now = kPeriodStart + 3;
    setTotpClock([&now] { return now; });
    const int count = 2000;
    openDetail(heavyRecord(count, true));
    QTRY_VERIFY_WITH_TIMEOUT(rowInView(0), kWait);
    QList<detailfieldvalue *> built;
    for (detailfieldvalue *cell : popup()->findChildren<detailfieldvalue *>()) {
        if (cell->fieldType() == QLatin1String("totp"))
            built << cell;
    }
    QVERIFY2(!built.isEmpty() && built.size() <= kBuiltRowsBound, qPrintable(QString::number(built.size())));
    std::vector<std::unique_ptr<QSignalSpy>> changes;
    for (detailfieldvalue *cell : built) {
        const int index = cell->objectName().toInt() - 1000;
        QCOMPARE(cell->toPlainText(), ReferenceTotp::code(codeKeyOf(index), now));
        changes.push_back(std::make_unique<QSignalSpy>(cell->document(), &QTextDocument::contentsChanged));
    }
    QTimer *timer = codeTimer();
    QVERIFY(timer);
    QSignalSpy ticks(timer, &QTimer::timeout);

    now = kPeriodStart + 4;
    QVERIFY(ticks.wait(kWait));
    for (const auto &spy : changes)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(ringOf(popup()->detailRows().at(0))->value(), 26.0);

    now = kPeriodStart + 31;
    QVERIFY(ticks.wait(kWait));
    for (int i = 0; i < built.size(); ++i) {
        const int index = built.at(i)->objectName().toInt() - 1000;
        QCOMPARE(built.at(i)->toPlainText(), ReferenceTotp::code(codeKeyOf(index), now));
        QVERIFY(changes.at(i)->count() > 0);
    }
    QCOMPARE(ringOf(popup()->detailRows().at(0))->value(), 29.0);

    now = kPeriodStart + 65;
    QScrollBar *bar = detailScrollBar();
    bar->setValue(bar->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(rowInView(count - 1), kWait);
    QWidget *last = popup()->detailRows().at(count - 1);
    QCOMPARE(last->findChild<detailfieldvalue *>()->toPlainText(), ReferenceTotp::code(codeKeyOf(count - 1), now));
    QCOMPARE(ringOf(last)->value(), 25.0);
    // Its copy button copies that code.
    const int from = mark();
    QTest::mouseClick(copyButton(last), Qt::LeftButton);
    QCOMPARE(onlyMessage(from), (QJsonObject{{"action", "textCopy"},
                                             {"senderId", "OstrelHelper"},
                                             {"data", ReferenceTotp::code(codeKeyOf(count - 1), now)}}));
}

void TestDetailPage::screenshot()
{
    // The page as drawn: the title line, the rows in view with their
    // captions in the item's colour, the highlight's frame around the row
    // Down moved to and around no other, the password as five dots and the
    // one-time code's ring. What is looked for are regions and colours, not
    // exact pixels, so that another font draws the same page.
    setHidePassword(true);
    openDetail(everyKindRecord(QStringLiteral("Branch office on Main Street; the safe deposit box is number 1142, "
                                              "key with the neighbour.")));
    keyOnPage(Qt::Key_Down);
    QCOMPARE(popup()->highlightedDetailRow(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(rowInView(0) && rowInView(1) && rowInView(2), kWait);
    QVERIFY(flush());
    const QPixmap shot = popup()->grab();
    QCOMPARE(shot.size(), QSize(300, 306) * shot.devicePixelRatio());
    const QString target = qEnvironmentVariable("OSTREL_DETAIL_SCREENSHOT");
    if (!target.isEmpty())
        QVERIFY(shot.save(target));
    const Shot image(shot, popup());
    QWidget *viewport = child<QScrollArea>("detailScrollArea")->viewport();
    const QRect view = image.placeOf(viewport);
    const QList<QWidget *> rows = popup()->detailRows();

    // The title line and the user name hold text.
    QVERIFY2(image.count(image.placeOf(popup()->findChild<QLabel *>(kCardUuid)), isInk) > 30, "no title drawn");
    QVERIFY2(image.count(image.placeOf(cells().at(0)) & view, isInk) > 30, "no user name drawn");

    // Each caption in view is drawn in the accent colour of the item's icon.
    const QColor accent = QImage(QStringLiteral(":/images/cardicons/i5.png")).pixelColor(20, 4);
    for (int i = 0; i < 3; ++i) {
        QLabel *caption = rows.at(i)->findChild<QLabel *>();
        const int tinted = image.count(image.placeOf(caption) & view, closeTo(accent, 40));
        QVERIFY2(tinted > 10, qPrintable(QStringLiteral("caption %1: %2 pixels in its colour").arg(i).arg(tinted)));
    }

    // The highlighted row has the frame in the highlight colour all round;
    // the other rows have none of it on their edges in view.
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    for (int i = 0; i < rows.size(); ++i) {
        const QRect place = rows.at(i) ? image.placeOf(rows.at(i)) & view : QRect();
        if (place.isEmpty())
            continue;
        const double framed = image.outlineShare(place, closeTo(highlight, 3));
        if (i == 0)
            QVERIFY2(framed > 0.9, qPrintable(QStringLiteral("%1 of the highlighted row's edge framed").arg(framed)));
        else
            QVERIFY2(framed == 0, qPrintable(QStringLiteral("row %1: %2 of its edge framed").arg(i).arg(framed)));
    }

    // The hidden password: five dots in the text colour, none of the colours
    // the password itself is drawn in.
    const QRect password = image.placeOf(cells().at(1)) & view;
    QCOMPARE(image.inkRuns(password), 5);
    QCOMPARE(image.count(password, isColourful), 0);

    // The code's ring: its grey share of the period left, on the lighter
    // ground of the part gone.
    const QRect ring = image.placeOf(ringOf(rows.at(2))) & view;
    QVERIFY(!ring.isEmpty());
    const int grey = image.count(ring, closeTo(QColor(192, 192, 192), 6));
    const int ground = image.count(ring, closeTo(QColor(235, 235, 235), 6));
    QVERIFY2(grey > 2 * ground && ground > 0, qPrintable(QStringLiteral("grey %1, ground %2").arg(grey).arg(ground)));
    QVERIFY2(image.count(image.placeOf(cells().at(2)) & view, isInk) > 30, "no code drawn");
}

OSTREL_INPROCESS_TEST_MAIN(TestDetailPage)
#include "tst_detailpage.moc"
