/*
 * Joins the database path and the password into a connection string with fixed markers, and splits
 * one again by finding those markers. Both directions use the same constants, so a changed marker
 * text must keep fitting both.
 */
#include "startup/ConnectionString.h"

namespace init {

namespace {

const QString kProvider = QStringLiteral("Provider=SQLCipher;Data Source=");
const QString kDataSource = QStringLiteral("Data Source=");
const QString kPersist = QStringLiteral(";Persist Security Info=");
const QString kPassword = QStringLiteral(";SQLCipher:Database Password=");

} // namespace

QString buildConnStr(const QString& dbPath, const QString& password)
{
    return kProvider + dbPath + QStringLiteral(";Persist Security Info=False") + kPassword +
           password;
}

bool parseConnStr(const QString& connStr, ConnStrParts* parts)
{
    const qsizetype pw = connStr.indexOf(kPassword);
    const qsizetype ds = connStr.indexOf(kDataSource);
    // The path is cut from between the markers, so the data source must come first.
    if (pw < 0 || ds < 0 || ds > pw) {
        return false;
    }
    const qsizetype fileStart = ds + kDataSource.size();
    // The last marker before the password: a path may itself hold the text.
    const qsizetype persist = connStr.lastIndexOf(kPersist, pw);
    // A missing marker gives -1, which is below fileStart and so fails here too.
    if (persist < fileStart) {
        return false;
    }
    // A null parts only checks the form.
    if (parts) {
        parts->dataSource = connStr.mid(fileStart, persist - fileStart);
        parts->password = connStr.mid(pw + kPassword.size());
    }
    return true;
}

} // namespace init
