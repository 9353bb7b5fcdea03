// The secure password field: which signals each operation raises and in what
// order, a value that goes nowhere (no copy, cut, drag, drop, context menu
// or log), pasting that replaces the value, and the locked copy that text
// hands out and that is zeroed by the next read, by wipeText and by the
// field's destruction.
#include "lockedmemory.h"
#include "memoryscan.h"
#include "prerequisite.h"
#include "prerequisite.h"
#include "qpasswordedit.h"
#include "securememory.h"
#include "systemversion.h"
#include "typedtext.h"
#include "xvfbserver.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {
// The bound of a wait for a window to be shown or laid out: generous, for a
// busy machine and the sanitizer build.
const int kWindowTimeout = 30000;

// Every signal of the field, in the order they came.
class SignalLog : public QObject
{
public:
    explicit SignalLog(QPasswordEdit *edit)
    {
        connect(edit, &QPasswordEdit::textChanged, this, [this] { names << "textChanged"; });
        connect(edit, &QPasswordEdit::editingFinished, this, [this] { names << "editingFinished"; });
        connect(edit, &QPasswordEdit::returnPressed, this, [this] { names << "returnPressed"; });
        connect(edit, &QPasswordEdit::tabKeyPressed, this, [this] { names << "tabKeyPressed"; });
    }
    QStringList names;
};

bool isZero(const QString &text)
{
    return !isBufferNonZero(text.constData(), text.size() * 2);
}

// A window with the field and a second focusable widget after it.
struct Window
{
    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new QPasswordEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        // A display without a window manager activates nothing by itself.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, kWindowTimeout));
        edit->setFocus(Qt::OtherFocusReason);
    }
    QWidget *field() const { return edit->nativeField(); }
    QLineEdit *lineEdit() const { return qobject_cast<QLineEdit *>(edit->nativeField()); }

    QWidget window;
    QPasswordEdit *edit = nullptr;
    QLineEdit *other = nullptr;
};

enum Operation { SetText, Clear, Type, Backspace, Return, Enter, Tab, Paste, SelectAll, Copy, Cut, ClickAway };

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestQPasswordEdit : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void signalsOfEachOperation_data();
    void signalsOfEachOperation();
    void pasteReplacesTheWholeValue_data();
    void pasteReplacesTheWholeValue();
    void pastedValueLeavesNoCopy();
    void middleButtonDoesNotPaste();
    void valueGoesNowhere();
    void textCopyIsWipedByTheNextRead();
    void textCopyIsLocked();
    void belowTheVersionGateNothingIsWiped();
    void wipeTextAndDestructionZeroTheCopy();
    void longValueIsReadWhole();
    void nonAsciiValues_data();
    void nonAsciiValues();
    void focusAndCaret();
    void destroyingTheFocusedFieldSignalsNothing();
    void setupFieldGeometry();
    void placeholderText();
    void typedTextIsNeverLogged();
};

void TestQPasswordEdit::cleanup()
{
    SystemVersion::setMacVersionOverride(-1);
}

void TestQPasswordEdit::signalsOfEachOperation_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("value");
    QTest::newRow("setText") << SetText << QStringList{} << "new";
    QTest::newRow("clear") << Clear << QStringList{"textChanged"} << "";
    QTest::newRow("typing") << Type << QStringList{"textChanged", "textChanged"} << "abcxy";
    QTest::newRow("backspace") << Backspace << QStringList{"textChanged"} << "ab";
    QTest::newRow("Return") << Return << QStringList{"editingFinished", "returnPressed"} << "abc";
    QTest::newRow("Enter") << Enter << QStringList{"editingFinished", "returnPressed"} << "abc";
    QTest::newRow("Tab") << Tab << QStringList{"editingFinished", "tabKeyPressed"} << "abc";
    QTest::newRow("paste") << Paste << QStringList{"textChanged"} << "pasted";
    QTest::newRow("select all") << SelectAll << QStringList{} << "abc";
    QTest::newRow("copy") << Copy << QStringList{} << "abc";
    QTest::newRow("cut") << Cut << QStringList{} << "abc";
    QTest::newRow("click away") << ClickAway << QStringList{"editingFinished"} << "abc";
}

void TestQPasswordEdit::signalsOfEachOperation()
{
    QFETCH(Operation, operation);
    QFETCH(QStringList, expected);
    QFETCH(QString, value);
    Window w;
    w.edit->setText(QStringLiteral("abc"));
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    SignalLog log(w.edit);
    switch (operation) {
    case SetText:
        w.edit->setText(QStringLiteral("new"));
        break;
    case Clear:
        w.edit->clear();
        break;
    case Type:
        QTest::keyClicks(w.field(), QStringLiteral("xy"));
        break;
    case Backspace:
        QTest::keyClick(w.field(), Qt::Key_Backspace);
        break;
    case Return:
        QTest::keyClick(w.field(), Qt::Key_Return);
        break;
    case Enter:
        QTest::keyClick(w.field(), Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Tab:
        QTest::keyClick(w.field(), Qt::Key_Tab);
        // Tab moved the focus on; that is no second end of editing.
        QVERIFY(w.other->hasFocus());
        break;
    case Paste:
        QTest::keyClick(w.field(), Qt::Key_V, Qt::ControlModifier);
        break;
    case SelectAll:
        QTest::keyClick(w.field(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.lineEdit()->selectedText().size(), 3);
        break;
    case Copy:
        QTest::keyClick(w.field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.field(), Qt::Key_C, Qt::ControlModifier);
        break;
    case Cut:
        QTest::keyClick(w.field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.field(), Qt::Key_X, Qt::ControlModifier);
        break;
    case ClickAway:
        w.other->setFocus(Qt::MouseFocusReason);
        break;
    }
    QCOMPARE(log.names, expected);
    QCOMPARE(w.edit->text(), value);
    // Nothing but the paste's own text reached the clipboard.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pasted"));
}

void TestQPasswordEdit::pasteReplacesTheWholeValue_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
}

void TestQPasswordEdit::pasteReplacesTheWholeValue()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Window w;
    w.edit->setText(QStringLiteral("xyz"));
    w.lineEdit()->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    SignalLog log(w.edit);
    QTest::keyClick(w.field(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.edit->text(), QStringLiteral("abc"));
    QCOMPARE(log.names, QStringList{"textChanged"});
    // The clipboard keeps its text: the field wiped only its own copy.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
}

// Runs this test program again for the one test function, in the
// environment given, and checks that the function passed there.
static void runFunctionApart(const char *function, const QProcessEnvironment &environment)
{
    QProcess self;
    self.setProcessEnvironment(environment);
    self.setProcessChannelMode(QProcess::MergedChannels);
    self.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
    QVERIFY(self.waitForFinished(120000));
    const QByteArray output = self.readAll();
    QVERIFY2(self.exitStatus() == QProcess::NormalExit && self.exitCode() == 0, output.constData());
    QVERIFY2(output.contains(QByteArray("PASS   : TestQPasswordEdit::") + function + "()"), output.constData());
}

void TestQPasswordEdit::pastedValueLeavesNoCopy()
{
    // The clipboard holds the master password as bytes, as when another
    // program owns it: each read decodes a copy of the text. Once the field
    // is cleared, no copy of the text is left in this process, freed memory
    // included: the function runs in a process of its own that keeps every
    // freed block from reuse (in the sanitizer build, the allocator's
    // quarantine keeps them aside), so that a copy freed without being wiped
    // stays whole where it was. The clipboard still holds its bytes.
#ifdef OSTREL_KEEPFREED_LIBRARY
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    if (!maps.readAll().contains(OSTREL_KEEPFREED_LIBRARY)) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(OSTREL_KEEPFREED_LIBRARY));
        runFunctionApart("pastedValueLeavesNoCopy", environment);
        return;
    }
#endif
    QString password;
    for (int i = 0; i < 23; ++i)
        password.append(QChar(ushort('c' + (i * 5) % 21)));
    password.append(QChar(0x20ac));
    const QByteArray asText = MemoryScan::maskedUtf16(password);
    {
        auto *data = new QMimeData;
        QByteArray utf8 = password.toUtf8();
        data->setData(QStringLiteral("text/plain"), utf8);
        utf8.fill(0); // the mime data keeps a copy of its own
        QApplication::clipboard()->setMimeData(data);
    }
    password.fill(QChar(0));
    const int before = MemoryScan::occurrencesHere(asText);
    QVERIFY2(before >= 0, "this process's memory cannot be read (/proc/self/mem)");
    QCOMPARE(before, 0);

    Window w;
    QTest::keyClick(w.field(), Qt::Key_V, Qt::ControlModifier);
    // The field holds the value; the search finds what is there.
    QCOMPARE(MemoryScan::occurrencesHere(asText), 1);
    QCOMPARE(w.edit->text().size(), 24);
    w.edit->wipeText();
    w.edit->clear();
    QCOMPARE(MemoryScan::occurrencesHere(asText), 0);
    QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")).size(), 26);
    QApplication::clipboard()->clear();
}

void TestQPasswordEdit::middleButtonDoesNotPaste()
{
    if (!QApplication::clipboard()->supportsSelection()) {
        // Only a display with a selection can paste one, which the
        // offscreen platform has not: the test runs itself on a virtual X
        // display for this function.
        XvfbServer display;
        OSTREL_REQUIRE(display.start(), display.errorString());
        runFunctionApart("middleButtonDoesNotPaste", display.environment());
        return;
    }
    QApplication::clipboard()->setText(QStringLiteral("abc"), QClipboard::Selection);
    // Here a line edit pastes the selection at a middle click...
    QLineEdit plain;
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain, kWindowTimeout));
    QTest::mouseClick(&plain, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(plain.text(), QStringLiteral("abc"));
    // ...and the password field does not.
    Window w;
    w.edit->setText(QStringLiteral("xyz"));
    QTest::mouseClick(w.field(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(w.edit->text(), QStringLiteral("xyz"));
}

void TestQPasswordEdit::valueGoesNowhere()
{
    Window w;
    QLineEdit *line = w.lineEdit();
    QVERIFY(line);
    // The field is a private part of the widget, not the widget itself.
    QVERIFY(!qobject_cast<QLineEdit *>(w.edit));
    QCOMPARE(line->echoMode(), QLineEdit::Password);
    QVERIFY(!line->dragEnabled());
    QVERIFY(!line->acceptDrops());
    QVERIFY(!w.edit->acceptDrops());

    // No context menu comes up.
    w.edit->setText(QStringLiteral("secret"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(4, 4), line->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(line, &menuEvent);
    QApplication::processEvents();
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY2(!(qobject_cast<QMenu *>(top) && top->isVisible()), "a context menu opened");

    // Copy and cut leave the clipboard and the value as they were.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    line->selectAll();
    QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(line, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(w.edit->text(), QStringLiteral("secret"));
}

void TestQPasswordEdit::textCopyIsWipedByTheNextRead()
{
    QPasswordEdit edit;
    edit.setText(QStringLiteral("hunter2"));
    const QString first = edit.text();
    QCOMPARE(first, QStringLiteral("hunter2"));
    const QString second = edit.text();
    QCOMPARE(second, QStringLiteral("hunter2"));
    // The first copy's storage, still referenced here, is zero now.
    QCOMPARE(first.size(), 7);
    QVERIFY(isZero(first));
    QVERIFY(!isZero(second));
}

void TestQPasswordEdit::textCopyIsLocked()
{
    OSTREL_REQUIRE(LockedMemory::isObservable(), QStringLiteral("locked memory in the kernel's count (VmLck) and an allowance to lock it"));
    QPasswordEdit edit;
    edit.setText(QStringLiteral("hunter2"));
    const long before = LockedMemory::kilobytes();
    const QString copy = edit.text();
    QVERIFY(LockedMemory::kilobytes() > before);
    edit.wipeText();
    QCOMPARE(LockedMemory::kilobytes(), before);
}

void TestQPasswordEdit::belowTheVersionGateNothingIsWiped()
{
    SystemVersion::setMacVersionOverride(SystemVersion::MV_10_11 - 1);
    QPasswordEdit edit;
    edit.setText(QStringLiteral("hunter2"));
    const QString first = edit.text();
    const QString second = edit.text();
    QCOMPARE(first, QStringLiteral("hunter2"));
    QCOMPARE(second, QStringLiteral("hunter2"));
}

void TestQPasswordEdit::wipeTextAndDestructionZeroTheCopy()
{
    QString copy;
    {
        QPasswordEdit edit;
        edit.setText(QStringLiteral("correct horse"));
        copy = edit.text();
        edit.wipeText();
        QVERIFY(isZero(copy));
        QCOMPARE(edit.text(), QStringLiteral("correct horse"));
        copy = edit.text();
        QVERIFY(!isZero(copy));
    }
    QCOMPARE(copy.size(), 13);
    QVERIFY(isZero(copy));
}

void TestQPasswordEdit::longValueIsReadWhole()
{
    QPasswordEdit edit;
    QString value;
    for (int i = 0; i < 3000; ++i)
        value.append(QChar(u'a' + i % 26));
    edit.setText(value);
    QCOMPARE(edit.text(), value);
    const QString first = edit.text();
    QCOMPARE(edit.text(), value);
    QVERIFY(isZero(first));
}

void TestQPasswordEdit::nonAsciiValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("umlauts") << QStringLiteral("pässwörd");
    QTest::newRow("CJK") << QStringLiteral("パスワード");
    QTest::newRow("outside the BMP") << QStringLiteral("key 🔑 x");
    QTest::newRow("combining") << QStringLiteral("e\u0301te\u0301");
}

void TestQPasswordEdit::nonAsciiValues()
{
    QFETCH(QString, value);
    Window w;
    typeText(w.field(), value);
    QCOMPARE(w.edit->text(), value);
    w.edit->clear();
    w.edit->setText(value);
    QCOMPARE(w.edit->text(), value);
}

void TestQPasswordEdit::focusAndCaret()
{
    Window w;
    w.other->setFocus(Qt::OtherFocusReason);
    w.edit->setText(QStringLiteral("abcdef"));
    w.lineEdit()->setSelection(1, 2);

    w.edit->setEnabled(false);
    w.edit->setFocus(Qt::OtherFocusReason);
    QVERIFY(!w.edit->hasFocus());

    w.edit->setEnabled(true);
    w.edit->setFocus();
    QVERIFY(w.edit->hasFocus());
    QVERIFY(!w.lineEdit()->hasSelectedText());
    QCOMPARE(w.lineEdit()->cursorPosition(), 6);

    w.lineEdit()->setSelection(0, 3);
    w.edit->textDEselect();
    QVERIFY(!w.lineEdit()->hasSelectedText());
    QCOMPARE(w.lineEdit()->cursorPosition(), 6);

    // Hidden and shown again, the field follows.
    w.edit->setVisible(false);
    QVERIFY(!w.field()->isVisible());
    w.edit->setVisible(true);
    QVERIFY(w.field()->isVisible());
}

void TestQPasswordEdit::setupFieldGeometry()
{
    QWidget host;
    host.resize(240, 40);
    auto *edit = new QPasswordEdit(&host);
    edit->setupField(200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, kWindowTimeout));
    QCOMPARE(edit->size(), QSize(200, 21));
    QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    auto *line = qobject_cast<QLineEdit *>(edit->nativeField());
    QCOMPARE(line->geometry(), QRect(0, 0, 200, 21));
    QVERIFY(!line->hasFrame());
    QCOMPARE(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestQPasswordEdit::placeholderText()
{
    QPasswordEdit edit;
    QVERIFY(edit.placeholderText().isNull());
    edit.setPlaceholderText(QStringLiteral("PIN"));
    QCOMPARE(edit.placeholderText(), QStringLiteral("PIN"));
    QCOMPARE(edit.property("placeholderText").toString(), QStringLiteral("PIN"));
}

namespace {
QStringList *g_logged = nullptr;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_logged)
        g_logged->append(message);
}
} // namespace

void TestQPasswordEdit::typedTextIsNeverLogged()
{
    QStringList logged;
    g_logged = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    {
        Window w;
        QTest::keyClicks(w.field(), QStringLiteral("zebra42"));
        QTest::keyClick(w.field(), Qt::Key_Return);
        QApplication::clipboard()->setText(QStringLiteral("zebra42"));
        QTest::keyClick(w.field(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.edit->text(), QStringLiteral("zebra42"));
        QTest::keyClick(w.field(), Qt::Key_Tab);
        w.edit->clear();
    }
    qInstallMessageHandler(previous);
    g_logged = nullptr;
    for (const QString &message : logged)
        QVERIFY2(!message.contains(QLatin1String("zebra")), qPrintable(message));
}

void TestQPasswordEdit::destroyingTheFocusedFieldSignalsNothing()
{
    // The field loses the focus while the widget is destroyed; that is no
    // end of editing to report from a widget half gone.
    Window w;
    QVERIFY(w.field()->hasFocus());
    QSignalSpy finished(w.edit, &QPasswordEdit::editingFinished);
    delete w.edit;
    QCOMPARE(finished.count(), 0);
}

QTEST_MAIN(TestQPasswordEdit)
#include "tst_qpasswordedit.moc"
