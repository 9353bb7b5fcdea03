// A password history far longer than anyone takes by hand, as a heavy
// user's main application may send it, seen through the real helper binary
// on a virtual display with real clicks: the history page comes up, the
// helper sits idle while it is up and obeys "QuitHelper", also while the
// page is on its way, and the last entry is reached with the scroll bar and
// copied whole.
#include "displaytest.h"
#include "processortime.h"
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

using namespace TestMessages;

namespace {

const QPoint kPopupAt(120, 80);
const QSize kPopupSize(300, 306);
// The generator button inside the popup's toolbar.
const QPoint kGeneratorButton(24, 285);
const int kEntries = 20000;
// Generous bounds: the page comes up at once and the helper ends within a
// second; a helper that builds every row before it shows the page takes
// minutes for this history.
const int kPageMs = 30000;
const int kQuitMs = 20000;
// Processor time the helper may take while the page merely sits there, over
// the window it is watched.
const int kIdleWindowMs = 3000;
const double kIdleCeilingSeconds = 0.9;

QString passwordOf(int index)
{
    return QStringLiteral("Hist-%1-q7!Zr").arg(index);
}

QJsonObject heavyHistory()
{
    QJsonArray entries;
    for (int i = 0; i < kEntries; ++i)
        entries.append(historyEntry(passwordOf(i), 1600000000 - 60 * i, QStringLiteral("site%1.example").arg(i % 500)));
    return passwordHistory(entries);
}

// Places in the generator's menus, from the edges that do not move with the
// fonts: the history button in the generator's bar at the bottom; in the
// history page, the bottom of its vertical scroll bar's groove (above the
// bar's arrow and the horizontal scroll bar) and the copy button of the row
// shown last.
QPoint historyButton(const QRect &menu)
{
    return menu.bottomLeft() + QPoint(46, -15);
}
QPoint scrollBarBottom(const QRect &history)
{
    return history.bottomRight() + QPoint(-6, -24);
}
QPoint lastRowCopy(const QRect &history)
{
    return history.bottomRight() + QPoint(-28, -45);
}

} // namespace

class TestHeavyHistoryE2E : public DisplayTest
{
    Q_OBJECT
public:
    TestHeavyHistoryE2E()
        : DisplayTest(QJsonObject{{"language", "default"}, {"IsHidePassword", true}}, InputRequired)
    {
    }

private slots:
    void pageComesUpAndLastEntryIsCopied();
    void quitWhileThePageOpens();

private:
    // Sends the history, shows the popup, opens the generator and presses
    // its history button; returns the generator menu that was up.
    QRect pressHistoryButton();
    // The window in front that is not the popup; an empty rectangle when
    // there is none.
    QRect frontWindow() const { return m_input->frontWindowBesides(m_popup); }
    // Waits until the front window satisfies the predicate or the time ran
    // out; returns it.
    template<typename Accept>
    QRect waitForFront(Accept accept, int timeoutMs);

    QRect m_popup;
};

template<typename Accept>
QRect TestHeavyHistoryE2E::waitForFront(Accept accept, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QRect front = frontWindow();
    while (!accept(front) && clock.elapsed() < timeoutMs) {
        StandInMain::pump(50);
        front = frontWindow();
    }
    return front;
}

QRect TestHeavyHistoryE2E::pressHistoryButton()
{
    m_standIn->send(heavyHistory());
    QJsonObject message = showItems(QStringLiteral("domain"), QJsonArray{item(QStringLiteral("Mail"), QStringLiteral("u1"))},
                                    QStringLiteral("example.org"), kPopupAt);
    message.insert(QStringLiteral("isWindowOnTrayIcon"), true);
    m_standIn->send(message);
    // The popup comes up at its place once the history is taken in.
    const auto placed = [this] {
        for (const QRect &window : m_input->viewableWindows()) {
            if (window.size() == kPopupSize && window.topLeft() == kPopupAt)
                return true;
        }
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    while (!placed() && clock.elapsed() < kPageMs)
        StandInMain::pump(50);
    if (!placed())
        return QRect();
    m_popup = QRect(kPopupAt, kPopupSize);
    m_input->click(kPopupAt + kGeneratorButton);
    QRect generator = waitForFront([](const QRect &front) { return front.isValid(); }, 10000);
    if (!generator.isValid())
        return QRect();
    // A slow helper maps the menu before it has its final size: its place
    // once it holds still.
    clock.restart();
    QRect seen;
    do {
        seen = generator;
        StandInMain::pump(150);
        generator = frontWindow();
    } while (generator != seen && clock.elapsed() < 10000);
    m_input->click(historyButton(generator));
    return generator;
}

void TestHeavyHistoryE2E::pageComesUpAndLastEntryIsCopied()
{
    const QRect generator = pressHistoryButton();
    QVERIFY2(generator.isValid(), "the generator menu did not come up");
    const QRect history =
        waitForFront([generator](const QRect &front) { return front.isValid() && front != generator; }, kPageMs);
    QVERIFY2(history.isValid() && history != generator, "the history page did not come up");
    QVERIFY(history.height() > 200);

    // Up, the page costs the helper (almost) nothing.
    const qint64 pid = m_standIn->process()->processId();
    const double before = processorSeconds(pid);
    QVERIFY(before >= 0);
    StandInMain::pump(kIdleWindowMs);
    const double spent = processorSeconds(pid) - before;
    QVERIFY2(spent < kIdleCeilingSeconds,
             qPrintable(QStringLiteral("the helper took %1 s of processor time in %2 s while the page sat there")
                            .arg(spent)
                            .arg(kIdleWindowMs / 1000.0)));

    // The middle button puts the scroll bar's handle where it is pressed:
    // at the bottom of the groove the page shows its end.
    const QImage top = grabScreen(m_xserver, history);
    QVERIFY(!top.isNull());
    m_input->middleClick(scrollBarBottom(history));
    // The rows that came into view may be laid out a moment after the page
    // moved: what it shows once that holds still.
    QElapsedTimer clock;
    clock.start();
    QImage shown = top;
    QImage previous;
    while ((shown == top || shown != previous) && clock.elapsed() < 10000) {
        StandInMain::pump(100);
        previous = shown;
        shown = grabScreen(m_xserver, history);
    }
    QVERIFY2(shown != top, "the page did not scroll");

    const int from = m_standIn->messages().size();
    m_input->click(lastRowCopy(history));
    const int at = m_standIn->waitForAction(QStringLiteral("textCopy"), 10000, from);
    QVERIFY2(at >= 0, "the last row's copy button sent nothing");
    QCOMPARE(m_standIn->messages().at(at).value("data").toString(), passwordOf(kEntries - 1));
    QCOMPARE(frontWindow(), history);

    QVERIFY2(m_helper->quit(kQuitMs), "\"QuitHelper\" was not obeyed");
}

void TestHeavyHistoryE2E::quitWhileThePageOpens()
{
    // "QuitHelper" right after the history button was pressed: the helper
    // ends at once, whatever it was doing for the page.
    const QRect generator = pressHistoryButton();
    QVERIFY2(generator.isValid(), "the generator menu did not come up");
    // The generator menu goes first: the press has been taken.
    waitForFront([generator](const QRect &front) { return front != generator; }, 10000);
    QElapsedTimer clock;
    clock.start();
    m_standIn->send(action(QStringLiteral("QuitHelper")));
    QVERIFY2(m_standIn->waitForHelperFinished(kQuitMs),
             qPrintable(QStringLiteral("\"QuitHelper\" not obeyed within %1 s").arg(kQuitMs / 1000)));
    QCOMPARE(m_standIn->process()->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_standIn->process()->exitCode(), 0);
    qInfo("the helper ended %lld ms after it was told to quit", clock.elapsed());
}

QTEST_MAIN(TestHeavyHistoryE2E)
#include "tst_heavyhistory_e2e.moc"
