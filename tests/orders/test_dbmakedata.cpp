// The install step's data tool and the database maker under it: a fresh
// program folder gets its encrypted database; an existing one is never
// replaced; a password file others can read is refused.
#include "support/TestPaths.h"

#include "core/PrintFields.h"
#include "orders/db/ConnectionString.h"
#include "orders/db/DatabaseMaker.h"
#include "orders/db/OrderDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <shapefil.h>

// Each test works in its own temporary program folder and runs the built tools as separate
// processes, so what it checks is the exit code, the printed text and the files left on disk.
class TestDbMakeData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshFolderGetsItsFiles();
    void existingDatabaseIsKept();
    void passwordFileRules_data();
    void passwordFileRules();
    void makerRefusesAnExistingFile();
    // Runs an insert and a look-up through the maintenance tool, then a statement that must fail.
    void sqlToolUsesTheKeyCollation();

private:
    int runTool(const QString& folder, QString* output);
    int runSql(const QString& folder, const QString& sql, QString* output);
    void writePassword(const QString& folder, const QByteArray& text, QFileDevice::Permissions);
};

namespace {
// The bare password. Tests write it with or without a line end, but open the database with exactly
// this text, so a line end that slipped into the key would make the open fail.
const QByteArray Password = "k7kj3dn2pl0qde8jy";
const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A file that cannot be opened gives an empty array, which differs from any real digest because
// SHA-256 yields 32 bytes.
QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
} // namespace

// Returns the tool's exit code, or -1 when it times out or crashes. On a timeout the output text
// is left as it was.
int TestDbMakeData::runTool(const QString& folder, QString* output)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    // The tool reads end of file at once if it asks for input, instead of waiting on the terminal
    // of whoever runs the tests.
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.start(testpaths::binaryDir() + "/tools/tolvane-makedata",
               {"--program-folder", folder, "--schema", testpaths::sourceDir() + "/data/schema"});
    if (!tool.waitForFinished(60000))
        return -1;
    *output = QString::fromLocal8Bit(tool.readAll());
    // An exit code has meaning only after a normal exit. A crash becomes -1, so it matches neither
    // the 0 nor the 1 that callers compare with.
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// Works like runTool but hands over the SQL as one argument and reads the output as UTF-8, since
// it may carry table contents.
int TestDbMakeData::runSql(const QString& folder, const QString& sql, QString* output)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.start(testpaths::binaryDir() + "/tools/tolvane-sql", {"--program-folder", folder, sql});
    if (!tool.waitForFinished(60000))
        return -1;
    *output = QString::fromUtf8(tool.readAll());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

void TestDbMakeData::writePassword(const QString& folder, const QByteArray& text,
                                   QFileDevice::Permissions permissions)
{
    // WriteOnly truncates, so a second call replaces the earlier password instead of adding to it.
    // A failed check here returns from this helper, not from the calling test.
    QFile file(folder + "/dbpassword");
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(text) == text.size());
    // Closing first gets the buffered bytes onto disk before the permissions change.
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

void TestDbMakeData::freshFolderGetsItsFiles()
{
    QTemporaryDir dir;
    writePassword(dir.path(), Password + "\n", OwnerOnly);
    QString output;
    QCOMPARE(runTool(dir.path(), &output), 0);

    const QString path = dir.path() + "/Data/bresk.db";
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An unencrypted SQLite file starts with this text. Under SQLCipher those first 16 bytes are a
    // random salt.
    QVERIFY(!file.read(16).startsWith("SQLite format 3"));
    // The list is sorted by name and includes hidden files, so a leftover journal or temporary
    // file would show up here as an extra entry.
    QCOMPARE(QDir(dir.path() + "/Data").entryList(QDir::Files | QDir::Hidden),
             QStringList({"bresk.db", "print.dbf"}));

    // Shapelib takes a char path, so the name goes through Qt's file name encoding.
    DBFHandle table = DBFOpen(QFile::encodeName(dir.path() + "/Data/print.dbf"), "rb");
    QVERIFY(table);
    QCOMPARE(DBFGetFieldCount(table), core::printfields::Count);
    QCOMPARE(DBFGetRecordCount(table), 0);
    // Shapelib reports the table's language driver byte as LDID/ and its number when no .cpg file
    // lies beside it, and the list above shows there is none.
    QCOMPARE(QByteArray(DBFGetCodePage(table)), QByteArray("LDID/77"));
    // The name is copied in with its closing NUL, hence one byte more than the longest name read.
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    QCOMPARE(DBFGetFieldInfo(table, core::printfields::QTY, name, nullptr, nullptr), FTDouble);
    QCOMPARE(QByteArray(name), QByteArray("QTY"));
    QCOMPARE(DBFGetFieldInfo(table, core::printfields::PQUA, name, nullptr, nullptr), FTString);
    DBFClose(table);

    orders::db::OrderDatabase db;
    QString error;
    QVERIFY2(db.open(orders::db::buildConnectionString(path, Password), &error), qPrintable(error));
    orders::db::Rows rows;
    // No test code has inserted phrases, so any row found here came from the tool's own starting
    // data.
    QVERIFY(db.phrases(orders::db::PhraseList::Origin, &rows, &error));
    QVERIFY(!rows.isEmpty());
}

void TestDbMakeData::existingDatabaseIsKept()
{
    QTemporaryDir dir;
    writePassword(dir.path(), Password, OwnerOnly);
    QString output;
    QCOMPARE(runTool(dir.path(), &output), 0);
    const QString path = dir.path() + "/Data/bresk.db";
    {
        // The inner scope destroys the connection before the digest is taken, so the bytes
        // compared later are those of a closed database.
        orders::db::OrderDatabase db;
        QString error;
        QVERIFY(db.open(orders::db::buildConnectionString(path, Password), &error));
        orders::db::MainRecord order;
        order.SampleNo = "KEEP-1";
        // The extra order makes this file differ from a newly made one.
        QVERIFY(db.insertMain(order, nullptr, &error));
    }
    QFile table(dir.path() + "/Data/print.dbf");
    // The print table is overwritten with text that is not a dBase table at all. If the second run
    // repaired or rebuilt it, the comparison at the end would fail.
    QVERIFY(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    table.write("operator's table");
    table.close();
    const QByteArray before = digest(path);
    // Even with another password the operator's database stays as it is.
    writePassword(dir.path(), "another", OwnerOnly);
    // Finding both files already there counts as success, so the install step can be run again.
    QCOMPARE(runTool(dir.path(), &output), 0);
    QCOMPARE(digest(path), before);
    QVERIFY(table.open(QIODevice::ReadOnly));
    QCOMPARE(table.readAll(), QByteArray("operator's table"));
}

// Permissions travel as int because -1, which is no set of flags, marks the row where no password
// file is written.
void TestDbMakeData::passwordFileRules_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("made");

    QTest::newRow("owner only, CRLF end") << Password + "\r\n" << int(OwnerOnly) << true;
    QTest::newRow("others may read")
        << Password << int(OwnerOnly | QFileDevice::ReadOther) << false;
    QTest::newRow("group may read") << Password << int(OwnerOnly | QFileDevice::ReadGroup) << false;
    QTest::newRow("empty") << QByteArray("\n") << int(OwnerOnly) << false;
    QTest::newRow("missing") << QByteArray() << -1 << false;
}

void TestDbMakeData::passwordFileRules()
{
    QFETCH(QByteArray, text);
    QFETCH(int, permissions);
    QFETCH(bool, made);
    QTemporaryDir dir;
    if (permissions >= 0)
        writePassword(dir.path(), text, QFileDevice::Permissions(permissions));
    QString output;
    // The exit code and the database must agree: zero with a file, or non-zero with none. A
    // refusal that still left a database behind would fail on the next line.
    QCOMPARE(runTool(dir.path(), &output) == 0, made);
    QCOMPARE(QFile::exists(dir.path() + "/Data/bresk.db"), made);
    QVERIFY(!output.contains(QString::fromUtf8(Password)));
    // A refusal has to name the password file, so the operator knows which file to correct.
    if (!made)
        QVERIFY2(output.contains("dbpassword"), qPrintable(output));
    if (made) {
        orders::db::OrderDatabase db;
        QVERIFY(db.open(orders::db::buildConnectionString(dir.path() + "/Data/bresk.db", Password),
                        nullptr));
    }
}

void TestDbMakeData::makerRefusesAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/bresk.db";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("orders");
    file.close();
    QString error;
    // The target holds six bytes of ordinary text. The maker must return false with a message and
    // leave them alone, even though they are no database.
    QVERIFY(!orders::db::createDatabase(path, "pw", testpaths::sourceDir() + "/data/schema",
                                        orders::db::Seed::None, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("orders"));
    // A schema that fails leaves nothing behind.
    QVERIFY(!orders::db::createDatabase(dir.path() + "/other.db", "pw", dir.path(),
                                        orders::db::Seed::None, &error));
    // The temporary folder served as schema folder but holds no schema, so making other.db failed
    // part way. Hidden files are listed too, which would reveal a stray journal.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"bresk.db"}));
}

// The sqlcipher shell lacks KEYFOLD; the maintenance tool has it.
void TestDbMakeData::sqlToolUsesTheKeyCollation()
{
    QTemporaryDir dir;
    writePassword(dir.path(), Password, OwnerOnly);
    QString output;
    QCOMPARE(runTool(dir.path(), &output), 0);
    // The doubled apostrophes are SQL quoting, so the stored text is Xi'an. The search for XI'AN
    // finds it through the column's own collation, and RecNo IS NULL gives 0 because the insert
    // assigned a number.
    QCOMPARE(runSql(dir.path(),
                    "INSERT INTO origin (chandi) VALUES ('Xi''an'); "
                    "SELECT chandi, RecNo IS NULL FROM origin WHERE chandi = 'XI''AN'",
                    &output),
             0);
    // The insert prints nothing. The query prints a heading line and then its row, with tabs
    // between columns; an unnamed expression is headed by its own text.
    QCOMPARE(output, QString("chandi\tRecNo IS NULL\nXi'an\t0\n"));
    // A failing statement ends the tool normally with 1, which runSql keeps apart from the -1 for
    // a crash or timeout.
    QCOMPARE(runSql(dir.path(), "SELECT * FROM nosuch", &output), 1);
    QVERIFY(output.contains("nosuch"));
}

QTEST_GUILESS_MAIN(TestDbMakeData)
#include "test_dbmakedata.moc"
