#pragma once

#include <QString>
#include <QStringList>

namespace orders::db {
class OrderDatabase;
}

namespace tagprint::run {

// The dBase print table of the program folder (Data/print.dbf, the folder's
// case as it exists).
QString printTablePath();

// Writes the record into both print tables, the order database's "print"
// first (emptied, one row, one change), then the dBase table. Nothing is
// written when a value does not fit (unfitValue). A dBase table that can be
// read and written but is refused as damaged (not our 41 fields, cut short,
// not a table at all) is made afresh once and written again; a missing or
// read-only one is not. False with the cause in *cause.
bool writePrintTables(orders::db::OrderDatabase& db, const QString& dbfPath,
                      const QStringList& values, QString* cause);

} // namespace tagprint::run
