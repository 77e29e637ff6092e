#pragma once

#include "orders/db/OrderDatabase.h"

#include <QString>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>

// The set-up the benchmarks share: their folder, a new order database, and
// the orders of a busy firm written straight through SQLite.
namespace benchsupport {

// Stops the benchmark with the reason on standard error.
[[noreturn]] void fail(const QString& why);

// A new folder "<name>-bench-XXXXXX" under TOLVANE_BENCH_DIR, else the
// temporary folder.
std::unique_ptr<QTemporaryDir> benchFolder(const QString& name);

extern const QString Password;

// A new empty order database in file, opened under its connection string.
std::unique_ptr<orders::db::OrderDatabase> newOrderDatabase(const QString& file,
                                                            QString* connStr = nullptr);

// 100,000 orders: 20,000 styles of 7 colours x 6 sizes, 5 samples a style.
constexpr int Styles = 20000;
constexpr int SamplesPerStyle = 5;
extern const char* const Colors[7];
extern const char* const Sizes[6];

QString sampleNo(int i);
QString styleNo(int i);

enum class SampleNumbers
{
    ByStyle,     // a style's samples numbered one after another
    AcrossStyles // each style's k-th sample numbered k x Styles on
};

// Writes the orders, each with its colours and sizes of 10, in one
// transaction.
void fillOrders(sqlite3* h, SampleNumbers numbers);

// Writes the .xls workbook `file` with a python3 script that takes the
// file as its one argument (xlwt); stops the benchmark when it cannot.
void writeWorkbook(const char* script, const QString& file);

// One prepared statement, finalized on every way out.
struct RawStatement
{
    sqlite3_stmt* s = nullptr;
    RawStatement(sqlite3* h, const char* sql) { sqlite3_prepare_v2(h, sql, -1, &s, nullptr); }
    ~RawStatement() { sqlite3_finalize(s); }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;
};

} // namespace benchsupport
