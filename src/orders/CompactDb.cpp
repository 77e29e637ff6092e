/*
 * Rewrites the open order database into a temporary file through SQLCipher's export, compares the
 * two, and puts the copy in the original's place. compactDb drives the sequence: it refuses while
 * connections are open, opens its own, lets exportInto fill and check the copy, closes the
 * database and only then renames. Until that rename the original is only read, so an earlier
 * failure just drops the temporary file. Reasons travel back through the shared `error` text.
 */
#include "orders/CompactDb.h"

#include "core/ProgramState.h"
#include "orders/db/ConnectionString.h"
#include "orders/db/NewFile.h"
#include "orders/db/OrderDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace orders::init {

namespace {

// Both sides are counted in this order, so the two count lists can be compared position by
// position. A table missing from the database makes its count fail, and the compacting with it.
const char* const Tables[] = {"Main", "Color", "StySize", "Quastr", "origin", "SXT", "print"};

bool countRows(orders::db::OrderDatabase& db, const char* schema, QList<qint64>* counts,
               QString* error)
{
    counts->clear();
    for (const char* table : Tables) {
        // Table and schema names cannot be bound as SQL parameters, so they are joined into the
        // text; both come from constants in this file.
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + schema + ".\"" + table + '"';
        orders::db::Rows rows;
        if (!db.select(sql.constData(), {}, &rows, error, "压缩"))
            return false;
        counts->append(rows.first().value(0).toLongLong());
    }
    return true;
}

// Copies the open database into `copy` and checks that the copy is sound and
// holds as many rows as the original.
bool exportInto(orders::db::OrderDatabase& db, const QString& copy, const QString& password,
                QString* error)
{
    if (!db.execute("ATTACH DATABASE ? AS compacted KEY ?", {copy, password}, error, "压缩"))
        return false;
    orders::db::Rows rows;
    QList<qint64> before;
    QList<qint64> after;
    // The && chain stops at the first failing statement, which leaves that statement's reason in
    // `error`. countRows uses its own row list, so `rows` still holds the integrity check's answer
    // below.
    bool ok = db.select("SELECT sqlcipher_export('compacted')", {}, &rows, error, "压缩") &&
              db.select("PRAGMA compacted.integrity_check", {}, &rows, error, "压缩") &&
              countRows(db, "main", &before, error) && countRows(db, "compacted", &after, error);
    if (ok &&
        (rows.size() != 1 || rows.first().text(0) != QLatin1String("ok") || before != after)) {
        *error = QStringLiteral("压缩后的副本检查未通过，原数据库未改动。");
        ok = false;
    }
    // The detach also runs after a failed export or check. Its own error goes to `ignored`, so it
    // cannot replace the reason already in `error`.
    QString ignored;
    db.execute("DETACH DATABASE compacted", {}, &ignored, "压缩");
    return ok;
}

} // namespace

QString compactDb(QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    // Asked before this function opens its own connection, which is not meant to count against
    // itself.
    if (orders::db::OrderDatabase::openConnections() > 0) {
        *error = QStringLiteral("订单数据库正在使用中，无法压缩。请先关闭使用它的窗口。");
        return {};
    }
    orders::db::ConnectionParts parts;
    orders::db::OrderDatabase db;
    if (!db.open(core::init::state().ConnStr, error) ||
        !orders::db::parseConnectionString(core::init::state().ConnStr, &parts))
        return {};
    const QFileInfo original(parts.file);

    // Placed in the original's folder so that the later rename stays within one file system;
    // rename() cannot move a file across two.
    QTemporaryFile copy(original.absolutePath() + QStringLiteral("/.") + original.fileName() +
                        QStringLiteral(".compact.XXXXXX"));
    if (!copy.open()) {
        *error = QStringLiteral("无法在 %1 中创建压缩文件：%2")
                     .arg(QDir::toNativeSeparators(original.absolutePath()), copy.errorString());
        return {};
    }
    // Closing keeps the file and its name, which the export then attaches. Every return before the
    // auto-remove is switched off deletes it.
    copy.close();
    if (!exportInto(db, copy.fileName(), parts.password, error))
        return {};
    db.close();

    // rename() swaps the whole file at once: a crash leaves the old or the new.
    if (std::rename(QFile::encodeName(copy.fileName()).constData(),
                    QFile::encodeName(original.absoluteFilePath()).constData()) != 0) {
        *error = QStringLiteral("无法用压缩后的文件替换 %1：%2，原数据库未改动。")
                     .arg(QDir::toNativeSeparators(original.absoluteFilePath()),
                          QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    // The temporary name now belongs to nothing: its file has become the database, so the
    // destructor must not try to remove it.
    copy.setAutoRemove(false);
    orders::db::syncFolder(original.absolutePath());
    return QStringLiteral("数据库压缩...OK.");
}

} // namespace orders::init
