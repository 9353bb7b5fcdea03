// The vertical scroll area: it keeps itself wide enough for its content's
// minimum width plus the vertical scroll bar, follows the content when that
// changes, scrolls only vertically, and heeds only its content's resizes.
#include "verticalscrollarea.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The bound of every wait for a window: generous, for a busy machine and
// the sanitizer build.
const int kWait = 30000;

// Content whose minimum width is set by a field of the given minimum width
// (which would like to be wider), and whose height by a row of the given
// height.
struct Content
{
    QWidget *widget = nullptr;
    QLineEdit *wide = nullptr;
    int margins = 0;
};

Content makeContent(int minimumWidth, int height)
{
    Content content;
    content.widget = new QWidget;
    auto *layout = new QVBoxLayout(content.widget);
    content.wide = new QLineEdit;
    content.wide->setMinimumWidth(minimumWidth);
    layout->setContentsMargins(6, 0, 10, 0);
    content.margins = 16;
    layout->addWidget(content.wide);
    auto *tall = new QLabel(QStringLiteral("tall"));
    tall->setMinimumHeight(height);
    layout->addWidget(tall);
    return content;
}

// Puts the content into the area and shows it at the size; the content is
// taller than the area, so this waits for the vertical scroll bar too.
bool showWithContent(VerticalScrollArea &area, const Content &content, QSize size)
{
    area.resize(size);
    area.setWidget(content.widget);
    area.show();
    return QTest::qWaitForWindowExposed(&area, kWait)
        && QTest::qWaitFor([&] { return area.verticalScrollBar()->isVisible(); }, kWait);
}

// A resize of the content, one pixel wider than it is.
void widen(const Content &content)
{
    content.widget->resize(content.widget->width() + 1, content.widget->height());
}

} // namespace

class TestVerticalScrollArea : public QObject
{
    Q_OBJECT

private slots:
    void minimumWidthFollowsTheContent_data();
    void minimumWidthFollowsTheContent();
    void followsAChangedContent();
    void scrollsOnlyVertically();
    void neverScrollsSideways();
    void onlyTheContentsResizeCounts();
};

void TestVerticalScrollArea::minimumWidthFollowsTheContent_data()
{
    QTest::addColumn<int>("contentMinimumWidth");
    QTest::addColumn<int>("contentHeight");
    QTest::newRow("narrow, tall") << 80 << 600;
    QTest::newRow("wide, tall") << 260 << 600;
    QTest::newRow("wider than the area") << 420 << 900;
}

void TestVerticalScrollArea::minimumWidthFollowsTheContent()
{
    QFETCH(int, contentMinimumWidth);
    QFETCH(int, contentHeight);
    VerticalScrollArea area;
    const Content content = makeContent(contentMinimumWidth, contentHeight);
    QVERIFY(showWithContent(area, content, QSize(300, 200)));
    // The vertical scroll bar has its own width.
    const int barWidth = area.verticalScrollBar()->width();
    QCOMPARE(barWidth, area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area.verticalScrollBar()));
    const int contentWidth = contentMinimumWidth + content.margins;

    // Resizing the content sets the area's minimum width, whatever the
    // content's size became.
    content.widget->resize(150, contentHeight);
    QCOMPARE(area.minimumWidth(), contentWidth + barWidth);
    QTRY_VERIFY_WITH_TIMEOUT(area.width() >= contentWidth + barWidth, kWait);
}

void TestVerticalScrollArea::followsAChangedContent()
{
    VerticalScrollArea area;
    const Content content = makeContent(100, 600);
    QVERIFY(showWithContent(area, content, QSize(300, 200)));
    const int barWidth = area.verticalScrollBar()->width();

    // A wider field makes the content's next resize widen the area's
    // minimum, a narrower one narrows it again.
    for (int fieldWidth : {240, 60}) {
        content.wide->setMinimumWidth(fieldWidth);
        widen(content);
        QCOMPARE(area.minimumWidth(), fieldWidth + content.margins + barWidth);
    }
}

void TestVerticalScrollArea::scrollsOnlyVertically()
{
    VerticalScrollArea area;
    const Content content = makeContent(120, 800);
    QVERIFY(showWithContent(area, content, QSize(200, 150)));
    QVERIFY(!area.horizontalScrollBar()->isVisible());
    // The content takes the viewport's width and scrolls up and down.
    QTRY_COMPARE_WITH_TIMEOUT(content.widget->width(), area.viewport()->width(), kWait);
    QVERIFY(area.verticalScrollBar()->maximum() > 0);

    // With short content the vertical bar goes away.
    auto *shortContent = new QLabel(QStringLiteral("short"));
    area.setWidget(shortContent);
    QTRY_VERIFY_WITH_TIMEOUT(!area.verticalScrollBar()->isVisible(), kWait);
    QVERIFY(!area.horizontalScrollBar()->isVisible());
}

void TestVerticalScrollArea::neverScrollsSideways()
{
    // A minimum width set on the content itself, above what its layout
    // needs, keeps the content wider than the area: it would need a
    // horizontal scroll bar, and gets none.
    VerticalScrollArea area;
    const Content content = makeContent(100, 800);
    content.widget->setMinimumWidth(400);
    QVERIFY(showWithContent(area, content, QSize(200, 150)));
    QVERIFY(area.width() < 400);
    QTRY_VERIFY_WITH_TIMEOUT(content.widget->width() >= 400, kWait);
    QVERIFY(!area.horizontalScrollBar()->isVisible());
}

void TestVerticalScrollArea::onlyTheContentsResizeCounts()
{
    VerticalScrollArea area;
    const Content content = makeContent(100, 600);
    QVERIFY(showWithContent(area, content, QSize(300, 200)));
    content.widget->resize(150, 600);
    const int minimumWidth = area.minimumWidth();
    QCOMPARE(minimumWidth, 100 + content.margins + area.verticalScrollBar()->width());

    // With a wider content, neither another event of the content nor a
    // resize of another widget that the area watches changes the minimum.
    content.wide->setMinimumWidth(250);
    QVERIFY(content.widget->minimumSizeHint().width() >= 250);
    QMoveEvent move(QPoint(0, -10), content.widget->pos());
    QApplication::sendEvent(content.widget, &move);
    QWidget other;
    other.installEventFilter(&area);
    QResizeEvent resize(QSize(60, 60), QSize(50, 50));
    QApplication::sendEvent(&other, &resize);
    QCOMPARE(area.minimumWidth(), minimumWidth);

    // The content's own resize does.
    widen(content);
    QCOMPARE(area.minimumWidth(), 250 + content.margins + area.verticalScrollBar()->width());
}

QTEST_MAIN(TestVerticalScrollArea)
#include "tst_verticalscrollarea.moc"
