// SXT rows written whole by the size-measurement window's save.
#include "core/Blanks.h"
#include "orders/db/OrderDatabase.h"

namespace orders::db {

// The measurements are stored as trimmed text, in the order of the column list. Each call adds a
// row without looking for one that already has the same size code.
bool OrderDatabase::insertMeasurements(const QString& sizeCode, const Measurements& values,
                                       qint64* newRecNo, QString* error)
{
    return execute(
        "INSERT INTO SXT (stysize, BodyLength, Chest, Weight, Hip) VALUES (?, ?, ?, ?, ?)",
        {core::trimBlanks(sizeCode), core::trimBlanks(values.BodyLength),
         core::trimBlanks(values.Chest), core::trimBlanks(values.Weight),
         core::trimBlanks(values.Hip)},
        error, "SXT 新增", newRecNo);
}

} // namespace orders::db
