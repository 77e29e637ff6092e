#pragma once

#include <QString>

// Makes a new, encrypted order database from the schema folder (data/schema:
// schema.sql, and seed.sql for the starting rows). Used by the data tool of
// the install step and by the tests; the program itself never makes tables.
namespace orders::db {

enum class Seed
{
    None,
    StartingRows
};

// The file is built beside its final name and moved into place only when it
// is complete, and only while nothing stands there: an existing database is
// never replaced (false, with a message saying so).
bool createDatabase(const QString& file, const QString& password, const QString& schemaDir,
                    Seed seed, QString* error);

} // namespace orders::db
