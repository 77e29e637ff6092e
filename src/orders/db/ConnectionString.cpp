#include "orders/db/ConnectionString.h"

namespace orderdb {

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
    const qsizetype source = connStr.indexOf(SourceKey);
    if (source < 0)
        return false;
    const qsizetype fileBegin = source + SourceKey.size();
    const qsizetype persist = connStr.indexOf(PersistKey, fileBegin);
    if (persist < 0)
        return false;
    // Searching after the file keeps a path that happens to hold the key text
    // from cutting the password short.
    const qsizetype password = connStr.indexOf(PasswordKey, persist + PersistKey.size());
    if (password < 0)
        return false;
    const QString file = connStr.mid(fileBegin, persist - fileBegin);
    if (file.isEmpty())
        return false;
    parts->file = file;
    parts->password = connStr.mid(password + PasswordKey.size());
    return true;
}

} // namespace orderdb
