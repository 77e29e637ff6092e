/*
 * Opens an encrypted order database through SQLCipher and runs SQL on it. open() judges the file
 * by its size and first bytes, then opens, keys and checks it with the engine; its failures leave
 * through fail(), which drops the handle, so a handle seen after open() belongs to a finished
 * open. select() and execute() share one path: a statement is fetched from the cache or prepared,
 * bound, stepped and reset. The cached statements live until the connection closes. Errors become
 * operator messages in failure(), read from the connection's last error.
 */
#include "orders/db/OrderDatabase.h"

#include "orders/db/ConnectionString.h"
#include "orders/db/KeyText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>

namespace orders::db {

namespace {

// Shared by all connections of the process. It goes up at the end of a successful open() and down
// in close(), so failed attempts are not counted.
std::atomic<int> openCount{0};

// SQLCipher 3 pages are 1024 bytes; anything else is a cut-off file.
constexpr qint64 CipherPageSize = 1024;
// open() requires all of these names, in any letter case, before it accepts the file as an order
// database.
const char* const TableNames[] = {"Main", "Color", "StySize", "Quastr", "origin", "SXT", "print"};

// A zero byte settles it as not text; otherwise at least 95 percent must be printable ASCII, tab
// or line ends. For a full 512-byte head that means 487 bytes. Encrypted bytes are spread evenly,
// and about 38 percent of byte values count as plain, so they stay far below the limit.
bool looksLikeText(const QByteArray& head)
{
    if (head.isEmpty())
        return false;
    qsizetype plain = 0;
    for (char c : head) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0)
            return false;
        if ((b >= 0x20 && b < 0x7f) || b == '\t' || b == '\n' || b == '\r')
            ++plain;
    }
    return plain * 100 >= head.size() * 95;
}

bool writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

} // namespace

SizeOrder sizeOrderFor(bool descending, bool numeric)
{
    if (descending)
        return numeric ? SizeOrder::NumberDescending : SizeOrder::TextDescending;
    return numeric ? SizeOrder::NumberAscending : SizeOrder::TextAscending;
}

OrderDatabase::OrderDatabase() = default;

OrderDatabase::~OrderDatabase()
{
    close();
}

int OrderDatabase::openConnections()
{
    return openCount.load();
}

void OrderDatabase::close()
{
    // A handle outside open() is always a counted, finished open.
    if (m_db)
        --openCount;
    releaseHandle();
}

// Shared by close() and fail(). It leaves openCount alone, because a failed open was not counted.
// The statements go first: sqlite3_close_v2() keeps a connection alive while unfinalized
// statements remain.
void OrderDatabase::releaseHandle()
{
    for (auto& entry : m_statements)
        sqlite3_finalize(entry.second);
    m_statements.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

// Releases the handle before the message is built, so `detail` must already be a copy of the
// engine's text, taken while the handle was open.
bool OrderDatabase::fail(OpenError why, QString* error, const QString& detail)
{
    releaseHandle();
    m_openError = why;
    if (error)
        *error = describeOpenError(why, m_file, detail);
    return false;
}

bool OrderDatabase::open(const QString& connStr, QString* error)
{
    // An earlier connection is closed first, so a failed reopen leaves the object closed rather
    // than on the old file.
    close();
    m_openError = OpenError::None;
    m_file.clear();
    ConnectionParts parts;
    if (!parseConnectionString(connStr, &parts))
        return fail(OpenError::BadConnectionString, error);
    m_file = parts.file;

    // What the file is, before the engine sees it: SQLite would take a
    // missing or empty file for a new database.
    const QFileInfo info(m_file);
    if (!info.exists())
        return fail(OpenError::Missing, error);
    if (!info.isFile())
        return fail(OpenError::NotADatabase, error);
    QFile probe(m_file);
    if (!probe.open(QIODevice::ReadOnly))
        return fail(OpenError::Other, error, probe.errorString());
    const QByteArray head = probe.read(512);
    probe.close();
    // Must come before the page size test below, which would report an empty file as NotADatabase.
    if (info.size() == 0)
        return fail(OpenError::Damaged, error);
    // The explicit length 16 keeps the closing zero byte in the comparison. This header marks an
    // unencrypted SQLite file; a SQLCipher file starts with its random salt instead.
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)) || info.size() < CipherPageSize ||
        looksLikeText(head))
        return fail(OpenError::NotADatabase, error);
    // The folder counts too, because SQLite creates the rollback journal beside the database file.
    if (!writable(m_file) || !writable(info.absolutePath()))
        return fail(OpenError::ReadOnly, error);

    // Without SQLITE_OPEN_CREATE, a file that disappears after the checks gives an error instead
    // of a new empty database.
    if (sqlite3_open_v2(QFile::encodeName(m_file).constData(), &m_db, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and it carries the message; it
        // is null when memory ran out.
        const QString detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
        return fail(OpenError::Other, error, detail);
    }
    if (!registerKeyCollation(m_db))
        return fail(OpenError::Other, error, QString::fromUtf8(sqlite3_errmsg(m_db)));

    // A library without the cipher would ignore the key and read or write the
    // file in the clear.
    Rows version;
    if (!select("PRAGMA cipher_version", {}, &version, nullptr, "cipher_version") ||
        version.isEmpty() || version.first().text(0).isEmpty())
        return fail(OpenError::NoEncryption, error);

    const QByteArray key = parts.password.toUtf8();
    if (sqlite3_key(m_db, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
        return fail(OpenError::Other, error, QString::fromUtf8(sqlite3_errmsg(m_db)));

    // The key is checked at the first read of the file.
    Rows tables;
    if (!select("SELECT name FROM sqlite_master WHERE type = 'table'", {}, &tables, nullptr,
                "sqlite_master")) {
        // The low byte is the primary code; extended codes add detail above it, as in 266 (a read
        // error), which gives 10, SQLITE_IOERR.
        const int code = sqlite3_errcode(m_db) & 0xff;
        // A wrong key and a damaged first page look alike to the engine, so the size decides.
        // 10240 bytes are 10 whole pages and give WrongPassword; 10300 leave 60 over and give
        // Damaged.
        if (code == SQLITE_NOTADB)
            return fail(info.size() % CipherPageSize ? OpenError::Damaged
                                                     : OpenError::WrongPassword,
                        error);
        if (code == SQLITE_CORRUPT)
            return fail(OpenError::Damaged, error);
        return fail(OpenError::Other, error, QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    for (const char* name : TableNames) {
        bool found = false;
        for (const Row& row : tables)
            found = found || row.text(0).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
        if (!found)
            return fail(OpenError::NotADatabase, error);
    }

    // A rollback journal with full syncs: a killed program or a power cut
    // leaves either the old or the new row, never half of one, and the
    // database stays one file at rest (copies and compaction see all of it).
    if (!execute("PRAGMA journal_mode = DELETE", {}, nullptr, "journal_mode") ||
        !execute("PRAGMA synchronous = FULL", {}, nullptr, "synchronous")) {
        const int code = sqlite3_errcode(m_db) & 0xff;
        return fail(code == SQLITE_CORRUPT ? OpenError::Damaged : OpenError::Other, error,
                    QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    // A locked database is retried for up to 3000 ms before a statement fails with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 3000);
    ++openCount;
    return true;
}

// Returns a statement owned by m_statements, which callers must not finalize. The cache goes by
// the SQL text, not the pointer, so equal texts share one statement; the same text must not be run
// again while its rows are still being stepped.
sqlite3_stmt* OrderDatabase::prepare(const char* sql, QString* error, const char* what)
{
    if (!m_db) {
        if (error)
            *error = QStringLiteral("订单数据库未打开（%1）。").arg(QString::fromUtf8(what));
        return nullptr;
    }
    auto found = m_statements.find(sql);
    if (found != m_statements.end())
        return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        if (error)
            *error = failure(what);
        sqlite3_finalize(statement);
        return nullptr;
    }
    m_statements.emplace(sql, statement);
    return statement;
}

namespace {

// SQLite numbers parameters from 1, hence i + 1. Too many values fail with SQLITE_RANGE; marks
// left without a value stay NULL.
bool bindAll(sqlite3_stmt* statement, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& p = params.at(i);
        int rc = SQLITE_OK;
        if (!p.isValid()) {
            rc = sqlite3_bind_null(statement, i + 1);
        } else if (p.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(statement, i + 1, p.toDouble());
        } else if (p.typeId() == QMetaType::LongLong || p.typeId() == QMetaType::Int) {
            rc = sqlite3_bind_int64(statement, i + 1, p.toLongLong());
        } else {
            // A null QString is still a valid variant and is stored as "", not NULL; an invalid
            // QVariant gives NULL.
            const QByteArray text = p.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since `text` is gone before the
            // statement runs.
            rc = sqlite3_bind_text(statement, i + 1, text.constData(),
                                   static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

QVariant columnValue(sqlite3_stmt* statement, int i)
{
    switch (sqlite3_column_type(statement, i)) {
    case SQLITE_NULL:
        // An invalid variant keeps NULL distinct from an empty text, mirroring bindAll().
        return {};
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, i));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, i)),
                                   sqlite3_column_bytes(statement, i)));
    default:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                              sqlite3_column_bytes(statement, i)));
    }
}

// Leaves a cached statement ready for its next use, holding no lock.
struct ResetOnExit
{
    sqlite3_stmt* statement;
    ~ResetOnExit()
    {
        // A reset keeps the bound values, so they are cleared separately. Without the reset, a
        // query stopped midway would keep its read lock.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

sqlite3_stmt* OrderDatabase::prepareBound(const char* sql, const QVariantList& params,
                                          QString* error, const char* what)
{
    sqlite3_stmt* statement = prepare(sql, error, what);
    if (statement && !bindAll(statement, params)) {
        if (error)
            *error = failure(what);
        // The caller gets null and cannot reset the statement itself, so the values bound so far
        // are cleared here.
        ResetOnExit reset{statement};
        return nullptr;
    }
    return statement;
}

bool OrderDatabase::select(const char* sql, const QVariantList& params, Rows* rows, QString* error,
                           const char* what)
{
    // Cleared at the start and again on a failed step, so a false return leaves no partial result.
    // A query that finds nothing returns true with empty rows.
    rows->clear();
    sqlite3_stmt* statement = prepareBound(sql, params, error, what);
    if (!statement)
        return false;
    ResetOnExit reset{statement};
    const int columns = sqlite3_column_count(statement);
    // One list of column names is shared by the rows of this result.
    auto names = std::make_shared<QStringList>();
    for (int i = 0; i < columns; ++i)
        names->append(QString::fromUtf8(sqlite3_column_name(statement, i)));
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            return true;
        if (rc != SQLITE_ROW) {
            if (error)
                *error = failure(what);
            rows->clear();
            return false;
        }
        QVariantList values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values.append(columnValue(statement, i));
        rows->append(Row(names, std::move(values)));
    }
}

bool OrderDatabase::execute(const char* sql, const QVariantList& params, QString* error,
                            const char* what, qint64* newRowId, int* changes)
{
    sqlite3_stmt* statement = prepareBound(sql, params, error, what);
    if (!statement)
        return false;
    ResetOnExit reset{statement};
    int rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW) // pragmas answer with a row
        rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        if (error)
            *error = failure(what);
        return false;
    }
    // Meaningful after an INSERT: for other statements SQLite still reports the rowid of the last
    // insert on this connection. Neither output is written on failure.
    if (newRowId)
        *newRowId = sqlite3_last_insert_rowid(m_db);
    if (changes)
        *changes = sqlite3_changes(m_db);
    return true;
}

// A second begin() inside an open transaction fails and leaves the first one open.
bool OrderDatabase::begin(QString* error)
{
    return execute("BEGIN IMMEDIATE", {}, error, "开始保存");
}

bool OrderDatabase::commit(QString* error)
{
    return execute("COMMIT", {}, error, "提交保存");
}

void OrderDatabase::rollback()
{
    // A failed write may have ended the transaction already (a full disk,
    // an I/O error); then there is nothing left to undo.
    if (inTransaction())
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// SQLite turns autocommit off while a transaction is open. A closed connection gives false, so
// rollback() does nothing on it.
bool OrderDatabase::inTransaction() const
{
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

// Reads the connection's last error, so it must run before another SQLite call replaces it.
// select() and execute() call it while their ResetOnExit is still waiting to run.
QString OrderDatabase::failure(const char* what) const
{
    const int code = m_db ? sqlite3_errcode(m_db) & 0xff : SQLITE_MISUSE;
    QString reason;
    switch (code) {
    case SQLITE_FULL:
        reason = QStringLiteral("磁盘已满");
        break;
    case SQLITE_READONLY:
        reason = QStringLiteral("数据库是只读的");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = QStringLiteral("数据库正被其他程序使用");
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        reason = QStringLiteral("数据库已损坏");
        break;
    case SQLITE_IOERR:
        reason = QStringLiteral("磁盘读写出错");
        break;
    default:
        reason = QStringLiteral("数据库出错");
        break;
    }
    const QString engine = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
    // The three texts are filled in together and the engine's words appended afterwards, so a
    // percent sign in a path or message is not taken for a placeholder.
    return QStringLiteral("订单数据库操作失败（%1）：%2。\n%3\n")
        .arg(QString::fromUtf8(what), reason, QDir::toNativeSeparators(m_file))
        .append(engine);
}

} // namespace orders::db
