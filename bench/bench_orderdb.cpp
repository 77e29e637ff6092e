// The order database at the size of a busy firm: 100,000 orders over 20,000
// styles of 7 colours x 6 sizes (840,000 quantity rows). Measures the
// look-up of one order with its colours and sizes in each size order, and the
// row-by-row save of a new 7 x 6 order, through the access layer and as raw
// SQLite statements side by side; and the cost of the case-folding key
// collation against SQLite's NOCASE on the same 100,000 keys.
//
//   bench_orderdb [--benchmark_filter=...]    (TOLVANE_BENCH_DIR: where the file goes)
#include "BenchSupport.h"

#include "core/NumberPrefix.h"
#include "orders/db/OrderDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

namespace {

using namespace benchsupport;

// Lets raw SQL sort sizes by core::numberPrefix, the program's own reading of a number at the
// start of a text. It is registered for exactly one argument, so the count goes unread.
void numberPrefixFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    sqlite3_result_double(context, core::numberPrefix(QString::fromUtf8(text)));
}

// The one database that all benchmarks here share. The first call of get() builds and fills it,
// before that benchmark's timed loop, and later benchmarks find it as the earlier ones left it,
// saved orders included.
struct Bench
{
    // Declared before db, so it is destroyed after it: the database closes before its folder is
    // removed.
    std::unique_ptr<QTemporaryDir> dir;
    QString connStr;
    std::unique_ptr<orders::db::OrderDatabase> db;
    // Shared by both save benchmarks and never set back, so no new order repeats a number. If each
    // runs once, the first saves NEW0 to NEW29 and the second NEW30 to NEW59.
    int nextOrder = 0;

    static Bench& get()
    {
        static Bench bench;
        return bench;
    }

    Bench()
    {
        dir = benchFolder(QStringLiteral("orderdb"));
        db = newOrderDatabase(dir->path() + QStringLiteral("/bresk.db"), &connStr);
        // SQLite keeps the function per connection, so a statement that calls numprefix can be
        // prepared only on this handle, and only after this line.
        sqlite3_create_function(db->handle(), "numprefix", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                nullptr, numberPrefixFunction, nullptr, nullptr);
        fill();
    }

    void fill()
    {
        QElapsedTimer timer;
        timer.start();
        sqlite3* h = db->handle();
        fillOrders(h, SampleNumbers::ByStyle);
        // The same 100,000 sample numbers under SQLite's NOCASE, to weigh the
        // collation alone.
        sqlite3_exec(h,
                     "CREATE TABLE KeysNocase (RecNo INTEGER PRIMARY KEY, "
                     "SampleNo TEXT COLLATE NOCASE);"
                     "CREATE INDEX KeysNocase_SampleNo ON KeysNocase (SampleNo);"
                     "INSERT INTO KeysNocase SELECT RecNo, SampleNo FROM Main;",
                     nullptr, nullptr, nullptr);
        orders::db::Rows rows;
        QString error;
        // Counted from the tables rather than worked out from the constants, so the printed line
        // shows what was really stored: 100,000 and 840,000 after a full fill.
        db->select("SELECT (SELECT count(*) FROM Main), (SELECT count(*) FROM StySize)", {}, &rows,
                   &error, "count");
        std::fprintf(stderr, "filled %lld Main and %lld StySize rows in %.1f s (%s)\n",
                     rows.value(0).value(0).toLongLong(), rows.value(0).value(1).toLongLong(),
                     timer.elapsed() / 1000.0, qPrintable(dir->path()));
    }
};

// Both bounds are included, so the draw is 0 to 99,999, just the numbers fillOrders used; orders
// added by the saves are never drawn. The generator comes by reference so that each call moves it
// on.
int randomSample(std::mt19937& random)
{
    return std::uniform_int_distribution<int>(0, Styles * SamplesPerStyle - 1)(random);
}

// One iteration is nine calls into the layer: the order, its colours, then the sizes of each of
// the seven colours.
void BM_LayerLookup(benchmark::State& state)
{
    auto& bench = Bench::get();
    const auto order = orders::db::SizeOrder(state.range(0));
    // BM_RawLookup starts from the same seed, so both look up the same sequence of orders.
    std::mt19937 random(1);
    orders::db::Rows main;
    orders::db::Rows colors;
    orders::db::Rows sizes;
    QString error;
    for (auto _ : state) {
        // The stored key is in capitals and the one asked for in small letters, such as sp000042
        // for SP000042, so a match depends on the case-folding collation.
        bench.db->mainBySampleNo(sampleNo(randomSample(random)).toLower(), &main, &error);
        const QString style = main.first().text(2);
        bench.db->colorsOfStyle(style, &colors, &error);
        for (const auto& color : colors)
            bench.db->sizesOfColor(style, color.text(2), order, &sizes, &error);
        benchmark::DoNotOptimize(sizes);
    }
    // Six and not 42, because sizes is filled per colour and holds the last colour's rows here.
    if (sizes.size() != 6)
        state.SkipWithError("lookup found no sizes");
}
// The arguments are the enum's values, while BM_RawLookup counts places in its sizeSql. The two
// reports pair up only as long as both follow the same sequence.
BENCHMARK(BM_LayerLookup)
    ->ArgName("order")
    ->Arg(int(orders::db::SizeOrder::TextAscending))
    ->Arg(int(orders::db::SizeOrder::NumberAscending))
    ->Arg(int(orders::db::SizeOrder::TextDescending))
    ->Arg(int(orders::db::SizeOrder::NumberDescending));

void BM_RawLookup(benchmark::State& state)
{
    auto& bench = Bench::get();
    sqlite3* h = bench.db->handle();
    // Text, number, text descending, number descending, picked by the benchmark's argument. RecNo
    // stays ascending in all four, so sizes that compare equal keep their record order.
    static const char* const sizeSql[] = {
        "SELECT * FROM StySize WHERE StyleNo = ? AND ColorNo = ? ORDER BY SizeNo, RecNo",
        "SELECT * FROM StySize WHERE StyleNo = ? AND ColorNo = ? ORDER BY numprefix(SizeNo), RecNo",
        "SELECT * FROM StySize WHERE StyleNo = ? AND ColorNo = ? ORDER BY SizeNo DESC, RecNo",
        "SELECT * FROM StySize WHERE StyleNo = ? AND ColorNo = ? "
        "ORDER BY numprefix(SizeNo) DESC, RecNo"};
    // The statements are prepared once, ahead of the loop, so the timing holds no SQL parsing.
    RawStatement main(h, "SELECT * FROM Main WHERE SampleNo = ? ORDER BY RecNo");
    RawStatement colors(h, "SELECT * FROM Color WHERE StyleNo = ? ORDER BY RecNo");
    RawStatement sizes(h, sizeSql[state.range(0)]);
    std::mt19937 random(1);
    int found = 0;
    for (auto _ : state) {
        const QByteArray sample = sampleNo(randomSample(random)).toLower().toUtf8();
        // Bound without a copy: sample lives to the end of the iteration, and the next one binds
        // anew before it steps.
        sqlite3_bind_text(main.s, 1, sample.constData(), -1, SQLITE_STATIC);
        sqlite3_step(main.s);
        // Copied before the reset, which ends the life of the column's text.
        const QByteArray style(reinterpret_cast<const char*>(sqlite3_column_text(main.s, 2)));
        sqlite3_reset(main.s);
        sqlite3_bind_text(colors.s, 1, style.constData(), -1, SQLITE_STATIC);
        // Starts again for each order, so the check after the loop sees the last look-up alone: 7
        // colours x 6 sizes = 42.
        found = 0;
        while (sqlite3_step(colors.s) == SQLITE_ROW) {
            sqlite3_bind_text(sizes.s, 1, style.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(sizes.s, 2,
                              reinterpret_cast<const char*>(sqlite3_column_text(colors.s, 2)), -1,
                              SQLITE_TRANSIENT);
            while (sqlite3_step(sizes.s) == SQLITE_ROW)
                benchmark::DoNotOptimize(sqlite3_column_double(sizes.s, 4)), ++found;
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the next colour depends on this.
            sqlite3_reset(sizes.s);
        }
        sqlite3_reset(colors.s);
    }
    if (found != 42)
        state.SkipWithError("raw lookup found no sizes");
}
BENCHMARK(BM_RawLookup)->ArgName("order")->DenseRange(0, 3);

// The save as the editor makes it: each row looked up, then added, one
// statement at a time, each taking effect (and reaching the disk) at once.
void BM_LayerSave(benchmark::State& state)
{
    auto& bench = Bench::get();
    auto& db = *bench.db;
    QString error;
    orders::db::Rows rows;
    for (auto _ : state) {
        const int n = bench.nextOrder++;
        orders::db::MainRecord record{
            QStringLiteral("NEW%1").arg(n), QStringLiteral("NST%1").arg(n),
            QStringLiteral("衬衫"),         QStringLiteral("99.00"),
            QStringLiteral("面料:棉"),      QStringLiteral("普通吊牌"),
            QStringLiteral("中国"),         QStringLiteral("0000")};
        // The number is new, so this finds nothing; it is made for its cost. With the look-ups
        // below, a save is 50 searches and 50 inserts (1 + 7 + 42 of each).
        db.mainBySampleNo(record.SampleNo, &rows, &error);
        if (!db.insertMain(record, nullptr, &error))
            state.SkipWithError(qPrintable(error));
        for (const char* c : Colors) {
            const QString color = QString::fromLatin1(c);
            db.colorOfStyle(record.StyleNo, color, &rows, &error);
            db.insertColor(record.StyleNo, color, nullptr, &error);
            for (const char* z : Sizes) {
                const QString size = QString::fromLatin1(z);
                db.sizeRow(record.StyleNo, color, size, &rows, &error);
                db.insertSize(record.StyleNo, color, size, 12, nullptr, &error);
            }
        }
    }
}
// A fixed count, so the library does not choose its own and the shared tables grow by a known
// amount: 30 orders, or 1,500 rows.
BENCHMARK(BM_LayerSave)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same searches and inserts as BM_LayerSave, in the same order. There is no BEGIN, so here too
// each insert is its own transaction.
void BM_RawSave(benchmark::State& state)
{
    auto& bench = Bench::get();
    sqlite3* h = bench.db->handle();
    RawStatement findMain(h, "SELECT * FROM Main WHERE SampleNo = ?");
    RawStatement addMain(h, "INSERT INTO Main (SampleNo, StyleNo, StyleName, Price, Qua, PrtStyle, "
                            "chandi, SXT) VALUES (?, ?, '衬衫', '99.00', '面料:棉', '普通吊牌', "
                            "'中国', '0000')");
    RawStatement findColor(h, "SELECT * FROM Color WHERE StyleNo = ? AND ColorNo = ?");
    RawStatement addColor(h, "INSERT INTO Color (StyleNo, ColorNo) VALUES (?, ?)");
    RawStatement findSize(h,
                          "SELECT * FROM StySize WHERE StyleNo = ? AND ColorNo = ? AND SizeNo = ?");
    RawStatement addSize(h, "INSERT INTO StySize (StyleNo, ColorNo, SizeNo, Quantity) "
                            "VALUES (?, ?, ?, 12)");
    // Binds the texts to parameters 1, 2, 3 in the order given, then steps until no row comes
    // back. That serves both kinds of statement: a search is read to its end, an insert is done at
    // the first step.
    auto run = [](sqlite3_stmt* s, std::initializer_list<const char*> texts) {
        int i = 1;
        for (const char* t : texts)
            sqlite3_bind_text(s, i++, t, -1, SQLITE_TRANSIENT);
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
    };
    for (auto _ : state) {
        const int n = bench.nextOrder++;
        const QByteArray sample = QStringLiteral("NEW%1").arg(n).toUtf8();
        const QByteArray style = QStringLiteral("NST%1").arg(n).toUtf8();
        run(findMain.s, {sample.constData()});
        run(addMain.s, {sample.constData(), style.constData()});
        for (const char* c : Colors) {
            run(findColor.s, {style.constData(), c});
            run(addColor.s, {style.constData(), c});
            for (const char* z : Sizes) {
                run(findSize.s, {style.constData(), c, z});
                run(addSize.s, {style.constData(), c, z});
            }
        }
    }
}
BENCHMARK(BM_RawSave)->Unit(benchmark::kMillisecond)->Iterations(30);

// Index look-up of one key among 100,000: KEYFOLD (Unicode folding, a call
// into the program per comparison) against NOCASE (A to Z, inside SQLite).
void BM_KeyCollation(benchmark::State& state)
{
    auto& bench = Bench::get();
    // Argument 1 searches the NOCASE copy, 0 the real table. The copy was made during the fill, so
    // orders saved since are in Main alone: 60 more keys if both saves ran once.
    RawStatement find(bench.db->handle(), state.range(0)
                                              ? "SELECT RecNo FROM KeysNocase WHERE SampleNo = ?"
                                              : "SELECT RecNo FROM Main WHERE SampleNo = ?");
    std::mt19937 random(1);
    for (auto _ : state) {
        const QByteArray sample = sampleNo(randomSample(random)).toLower().toUtf8();
        sqlite3_bind_text(find.s, 1, sample.constData(), -1, SQLITE_STATIC);
        // The reset below readies the statement for the next key; a miss marks the run as failed,
        // so a search that finds nothing is not reported as a time.
        if (sqlite3_step(find.s) != SQLITE_ROW)
            state.SkipWithError("key not found");
        sqlite3_reset(find.s);
    }
}
BENCHMARK(BM_KeyCollation)->ArgName("nocase")->Arg(0)->Arg(1);

} // namespace

// No database is built here: a filter that matches no benchmark ends at once, and one that does
// match pays for the fill at its first Bench::get(). Initialize takes the library's own flags out
// of argv.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
