// An order workbook of 200 sheets (one sample each, 3 sizes x 2 colours,
// every required field present) imported end to end through the main
// window on the offscreen platform into a fresh encrypted order database:
// orders per second. Beside it, the same workbook read alone (open and the
// 200 sheets' cells), so that the rest is the editor and the save.
//
//   bench_workbook_import [--benchmark_filter=...]    (needs /usr/bin/python3 with xlwt)
#include "BenchSupport.h"
#include "core/FileDialogService.h"
#include "core/MessageBoxService.h"
#include "core/ProgramFolder.h"
#include "core/ProgramState.h"
#include "import/FreeXlWorkbook.h"
#include "import/OrderBookImport.h"
#include "orders/db/ConnectionString.h"
#include "orders/db/DatabaseMaker.h"
#include "windows/Dialog.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Must equal the 200 in the script's range(): the rates of both benchmarks count this many orders
// per pass.
constexpr int Samples = 200;
// Used both to create the database and to build its connection string, so the two always agree.
const QString Password = QStringLiteral("bench-password");

const char* const Writer = R"(
import sys, xlwt
wb = xlwt.Workbook()
for n in range(200):
    s = wb.add_sheet('P%03d' % n)
    s.write(5, 19, 'BS%04d' % n); s.write(15, 4, 'BT%04d' % n); s.write(20, 5, 128)
    s.write(30, 4, u'衬衫'); s.write(35, 4, u'面料'); s.write(35, 5, u'100%棉')
    s.write(68, 13, u'中国')
    for r in range(2):
        s.write(48 + 2 * r, 3, r + 1)
    for c, size in enumerate(['S', 'M', 'L']):
        s.write(44, 4 + 2 * c, size)
        for r in range(2):
            s.write(48 + 2 * r, 4 + 2 * c, 10 * (r + 1) + c)
wb.save(sys.argv[1])
)";

// Holds only the source workbook, for the whole run; each import gets a separate temporary folder
// for its database.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

const QString& workbook()
{
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("orders.xls"));
        benchsupport::writeWorkbook(Writer, file);
        return file;
    }();
    return path;
}

// A fresh order database in its own program folder; the state points at it.
bool freshDatabase(QTemporaryDir& dir)
{
    // The Data folder has to exist before the database file can be created in it.
    if (!QDir(dir.path()).mkpath(QStringLiteral("Data"))) {
        return false;
    }
    const QString db = dir.path() + QStringLiteral("/Data/bresk.db");
    QString error;
    if (!orders::db::createDatabase(db, Password, QStringLiteral(TOLVANE_SCHEMA_DIR),
                                    orders::db::Seed::None, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    // The reset comes before the fields are filled, so that each import starts from the same state
    // and nothing set below is lost.
    core::init::resetState();
    core::setProgramFolder(dir.path());
    core::init::ProgramState& s = core::init::state();
    s.DbPath = db;
    s.ConnStr = orders::db::buildConnectionString(db, Password);
    s.TagFormatCount = 2;
    // Entry 0 is an empty filler so that the formats sit at indexes 1 and 2; TagFormatCount leaves
    // it out and stays 2.
    s.TagFormats = {{},
                    {QStringLiteral("1"), QStringLiteral("成人吊牌")},
                    {QStringLiteral("2"), QStringLiteral("童装吊牌")}};
    return true;
}

// The order-source dialog answered 取消 as soon as it is up.
void cancelLossDialog(QObject* context)
{
    // The click that starts the import blocks while a modal dialog is up, so the answer has to
    // come from a timer running in the dialog's own event loop. At interval 0 it polls on each
    // turn of the loop and passes over modal widgets of other types. The context owns it, so it
    // also goes with the window if no dialog appears.
    auto* timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer] {
        if (auto* dialog = qobject_cast<windows::Dialog*>(QApplication::activeModalWidget())) {
            // The timer is retired before the click so that it answers one dialog only.
            // deleteLater() defers the deletion, which leaves the pointer valid for stop().
            timer->deleteLater();
            timer->stop();
            dialog->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
        }
    });
    timer->start(0);
}

void BM_ImportOrderBook(benchmark::State& state)
{
    const QString path = workbook();
    // With the answerer in place a message box can't halt the run, but each one is counted, and a
    // single one marks the result as an error after the loop.
    int boxes = 0;
    core::MessageBoxService::setAnswerer([&boxes](const core::MessageRequest&, QWidget*) {
        ++boxes;
        return core::MsgAnswer::Ok;
    });
    core::FileDialogService::setAnswerer(
        [&path](const core::FileDialogRequest&, QWidget*) { return std::optional<QString>(path); });
    for (auto _ : state) {
        // Making the database and showing the window are set-up and stay out of the time; only the
        // button's handler is measured.
        state.PauseTiming();
        QTemporaryDir dir;
        if (!freshDatabase(dir)) {
            state.SkipWithError("no database");
            break;
        }
        auto window = std::make_unique<windows::frmMain>();
        window->show();
        window->selectFormat(0);
        cancelLossDialog(window.get());
        state.ResumeTiming();

        window->XPButton13_Click();

        state.PauseTiming();
        // Destroyed while the clock is stopped, and before the temporary folder that holds its
        // database.
        window.reset();
        state.ResumeTiming();
    }
    if (boxes > 0) {
        state.SkipWithError("a message box came up");
    }
    state.SetItemsProcessed(state.iterations() * Samples);
    // Both answerers hold references to locals of this function, so they must be removed before it
    // returns.
    core::MessageBoxService::clearAnswerer();
    core::FileDialogService::clearAnswerer();
}
// A fixed three passes, 600 orders in all, rather than a count the library picks from the timing.
BENCHMARK(BM_ImportOrderBook)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadOrderSheets(benchmark::State& state)
{
    const QString path = workbook();
    for (auto _ : state) {
        import::FreeXlWorkbook book;
        QString error;
        if (!book.open(path, &error)) {
            state.SkipWithError("open failed");
            break;
        }
        // Sheets are numbered from 1, and each must be selected before readOrderSheet() reads from
        // the book.
        for (int i = 1; i <= book.sheetCount(); ++i) {
            book.selectSheet(i);
            QString cause;
            benchmark::DoNotOptimize(import::readOrderSheet(book, &cause));
        }
    }
    state.SetItemsProcessed(state.iterations() * Samples);
}
BENCHMARK(BM_ReadOrderSheets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, because the platform plugin is chosen there. A value
    // already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
