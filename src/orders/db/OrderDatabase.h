#pragma once

#include "orders/db/OpenError.h"
#include "orders/db/Row.h"

#include <QString>
#include <QStringView>
#include <QVariantList>

#include <functional>

#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace orders::db {

// Column values of a Main row, columns 1 to 8 (RecNo is the database's).
struct MainRecord
{
    QString SampleNo;
    QString StyleNo;
    QString StyleName;
    QString Price; // stored exactly as given, never trimmed
    QString Qua;
    QString PrtStyle;
    QString chandi;
    QString SXT; // the measurement flags
};

// Columns 3 to 6 of an SXT row.
struct Measurements
{
    QString BodyLength;
    QString Chest;
    QString Weight;
    QString Hip;
};

// The order in which a colour's sizes come back. Text orders follow the key
// collation; number orders the value of the size's number prefix
// (core::numberPrefix: "110" is 110, "XL" is 0). Ties keep database order.
enum class SizeOrder
{
    TextAscending,
    NumberAscending,
    TextDescending,
    NumberDescending
};

// From the main window's two sort boxes: descending ("降序") and numeric ("数字").
SizeOrder sizeOrderFor(bool descending, bool numeric);

// The two phrase lists: tables Quastr and origin.
enum class PhraseList
{
    Quality,
    Origin
};

// One connection to the order database: open one per window that needs one.
//
//   orders::db::OrderDatabase db;
//   QString error;
//   if (!db.open(core::init::state().ConnStr, &error)) { show error; db.openError() tells why }
//   orders::db::Rows rows;
//   if (db.mainBySampleNo(text, &rows, &error) && !rows.isEmpty()) rows.first().text("StyleNo");
//
// Selections return whole rows in the table's column order (Row: by position
// or by case-free name, NULL apart from ""), in database (insertion) order
// unless an order is named. Search texts are bound, never spliced into SQL,
// and are searched as given: the caller trims where its rule says so.
// Writes store every text trimmed of blanks, except Main.Price. Each write
// takes effect at once, unless a transaction is open (begin() to commit());
// a failing one returns false with a message naming the table and the cause.
// `newRecNo`, where offered, receives the row's RecNo.
class OrderDatabase
{
public:
    OrderDatabase();
    ~OrderDatabase();
    OrderDatabase(const OrderDatabase&) = delete;
    OrderDatabase& operator=(const OrderDatabase&) = delete;

    // Opens from the connection string. On failure `error` receives the
    // operator's message (describeOpenError) and openError() the cause.
    bool open(const QString& connStr, QString* error);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    OpenError openError() const { return m_openError; }
    QString file() const { return m_file; }

    // Connections of this process open right now (compaction needs none).
    static int openConnections();

    // One transaction over the writes that follow, with the write lock taken
    // at once: commit() makes them take effect together, reaching the disk
    // once; rollback() leaves the database as it was at begin(). A failed
    // commit leaves the transaction open for the rollback.
    bool begin(QString* error);
    bool commit(QString* error);
    void rollback();
    bool inTransaction() const;

    // --- Main
    bool mainBySampleNo(const QString& sampleNo, Rows* rows, QString* error);
    bool mainByStyleNo(const QString& styleNo, Rows* rows, QString* error);
    bool mainOrderedBySampleNo(Rows* rows, QString* error);
    bool mainOrderedByStyleNo(Rows* rows, QString* error); // duplicates kept
    // One key column of every Main row alone, in the order of the two
    // queries above, each text handed to `each` as read (NULL as "").
    enum class MainKey
    {
        SampleNo,
        StyleNo
    };
    bool mainKeys(MainKey key, const std::function<void(QStringView)>& each, QString* error);
    bool insertMain(const MainRecord& record, qint64* newRecNo, QString* error);
    bool updateMain(qint64 recNo, const MainRecord& record, QString* error);
    // Deletes the first row (lowest RecNo) whose SampleNo equals the text;
    // `deleted` tells whether there was one.
    bool deleteMainBySampleNo(const QString& sampleNo, bool* deleted, QString* error);

    // --- Color
    bool colorsOfStyle(const QString& styleNo, Rows* rows, QString* error);
    bool colorOfStyle(const QString& styleNo, const QString& colorNo, Rows* rows, QString* error);
    bool insertColor(const QString& styleNo, const QString& colorNo, qint64* newRecNo,
                     QString* error);
    bool deleteColor(qint64 recNo, QString* error);
    bool deleteColorsOfStyle(const QString& styleNo, QString* error);

    // --- StySize
    bool sizesOfColor(const QString& styleNo, const QString& colorNo, SizeOrder order, Rows* rows,
                      QString* error);
    bool sizeRow(const QString& styleNo, const QString& colorNo, const QString& sizeNo, Rows* rows,
                 QString* error);
    // Every row of the style, all colours, in the order they were added.
    bool sizesOfStyle(const QString& styleNo, Rows* rows, QString* error);
    // Each size of the style once (the spelling and place of its first row).
    bool distinctSizesOfStyle(const QString& styleNo, QStringList* sizes, QString* error);
    bool insertSize(const QString& styleNo, const QString& colorNo, const QString& sizeNo,
                    double quantity, qint64* newRecNo, QString* error);
    bool updateSize(qint64 recNo, const QString& styleNo, const QString& colorNo,
                    const QString& sizeNo, double quantity, QString* error);
    bool deleteSizesOfColor(const QString& styleNo, const QString& colorNo, QString* error);
    bool deleteSizesOfStyleSize(const QString& styleNo, const QString& sizeNo, QString* error);
    bool deleteSizesOfStyle(const QString& styleNo, QString* error);

    // --- Quastr and origin (column 1 is the phrase)
    bool phrases(PhraseList list, Rows* rows, QString* error);
    bool phrasesEqual(PhraseList list, const QString& phrase, Rows* rows, QString* error);
    bool insertPhrase(PhraseList list, const QString& phrase, qint64* newRecNo, QString* error);
    bool deletePhrase(PhraseList list, qint64 recNo, QString* error);

    // --- SXT (column 2 is the size code; 3 to 6 the measurements)
    bool measurementRows(Rows* rows, QString* error);
    bool measurementsOf(const QString& sizeCode, Rows* rows, QString* error);
    bool insertMeasurementRow(const QString& sizeCode, qint64* newRecNo, QString* error);
    bool setMeasurements(qint64 recNo, const Measurements& values, QString* error);
    // A new row with its code and its four texts in one write, so that a
    // refused write leaves no half-filled row (SizeRows.cpp).
    bool insertMeasurements(const QString& sizeCode, const Measurements& values, qint64* newRecNo,
                            QString* error);
    bool deleteMeasurementRow(qint64 recNo, QString* error);

    // --- print: empties the table and adds the one record, as one change.
    // `values` holds the 41 fields by position. QTY is stored as a number: a
    // text counts by its number prefix, as in tagprint::printdbf::writeRecord, so one
    // list serves both print tables.
    bool writePrintRecord(const QStringList& values, QString* error);
    bool writePrintRecord(const QVariantList& values, QString* error);
    bool printRecord(Rows* rows, QString* error);

    // For tools and benchmarks that need the engine itself.
    sqlite3* handle() const { return m_db; }

    // Runs a statement with bound parameters (for tools and tests).
    bool select(const char* sql, const QVariantList& params, Rows* rows, QString* error,
                const char* what);
    bool execute(const char* sql, const QVariantList& params, QString* error, const char* what,
                 qint64* newRowId = nullptr, int* changes = nullptr);

private:
    bool fail(OpenError why, QString* error, const QString& detail = {});
    void releaseHandle();
    sqlite3_stmt* prepare(const char* sql, QString* error, const char* what);
    sqlite3_stmt* prepareBound(const char* sql, const QVariantList& params, QString* error,
                               const char* what);
    QString failure(const char* what) const;

    sqlite3* m_db = nullptr;
    OpenError m_openError = OpenError::None;
    QString m_file;
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;
};

} // namespace orders::db
