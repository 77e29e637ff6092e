// Runs SQL on a program folder's order database with the program's key
// collation registered, for the maintenance the sqlcipher shell cannot do:
// that shell lacks KEYFOLD, so it refuses every statement that compares,
// sorts or indexes a key column (it cannot damage them either).
//
//   tolvane-sql --program-folder DIR "SELECT * FROM Main WHERE SampleNo = 'a12'"
//   tolvane-sql --program-folder DIR < statements.sql
//
// Rows go to standard output, tab-separated under a header line; NULL
// prints as \N. Stops at the first failing statement (exit status 1).
#include "core/CoreDumps.h"
#include "core/DbPassword.h"

#include "core/ProgramFolder.h"
#include "orders/db/ConnectionString.h"
#include "orders/db/OrderDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "tolvane-sql: %s\n", message.toLocal8Bit().constData());
    return 1;
}

void printRow(sqlite3_stmt* statement, bool header)
{
    const int columns = sqlite3_column_count(statement);
    for (int i = 0; i < columns; ++i) {
        if (i)
            std::fputc('\t', stdout);
        if (header) {
            std::fputs(sqlite3_column_name(statement, i), stdout);
        } else if (sqlite3_column_type(statement, i) == SQLITE_NULL) {
            std::fputs("\\N", stdout);
        } else {
            std::fwrite(sqlite3_column_text(statement, i), 1, sqlite3_column_bytes(statement, i),
                        stdout);
        }
    }
    std::fputc('\n', stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // It reads the database password: no core file may hold it.
    QString hardening;
    if (!core::disableCoreDumps(&hardening))
        std::fprintf(stderr, "tolvane-sql: core dumps could not be turned off: %s\n",
                     hardening.toLocal8Bit().constData());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvane-sql"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs SQL on the order database of a program folder."));
    parser.addHelpOption();
    const QCommandLineOption folderOption(QStringLiteral("program-folder"),
                                          QStringLiteral("The program folder."),
                                          QStringLiteral("DIR"));
    parser.addOption(folderOption);
    parser.addPositionalArgument(QStringLiteral("sql"),
                                 QStringLiteral("Statements; standard input when none."));
    parser.process(app);
    if (!parser.isSet(folderOption))
        return fail(QStringLiteral("--program-folder is needed"));

    const QString folder = QFileInfo(parser.value(folderOption)).absoluteFilePath();
    QString password;
    QString error;
    if (!core::init::readDbPassword(core::resolvePath(folder, QStringLiteral("dbpassword")),
                                    &password, &error))
        return fail(error);
    orders::db::OrderDatabase db;
    if (!db.open(orders::db::buildConnectionString(
                     core::resolvePath(folder, QStringLiteral("Data/bresk.db")), password),
                 &error))
        return fail(error);

    QByteArray sql = parser.positionalArguments().join(QLatin1Char(' ')).toUtf8();
    if (parser.positionalArguments().isEmpty()) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read standard input"));
        sql = input.readAll();
    }
    const char* next = sql.constData();
    while (next && *next) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db.handle(), next, -1, &statement, &tail) != SQLITE_OK)
            return fail(QString::fromUtf8(sqlite3_errmsg(db.handle())));
        next = tail;
        if (!statement) // blanks or a comment
            continue;
        bool first = true;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (first)
                printRow(statement, true);
            first = false;
            printRow(statement, false);
        }
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE)
            return fail(QString::fromUtf8(sqlite3_errmsg(db.handle())));
    }
    return 0;
}
