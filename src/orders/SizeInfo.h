#pragma once

#include "orders/db/OrderDatabase.h"

#include <QString>
#include <QStringList>

// The upkeep of the size measurements (table SXT) behind the size window: the
// list of codes, the look-up of a code, its save and its delete. A code is
// trimmed for the look-up and for the stored row, and found without regard to
// case; the first row found is the one used.
namespace orders::sizeinfo {

// Column 2 of every row, in table order.
bool sizeCodes(db::OrderDatabase& db, QStringList* codes, QString* error);

struct Lookup
{
    enum class Kind
    {
        Found,
        NotFound,
        Failed
    };
    Kind kind = Kind::NotFound;
    // Columns 3 to 6 of the first row found; a NULL is the empty text.
    db::Measurements values;
    QString message; // when Failed
};

Lookup lookUp(db::OrderDatabase& db, const QString& typedCode);

struct Write
{
    enum class Kind
    {
        BlankCode, // the save refuses a code that is blank once trimmed
        Added,
        Changed,
        Deleted,
        NotStored, // delete: no row has the code
        Failed
    };
    Kind kind = Kind::Failed;
    QString message; // when BlankCode or Failed
};

// The first row of the code takes the four texts, trimmed, empty ones too; a
// code not stored gets a new row.
Write save(db::OrderDatabase& db, const QString& typedCode, const db::Measurements& typed);
// Deletes the first row of the code.
Write remove(db::OrderDatabase& db, const QString& typedCode);

QString blankCodeText();
QString saveFailureText(const QString& code, const QString& dbError);
QString deleteFailureText(const QString& code, const QString& dbError);
QString lookupFailureText(const QString& code, const QString& dbError);

} // namespace orders::sizeinfo
