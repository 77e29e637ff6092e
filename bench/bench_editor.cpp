// The order editor over a database of 100,000 orders (20,000 styles of 7
// colours x 6 sizes, 840,000 quantity rows), each figure beside what the
// engine or a bare Qt program needs for the same work, in one run:
//
//   - query mode: both look-up lists filled, and the heap and resident
//     memory it adds, against reading the two key columns alone;
//   - one type-ahead keystroke over 100,000 entries, against a scan of a
//     string list in place; and the first opening of the list;
//   - the save of a new 7 x 6 order through the editor's save routine,
//     against raw inserts of the same rows in one transaction;
//   - start-up to a shown main window (the splash's wait left out), against
//     a bare program that opens the same database and shows a window with as
//     many controls.
//
//   bench_editor [--benchmark_filter=...]   (TOLVANE_BENCH_DIR: where the files go)
#include "BenchSupport.h"

#include "app/init.h"
#include "core/CodePage936.h"
#include "core/MessageBoxService.h"
#include "core/ProgramFolder.h"
#include "core/ProgramState.h"
#include "orders/OrderSave.h"
#include "orders/db/OrderDatabase.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

using namespace benchsupport;

// In use from the heap, large blocks (their own mappings) included.
double heapMB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1
               ? fields.at(1).toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
               : 0;
}

// A program folder with settings, password, label program and the database.
struct Bench
{
    std::unique_ptr<QTemporaryDir> dir;
    QString dbFile;
    QString connStr;
    std::unique_ptr<orders::db::OrderDatabase> db;
    int nextOrder = 0;

    static Bench& get()
    {
        static Bench bench;
        return bench;
    }

    Bench()
    {
        dir = benchFolder(QStringLiteral("editor"));
        const QString folder = dir->path();
        QDir(folder).mkpath(QStringLiteral("Data"));
        QDir(folder).mkpath(QStringLiteral("labelprog"));
        QFile lmw(folder + QStringLiteral("/labelprog/LMW.EXE"));
        lmw.open(QIODevice::WriteOnly);
        lmw.close();
        QFile ini(folder + QStringLiteral("/bresk.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(core::toCodePage936(
            QStringLiteral("[打印程序]\r\npath=%1/labelprog\r\n[格式]\r\n0=2\r\n1=普通吊牌\r\n"
                           "2=童装吊牌\r\n")
                .arg(folder)));
        ini.close();
        QFile password(folder + QStringLiteral("/dbpassword"));
        password.open(QIODevice::WriteOnly);
        password.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        password.write(Password.toUtf8() + '\n');
        password.close();

        dbFile = folder + QStringLiteral("/Data/bresk.db");
        db = newOrderDatabase(dbFile, &connStr);
        fill();
        core::setProgramFolder(folder);
        core::init::state().DbPath = dbFile;
        core::init::state().ConnStr = connStr;
        core::init::state().TagFormatCount = 0;
    }

    void fill()
    {
        QElapsedTimer timer;
        timer.start();
        // Samples are added style by style but numbered across styles, so
        // the two lists come in different orders, as in a real database.
        fillOrders(db->handle(), SampleNumbers::AcrossStyles);
        std::fprintf(stderr, "filled %d orders in %.1f s (%s)\n", Styles * SamplesPerStyle,
                     timer.elapsed() / 1000.0, qPrintable(dir->path()));
    }
};

// One main window for the list benchmarks, made once and dropped by main()
// while the application still exists.
std::unique_ptr<windows::frmMain>& windowHolder()
{
    static std::unique_ptr<windows::frmMain> w;
    return w;
}

windows::frmMain& window()
{
    if (!windowHolder()) {
        Bench::get();
        windowHolder() = std::make_unique<windows::frmMain>();
    }
    return *windowHolder();
}

QComboBox* sampleList()
{
    return window().findChild<QComboBox*>(QStringLiteral("Combo2"));
}

// --- query mode

void BM_QueryMode(benchmark::State& state)
{
    windows::frmMain& w = window();
    w.newOrder();
    const double heapBefore = heapMB();
    const double residentBefore = residentMB();
    double firstHeap = 0;
    double firstResident = 0;
    bool first = true;
    for (auto _ : state) {
        w.queryMode();
        if (first) {
            firstHeap = heapMB() - heapBefore;
            firstResident = residentMB() - residentBefore;
            first = false;
        }
    }
    state.counters["entries"] = double(sampleList()->count());
    state.counters["heap_added_MB"] = firstHeap;
    state.counters["rss_added_MB"] = firstResident;
}
BENCHMARK(BM_QueryMode)->Unit(benchmark::kMillisecond)->Iterations(5);

// The two key columns read alone, in the lists' orders, into string lists.
void BM_RawKeyColumns(benchmark::State& state)
{
    sqlite3* h = Bench::get().db->handle();
    const double heapBefore = heapMB();
    double added = 0;
    for (auto _ : state) {
        QStringList lists[2];
        const char* const sql[] = {"SELECT SampleNo FROM Main ORDER BY SampleNo, RecNo",
                                   "SELECT StyleNo FROM Main ORDER BY StyleNo, RecNo"};
        for (int i = 0; i < 2; ++i) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(h, sql[i], -1, &s, nullptr);
            lists[i].reserve(Styles * SamplesPerStyle);
            while (sqlite3_step(s) == SQLITE_ROW)
                lists[i].append(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                      sqlite3_column_bytes(s, 0)));
            sqlite3_finalize(s);
        }
        added = heapMB() - heapBefore;
        benchmark::DoNotOptimize(lists);
    }
    state.counters["heap_added_MB"] = added;
}
BENCHMARK(BM_RawKeyColumns)->Unit(benchmark::kMillisecond)->Iterations(5);

// --- type-ahead

const char* const Typed[] = {"sp0", "sp05", "sp099999", "zz"};

void BM_TypeAheadKey(benchmark::State& state)
{
    windows::frmMain& w = window();
    QComboBox* box = sampleList();
    if (box->count() == 0)
        w.queryMode();
    {
        // The text as the operator left it; the handler runs once a loop.
        const QSignalBlocker quiet(box);
        box->setEditText(QString::fromLatin1(Typed[state.range(0)]));
    }
    for (auto _ : state)
        w.Combo2_Change();
    state.SetLabel(Typed[state.range(0)]);
}
BENCHMARK(BM_TypeAheadKey)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A bare scan of a string list in place for the same texts.
void BM_RawTypeAheadScan(benchmark::State& state)
{
    static const QStringList entries = [] {
        QStringList out;
        for (int i = 0; i < Styles * SamplesPerStyle; ++i)
            out.append(sampleNo(i));
        return out;
    }();
    const QString typed = QString::fromLatin1(Typed[state.range(0)]);
    for (auto _ : state) {
        int found = -1;
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).startsWith(typed, Qt::CaseInsensitive)) {
                found = i;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(Typed[state.range(0)]);
}
BENCHMARK(BM_RawTypeAheadScan)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The first opening of a freshly filled list, as the first match does.
void BM_OpenList(benchmark::State& state)
{
    windows::frmMain& w = window();
    QComboBox* box = sampleList();
    for (auto _ : state) {
        state.PauseTiming();
        w.queryMode();
        state.ResumeTiming();
        box->showPopup();
        QCoreApplication::processEvents();
        state.PauseTiming();
        box->hidePopup();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- save

orders::GridTexts fullGrid()
{
    orders::GridTexts grid;
    for (const char* z : Sizes)
        grid.sizes.append(QString::fromLatin1(z));
    for (const char* c : Colors) {
        grid.colors.append(QString::fromLatin1(c));
        grid.cells.append(QStringList{"12", "12", "12", "12", "12", "12"});
    }
    return grid;
}

void BM_EditorSave(benchmark::State& state)
{
    auto& bench = Bench::get();
    const orders::GridTexts grid = fullGrid();
    QString error;
    for (auto _ : state) {
        const int n = bench.nextOrder++;
        const orders::OrderTexts order{
            QStringLiteral("NEW%1").arg(n), QStringLiteral("NST%1").arg(n),
            QStringLiteral("衬衫"),         QStringLiteral("99.00"),
            QStringLiteral("面料:棉"),      QStringLiteral("普通吊牌"),
            QStringLiteral("中国"),         QStringLiteral("0000")};
        if (!orders::saveOrderRows(
                *bench.db, order, grid, [](const QString&) { return true; }, &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same 50 rows (1 Main, 7 Color, 42 StySize) in one transaction.
void BM_RawSaveOneTransaction(benchmark::State& state)
{
    auto& bench = Bench::get();
    sqlite3* h = bench.db->handle();
    RawStatement addMain(h, "INSERT INTO Main (SampleNo, StyleNo, StyleName, Price, Qua, PrtStyle, "
                            "chandi, SXT) VALUES (?, ?, '衬衫', '99.00', '面料:棉', '普通吊牌', "
                            "'中国', '0000')");
    RawStatement addColor(h, "INSERT INTO Color (StyleNo, ColorNo) VALUES (?, ?)");
    RawStatement addSize(h, "INSERT INTO StySize (StyleNo, ColorNo, SizeNo, Quantity) "
                            "VALUES (?, ?, ?, 12)");
    auto run = [](sqlite3_stmt* s, std::initializer_list<const char*> texts) {
        int i = 1;
        for (const char* t : texts)
            sqlite3_bind_text(s, i++, t, -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
    };
    for (auto _ : state) {
        const int n = bench.nextOrder++;
        const QByteArray sample = QStringLiteral("NEW%1").arg(n).toUtf8();
        const QByteArray style = QStringLiteral("NST%1").arg(n).toUtf8();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        run(addMain.s, {sample.constData(), style.constData()});
        for (const char* c : Colors) {
            run(addColor.s, {style.constData(), c});
            for (const char* z : Sizes)
                run(addSize.s, {style.constData(), c, z});
        }
        if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_RawSaveOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(30);

// --- start-up

int controlCount = 0;

// The start-up to the main window shown, the splash's wait left out. With
// argument 0 the database is opened during the splash, untimed, as the
// start-up does; with 1 that open is timed too.
void BM_StartupToMainWindow(benchmark::State& state)
{
    Bench::get();
    const bool timeTheOpen = state.range(0) != 0;
    app::init::setStartupHooks({[&state, timeTheOpen](const std::function<void()>& whileShown) {
                                    if (!timeTheOpen)
                                        state.PauseTiming();
                                    whileShown();
                                    if (!timeTheOpen)
                                        state.ResumeTiming();
                                },
                                nullptr});
    for (auto _ : state) {
        core::init::resetState();
        if (!app::init::Main())
            state.SkipWithError("start-up ended");
        QCoreApplication::processEvents();
        state.PauseTiming();
        auto* form = qobject_cast<QWidget*>(core::init::state().MainForm.data());
        if (form) {
            controlCount = int(form->findChildren<QWidget*>().size());
            form->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::init::releaseInstanceLock();
        state.ResumeTiming();
    }
    state.counters["controls"] = controlCount;
    app::init::resetStartupHooks();
}
BENCHMARK(BM_StartupToMainWindow)
    ->ArgName("open_timed")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// A bare program: open the database with its key, read the table list, show
// a window with as many controls. With argument 0 the window alone.
void BM_BareStartup(benchmark::State& state)
{
    const bool open = state.range(0) != 0;
    auto& bench = Bench::get();
    const int controls = controlCount > 0 ? controlCount : 150;
    const QByteArray file = QFile::encodeName(bench.dbFile);
    const QByteArray key = Password.toUtf8();
    for (auto _ : state) {
        sqlite3* h = nullptr;
        if (open) {
            sqlite3_open_v2(file.constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_key(h, key.constData(), int(key.size()));
            if (sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
                SQLITE_OK)
                state.SkipWithError("bare open failed");
        }
        auto window = std::make_unique<QWidget>();
        window->resize(776, 428);
        for (int i = 0; i < controls; ++i) {
            auto* edit = new QLineEdit(window.get());
            edit->setGeometry((i % 10) * 70, (i / 10) * 25, 65, 22);
        }
        window->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        sqlite3_close_v2(h);
        state.ResumeTiming();
    }
    state.counters["controls"] = controls;
}
BENCHMARK(BM_BareStartup)
    ->ArgName("open")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Any box is a fault of the set-up: say it and go on.
    core::MessageBoxService::setAnswerer([](const core::MessageRequest& r, QWidget*) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(r.text));
        return core::MsgAnswer::Ok;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windowHolder().reset();
    return 0;
}
