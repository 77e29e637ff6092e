#pragma once

#include <QString>

namespace orders::db {

// Why the order database did not open. Each has its own cause and remedy,
// so the start-up can tell the operator what to do instead of showing an
// empty database.
enum class OpenError
{
    None,
    BadConnectionString, // the connection string lacks its file or password
    Missing,             // no file at the path
    ReadOnly,            // the file or its folder cannot be written
    WrongPassword,       // the key does not open the file (or its first page is damaged)
    NotADatabase,        // some other file: text, an unencrypted database, a foreign one
    Damaged,             // an order database whose pages are truncated or corrupt
    NoEncryption,        // the SQLite library in use cannot decrypt (not SQLCipher)
    Other,               // anything else the engine reports
};

// The operator's message: which file, what is wrong, what to do. `detail`
// (the engine's own words) is added for Other only. Never holds the password.
QString describeOpenError(OpenError error, const QString& file, const QString& detail = {});

} // namespace orders::db
