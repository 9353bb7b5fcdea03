// A password history far longer than anyone takes by hand, as a heavy
// user's main application may send it, seen through the real helper binary
// on a virtual display with real clicks: the history page comes up, the
// helper sits idle while it is up and obeys "QuitHelper", also while the
// page is on its way, and the last entry is reached with the scroll bar and
// copied whole.
#include "displaytest.h"
#include "realhelper.h"
#include "restingprocess.h"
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
const int kPageMs = 60000;
const int kQuitMs = 60000;
// Any other step, for a sanitizer build on a loaded machine, where a
// process ready to run has been seen to wait some 25 s for a core.
const int kTimeoutMs = 60000;
// Whether the helper sits idle is read from its processor time over
// stretches of wall time. Idle, it uses next to nothing of a core (under
// 1 %, in a sanitizer build too); spinning, it takes a whole core on a quiet
// machine and still about a third of one beside four busy processes on two
// cores. The ceiling lies far from both, and a stretch of several seconds
// keeps a single burst of work from filling it. Other processes cannot add
// to the helper's processor time; they only stretch the work it still has
// before it settles, which the bound waits out: only a helper that never
// comes to rest fails.
const int kIdleWindowMs = 5000;
const double kIdleCoreShare = 0.1;
const int kSettleMs = 60000;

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
    QRect front;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            front = frontWindow();
            return accept(front);
        },
        timeoutMs));
    return front;
}

QRect TestHeavyHistoryE2E::pressHistoryButton()
{
    m_standIn->send(heavyHistory());
    QJsonObject message = showItems(QStringLiteral("domain"), QJsonArray{item(QStringLiteral("Mail"), QStringLiteral("u1"))},
                                    QStringLiteral("example.org"), kPopupAt);
    message.insert(QStringLiteral("isWindowOnTrayIcon"), true);
    m_standIn->send(message);
    // The popup comes up at its place once the history is taken in, and is
    // made key there.
    m_popup = QRect(kPopupAt, kPopupSize);
    const auto placed = [this] { return m_input->isFocusedAt(m_popup); };
    if (!QTest::qWaitFor(placed, kPageMs))
        return QRect();
    m_input->click(kPopupAt + kGeneratorButton);
    // The generator menu, whole: a slow helper may be seen with a window
    // of the menu that is not yet laid out.
    const QRect generator =
        waitForFront([](const QRect &front) { return front.width() > 200 && front.height() > 150; }, kTimeoutMs);
    if (!generator.isValid())
        return QRect();
    m_input->click(historyButton(generator));
    return generator;
}

void TestHeavyHistoryE2E::pageComesUpAndLastEntryIsCopied()
{
    const QRect generator = pressHistoryButton();
    QVERIFY2(generator.isValid(), "the generator menu did not come up");
    const QRect history = waitForFront(
        [generator](const QRect &front) { return front.isValid() && front != generator && front.height() > 200; },
        kPageMs);
    QVERIFY2(history.isValid() && history != generator, "the history page did not come up");
    QVERIFY(history.height() > 200);

    // Up, the page costs the helper (almost) nothing: it comes to rest.
    double share = 1;
    QVERIFY2(comesToRest(m_standIn->process()->processId(), kIdleWindowMs, kIdleCoreShare, kSettleMs, share),
             qPrintable(QStringLiteral("the helper still took %1 % of a core after %2 s while the page sat there")
                            .arg(share * 100, 0, 'f', 1)
                            .arg(kSettleMs / 1000)));
    qInfo("while the page sat the helper used %.1f %% of a core", share * 100);

    // The middle button puts the scroll bar's handle where it is pressed:
    // at the bottom of the groove the page shows its end.
    const QImage top = readScreen(m_xserver, history, kTimeoutMs);
    QVERIFY(!top.isNull());
    m_input->middleClick(scrollBarBottom(history));
    QVERIFY2(waitForScreenChange(m_xserver, history, top, kTimeoutMs), "the page did not scroll");
    // The rows that came into view are built once the helper is at rest
    // again.
    QVERIFY2(comesToRest(m_standIn->process()->processId(), kIdleWindowMs, kIdleCoreShare, kSettleMs, share),
             qPrintable(QStringLiteral("the helper still took %1 % of a core after the page scrolled")
                            .arg(share * 100, 0, 'f', 1)));

    const int from = m_standIn->messages().size();
    m_input->click(lastRowCopy(history));
    const int at = m_standIn->waitForAction(QStringLiteral("textCopy"), kTimeoutMs, from);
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
    QVERIFY2(waitForFront([generator](const QRect &front) { return front != generator; }, kTimeoutMs) != generator,
             "the history button's press was not taken");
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
