#pragma once

#include <QString>

namespace init {

// "Provider=SQLCipher;Data Source=<file>;Persist Security Info=False;
// SQLCipher:Database Password=<password>". Never log or show the result.
QString buildConnStr(const QString& dbPath, const QString& password);

struct ConnStrParts
{
    QString dataSource;
    QString password;
};

// The database file and the password of a connection string: the password is
// everything after the first password marker (it may hold ";"), the file what
// stands between "Data Source=" and ";Persist Security Info=". False when a
// marker is missing.
bool parseConnStr(const QString& connStr, ConnStrParts* parts);

} // namespace init
