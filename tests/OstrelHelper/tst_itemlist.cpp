#include "inprocesshelper.h"
#include "testmessages.h"

#include "cardlistdelegate.h"
#include "dragablelistview.h"
#include "extensioncardlistview.h"
#include "extensionlistviewmodel.h"
#include "helperapplication.h"
#include "ostrelrequest.h"
#include "ostrelsettings.h"
#include "pluginwindow.h"
#include "standinmain.h"
#include "utils.h"

#include <QAbstractItemModelTester>
#include <QCollator>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QRandomGenerator>
#include <QShortcut>
#include <QScopeGuard>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <numeric>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator reports what it holds for the program.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace TestMessages;
using namespace InProcess;

namespace {
// The bound of every wait for something the helper does: generous, for a
// busy machine and the sanitizer build.
const int kWait = 30000;

ExtensionCardListView *itemList()
{
    return popup()->findChild<ExtensionCardListView *>(QStringLiteral("cardListWidget"));
}

QStringList shownTitles()
{
    QStringList titles;
    QAbstractItemModel *model = itemList()->listView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->index(row, 0).data(ExtensionListViewModel::TitleRole).toString();
    return titles;
}

QJsonArray titled(const QStringList &titles)
{
    QJsonArray array;
    for (const QString &title : titles)
        array.append(item(title, QStringLiteral("uuid-") + title, 1, QStringLiteral("login of ") + title));
    return array;
}

void showList(const QString &type, const QJsonArray &items, const QJsonObject &more = {})
{
    QJsonObject message = showItems(type, items, QStringLiteral("example.org"));
    for (auto it = more.begin(); it != more.end(); ++it)
        message.insert(it.key(), it.value());
    InProcessHelper::instance()->send(message);
    QTRY_VERIFY_WITH_TIMEOUT(popup()->isVisible(), kWait);
}

void selectRow(int row)
{
    DragableListView *view = itemList()->listView();
    view->setCurrentIndex(view->model()->index(row, 0));
    view->setFocus();
}

QImage paintRow(const QModelIndex &index, QStyle::State state)
{
    QImage image(300, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.initFrom(itemList()->listView());
    option.rect = QRect(0, 0, 300, 50);
    option.state = state;
    QPainter painter(&image);
    CardListDelegate delegate;
    delegate.paint(&painter, option, index);
    return image;
}

// Rows of the text column (from x 56 up to the info button) holding dark
// ink.
QList<int> inkedRows(const QImage &image, int threshold)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 56; x < 260; ++x) {
            if (qGray(image.pixel(x, y)) < threshold) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

// The bytes the process holds on its heap now.
qint64 heldBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// A list model of titles that counts how often they are read.
class CountedTitles : public QAbstractListModel
{
public:
    explicit CountedTitles(const QStringList &titles)
        : m_titles(titles)
    {
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_titles.size();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != ExtensionListViewModel::TitleRole)
            return QVariant();
        ++reads;
        return m_titles.at(index.row());
    }
    mutable int reads = 0;

private:
    QStringList m_titles;
};

// Titles that the collation of the list tells apart by case, accents,
// digits, spaces and punctuation, or not at all (the same title in other
// cases, and the very same title), some longer than others that begin the
// same; from a fixed seed.
QStringList trickyTitles(int count)
{
    const QStringList parts{"a", "A", "b", "B", "é", "É", "e", "ä", "Ä", "z", "0", "1", "9", " ", "-", ".", "ß", "ss"};
    QRandomGenerator random(28);
    QStringList titles;
    for (int i = 0; i < count; ++i) {
        QString title;
        const int length = i % 7 == 0 ? 60 + int(random.bounded(40)) : 1 + int(random.bounded(6));
        while (title.size() < length)
            title += parts.at(int(random.bounded(parts.size())));
        if (i % 11 == 5 && !titles.isEmpty())
            title = titles.at(int(random.bounded(titles.size()))).toUpper();
        titles << title;
    }
    return titles;
}

OstrelRequest *requestWith(const QJsonArray &items)
{
    auto *request = new OstrelRequest();
    request->setAction(QStringLiteral("showItems"));
    request->setData(items.toVariantList());
    return request;
}
} // namespace

class TestItemList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void modelRoles();
    void iconResources_data();
    void iconResources();
    void sorting_data();
    void sorting();
    void sortingAsTheCollatorOrders_data();
    void sortingAsTheCollatorOrders();
    void sortingReadsEachTitleOnce();
    void modelsPassTheItemModelChecks_data();
    void modelsPassTheItemModelChecks();
    void keepsLatestRequest();
    void rowSize();
    void rowPainting_data();
    void rowPainting();
    void longTitlesDrawnInPart();
    void heldMemoryInProportion_data();
    void heldMemoryInProportion();
    void infoButton_data();
    void infoButton();
    void autofillOnDoubleClick_data();
    void autofillOnDoubleClick();
    void autofillOnKey_data();
    void autofillOnKey();
    void shortcuts_data();
    void shortcuts();
    void rightKey();
    void typeAhead();
};

void TestItemList::init()
{
    OstrelSettings::instance()->loadFromMap({{QStringLiteral("SubtitleVisible"), true}});
}

void TestItemList::cleanup()
{
    if (popup()->isVisible())
        popup()->hideWindow();
    // What the hide posted runs before the next test shows the popup.
    QVERIFY(flush());
}

void TestItemList::modelRoles()
{
    QJsonArray list;
    list.append(item("Mail", "u-1", 3, "jane@example.org", "login"));
    list.append(QJsonObject{{"title", "Bare"}});
    std::unique_ptr<OstrelRequest> request(requestWith(list));
    ExtensionListViewModel model;
    model.handleRequestFromOstrel(request.get());

    QCOMPARE(model.rowCount(), 2);
    const QModelIndex first = model.index(0, 0);
    QCOMPARE(first.data(258).toString(), QStringLiteral("Mail"));
    QCOMPARE(first.data(259).toString(), QStringLiteral("jane@example.org"));
    QCOMPARE(first.data(260).toString(), QStringLiteral("u-1"));
    QCOMPARE(first.data(Qt::SizeHintRole).toSize(), QSize(60, 50));
    QVERIFY(!qvariant_cast<QIcon>(first.data(257)).isNull());
    QVERIFY(!first.data(Qt::DisplayRole).isValid());
    QVERIFY(!first.data(261).isValid());
    QCOMPARE(model.titleAt(first), QStringLiteral("Mail"));
    QCOMPARE(model.uuidAt(first), QStringLiteral("u-1"));

    // Missing keys give empty texts and icon 0.
    const QModelIndex bare = model.index(1, 0);
    QCOMPARE(bare.data(260).toString(), QString());
    QCOMPARE(bare.data(259).toString(), QString());
    QVERIFY(!qvariant_cast<QIcon>(bare.data(257)).isNull());

    // Invalid, foreign and out-of-range indexes give nothing.
    QVERIFY(!model.data(QModelIndex(), 258).isValid());
    QVERIFY(!model.data(model.index(5, 0), 258).isValid());
    ExtensionListViewModel other;
    other.handleRequestFromOstrel(request.get());
    QVERIFY(!model.data(other.index(0, 0), 258).isValid());
    QCOMPARE(model.titleAt(QModelIndex()), QString());

    // The subtitle is only given while subtitles are to be shown.
    OstrelSettings::instance()->loadFromMap({{QStringLiteral("SubtitleVisible"), false}});
    QVERIFY(!first.data(259).isValid());

    // Refilling replaces the records.
    std::unique_ptr<OstrelRequest> empty(requestWith({}));
    model.handleRequestFromOstrel(empty.get());
    QCOMPARE(model.rowCount(), 0);
}

void TestItemList::iconResources_data()
{
    QTest::addColumn<int>("iconId");
    QTest::addColumn<bool>("exists");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("77") << 77 << true;
    QTest::newRow("149") << 149 << true;
    QTest::newRow("150") << 150 << false;
    QTest::newRow("-1") << -1 << false;
}

void TestItemList::iconResources()
{
    QFETCH(int, iconId);
    QFETCH(bool, exists);
    QCOMPARE(QFile::exists(QStringLiteral(":/images/cardicons/i%1.png").arg(iconId)), exists);
    QCOMPARE(QFile::exists(QStringLiteral(":/images/cardicons/i%1@2x.png").arg(iconId)), exists);

    QJsonArray list;
    list.append(item("x", "u", iconId));
    std::unique_ptr<OstrelRequest> request(requestWith(list));
    ExtensionListViewModel model;
    model.handleRequestFromOstrel(request.get());
    const QIcon icon = qvariant_cast<QIcon>(model.index(0, 0).data(257));
    QCOMPARE(icon.isNull(), !exists);
    if (!exists)
        return;

    // The list's path form resolves to the icon; the accent pixel (20, 4)
    // carries the opaque tile colour, also in the double-size image.
    const QImage image(ExtensionListViewModel::iconPath(iconId));
    QCOMPARE(image.size(), QSize(40, 40));
    const QImage doubled(QStringLiteral(":/images/cardicons/i%1@2x.png").arg(iconId));
    QCOMPARE(doubled.size(), QSize(80, 80));
    const QRgb accent = image.pixel(20, 4);
    QCOMPARE(qAlpha(accent), 255);
    QVERIFY(accent != qRgb(255, 255, 255));
    QCOMPARE(doubled.pixel(40, 8), accent);
    QCOMPARE(image.pixel(20, 2), accent);
}

void TestItemList::sorting_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("expected");
    const QStringList arrived{"cherry", "Banana", "apple", "Émile", "date"};
    const QStringList sorted{"apple", "Banana", "cherry", "date", "Émile"};
    QTest::newRow("domain") << "domain" << sorted;
    QTest::newRow("search") << "search" << sorted;
    QTest::newRow("recent keeps arrival order") << "recent" << arrived;
    QTest::newRow("Recent is not recent") << "Recent" << sorted;
}

void TestItemList::sorting()
{
    // The tests run in the C locale (LC_ALL=C.UTF-8), whose own collator
    // compares code points: the list folds case and accents all the same.
    QFETCH(QString, type);
    QFETCH(QStringList, expected);
    showList(type, titled({"cherry", "Banana", "apple", "Émile", "date"}));
    QCOMPARE(shownTitles(), expected);
}

void TestItemList::sortingAsTheCollatorOrders_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("descending");
    QTest::newRow("ascending") << 3000 << false;
    QTest::newRow("descending") << 3000 << true;
}

void TestItemList::sortingAsTheCollatorOrders()
{
    // The list's rows in the order its collator gives their titles (case
    // folded), titles that collate equal in the order they arrived, in
    // either direction.
    QFETCH(int, count);
    QFETCH(bool, descending);
    const QStringList titles = trickyTitles(count);
    QJsonArray items;
    for (int i = 0; i < titles.size(); ++i)
        items.append(item(titles.at(i), QString::number(i)));
    showList("search", items);
    QSortFilterProxyModel *proxy = itemList()->proxyModel();
    if (descending)
        proxy->sort(0, Qt::DescendingOrder);

    QCollator collator(QLocale::system().language() == QLocale::C ? QLocale(QLocale::English) : QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QVector<int> expected(titles.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](int left, int right) {
        const int order = collator.compare(titles.at(left), titles.at(right));
        return descending ? order > 0 : order < 0;
    });
    QVector<int> shown;
    for (int row = 0; row < proxy->rowCount(); ++row)
        shown << proxy->index(row, 0).data(ExtensionListViewModel::UuidRole).toInt();
    QCOMPARE(shown, expected);
}

void TestItemList::sortingReadsEachTitleOnce()
{
    // Ordering the rows reads each title once, not twice at every step of
    // the ordering: reading and collating the titles of 100,000 items at
    // every step kept the popup from the user for a second and a half.
    showList("search", titled({"a"}));
    QSortFilterProxyModel *proxy = itemList()->proxyModel();
    const QStringList titles = trickyTitles(5000);
    CountedTitles source(titles);
    proxy->setSourceModel(&source);
    QCOMPARE(proxy->rowCount(), titles.size());
    for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
        source.reads = 0;
        proxy->sort(0, order);
        QVERIFY2(source.reads <= 2 * titles.size(), qPrintable(QStringLiteral("%1 reads").arg(source.reads)));
    }
    QCOMPARE(proxy->rowCount(), titles.size());
    proxy->setSourceModel(itemList()->model());
}

void TestItemList::modelsPassTheItemModelChecks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonArray>("items");
    QTest::newRow("domain") << "domain" << titled({"cherry", "Banana", "apple", "Émile", "date"});
    QTest::newRow("recent") << "recent" << titled({"b", "a"});
    QTest::newRow("empty") << "search" << QJsonArray();
    QTest::newRow("odd records") << "search"
                                 << QJsonArray{QJsonObject{{"title", 5}}, QJsonObject(), 7, QJsonObject{{"iconId", "x"}}};
}

void TestItemList::modelsPassTheItemModelChecks()
{
    // The toolkit's model checker over the list's model and its sorting
    // proxy: structure, indexes and roles on attaching, and again through a
    // re-sort.
    QFETCH(QString, type);
    QFETCH(QJsonArray, items);
    showList(type, items);
    QAbstractItemModel *source = itemList()->model();
    QSortFilterProxyModel *proxy = itemList()->proxyModel();
    new QAbstractItemModelTester(source, QAbstractItemModelTester::FailureReportingMode::QtTest, source);
    new QAbstractItemModelTester(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, proxy);
    proxy->sort(0, Qt::DescendingOrder);
    proxy->sort(0, Qt::AscendingOrder);
    QCOMPARE(proxy->rowCount(), items.size());
}

void TestItemList::keepsLatestRequest()
{
    showList("search", titled({"a", "b"}));
    QPointer<OstrelRequest> first = itemList()->keptRequest();
    QVERIFY(first);
    QCOMPARE(first->parent(), itemList());
    showList("search", titled({"c"}));
    QTRY_VERIFY_WITH_TIMEOUT(!first, kWait);
    QVERIFY(itemList()->keptRequest());
    QCOMPARE(shownTitles(), QStringList{"c"});

    // Requests other than "showItems" leave the list alone.
    std::unique_ptr<OstrelRequest> other(new OstrelRequest());
    other->setAction(QStringLiteral("gotcardwithuuid"));
    itemList()->handleRequestFromOstrel(other.get());
    QCOMPARE(other->parent(), nullptr);
    QCOMPARE(shownTitles(), QStringList{"c"});
}

void TestItemList::rowSize()
{
    showList("search", titled({"a", "b", "c"}));
    DragableListView *view = itemList()->listView();
    for (int row = 0; row < 3; ++row)
        QCOMPARE(view->visualRect(view->model()->index(row, 0)).height(), 50);
    QStyleOptionViewItem option;
    CardListDelegate delegate;
    QCOMPARE(delegate.sizeHint(option, view->model()->index(0, 0)), QSize(60, 50));
}

void TestItemList::rowPainting_data()
{
    QTest::addColumn<bool>("subtitleVisible");
    QTest::newRow("with subtitle") << true;
    QTest::newRow("without subtitle") << false;
}

void TestItemList::rowPainting()
{
    QFETCH(bool, subtitleVisible);
    OstrelSettings::instance()->loadFromMap({{QStringLiteral("SubtitleVisible"), subtitleVisible}});
    showList("search", titled({"Mail"}));
    const QModelIndex index = itemList()->listView()->model()->index(0, 0);
    const QImage image = paintRow(index, QStyle::State_Enabled);

    // Black title ink: above y 20 with a subtitle, around y 28 without.
    const QList<int> titleRows = inkedRows(image, 40);
    QVERIFY(!titleRows.isEmpty());
    if (subtitleVisible) {
        QVERIFY2(titleRows.last() <= 22, qPrintable(QString::number(titleRows.last())));
    } else {
        QVERIFY2(titleRows.last() >= 26 && titleRows.last() <= 30, qPrintable(QString::number(titleRows.last())));
    }
    // Grey subtitle ink reaches below the title, down to its baseline 37.
    const QList<int> anyInk = inkedRows(image, 180);
    QCOMPARE(anyInk.last() >= 34, subtitleVisible);

    // The icon sits in the 40 x 40 square at (8, 5) under its white ring.
    QCOMPARE(image.pixel(8 + 20, 5 + 4), QImage(ExtensionListViewModel::iconPath(1)).pixel(20, 4));
    QVERIFY(qGray(image.pixel(28, 5)) >= 250);

    // The info button only on a selected or focused row.
    const QRect info = CardListDelegate::infoButtonRect(QRect(0, 0, 300, 50));
    QCOMPARE(info, QRect(QPoint(269, 13), QPoint(292, 36)));
    const auto infoInk = [&](const QImage &img) {
        int count = 0;
        for (int y = info.top(); y <= info.bottom(); ++y)
            for (int x = info.left(); x <= info.right(); ++x)
                count += img.pixel(x, y) != image.pixel(x, y) || qGray(img.pixel(x, y)) < 250;
        return count;
    };
    QCOMPARE(infoInk(image), 0);
    QVERIFY(infoInk(paintRow(index, QStyle::State_Enabled | QStyle::State_HasFocus)) > 20);
}

void TestItemList::longTitlesDrawnInPart()
{
    // A title and subtitle of 400,000 characters: the row's drawing
    // holds only the part that can be shown, and the info button hands on
    // the title as it is drawn, which is all the detail page shows of it.
    OstrelSettings::instance()->loadFromMap({{QStringLiteral("SubtitleVisible"), true}});
    const QString title(400000, QLatin1Char('T'));
    const QString subtitle(400000, QLatin1Char('s'));
    showList("search", QJsonArray{item(title, QStringLiteral("u-long"), 1, subtitle)});
    const QModelIndex index = itemList()->listView()->model()->index(0, 0);
    QStyleOptionViewItem option;
    option.initFrom(itemList()->listView());
    option.rect = QRect(0, 0, 300, 50);
    option.state = QStyle::State_Enabled;
    QPicture drawing;
    QPainter painter(&drawing);
    CardListDelegate delegate;
    delegate.paint(&painter, option, index);
    painter.end();
    // Both texts at the bound, as UTF-16, with room for the icon and the
    // rest of the row.
    QVERIFY2(drawing.size() < 4 * 2 * Utils::maximumShownLength + 200000, qPrintable(QString::number(drawing.size())));

    QSignalSpy clicked(&delegate, &CardListDelegate::extensionButtonClicked);
    QMouseEvent release(QEvent::MouseButtonRelease, CardListDelegate::infoButtonRect(option.rect).center(),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QAbstractItemDelegate *base = &delegate;
    base->editorEvent(&release, itemList()->listView()->model(), option, index);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), Utils::shownText(title));
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("u-long"));
}

void TestItemList::heldMemoryInProportion_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("heldMb");
    // An item of a short title costs the list well under 1 kB; with the
    // items of the message kept besides, 1.2 kB. A title of 1 MB costs what
    // is drawn of it; kept whole, with its subtitle, 3.5 MB.
    QTest::newRow("20,000 items") << 20000 << 20 << 16;
    QTest::newRow("20 items of 1 MB") << 20 << 1000000 << 8;
}

void TestItemList::heldMemoryInProportion()
{
    // What the list holds once it is up: its items, each title and
    // subtitle as far as it is drawn; and nothing of the message besides
    // the request's "extra".
    QFETCH(int, count);
    QFETCH(int, length);
    QFETCH(int, heldMb);
    showList("search", titled({"a"}));
    // The deletions and the work the list posted are done before the count.
    QVERIFY(flush());
    const qint64 before = heldBytes();
    {
        QJsonArray items;
        const QString runOn(length, QLatin1Char('x'));
        for (int i = 0; i < count; ++i)
            items.append(item(QStringLiteral("Item %1 ").arg(i) + runOn, QStringLiteral("uuid-%1").arg(i), i % 150,
                              QStringLiteral("user%1@example.org ").arg(i) + runOn));
        showList("search", items, {{"extra", QJsonObject{{"frameId", 7}}}});
    }
    QCOMPARE(itemList()->model()->rowCount(), count);
    const auto heldMegabytes = [before] { return (heldBytes() - before) / 1e6; };
    QTRY_VERIFY2_WITH_TIMEOUT(heldMegabytes() <= heldMb, qPrintable(QStringLiteral("%1 MB held").arg(heldMegabytes())),
                              kWait);

    // The choice still carries the kept request's "extra".
    selectRow(count - 1);
    const int from = mark();
    QTest::keyClick(itemList()->listView(), Qt::Key_Return);
    const QList<QJsonObject> sent = stepSent(from);
    const auto autofill = std::find_if(sent.cbegin(), sent.cend(), [](const QJsonObject &message) {
        return message.value("action").toString() == QLatin1String("autofill");
    });
    QVERIFY(autofill != sent.cend());
    QCOMPARE(autofill->value("extra").toObject(), (QJsonObject{{"frameId", 7}}));
}

void TestItemList::infoButton_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("opens");
    QTest::newRow("inside") << QPoint(280, 25) << true;
    QTest::newRow("top-left corner") << QPoint(269, 13) << true;
    QTest::newRow("bottom-right corner") << QPoint(292, 36) << true;
    QTest::newRow("left of it") << QPoint(268, 25) << false;
    QTest::newRow("below it") << QPoint(280, 37) << false;
}

void TestItemList::infoButton()
{
    QFETCH(QPoint, point);
    QFETCH(bool, opens);
    showList("search", titled({"Mail"}));
    const QModelIndex index = itemList()->listView()->model()->index(0, 0);
    CardListDelegate delegate;
    QAbstractItemDelegate *base = &delegate;
    QSignalSpy spy(&delegate, &CardListDelegate::extensionButtonClicked);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 300, 50);
    QMouseEvent release(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Every release counts as handled, inside the square or not.
    QVERIFY(base->editorEvent(&release, itemList()->listView()->model(), option, index));
    QCOMPARE(spy.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(spy.at(0), (QVariantList{"Mail", "uuid-Mail"}));
    QMouseEvent press(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!base->editorEvent(&press, itemList()->listView()->model(), option, index));
}

void TestItemList::autofillOnDoubleClick_data()
{
    QTest::addColumn<QJsonObject>("more");
    QTest::addColumn<QJsonObject>("extra");
    QTest::newRow("no extra") << QJsonObject{} << QJsonObject{};
    QTest::newRow("extra object") << QJsonObject{{"extra", QJsonObject{{"frameId", 7}}}} << QJsonObject{{"frameId", 7}};
    QTest::newRow("flags gathered into extra")
        << QJsonObject{{"isShowButtonShown", true}, {"url", "https://example.org"}}
        << QJsonObject{{"isShowButtonShown", true}, {"url", "https://example.org"}};
}

void TestItemList::autofillOnDoubleClick()
{
    QFETCH(QJsonObject, more);
    QFETCH(QJsonObject, extra);
    showList("domain", titled({"Beta", "Alpha"}), more);
    QTest::keyClicks(popup()->findChild<QLineEdit *>("searchTextEdit"), "x");
    DragableListView *view = itemList()->listView();
    const QRect second = view->visualRect(view->model()->index(1, 0));
    // The search for the typed text is before the mark.
    const int from = mark();
    // A double click as the window system delivers it: a click, then the
    // second press as a double-click event.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    const QList<QJsonObject> sent = stepSent(from);
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("autofill"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"uuid", "uuid-Beta"}}));
    QVERIFY(sent.at(0).contains("extra"));
    QCOMPARE(sent.at(0).value("extra").toObject(), extra);
    QVERIFY(!popup()->isVisible());
    // The search text goes quietly: no search follows the autofill.
    QCOMPARE(popup()->findChild<QLineEdit *>("searchTextEdit")->text(), QString());
    for (const QJsonObject &message : sent)
        QVERIFY(message.value("action").toString() != QLatin1String("search"));
}

void TestItemList::autofillOnKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("listPage");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Return off the list page") << int(Qt::Key_Return) << false;
}

void TestItemList::autofillOnKey()
{
    QFETCH(int, key);
    QFETCH(bool, listPage);
    showList("search", titled({"Alpha", "Beta"}));
    selectRow(1);
    if (!listPage)
        popup()->findChild<QStackedWidget *>("stackedWidget_2")->setCurrentIndex(2);
    const int from = mark();
    QTest::keyClick(itemList()->listView(), Qt::Key(key));
    const QStringList sent = stepActions(from);
    if (listPage) {
        QCOMPARE(sent.value(0), QStringLiteral("autofill"));
        QCOMPARE(stepSent(from).at(0).value("data").toObject(), (QJsonObject{{"uuid", "uuid-Beta"}}));
        QVERIFY(!popup()->isVisible());
    } else {
        QVERIFY2(!sent.contains("autofill"), qPrintable(sent.join(',')));
        QVERIFY(popup()->isVisible());
    }
}

void TestItemList::shortcuts_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("flag");
    QTest::newRow("password") << QKeySequence("Ctrl+Shift+P") << "isPasswordCopy";
    QTest::newRow("username") << QKeySequence("Ctrl+Shift+U") << "isUsernameCopy";
    QTest::newRow("url") << QKeySequence("Ctrl+Shift+R") << "isUrlCopy";
    QTest::newRow("launch url") << QKeySequence("Ctrl+Shift+L") << "isLaunchUrl";
    QTest::newRow("one-time code") << QKeySequence("Ctrl+Shift+T") << "isCopyTotp";
}

void TestItemList::shortcuts()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, flag);
    showList("search", titled({"Alpha", "Beta"}));
    QVERIFY(QTest::qWaitForWindowActive(popup(), kWait));

    // Without a selected row nothing is sent.
    itemList()->listView()->clearSelection();
    int from = mark();
    QTest::keySequence(popup(), keys);
    QVERIFY(!stepActions(from).contains("action_shortcut_triggered"));

    selectRow(1);
    from = mark();
    QTest::keySequence(popup(), keys);
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("action_shortcut_triggered"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{flag, true}, {"uuid", "uuid-Beta"}}));
    QVERIFY(popup()->isVisible());
}

void TestItemList::rightKey()
{
    showList("search", titled({"Alpha", "Beta"}));
    QSignalSpy selection(itemList(), &ExtensionCardListView::listviewSelectionChanged);
    QSignalSpy detail(itemList(), &ExtensionCardListView::cardDetailButtonClicked);

    itemList()->listView()->clearSelection();
    int from = mark();
    QTest::keyRelease(itemList()->listView(), Qt::Key_Right);
    QCOMPARE(selection.size(), 1);
    QCOMPARE(selection.at(0).at(0).toString(), QString());
    QVERIFY(stepActions(from).isEmpty());

    selectRow(0);
    from = mark();
    QTest::keyRelease(itemList()->listView(), Qt::Key_Right);
    QCOMPARE(detail.size(), 1);
    QCOMPARE(detail.at(0), (QVariantList{"Alpha", "uuid-Alpha"}));
    // The popup asks for the item's record.
    const QList<QJsonObject> sent = stepSent(from);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.at(0).value("action").toString(), QStringLiteral("getCardWithUUID"));
    QCOMPARE(sent.at(0).value("data").toObject(), (QJsonObject{{"CardUUID", "uuid-Alpha"}}));
}

void TestItemList::typeAhead()
{
    showList("search", titled({"Beta", "Alpha", "bbq", "Bravo"}));
    QCOMPARE(shownTitles(), (QStringList{"Alpha", "bbq", "Beta", "Bravo"}));
    DragableListView *view = itemList()->listView();
    view->setCurrentIndex(QModelIndex());
    const auto current = [view] { return view->currentIndex().data(ExtensionListViewModel::TitleRole).toString(); };

    // Letters typed within the keyboard input interval make one search,
    // a letter after a longer pause starts a new one. The pauses are
    // sleeps, as the behaviour is about time passing: a busy machine only
    // makes them longer. Letters "typed at once" are calls in a row, which a
    // busy machine may also set apart; for them the interval is widened to
    // 30 s, so that they stay within it however slow the machine is.
    const int interval = QApplication::keyboardInputInterval();
    const auto restore = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
    const auto pause = [interval] {
        QApplication::setKeyboardInputInterval(interval);
        QTest::qWait(interval + 50);
    };
    const auto atOnce = [] { QApplication::setKeyboardInputInterval(kWait); };

    pause();
    view->keyboardSearch("b");
    QCOMPARE(current(), QStringLiteral("bbq"));
    // The same letter again at once: a title starting with it twice, from
    // the next row on (wrapping back to the one found).
    atOnce();
    view->keyboardSearch("b");
    QCOMPARE(current(), QStringLiteral("bbq"));
    // After a pause a new search for the one letter from the next row.
    pause();
    view->keyboardSearch("B");
    QCOMPARE(current(), QStringLiteral("Beta"));
    // Letters typed together make one prefix: from Alpha, "b" finds bbq and
    // "br" Bravo, where "r" alone would find nothing.
    view->setCurrentIndex(view->model()->index(0, 0));
    QCOMPARE(current(), QStringLiteral("Alpha"));
    pause();
    view->keyboardSearch("b");
    QCOMPARE(current(), QStringLiteral("bbq"));
    atOnce();
    view->keyboardSearch("r");
    QCOMPARE(current(), QStringLiteral("Bravo"));
}

OSTREL_INPROCESS_TEST_MAIN(TestItemList)
#include "tst_itemlist.moc"
