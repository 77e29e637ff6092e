// The order tables: Main, Color and StySize.
#include "core/Blanks.h"
#include "orders/db/KeyText.h"
#include "orders/db/OrderDatabase.h"

#include "core/NumberPrefix.h"

#include <sqlite3.h>

#include <algorithm>

namespace orders::db {

namespace {

// The values follow the column order that insertMain and updateMain spell out, because both bind
// them by position: SampleNo fills the first placeholder and SXT the eighth. A column added to one
// place must be added to all three. Texts lose their outer blanks here, so the stored keys carry
// none; Price goes through as it is.
QVariantList mainValues(const MainRecord& r)
{
    return {core::trimBlanks(r.SampleNo),  core::trimBlanks(r.StyleNo),
            core::trimBlanks(r.StyleName), r.Price,
            core::trimBlanks(r.Qua),       core::trimBlanks(r.PrtStyle),
            core::trimBlanks(r.chandi),    core::trimBlanks(r.SXT)};
}

} // namespace

// Several orders may share a sample number, and RecNo then fixes their order. The key is passed on
// as given, since this file trims only what it writes.
bool OrderDatabase::mainBySampleNo(const QString& sampleNo, Rows* rows, QString* error)
{
    return select("SELECT * FROM Main WHERE SampleNo = ? ORDER BY RecNo", {sampleNo}, rows, error,
                  "Main 按 Sample No 查询");
}

bool OrderDatabase::mainByStyleNo(const QString& styleNo, Rows* rows, QString* error)
{
    return select("SELECT * FROM Main WHERE StyleNo = ? ORDER BY RecNo", {styleNo}, rows, error,
                  "Main 按 Style No 查询");
}

// Sorts exactly as mainKeys does for the sample number, so while the table is unchanged the nth
// row here belongs to the nth key there. The same holds for the style number order below.
bool OrderDatabase::mainOrderedBySampleNo(Rows* rows, QString* error)
{
    return select("SELECT * FROM Main ORDER BY SampleNo, RecNo", {}, rows, error,
                  "Main 按 Sample No 排序");
}

bool OrderDatabase::mainOrderedByStyleNo(Rows* rows, QString* error)
{
    return select("SELECT * FROM Main ORDER BY StyleNo, RecNo", {}, rows, error,
                  "Main 按 Style No 排序");
}

// Walks one key column in sorted order and hands each value to the callback while the statement is
// still running. A key held by three rows is handed over three times. The view points into
// SQLite's own buffer and dies with the next step or the reset, so the callback must copy what it
// wants to keep.
bool OrderDatabase::mainKeys(MainKey key, const std::function<void(QStringView)>& each,
                             QString* error)
{
    const bool bySample = key == MainKey::SampleNo;
    const char* what = bySample ? "Main 按 Sample No 排序" : "Main 按 Style No 排序";
    sqlite3_stmt* statement =
        prepareBound(bySample ? "SELECT SampleNo FROM Main ORDER BY SampleNo, RecNo"
                              : "SELECT StyleNo FROM Main ORDER BY StyleNo, RecNo",
                     {}, error, what);
    if (!statement)
        return false;
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            break;
        // Anything but a row or the end stops the walk. Keys already handed over are not taken
        // back, so a caller that gets false must drop what it collected. The error text is built
        // before the reset, while the failed step is still the statement's last call.
        if (rc != SQLITE_ROW) {
            if (error)
                *error = failure(what);
            sqlite3_reset(statement);
            return false;
        }
        // UTF-16 straight from the engine: no row, no variant, no copy.
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, 0));
        // Asked after the text call, so that the length belongs to the UTF-16 form. It counts
        // bytes, hence the halving: a key of 5 code units gives 10 bytes and a view of length 5.
        const int bytes = sqlite3_column_bytes16(statement, 0);
        // A NULL key arrives as a null view, so the callback is still called once for that row.
        each(text ? QStringView(text, bytes / 2) : QStringView());
    }
    // The statement is reset, not finalized, which ends its read of the table and leaves it ready
    // to run again.
    sqlite3_reset(statement);
    return true;
}

// RecNo is missing from the column list, so the database assigns it; newRecNo is there to receive
// it.
bool OrderDatabase::insertMain(const MainRecord& record, qint64* newRecNo, QString* error)
{
    return execute("INSERT INTO Main (SampleNo, StyleNo, StyleName, Price, Qua, PrtStyle, chandi, "
                   "SXT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   mainValues(record), error, "Main 新增", newRecNo);
}

// All eight columns are rewritten, so the record must hold the whole order: a field left empty by
// the caller replaces the stored value.
bool OrderDatabase::updateMain(qint64 recNo, const MainRecord& record, QString* error)
{
    QVariantList values = mainValues(record);
    // The record number comes last because the WHERE placeholder is the ninth, after the eight
    // columns.
    values.append(recNo);
    return execute("UPDATE Main SET SampleNo = ?, StyleNo = ?, StyleName = ?, Price = ?, Qua = ?, "
                   "PrtStyle = ?, chandi = ?, SXT = ? WHERE RecNo = ?",
                   values, error, "Main 修改");
}

// Removes at most one order, the one with the lowest RecNo. If records 4 and 9 share the sample
// number, the first call deletes 4 and a second deletes 9. Finding no match is no error: the
// result is true and the flag false.
bool OrderDatabase::deleteMainBySampleNo(const QString& sampleNo, bool* deleted, QString* error)
{
    int changes = 0;
    const bool ok = execute("DELETE FROM Main WHERE RecNo = (SELECT RecNo FROM Main WHERE "
                            "SampleNo = ? ORDER BY RecNo LIMIT 1)",
                            {sampleNo}, error, "Main 删除", nullptr, &changes);
    // The flag is optional, and is written on failure too, so that the caller never reads an old
    // value.
    if (deleted)
        *deleted = ok && changes > 0;
    return ok;
}

bool OrderDatabase::colorsOfStyle(const QString& styleNo, Rows* rows, QString* error)
{
    return select("SELECT * FROM Color WHERE StyleNo = ? ORDER BY RecNo", {styleNo}, rows, error,
                  "Color 查询");
}

bool OrderDatabase::colorOfStyle(const QString& styleNo, const QString& colorNo, Rows* rows,
                                 QString* error)
{
    return select("SELECT * FROM Color WHERE StyleNo = ? AND ColorNo = ? ORDER BY RecNo",
                  {styleNo, colorNo}, rows, error, "Color 查询");
}

// Looks for no existing pair first; a caller that wants each colour once can ask colorOfStyle
// before.
bool OrderDatabase::insertColor(const QString& styleNo, const QString& colorNo, qint64* newRecNo,
                                QString* error)
{
    return execute("INSERT INTO Color (StyleNo, ColorNo) VALUES (?, ?)",
                   {core::trimBlanks(styleNo), core::trimBlanks(colorNo)}, error, "Color 新增",
                   newRecNo);
}

// The statement names only Color. The sizes of that colour are removed through deleteSizesOfColor,
// and those of a whole style through deleteSizesOfStyle.
bool OrderDatabase::deleteColor(qint64 recNo, QString* error)
{
    return execute("DELETE FROM Color WHERE RecNo = ?", {recNo}, error, "Color 删除");
}

bool OrderDatabase::deleteColorsOfStyle(const QString& styleNo, QString* error)
{
    return execute("DELETE FROM Color WHERE StyleNo = ?", {styleNo}, error, "Color 删除");
}

// The text orders are left to SQLite, the number orders are sorted here. The difference shows with
// sizes of unequal length: as text "110" comes before "90", as numbers after it.
bool OrderDatabase::sizesOfColor(const QString& styleNo, const QString& colorNo, SizeOrder order,
                                 Rows* rows, QString* error)
{
    const QVariantList keys{styleNo, colorNo};
    const char* what = "StySize 查询";
    switch (order) {
    case SizeOrder::TextAscending:
        return select("SELECT * FROM StySize WHERE StyleNo = ? AND ColorNo = ? "
                      "ORDER BY SizeNo, RecNo",
                      keys, rows, error, what);
    // DESC applies to SizeNo alone; equal sizes still come in rising RecNo order.
    case SizeOrder::TextDescending:
        return select("SELECT * FROM StySize WHERE StyleNo = ? AND ColorNo = ? "
                      "ORDER BY SizeNo DESC, RecNo",
                      keys, rows, error, what);
    case SizeOrder::NumberAscending:
    case SizeOrder::NumberDescending:
        break;
    }
    if (!select("SELECT * FROM StySize WHERE StyleNo = ? AND ColorNo = ? ORDER BY RecNo", keys,
                rows, error, what))
        return false;
    // The number prefix rule is the program's own, so these two orders are
    // made here; the stable sort keeps database order among equal values.
    const bool descending = order == SizeOrder::NumberDescending;
    // Position 3 has to be SizeNo, counted in the table's own column order because of SELECT *.
    // Descending turns the comparison round instead of reversing the list, so two sizes that both
    // read as 90 keep their RecNo order either way. The strict comparison is required by the sort:
    // equal values must not count as less.
    std::stable_sort(rows->begin(), rows->end(), [descending](const Row& a, const Row& b) {
        const double va = core::numberPrefix(a.text(3));
        const double vb = core::numberPrefix(b.text(3));
        return descending ? va > vb : va < vb;
    });
    return true;
}

bool OrderDatabase::sizeRow(const QString& styleNo, const QString& colorNo, const QString& sizeNo,
                            Rows* rows, QString* error)
{
    return select("SELECT * FROM StySize WHERE StyleNo = ? AND ColorNo = ? AND SizeNo = ? "
                  "ORDER BY RecNo",
                  {styleNo, colorNo, sizeNo}, rows, error, "StySize 查询");
}

bool OrderDatabase::sizesOfStyle(const QString& styleNo, Rows* rows, QString* error)
{
    return select("SELECT * FROM StySize WHERE StyleNo = ? ORDER BY RecNo", {styleNo}, rows, error,
                  "StySize 查询");
}

// Gives each size of the style once, whatever its colour, ordered by first appearance: records 5
// "M", 6 "L" and 8 "M" give "M", "L". The list is emptied before the query, so a failure leaves it
// empty.
bool OrderDatabase::distinctSizesOfStyle(const QString& styleNo, QStringList* sizes, QString* error)
{
    Rows rows;
    sizes->clear();
    // With MIN() SQLite takes the bare column from the row holding the minimum.
    if (!select("SELECT SizeNo, MIN(RecNo) AS FirstRecNo FROM StySize WHERE StyleNo = ? "
                "GROUP BY SizeNo ORDER BY FirstRecNo",
                {styleNo}, &rows, error, "StySize 查询"))
        return false;
    for (const Row& row : rows)
        sizes->append(row.text(0));
    return true;
}

bool OrderDatabase::insertSize(const QString& styleNo, const QString& colorNo,
                               const QString& sizeNo, double quantity, qint64* newRecNo,
                               QString* error)
{
    return execute(
        "INSERT INTO StySize (StyleNo, ColorNo, SizeNo, Quantity) VALUES (?, ?, ?, ?)",
        {core::trimBlanks(styleNo), core::trimBlanks(colorNo), core::trimBlanks(sizeNo), quantity},
        error, "StySize 新增", newRecNo);
}

// The three keys are rewritten along with the quantity, so this call can also move a row to
// another style or colour; only recNo decides which row.
bool OrderDatabase::updateSize(qint64 recNo, const QString& styleNo, const QString& colorNo,
                               const QString& sizeNo, double quantity, QString* error)
{
    return execute("UPDATE StySize SET StyleNo = ?, ColorNo = ?, SizeNo = ?, Quantity = ? "
                   "WHERE RecNo = ?",
                   {core::trimBlanks(styleNo), core::trimBlanks(colorNo), core::trimBlanks(sizeNo),
                    quantity, recNo},
                   error, "StySize 修改");
}

bool OrderDatabase::deleteSizesOfColor(const QString& styleNo, const QString& colorNo,
                                       QString* error)
{
    return execute("DELETE FROM StySize WHERE StyleNo = ? AND ColorNo = ?", {styleNo, colorNo},
                   error, "StySize 删除");
}

// Removes one size from all colours of the style, where deleteSizesOfColor removes all sizes from
// one colour.
bool OrderDatabase::deleteSizesOfStyleSize(const QString& styleNo, const QString& sizeNo,
                                           QString* error)
{
    return execute("DELETE FROM StySize WHERE StyleNo = ? AND SizeNo = ?", {styleNo, sizeNo}, error,
                   "StySize 删除");
}

bool OrderDatabase::deleteSizesOfStyle(const QString& styleNo, QString* error)
{
    return execute("DELETE FROM StySize WHERE StyleNo = ?", {styleNo}, error, "StySize 删除");
}

} // namespace orders::db
