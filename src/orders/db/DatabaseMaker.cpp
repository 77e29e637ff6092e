/*
 * Creates an encrypted order database in steps that leave the final name unused until the end.
 * createDatabase refuses an existing target, reads the SQL files, and reserves a temporary file in
 * the target's folder. build then keys that file, checks that the engine really encrypts, and runs
 * the SQL, after which placeNewFile gives it the final name. Each step fills the error text and
 * stops the rest when it fails.
 */
#include "orders/db/DatabaseMaker.h"

#include "orders/db/KeyText.h"
#include "orders/db/NewFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

namespace orders::db {

namespace {

bool readSql(const QString& path, QByteArray* sql, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("无法读取数据库结构文件 %1：%2")
                     .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    *sql = file.readAll();
    return true;
}

bool build(const QString& path, const QString& password, const QByteArray& sql, QString* error)
{
    sqlite3* db = nullptr;
    // The message is copied before the close, because it belongs to the handle. A failed open can
    // still leave a handle, so it is closed here too.
    auto engineError = [&](const char* step) {
        *error = QStringLiteral("无法创建订单数据库（%1）：%2")
                     .arg(QString::fromUtf8(step),
                          db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("?"));
        sqlite3_close_v2(db);
        return false;
    };
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return engineError("open");
    // Registered before the script runs, so the schema can refer to the collation.
    if (!registerKeyCollation(db))
        return engineError("collation");
    const QByteArray key = password.toUtf8();
    // The key has to be set before anything reads or writes the database.
    if (sqlite3_key(db, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
        return engineError("key");
    // Without the cipher the key is ignored and the file would be plain.
    sqlite3_stmt* version = nullptr;
    bool cipher =
        sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &version, nullptr) == SQLITE_OK &&
        sqlite3_step(version) == SQLITE_ROW && sqlite3_column_text(version, 0);
    sqlite3_finalize(version);
    if (!cipher) {
        *error = QStringLiteral("数据库程序库不支持加密（需要 SQLCipher），未创建订单数据库。");
        sqlite3_close_v2(db);
        return false;
    }
    // One transaction covers schema and rows. If a statement fails, the script stops before COMMIT
    // and closing the handle rolls the work back.
    const QByteArray script = "BEGIN;\n" + sql + "\nCOMMIT;";
    if (sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return engineError("schema");
    // Unlike sqlite3_close_v2, this call fails while statements are still open, so success means
    // the file is released before it is moved.
    if (sqlite3_close(db) != SQLITE_OK)
        return engineError("close");
    return true;
}

} // namespace

bool createDatabase(const QString& file, const QString& password, const QString& schemaDir,
                    Seed seed, QString* error)
{
    // A caller may pass null for the error; the helpers write through the pointer without testing
    // it.
    QString ignored;
    if (!error)
        error = &ignored;
    const QFileInfo target(file);
    if (target.exists()) {
        *error = QStringLiteral("订单数据库已存在，未替换：%1").arg(QDir::toNativeSeparators(file));
        return false;
    }
    QByteArray sql;
    if (!readSql(schemaDir + QStringLiteral("/schema.sql"), &sql, error))
        return false;
    if (seed == Seed::StartingRows) {
        QByteArray rows;
        if (!readSql(schemaDir + QStringLiteral("/seed.sql"), &rows, error))
            return false;
        // The starting rows follow the schema in the same script, so the tables exist when they
        // are inserted.
        sql += '\n' + rows;
    }

    const QString folder = target.absolutePath();
    // Staying in the target's folder keeps the final move within one file system.
    QTemporaryFile part(folder + QStringLiteral("/.") + target.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!part.open()) {
        *error = QStringLiteral("无法在 %1 中创建文件：%2")
                     .arg(QDir::toNativeSeparators(folder), part.errorString());
        return false;
    }
    // Closing keeps the name reserved and the file on disk; SQLite opens the empty file as a new
    // database.
    part.close();
    if (!build(part.fileName(), password, sql, error))
        return false;
    // The half-made file is removed with `part` whatever happens.
    return placeNewFile(part.fileName(), target.absoluteFilePath(), error);
}

} // namespace orders::db
