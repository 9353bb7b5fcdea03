// The second secure password field: which signals each operation raises, in
// what order and with what text; Ctrl-A, -X, -C and -V on the whole value
// and the clipboard; the fixed log line for Tab, which never carries the
// value; and text, placeholder and stored value round trips.
#include "qeditpagepassword.h"
#include "typedtext.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QShortcut>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <QtTest>

#include <cstdio>
#include <syslog.h>
#include <unistd.h>

namespace {
// The bound of a wait for a window to be shown or laid out: generous, for a
// busy machine and the sanitizer build.
const int kWindowTimeout = 30000;

// Every signal of the field, in the order they came; textChanged with its
// text after a colon.
class SignalLog : public QObject
{
public:
    explicit SignalLog(QEditPagePassword *edit)
    {
        connect(edit, &QEditPagePassword::textChanged, this,
                [this](const QString &text) { names << QStringLiteral("textChanged:") + text; });
        connect(edit, &QEditPagePassword::editingFinished, this, [this] { names << "editingFinished"; });
        connect(edit, &QEditPagePassword::returnPressed, this, [this] { names << "returnPressed"; });
        connect(edit, &QEditPagePassword::tabKeyPressed, this, [this] { names << "tabKeyPressed"; });
    }
    QStringList names;
};

// A window with the field and a second focusable widget after it.
struct Window
{
    Window()
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new QEditPagePassword(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window, kWindowTimeout));
        edit->setFocus();
    }
    QLineEdit *field() const { return qobject_cast<QLineEdit *>(edit->nativeField()); }

    QWidget window;
    QEditPagePassword *edit = nullptr;
    QLineEdit *other = nullptr;
};

enum Operation { SetText, Clear, Type, Backspace, Return, Enter, Tab, Backtab, ClickAway };

// Writes what the process sends to its standard error into a file while it
// lives; the system log copies its lines there once opened with LOG_PERROR.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        QVERIFY(m_file.open());
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        QVERIFY(m_saved >= 0);
        QVERIFY(::dup2(m_file.handle(), STDERR_FILENO) >= 0);
        openlog("tst_qeditpagepassword", LOG_PERROR, LOG_USER);
        m_previousMask = setlogmask(LOG_UPTO(LOG_DEBUG));
    }
    ~StandardErrorCapture() { restore(); }

    // Everything written so far.
    QString text()
    {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        setlogmask(m_previousMask);
        closelog();
        openlog(nullptr, 0, LOG_USER);
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
    int m_previousMask = 0;
};

QStringList *g_messages = nullptr;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_messages)
        g_messages->append(message);
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestQEditPagePassword : public QObject
{
    Q_OBJECT
private slots:
    void signalsOfEachOperation_data();
    void signalsOfEachOperation();
    void keyEquivalentsActOnTheWholeValue_data();
    void keyEquivalentsActOnTheWholeValue();
    void tabWritesAFixedLogLineWithoutTheValue();
    void textRoundTrips_data();
    void textRoundTrips();
    void placeholderAndStoredValue();
    void setFocusKeepsCaretAndSelection();
    void fillsItsWidthAtAFixedHeight();
    void destroyingTheFocusedFieldSignalsNothing();
};

void TestQEditPagePassword::signalsOfEachOperation_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("value");
    QTest::newRow("setText") << SetText << QStringList{} << "new";
    QTest::newRow("clear") << Clear << QStringList{"textChanged:"} << "";
    QTest::newRow("typing") << Type << QStringList{"textChanged:abcx", "textChanged:abcxy"} << "abcxy";
    QTest::newRow("backspace") << Backspace << QStringList{"textChanged:ab"} << "ab";
    QTest::newRow("Return") << Return << QStringList{"editingFinished", "returnPressed"} << "abc";
    QTest::newRow("Enter") << Enter << QStringList{"editingFinished", "returnPressed"} << "abc";
    // Tab is reported first; moving the focus on then ends the editing.
    QTest::newRow("Tab") << Tab << QStringList{"tabKeyPressed", "editingFinished"} << "abc";
    QTest::newRow("Shift+Tab") << Backtab << QStringList{"tabKeyPressed", "editingFinished"} << "abc";
    QTest::newRow("click away") << ClickAway << QStringList{"editingFinished"} << "abc";
}

void TestQEditPagePassword::signalsOfEachOperation()
{
    QFETCH(Operation, operation);
    QFETCH(QStringList, expected);
    QFETCH(QString, value);
    Window w;
    w.edit->setText(QStringLiteral("abc"));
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
        QVERIFY(w.other->hasFocus());
        break;
    case Backtab:
        QTest::keyClick(w.field(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(w.other->hasFocus());
        break;
    case ClickAway:
        w.other->setFocus(Qt::MouseFocusReason);
        break;
    }
    QCOMPARE(log.names, expected);
    QCOMPARE(w.edit->text(), value);
}

void TestQEditPagePassword::keyEquivalentsActOnTheWholeValue_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Ctrl+A selects all") << int(Qt::Key_A) << "xyz" << "abc" << "xyz";
    QTest::newRow("Ctrl+X cuts the value") << int(Qt::Key_X) << "" << "xyz" << "";
    QTest::newRow("Ctrl+C copies the value") << int(Qt::Key_C) << "xyz" << "xyz" << "y";
    QTest::newRow("Ctrl+V replaces the value") << int(Qt::Key_V) << "abc" << "abc" << "";
}

void TestQEditPagePassword::keyEquivalentsActOnTheWholeValue()
{
    QFETCH(int, key);
    QFETCH(QString, value);
    QFETCH(QString, clipboard);
    QFETCH(QString, selected);
    Window w;
    // A window shortcut on the same key must not take it from the field.
    int shortcutFired = 0;
    auto *shortcut = new QShortcut(QKeySequence(int(Qt::CTRL) | key), &w.window);
    connect(shortcut, &QShortcut::activated, &w.window, [&shortcutFired] { ++shortcutFired; });
    w.edit->setText(QStringLiteral("xyz"));
    // Only the middle character is selected: the keys act on the whole value.
    w.field()->setSelection(1, 1);
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    SignalLog log(w.edit);

    QTest::keyClick(w.field(), Qt::Key(key), Qt::ControlModifier);

    QCOMPARE(w.edit->text(), value);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QCOMPARE(w.field()->selectedText().size(), selected.size());
    // None of them is reported as a change, not even paste.
    QCOMPARE(log.names, QStringList{});
    QCOMPARE(shortcutFired, 0);
    QVERIFY(w.field()->hasFocus());
}

void TestQEditPagePassword::tabWritesAFixedLogLineWithoutTheValue()
{
    QStringList messages;
    g_messages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    QString written;
    {
        StandardErrorCapture capture;
        Window w;
        QTest::keyClicks(w.field(), QStringLiteral("zebra42"));
        QTest::keyClick(w.field(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(w.field(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(w.field(), Qt::Key_Return);
        QTest::keyClick(w.field(), Qt::Key_Tab);
        QVERIFY(w.other->hasFocus());
        QCOMPARE(w.edit->text(), QStringLiteral("zebra42"));
        w.edit->clear();
        written = capture.text();
    }
    qInstallMessageHandler(previous);
    g_messages = nullptr;

    // One line, for the one Tab, the same whatever the value.
    const QStringList lines = written.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("password field: Tab pressed")), qPrintable(written));
    QVERIFY2(!written.contains(QLatin1String("zebra")), qPrintable(written));
    for (const QString &message : messages)
        QVERIFY2(!message.contains(QLatin1String("zebra")), qPrintable(message));
}

void TestQEditPagePassword::textRoundTrips_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("ASCII") << QStringLiteral("hunter2");
    QTest::newRow("umlauts") << QStringLiteral("pässwörd");
    QTest::newRow("CJK") << QStringLiteral("パスワード");
    QTest::newRow("outside the BMP") << QStringLiteral("key 🔑 x");
    QTest::newRow("combining") << QStringLiteral("e\u0301te\u0301");
}

void TestQEditPagePassword::textRoundTrips()
{
    QFETCH(QString, value);
    Window w;
    SignalLog log(w.edit);
    typeText(w.field(), value);
    QCOMPARE(w.edit->text(), value);
    QCOMPARE(log.names.last(), QStringLiteral("textChanged:") + value);

    w.edit->clear();
    w.edit->setText(value);
    QCOMPARE(w.edit->text(), value);
    QCOMPARE(w.edit->property("text").toString(), value);
    // Two reads give the same value: nothing is handed out once only.
    QCOMPARE(w.edit->text(), value);

    QApplication::clipboard()->setText(value);
    w.edit->clear();
    QTest::keyClick(w.field(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.edit->text(), value);
    QApplication::clipboard()->clear();
    QTest::keyClick(w.field(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), value);
}

void TestQEditPagePassword::placeholderAndStoredValue()
{
    QEditPagePassword edit;
    QVERIFY(edit.placeholderText().isNull());
    edit.setPlaceholderText(QStringLiteral("Password"));
    QCOMPARE(edit.placeholderText(), QStringLiteral("Password"));
    QCOMPARE(edit.property("placeholderText").toString(), QStringLiteral("Password"));
    edit.setProperty("placeholderText", QString());
    QVERIFY(edit.placeholderText().isNull());

    QCOMPARE(edit.opaqueValue(), nullptr);
    int stored = 0;
    edit.setOpaqueValue(&stored);
    QCOMPARE(edit.opaqueValue(), static_cast<void *>(&stored));
    // The field never looks at it.
    edit.setText(QStringLiteral("abc"));
    edit.clear();
    QCOMPARE(edit.opaqueValue(), static_cast<void *>(&stored));
}

void TestQEditPagePassword::setFocusKeepsCaretAndSelection()
{
    Window w;
    w.other->setFocus(Qt::OtherFocusReason);
    w.edit->setText(QStringLiteral("abcdef"));
    w.field()->setSelection(1, 2);

    w.edit->setEnabled(false);
    w.edit->setFocus();
    QVERIFY(!w.field()->hasFocus());

    w.edit->setEnabled(true);
    w.edit->setFocus();
    QVERIFY(w.field()->hasFocus());
    QCOMPARE(w.field()->selectionStart(), 1);
    QCOMPARE(w.field()->selectedText().size(), 2);
    QCOMPARE(w.field()->echoMode(), QLineEdit::Password);
}

void TestQEditPagePassword::fillsItsWidthAtAFixedHeight()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *edit = new QEditPagePassword(&host);
    layout->addWidget(edit);
    host.resize(300, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, kWindowTimeout));
    QCOMPARE(edit->height(), 24);
    QCOMPARE(edit->nativeField()->width(), edit->width());
    host.resize(400, 100);
    QTRY_COMPARE_WITH_TIMEOUT(edit->nativeField()->width(), edit->width(), kWindowTimeout);
    QCOMPARE(edit->height(), 24);
}

void TestQEditPagePassword::destroyingTheFocusedFieldSignalsNothing()
{
    // The field loses the focus while the widget is destroyed; that is no
    // end of editing to report from a widget half gone.
    Window w;
    QVERIFY(w.field()->hasFocus());
    SignalLog log(w.edit);
    delete w.edit;
    QCOMPARE(log.names, QStringList{});
}

QTEST_MAIN(TestQEditPagePassword)
#include "tst_qeditpagepassword.moc"
