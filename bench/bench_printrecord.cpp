// The print record of one cell written to both print tables, as each label
// job does: the record built from the order's texts and the size's row, the
// order database's "print" replaced in one change, the dBase table's record
// overwritten. Side by side with the raw engines taking the same 41 values:
// one DELETE and one INSERT in a transaction on the same connection, and a
// shapelib open, 41 field writes and close.
//
//   bench_printrecord [--benchmark_filter=...]    (TOLVANE_BENCH_DIR: where the files go)
#include "BenchSupport.h"

#include "core/CodePage936.h"
#include "core/NumberPrefix.h"
#include "core/PrintFields.h"
#include "orders/db/OrderDatabase.h"
#include "tagprint/PrintDbf.h"
#include "tagprint/run/PrintRecord.h"
#include "tagprint/run/PrintTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <shapefil.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

using namespace benchsupport;

struct Bench
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<orders::db::OrderDatabase> db;
    QString dbf;
    tagprint::run::RecordInputs inputs;
    orders::flags::Measurements row{QStringLiteral("身长:62cm"), QStringLiteral("胸围:88cm"),
                                    QStringLiteral("臀围:90cm"), QStringLiteral("体重:55kg")};

    static Bench& get()
    {
        static Bench bench;
        return bench;
    }

    Bench()
    {
        dir = benchFolder(QStringLiteral("printrecord"));
        db = newOrderDatabase(dir->path() + QStringLiteral("/bresk.db"));
        QString error;
        dbf = dir->path() + QStringLiteral("/print.dbf");
        if (!tagprint::printdbf::create(dbf, &error)) {
            fail(error);
        }
        inputs.styleNo = QStringLiteral("C912XA3456");
        inputs.styleName = QStringLiteral("女式针织开衫");
        inputs.price = QStringLiteral("￥299.00");
        inputs.quality = QStringLiteral("面料:100%棉\r\n里料:涤纶\r\n洗涤:手洗");
        inputs.origin = QStringLiteral("中国");
        inputs.barcode = QStringLiteral("112134560503");
        inputs.flags = QStringLiteral("1111");
        inputs.size = QStringLiteral("M");
        inputs.color = QStringLiteral("05");
        inputs.quantity = QStringLiteral("12");
    }

    QStringList record() const { return tagprint::run::buildPrintRecord(inputs, row).values; }
};

void BM_PrintRecordBothTables(benchmark::State& state)
{
    Bench& b = Bench::get();
    QString error;
    for (auto _ : state) {
        const QStringList values = b.record();
        if (!tagprint::run::writePrintTables(*b.db, b.dbf, values, &error)) {
            fail(error);
        }
    }
}
BENCHMARK(BM_PrintRecordBothTables)->Unit(benchmark::kMillisecond);

void BM_RawBothTables(benchmark::State& state)
{
    Bench& b = Bench::get();
    const QStringList values = b.record();
    namespace pf = core::printfields;
    // The values as each engine takes them, made once.
    QList<QByteArray> utf8, gbk;
    for (int i = 0; i < pf::Count; ++i) {
        utf8 << values[i].toUtf8();
        gbk << core::toCodePage936(values[i]);
    }
    const double qty = core::numberPrefix(values[pf::QTY]);
    QByteArray sql = "INSERT INTO \"print\" VALUES (";
    for (int i = 0; i < pf::Count; ++i) {
        sql += i ? ",?" : "?";
    }
    sql += ')';
    sqlite3* h = b.db->handle();
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(h, sql.constData(), -1, &insert, nullptr) != SQLITE_OK) {
        fail(QString::fromUtf8(sqlite3_errmsg(h)));
    }
    const QByteArray path = QFile::encodeName(b.dbf);
    for (auto _ : state) {
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "DELETE FROM \"print\"", nullptr, nullptr, nullptr);
        for (int i = 0; i < pf::Count; ++i) {
            if (i == pf::QTY) {
                sqlite3_bind_double(insert, i + 1, qty);
            } else {
                sqlite3_bind_text(insert, i + 1, utf8[i].constData(), int(utf8[i].size()),
                                  SQLITE_STATIC);
            }
        }
        if (sqlite3_step(insert) != SQLITE_DONE) {
            fail(QString::fromUtf8(sqlite3_errmsg(h)));
        }
        sqlite3_reset(insert);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);

        DBFHandle table = DBFOpen(path.constData(), "r+b");
        if (!table) {
            fail(QStringLiteral("raw DBFOpen failed"));
        }
        for (int i = 0; i < pf::Count; ++i) {
            if (i == pf::QTY) {
                DBFWriteDoubleAttribute(table, 0, i, qty);
            } else {
                DBFWriteStringAttribute(table, 0, i, gbk[i].constData());
            }
        }
        DBFClose(table);
    }
    sqlite3_finalize(insert);
}
BENCHMARK(BM_RawBothTables)->Unit(benchmark::kMillisecond);

// The record alone, without a write.
void BM_BuildRecord(benchmark::State& state)
{
    Bench& b = Bench::get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.record());
    }
}
BENCHMARK(BM_BuildRecord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
