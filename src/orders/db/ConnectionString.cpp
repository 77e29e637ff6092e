/*
 * Joins and splits the connection string around the same fixed keys, so a string built here can be
 * parsed again. A change to a key affects both directions, and strings stored earlier would no
 * longer match.
 */
#include "orders/db/ConnectionString.h"

namespace orders::db {

namespace {
const QString Provider = QStringLiteral("Provider=SQLCipher;");
const QString SourceKey = QStringLiteral("Data Source=");
const QString PersistKey = QStringLiteral(";Persist Security Info=");
const QString PersistValue = QStringLiteral("False");
const QString PasswordKey = QStringLiteral(";SQLCipher:Database Password=");
} // namespace

QString buildConnectionString(const QString& file, const QString& password)
{
    return Provider + SourceKey + file + PersistKey + PersistValue + PasswordKey + password;
}

bool parseConnectionString(const QString& connStr, ConnectionParts* parts)
{
    const qsizetype password = connStr.indexOf(PasswordKey);
    const qsizetype source = connStr.indexOf(SourceKey);
    if (password < 0 || source < 0 || source > password)
        return false;
    const qsizetype fileBegin = source + SourceKey.size();
    // The last such key before the password, so a path may hold the text.
    const qsizetype persist = connStr.lastIndexOf(PersistKey, password);
    // Also catches a missing key, whose index is -1. When persist equals fileBegin the path is
    // empty, which the next test refuses.
    if (persist < fileBegin)
        return false;
    const QString file = connStr.mid(fileBegin, persist - fileBegin);
    if (file.isEmpty())
        return false;
    // The caller's parts are written after all tests have passed, so a failed parse leaves them
    // unchanged.
    parts->file = file;
    parts->password = connStr.mid(password + PasswordKey.size());
    return true;
}

} // namespace orders::db
