/*
 * Builds a keyed order database of known size for the benchmarks to time against. A benchmark
 * takes a folder from benchFolder, gives newOrderDatabase a path inside it, and passes the open
 * handle to fillOrders, which needs the tables createDatabase has made. sampleNo and styleNo turn
 * a counter into a key, so a caller can name a filled row from its number alone.
 */
#include "BenchSupport.h"

#include "orders/db/ConnectionString.h"
#include "orders/db/DatabaseMaker.h"

#include <QDir>
#include <QProcess>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace benchsupport {

// newOrderDatabase both creates and opens with this key, so code that opens the file by itself
// must give the same one.
const QString Password = QStringLiteral("k7kj3dn2pl0qde8jy");
const char* const Colors[7] = {"RED", "BLUE", "GREEN", "BLACK", "WHITE", "GREY", "NAVY"};
// Numbers and letters are mixed so that the size orders differ: as text "100" comes before "90",
// as a number after it.
const char* const Sizes[6] = {"110", "90", "XL", "100", "L", "120"};

void fail(const QString& why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    // abort runs no destructors, so a QTemporaryDir still held at this point stays on disk.
    std::abort();
}

std::unique_ptr<QTemporaryDir> benchFolder(const QString& name)
{
    const QByteArray where = qgetenv("TOLVANE_BENCH_DIR");
    // QTemporaryDir replaces the six X's with its own characters, so runs side by side get
    // separate folders. The folder is removed with the returned object, which must therefore
    // outlive the files' use.
    return std::make_unique<QTemporaryDir>(
        (where.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(where)) + QLatin1Char('/') +
        name + QStringLiteral("-bench-XXXXXX"));
}

std::unique_ptr<orders::db::OrderDatabase> newOrderDatabase(const QString& file, QString* connStr)
{
    const QString conn = orders::db::buildConnectionString(file, Password);
    QString error;
    if (!orders::db::createDatabase(file, Password, QStringLiteral(TOLVANE_SCHEMA_DIR),
                                    orders::db::Seed::None, &error)) {
        fail(error);
    }
    auto db = std::make_unique<orders::db::OrderDatabase>();
    if (!db->open(conn, &error)) {
        fail(error);
    }
    // Written only after the open has succeeded; null means the caller does not want it.
    if (connStr) {
        *connStr = conn;
    }
    return db;
}

QString sampleNo(int i)
{
    // Zero-padded to six digits, so text order is number order: 42 gives SP000042, and the last
    // filled order is SP099999.
    return QStringLiteral("SP%1").arg(i, 6, 10, QLatin1Char('0'));
}

QString styleNo(int i)
{
    return QStringLiteral("ST%1").arg(i, 5, 10, QLatin1Char('0'));
}

void fillOrders(sqlite3* h, SampleNumbers numbers)
{
    // One transaction for 20,000 x (5 + 7 + 42) = 1,080,000 inserts; without it each would commit
    // by itself.
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* main = nullptr;
    sqlite3_stmt* color = nullptr;
    sqlite3_stmt* size = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO Main (SampleNo, StyleNo, StyleName, Price, Qua, "
                       "PrtStyle, chandi, SXT) VALUES (?, ?, '衬衫', '1,234.56', "
                       "'面料:100%棉', '普通吊牌', '中国', '1111')",
                       -1, &main, nullptr);
    sqlite3_prepare_v2(h, "INSERT INTO Color (StyleNo, ColorNo) VALUES (?, ?)", -1, &color,
                       nullptr);
    sqlite3_prepare_v2(h,
                       "INSERT INTO StySize (StyleNo, ColorNo, SizeNo, Quantity) "
                       "VALUES (?, ?, ?, ?)",
                       -1, &size, nullptr);
    for (int s = 0; s < Styles; ++s) {
        const QByteArray style = styleNo(s).toUtf8();
        for (int k = 0; k < SamplesPerStyle; ++k) {
            // Both ways use each number from 0 to 99,999 once. For s = 3, k = 2, ByStyle gives 3 x
            // 5 + 2 = 17 and AcrossStyles 2 x 20,000 + 3 = 40,003.
            const int n =
                numbers == SampleNumbers::ByStyle ? s * SamplesPerStyle + k : k * Styles + s;
            const QByteArray sample = sampleNo(n).toUtf8();
            sqlite3_bind_text(main, 1, sample.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(main, 2, style.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(main);
            sqlite3_reset(main);
        }
        for (const char* c : Colors) {
            sqlite3_bind_text(color, 1, style.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(color, 2, c, -1, SQLITE_STATIC);
            sqlite3_step(color);
            sqlite3_reset(color);
            for (const char* z : Sizes) {
                sqlite3_bind_text(size, 1, style.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(size, 2, c, -1, SQLITE_STATIC);
                sqlite3_bind_text(size, 3, z, -1, SQLITE_STATIC);
                sqlite3_bind_double(size, 4, 10);
                sqlite3_step(size);
                sqlite3_reset(size);
            }
        }
    }
    sqlite3_finalize(main);
    sqlite3_finalize(color);
    sqlite3_finalize(size);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

void writeWorkbook(const char* script, const QString& file)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(script), file});
    // False from the wait covers both a python3 that did not start and one still running after 120
    // seconds.
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        fail(QStringLiteral("cannot write the workbook: ") +
             QString::fromLocal8Bit(python.readAllStandardError()));
    }
}

} // namespace benchsupport
