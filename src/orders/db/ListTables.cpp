// The phrase lists (Quastr, origin), the size measurements (SXT) and the
// print record table.
#include "core/Blanks.h"
#include "orders/db/KeyText.h"
#include "orders/db/OrderDatabase.h"

#include "core/NumberPrefix.h"
#include "core/PrintFields.h"

#include <sqlite3.h>

namespace orders::db {

namespace {

// The four statements of one phrase list and its table name. The pointers refer to string
// literals, so they stay valid for the life of the program.
struct PhraseSql
{
    const char* all;
    const char* equal;
    const char* insert;
    const char* remove;
    const char* table;
};

// Picks the statements by list, because SQLite can bind values but not table or column names. The
// two tables name their phrase column differently: quastr and chandi. Any value other than Quality
// gets the origin set.
const PhraseSql& phraseSql(PhraseList list)
{
    static const PhraseSql quality{"SELECT * FROM Quastr ORDER BY RecNo",
                                   "SELECT * FROM Quastr WHERE quastr = ? ORDER BY RecNo",
                                   "INSERT INTO Quastr (quastr) VALUES (?)",
                                   "DELETE FROM Quastr WHERE RecNo = ?", "Quastr"};
    static const PhraseSql origin{"SELECT * FROM origin ORDER BY RecNo",
                                  "SELECT * FROM origin WHERE chandi = ? ORDER BY RecNo",
                                  "INSERT INTO origin (chandi) VALUES (?)",
                                  "DELETE FROM origin WHERE RecNo = ?", "origin"};
    return list == PhraseList::Quality ? quality : origin;
}

// Builds the operation name for error messages, such as "Quastr 查询". The result is a temporary:
// callers take constData() inside the call that uses it, which keeps the bytes alive until that
// call returns. Storing the pointer for later would leave it dangling.
QByteArray what(PhraseList list, const char* action)
{
    return QByteArray(phraseSql(list).table) + ' ' + action;
}

} // namespace

bool OrderDatabase::phrases(PhraseList list, Rows* rows, QString* error)
{
    return select(phraseSql(list).all, {}, rows, error, what(list, "查询").constData());
}

bool OrderDatabase::phrasesEqual(PhraseList list, const QString& phrase, Rows* rows, QString* error)
{
    return select(phraseSql(list).equal, {phrase}, rows, error, what(list, "查询").constData());
}

// The phrase is stored trimmed, while phrasesEqual() binds its text untouched, so a check for
// duplicates beforehand needs the trimmed text too.
bool OrderDatabase::insertPhrase(PhraseList list, const QString& phrase, qint64* newRecNo,
                                 QString* error)
{
    return execute(phraseSql(list).insert, {core::trimBlanks(phrase)}, error,
                   what(list, "新增").constData(), newRecNo);
}

// A RecNo that matches no row still returns true, since the DELETE itself succeeds.
bool OrderDatabase::deletePhrase(PhraseList list, qint64 recNo, QString* error)
{
    return execute(phraseSql(list).remove, {recNo}, error, what(list, "删除").constData());
}

bool OrderDatabase::measurementRows(Rows* rows, QString* error)
{
    return select("SELECT * FROM SXT ORDER BY RecNo", {}, rows, error, "SXT 查询");
}

bool OrderDatabase::measurementsOf(const QString& sizeCode, Rows* rows, QString* error)
{
    return select("SELECT * FROM SXT WHERE stysize = ? ORDER BY RecNo", {sizeCode}, rows, error,
                  "SXT 查询");
}

// Names the size code column alone; the measurement columns get what the table gives by default
// until setMeasurements() fills them.
bool OrderDatabase::insertMeasurementRow(const QString& sizeCode, qint64* newRecNo, QString* error)
{
    return execute("INSERT INTO SXT (stysize) VALUES (?)", {core::trimBlanks(sizeCode)}, error,
                   "SXT 新增", newRecNo);
}

bool OrderDatabase::setMeasurements(qint64 recNo, const Measurements& values, QString* error)
{
    // The values are bound by position: the four texts in the order of the SET list, then recNo
    // for the WHERE. Moving a column means moving its value as well.
    return execute("UPDATE SXT SET BodyLength = ?, Chest = ?, Weight = ?, Hip = ? WHERE RecNo = ?",
                   {core::trimBlanks(values.BodyLength), core::trimBlanks(values.Chest),
                    core::trimBlanks(values.Weight), core::trimBlanks(values.Hip), recNo},
                   error, "SXT 修改");
}

bool OrderDatabase::deleteMeasurementRow(qint64 recNo, QString* error)
{
    return execute("DELETE FROM SXT WHERE RecNo = ?", {recNo}, error, "SXT 删除");
}

namespace {

// Builds columns and marks in one pass over the field table, so value i lands in the column of
// field i. Two fields a and b would give (a, b) VALUES (?, ?).
QByteArray printInsertSql()
{
    QByteArray columns;
    QByteArray marks;
    for (const auto& field : core::printfields::fields) {
        if (!columns.isEmpty()) {
            columns += ", ";
            marks += ", ";
        }
        columns += field.name;
        marks += '?';
    }
    return "INSERT INTO \"print\" (" + columns + ") VALUES (" + marks + ")";
}

} // namespace

bool OrderDatabase::writePrintRecord(const QVariantList& values, QString* error)
{
    // Checked before anything is indexed or deleted: a short list would put QTY out of range or
    // leave marks unbound, which SQLite stores as NULL.
    if (values.size() != core::printfields::Count) {
        if (error)
            *error = QStringLiteral("打印记录应有 %1 个字段，实有 %2 个。")
                         .arg(core::printfields::Count)
                         .arg(values.size());
        return false;
    }
    static const QByteArray insertSql = printInsertSql();
    QVariantList bound = values;
    const QVariant& qty = values.at(core::printfields::QTY);
    bound[core::printfields::QTY] =
        qty.typeId() == QMetaType::QString ? core::numberPrefix(qty.toString()) : qty.toDouble();
    // The one record is replaced as one change: a failure keeps the old one.
    if (!execute("BEGIN IMMEDIATE", {}, error, "print 写入"))
        return false;
    if (execute("DELETE FROM \"print\"", {}, error, "print 写入") &&
        execute(insertSql.constData(), bound, error, "print 写入") &&
        execute("COMMIT", {}, error, "print 写入"))
        return true;
    // Run directly with its result ignored, so that `error` keeps the message of the step that
    // failed. If SQLite has already ended the transaction, this has nothing to undo.
    sqlite3_exec(handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// Wraps the texts as variants and leaves the count check to the other overload, where QTY then
// takes the number prefix branch.
bool OrderDatabase::writePrintRecord(const QStringList& values, QString* error)
{
    QVariantList bound;
    bound.reserve(values.size());
    for (const QString& value : values)
        bound.append(value);
    return writePrintRecord(bound, error);
}

bool OrderDatabase::printRecord(Rows* rows, QString* error)
{
    // Needs no ORDER BY, as writePrintRecord() leaves a single row.
    return select("SELECT * FROM \"print\"", {}, rows, error, "print 查询");
}

} // namespace orders::db
