// The item detail page of the popup: building the page from a 30-field
// record and from a 5,000-field one as "gotcardwithuuid" brings it to the
// popup on its list, also with the first layout and painting; and one
// refresh tick of an item with 5 one-time-code fields and of one with
// 2,000, also with the repainting it causes.
#include "ostrelprotocol.h"
#include "ostrelrequest.h"
#include "ostrelresources.h"
#include "pluginwindow.h"
#include "detailfieldvalue.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject field(const QString &label, const QString &value, const QString &type, int uid, int sensitive = 0)
{
    return QJsonObject{{QStringLiteral("label"), label},         {QStringLiteral("value"), value},
                       {QStringLiteral("type"), type},           {QStringLiteral("uid"), QString::number(uid)},
                       {QStringLiteral("sensitive"), sensitive}, {QStringLiteral("isdeleted"), 0}};
}

// A record of `count` fields of the kinds a login holds, `codes` of them
// one-time codes, with a note.
QString record(int count, int codes)
{
    QJsonArray fields;
    for (int i = 0; i < count; ++i) {
        if (i < codes) {
            fields.append(field(QStringLiteral("One-time code %1").arg(i),
                                QStringLiteral("otpauth://totp/Example:jane?secret=JBSWY3DPEHPK3PX%1&issuer=Example")
                                    .arg(QChar('A' + i % 26)),
                                QStringLiteral("totp"), i));
            continue;
        }
        switch (i % 6) {
        case 0:
            fields.append(field(QStringLiteral("User name"), QStringLiteral("jane.doe%1").arg(i), QStringLiteral("username"), i));
            break;
        case 1:
            fields.append(field(QStringLiteral("Password"), QStringLiteral("Tr0ub4dor&3-%1").arg(i), QStringLiteral("password"), i, 1));
            break;
        case 2:
            fields.append(field(QStringLiteral("Website"), QStringLiteral("https://login%1.example.com/a?next=%2Fhome").arg(i),
                                QStringLiteral("url"), i));
            break;
        case 3:
            fields.append(field(QStringLiteral("E-mail"), QStringLiteral("jane%1@example.com").arg(i), QStringLiteral("email"), i));
            break;
        case 4:
            fields.append(field(QStringLiteral("Account type"), QStringLiteral("2-Checking"), QStringLiteral("account_options"), i));
            break;
        default:
            fields.append(field(QStringLiteral("Security answer"), QStringLiteral("Blue whale %1").arg(i), QStringLiteral("text"), i, 1));
            break;
        }
    }
    const QJsonObject root{{QStringLiteral("uuid"), QStringLiteral("bench-item")},
                           {QStringLiteral("iconid"), 5},
                           {QStringLiteral("fields"), fields},
                           {QStringLiteral("note"), QStringLiteral("Branch office at 12 Main Street, open Monday to "
                                                                   "Friday; the safe deposit box is number 1142.")}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

// Hands the popup one incoming request, as the dispatcher does: the request
// is released afterwards unless a receiver kept it (the list keeps its
// "showItems").
void handle(const QString &action, const QVariant &data)
{
    auto *request = new OstrelRequest;
    request->setAction(action);
    request->setData(data);
    PluginWindow::instance()->handleRequestFromOstrel(request);
    OstrelRequest::releaseUnlessKept(request);
}

// The popup unlocked, on its list, as the first "showItems" leaves it.
PluginWindow *unlockedPopup(bool shown)
{
    PluginWindow *window = PluginWindow::instance();
    handle(OstrelAction::showItems, QVariantList{});
    window->setVisible(shown);
    QCoreApplication::processEvents();
    return window;
}

// Lets the released page go and the shown popup settle, outside the timing.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The road of an item's details: the popup is up on its list, as when the
// user asked for the item, and the record arrives. Timed: handling the
// "gotcardwithuuid" (parsing, releasing the previous page, building the
// rows, switching to the page, which shows and styles its widgets), and with
// `paint` the event loop's pass that lays the page out and paints it.
void buildPage(benchmark::State &state, bool paint)
{
    PluginWindow *window = unlockedPopup(true);
    const QString text = record(static_cast<int>(state.range(0)), 1);
    handle(OstrelAction::gotCardWithUuid, text);
    if (window->detailRows().size() != state.range(0)) {
        state.SkipWithError("the record did not build its rows");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        handle(OstrelAction::showItems, QVariantList{});
        settle();
        state.ResumeTiming();
        handle(OstrelAction::gotCardWithUuid, text);
        if (paint)
            QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(window->detailRows().size());
    window->setVisible(false);
    settle();
}

void BM_DetailPageBuild(benchmark::State &state)
{
    buildPage(state, false);
}
BENCHMARK(BM_DetailPageBuild)->Arg(30)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_DetailPageBuildAndPaint(benchmark::State &state)
{
    buildPage(state, true);
}
BENCHMARK(BM_DetailPageBuildAndPaint)->Arg(30)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void tick(benchmark::State &state, bool shown)
{
    PluginWindow *window = unlockedPopup(shown);
    const int codes = static_cast<int>(state.range(0));
    handle(OstrelAction::gotCardWithUuid, record(codes + 3, codes));
    settle();
    // The rows near the view are built, the first one a code row.
    const QList<QWidget *> rows = window->detailRows();
    if (rows.size() != codes + 3 || !rows.first() || rows.first()->property("type").toString() != CardFieldType::totp) {
        state.SkipWithError("the record did not build its code rows");
        return;
    }
    for (auto _ : state) {
        window->updateTOTPField();
        if (shown)
            QCoreApplication::processEvents();
    }
    window->setVisible(false);
    settle();
}

void BM_CodeTick(benchmark::State &state)
{
    tick(state, false);
}
BENCHMARK(BM_CodeTick)->Arg(5)->Arg(2000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CodeTickAndRepaint(benchmark::State &state)
{
    tick(state, true);
}
BENCHMARK(BM_CodeTickAndRepaint)->Arg(5)->Arg(2000)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ostrelInitResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
