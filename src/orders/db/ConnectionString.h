#pragma once

#include <QString>

// The order database's connection string:
//   "Provider=SQLCipher;Data Source=" + file + ";Persist Security Info=False"
//   + ";SQLCipher:Database Password=" + password
// It carries the password: never log it, show it or put it in a message.
namespace orders::db {

struct ConnectionParts
{
    QString file;
    QString password;
};

QString buildConnectionString(const QString& file, const QString& password);

// The password is everything after the first ";SQLCipher:Database
// Password=" (it may hold ";"); the file is what stands between "Data
// Source=" and the last ";Persist Security Info=" before the password. False
// when a part is missing or the file is empty.
bool parseConnectionString(const QString& connStr, ConnectionParts* parts);

} // namespace orders::db
