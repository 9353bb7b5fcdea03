// The search field in a window of its own: typed keys reach its editing
// control as they would from the keyboard.
#include "qsearchfield.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {
// The field's delay between the last edit and its change signal.
const int kDelayMs = 300;
// The bound of every wait for something to happen: generous, for a busy
// machine and the sanitizer build.
const int kTimeout = 30000;
} // namespace

class TestQSearchField : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void shape();
    void burstOfTypingEmitsOnceAfterThePause();
    void eachPauseEmitsOnce();
    void setTextAndClear_data();
    void setTextAndClear();
    void endOfEditing_data();
    void endOfEditing();
    void keyEquivalents_data();
    void keyEquivalents();
    void otherControlKeysKeepTheControlsOwnHandling();
    void focus();
    void enabledStateReachesTheField();
    void menuIsOfferedFromTheField();
    void operationsAfterTheFieldIsGone();

private:
    QLineEdit *field() const { return m_search->nativeField(); }
    // Types the text; with a pause, runs the event loop that long before
    // each key. The clock is read before each key goes in.
    void typeText(const QString &text, int pauseMs = 0);

    QElapsedTimer m_clock;
    qint64 m_lastKeyAt = 0;

    std::unique_ptr<QWidget> m_window;
    QSearchField *m_search = nullptr;
    QLineEdit *m_other = nullptr;
};

void TestQSearchField::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_search = new QSearchField(m_window.get());
    m_other = new QLineEdit(m_window.get());
    layout->addWidget(m_search);
    layout->addWidget(m_other);
    m_window->resize(300, 100);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kTimeout));
    m_search->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(field()->hasFocus(), kTimeout);
    QApplication::clipboard()->clear();
    m_clock.start();
}

void TestQSearchField::cleanup()
{
    m_window.reset();
    m_search = nullptr;
    m_other = nullptr;
}

void TestQSearchField::typeText(const QString &text, int pauseMs)
{
    for (const QChar c : text) {
        if (pauseMs > 0)
            QTest::qWait(pauseMs);
        m_lastKeyAt = m_clock.elapsed();
        QTest::keyClick(field(), c.toLatin1());
    }
}

void TestQSearchField::shape()
{
    QCOMPARE(m_search->height(), 24);
    QCOMPARE(m_search->minimumHeight(), 24);
    QCOMPARE(m_search->maximumHeight(), 24);
    QCOMPARE(m_search->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(m_search->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(field());
    QCOMPARE(field()->parentWidget(), m_search);
    QCOMPARE(m_search->layout()->contentsMargins(), QMargins());

    m_search->setPlaceholderText(QStringLiteral("Search"));
    QCOMPARE(m_search->placeholderText(), QStringLiteral("Search"));
    QCOMPARE(m_search->property("placeholderText").toString(), QStringLiteral("Search"));
    m_search->setProperty("text", QStringLiteral("abc"));
    QCOMPARE(m_search->text(), QStringLiteral("abc"));
    QCOMPARE(field()->text(), QStringLiteral("abc"));
}

void TestQSearchField::burstOfTypingEmitsOnceAfterThePause()
{
    // Keys a third of the delay apart: no change comes out until the
    // delay has passed after the latest key. Each change notes how long
    // after the key before it it came, read from the clock before that key
    // went in, so that a slow machine only makes the time longer; pauses
    // that a slow machine stretches past the delay then let a change out
    // legitimately, and the check holds for them too.
    struct Change
    {
        qint64 afterKey;
        QString text;
    };
    QList<Change> changes;
    connect(m_search, &QSearchField::textChanged, this,
            [&](const QString &text) { changes.append({m_clock.elapsed() - m_lastKeyAt, text}); });
    typeText(QStringLiteral("hello"), 100);
    QTRY_VERIFY_WITH_TIMEOUT(!changes.isEmpty() && changes.last().text == QLatin1String("hello"), kTimeout);
    int whole = 0;
    for (const Change &change : qAsConst(changes)) {
        QVERIFY2(change.afterKey >= kDelayMs, qPrintable(QStringLiteral("%1 after a key: %2").arg(change.text).arg(change.afterKey)));
        whole += change.text == QLatin1String("hello") ? 1 : 0;
    }
    // The whole word comes out once.
    QCOMPARE(whole, 1);
    const int afterTheBurst = changes.size();
    // Nothing follows the last change: a second one would come a delay
    // after it. This wait is about that time; on a slow machine it only
    // sees less of it.
    QTest::qWait(kDelayMs + 200);
    QCOMPARE(changes.size(), afterTheBurst);
}

void TestQSearchField::eachPauseEmitsOnce()
{
    QSignalSpy changed(m_search, &QSearchField::textChanged);
    // The keys of a word go in one after another without the event loop
    // running in between, so they are one edit for the delay.
    typeText(QStringLiteral("ab"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kTimeout);
    typeText(QStringLiteral("c"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, kTimeout);
    QTest::keyClick(field(), Qt::Key_Backspace);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 3, kTimeout);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("ab"));
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("abc"));
    QCOMPARE(changed.at(2).at(0).toString(), QStringLiteral("ab"));
}

void TestQSearchField::setTextAndClear_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("setText") << false;
    QTest::newRow("clear") << true;
}

void TestQSearchField::setTextAndClear()
{
    QFETCH(bool, clear);
    QSignalSpy changed(m_search, &QSearchField::textChanged);
    // A change typed just before is still pending when the value is set.
    typeText(QStringLiteral("old"));
    if (clear) {
        m_search->clear();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QString());
        QCOMPARE(m_search->text(), QString());
    } else {
        m_search->setText(QStringLiteral("new"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_search->text(), QStringLiteral("new"));
    }
    // The typed text never comes out after the value was replaced: it would
    // come a delay after the last key. This wait is about that time; on a
    // slow machine it only sees less of it.
    QTest::qWait(kDelayMs + 200);
    QCOMPARE(changed.count(), clear ? 1 : 0);
}

void TestQSearchField::endOfEditing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("keepsFocus");
    QTest::newRow("Return") << int(Qt::Key_Return) << QStringList{"editingFinished", "returnPressed"} << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << QStringList{"editingFinished", "returnPressed"} << true;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << QStringList{"editingFinished", "tabKeyPressed"} << false;
}

void TestQSearchField::endOfEditing()
{
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    QFETCH(bool, keepsFocus);
    QStringList seen;
    connect(m_search, &QSearchField::editingFinished, this, [&seen] { seen << "editingFinished"; });
    connect(m_search, &QSearchField::returnPressed, this, [&seen] { seen << "returnPressed"; });
    connect(m_search, &QSearchField::tabKeyPressed, this, [&seen] { seen << "tabKeyPressed"; });
    typeText(QStringLiteral("x"));
    QTest::keyClick(field(), Qt::Key(key));
    QCOMPARE(seen, expected);
    QCOMPARE(field()->hasFocus(), keepsFocus);

    // Leaving the field afterwards ends the next editing session only when
    // the field kept the focus.
    m_other->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(m_other->hasFocus(), kTimeout);
    QCOMPARE(seen.count(QStringLiteral("editingFinished")), keepsFocus ? 2 : 1);
    QCOMPARE(seen.size(), expected.size() + (keepsFocus ? 1 : 0));
}

void TestQSearchField::keyEquivalents_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("valueAfter");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<bool>("delayedChange"); // a textChanged with the new value follows

    // The field holds "one two" with only "two" selected: the commands act on
    // the whole value all the same.
    QTest::newRow("cut") << int(Qt::Key_X) << QString() << QString() << QStringLiteral("one two") << true;
    QTest::newRow("copy") << int(Qt::Key_C) << QString() << QStringLiteral("one two") << QStringLiteral("one two")
                          << false;
    QTest::newRow("paste replaces the value")
        << int(Qt::Key_V) << QStringLiteral("pasted") << QStringLiteral("pasted") << QStringLiteral("pasted") << true;
}

void TestQSearchField::keyEquivalents()
{
    QFETCH(int, key);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, valueAfter);
    QFETCH(QString, clipboardAfter);
    QFETCH(bool, delayedChange);
    m_search->setText(QStringLiteral("one two"));
    field()->setSelection(4, 3);
    QApplication::clipboard()->setText(clipboardBefore);
    QSignalSpy changed(m_search, &QSearchField::textChanged);

    QTest::keyClick(field(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(m_search->text(), valueAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(changed.count(), 0);
    if (delayedChange) {
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kTimeout);
        QCOMPARE(changed.at(0).at(0).toString(), valueAfter);
    } else {
        // A change would come a delay after the key. This wait is about
        // that time; on a slow machine it only sees less of it.
        QTest::qWait(kDelayMs + 100);
        QCOMPARE(changed.count(), 0);
    }
}

void TestQSearchField::otherControlKeysKeepTheControlsOwnHandling()
{
    m_search->setText(QStringLiteral("abc"));
    field()->setCursorPosition(3);
    QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(field()->selectedText(), QStringLiteral("abc"));

    // Undo is the control's own: the typed character goes again.
    field()->setCursorPosition(3);
    QTest::keyClick(field(), 'd');
    QCOMPARE(m_search->text(), QStringLiteral("abcd"));
    QTest::keyClick(field(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_search->text(), QStringLiteral("abc"));
}

void TestQSearchField::focus()
{
    m_search->removeFocus();
    QVERIFY(!field()->hasFocus());
    QCOMPARE(QApplication::focusWidget(), nullptr);
    m_search->setFocus();
    QVERIFY(field()->hasFocus());

    // removeFocus leaves another widget's focus alone.
    m_other->setFocus(Qt::OtherFocusReason);
    QVERIFY(m_other->hasFocus());
    m_search->removeFocus();
    QVERIFY(m_other->hasFocus());

    m_search->selectAll();
    m_search->setText(QStringLiteral("xyz"));
    m_search->selectAll();
    QCOMPARE(field()->selectedText(), QStringLiteral("xyz"));
}

void TestQSearchField::enabledStateReachesTheField()
{
    m_search->setEnabled(false);
    QVERIFY(!field()->isEnabled());
    m_search->setFocus();
    QVERIFY(!field()->hasFocus());
    m_search->setEnabled(true);
    QVERIFY(field()->isEnabled());
}

void TestQSearchField::menuIsOfferedFromTheField()
{
    QMenu menu;
    menu.addAction(QStringLiteral("Recent"));
    const int before = field()->actions().size();
    m_search->setMenu(&menu);
    QCOMPARE(field()->actions().size(), before + 1);
    QAction *button = field()->actions().last();
    QVERIFY(button->isVisible());
    button->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(menu.isVisible(), kTimeout);
    menu.hide();
    m_search->setMenu(nullptr);
    QVERIFY(!button->isVisible());
}

void TestQSearchField::operationsAfterTheFieldIsGone()
{
    QSignalSpy changed(m_search, &QSearchField::textChanged);
    typeText(QStringLiteral("pending"));
    delete field();
    QCOMPARE(m_search->nativeField(), nullptr);
    m_search->setText(QStringLiteral("x"));
    m_search->setPlaceholderText(QStringLiteral("y"));
    m_search->clear();
    m_search->selectAll();
    m_search->setFocus();
    m_search->removeFocus();
    m_search->setEnabled(false);
    QCOMPARE(m_search->text(), QString());
    QVERIFY(m_search->text().isNull());
    QVERIFY(m_search->placeholderText().isNull());
    // clear() emitted nothing; the change typed before the field went still
    // comes out once.
    QCOMPARE(changed.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, kTimeout);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("pending"));
    // And only once: a second change would come a delay after the first.
    // This wait is about that time; on a slow machine it only sees less of
    // it.
    QTest::qWait(kDelayMs + 100);
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TestQSearchField)
#include "tst_qsearchfield.moc"
