// Opening the order database: the connection string, and each way an open
// can fail, told apart so the operator learns what to do.
#include "support/OrderDbFixture.h"

#include "orders/db/ConnectionString.h"
#include "orders/db/OrderDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <unistd.h>

using orders::db::OpenError;

// Lets the enum serve as a test data column, so QFETCH can read it back as an OpenError.
Q_DECLARE_METATYPE(orders::db::OpenError)

class TestDbOpen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parseConnectionString_data();
    void parseConnectionString();
    void openFailures_data();
    void openFailures();
    void missingFileIsNotCreated();
    void readOnlyFile();
    void damageBeyondFirstPageIsReported();
    void connectionsAreCounted();
};

// Rows marked invalid leave the expected file and password empty, because parseConnectionString()
// does not look at the parts in that case.
void TestDbOpen::parseConnectionString_data()
{
    QTest::addColumn<QString>("connStr");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("password");

    const QString built =
        orders::db::buildConnectionString("/p/Data/bresk.db", "k7pq2wm4vz8xhe1ny");
    QTest::newRow("as built") << built << true << "/p/Data/bresk.db"
                              << "k7pq2wm4vz8xhe1ny";
    // The password repeats the separators and even its own key. Because it stands last in the
    // string, it has to be taken as everything after the first real key, up to the end.
    QTest::newRow("password with separators")
        << orders::db::buildConnectionString("/p/bresk.db", "a;b=c;SQLCipher:Database Password=d")
        << true << "/p/bresk.db"
        << "a;b=c;SQLCipher:Database Password=d";
    QTest::newRow("path with semicolon and blanks")
        << orders::db::buildConnectionString("/my docs;x/订单/bresk.db", "pw") << true
        << "/my docs;x/订单/bresk.db"
        << "pw";
    // Here the path contains the text of the key that follows it. Ending the source at the first
    // ";Persist Security Info=" would cut the path down to "/p".
    QTest::newRow("path holding the persist key")
        << orders::db::buildConnectionString("/p;Persist Security Info=x/bresk.db", "pw") << true
        << "/p;Persist Security Info=x/bresk.db"
        << "pw";
    // An empty password is valid as long as its key is present; the next row drops the key and is
    // refused.
    QTest::newRow("empty password")
        << orders::db::buildConnectionString("/p/bresk.db", "") << true << "/p/bresk.db"
        << "";
    QTest::newRow("no password key")
        << "Provider=SQLCipher;Data Source=/p/bresk.db;Persist Security Info=False" << false << ""
        << "";
    QTest::newRow("no source") << "Provider=SQLCipher;Persist Security Info=False;"
                                  "SQLCipher:Database Password=x"
                               << false << ""
                               << "";
    // Both keys are there, but a source without a path is refused as well.
    QTest::newRow("empty file") << orders::db::buildConnectionString("", "x") << false << ""
                                << "";
    QTest::newRow("empty text") << "" << false << ""
                                << "";
}

void TestDbOpen::parseConnectionString()
{
    QFETCH(QString, connStr);
    QFETCH(bool, valid);
    QFETCH(QString, file);
    QFETCH(QString, password);
    orders::db::ConnectionParts parts;
    QCOMPARE(orders::db::parseConnectionString(connStr, &parts), valid);
    if (valid) {
        QCOMPARE(parts.file, file);
        QCOMPARE(parts.password, password);
    }
}

namespace {

// The ways openFailures() spoils a sound database before opening it. The data rows carry them as
// int, and the switch casts them back.
enum class Damage
{
    None,
    WrongPassword,
    Missing,
    Empty,
    Truncated,
    Text,
    PlainSqlite,
    NoTables,
    Folder,
    BadConnStr
};

// Replaces the whole file; an empty array leaves a file of zero bytes. The data reaches the disk
// when the QFile goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(bytes) == bytes.size());
}

// Makes a valid database that has none of the order tables, plain when the key is null and
// encrypted otherwise.
void makeSqlite(const QString& path, const char* key)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The key must be set before the first statement, since that statement already reads or writes
    // pages with it.
    if (key)
        sqlite3_key(db, key, static_cast<int>(strlen(key)));
    // SQLite writes nothing to a new file until something is stored, so this statement is what
    // brings the file into being.
    QCOMPARE(
        sqlite3_exec(db, "CREATE TABLE t(a); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

} // namespace

// An empty or shortened file counts as damaged, while a file that is something else entirely
// counts as no database. The operator is told different things in the two cases.
void TestDbOpen::openFailures_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<OpenError>("expected");

    QTest::newRow("sound") << int(Damage::None) << OpenError::None;
    QTest::newRow("wrong password") << int(Damage::WrongPassword) << OpenError::WrongPassword;
    QTest::newRow("missing") << int(Damage::Missing) << OpenError::Missing;
    QTest::newRow("empty file") << int(Damage::Empty) << OpenError::Damaged;
    QTest::newRow("cut off") << int(Damage::Truncated) << OpenError::Damaged;
    QTest::newRow("text file") << int(Damage::Text) << OpenError::NotADatabase;
    QTest::newRow("unencrypted database") << int(Damage::PlainSqlite) << OpenError::NotADatabase;
    QTest::newRow("encrypted, other tables") << int(Damage::NoTables) << OpenError::NotADatabase;
    QTest::newRow("a folder") << int(Damage::Folder) << OpenError::NotADatabase;
    QTest::newRow("bad connection string")
        << int(Damage::BadConnStr) << OpenError::BadConnectionString;
}

void TestDbOpen::openFailures()
{
    QFETCH(int, damage);
    QFETCH(OpenError, expected);
    OrderDbFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.error()));
    const QString path = fixture.dbPath();
    QString connStr = fixture.connStr();
    QFile file(path);
    switch (Damage(damage)) {
    case Damage::None:
        break;
    case Damage::WrongPassword:
        // Adding one letter guarantees a password that differs from the right one, whatever the
        // fixture uses.
        connStr = orders::db::buildConnectionString(path, fixture.password() + "x");
        break;
    case Damage::Missing:
        QVERIFY(file.remove());
        break;
    case Damage::Empty:
        writeFile(path, {});
        break;
    case Damage::Truncated:
        // Without its last 100 bytes the file is no longer a whole number of pages long, although
        // its start is still intact.
        QVERIFY(file.resize(file.size() - 100));
        break;
    case Damage::Text:
        // The 25 bytes repeated 200 times give 5000, which is not a multiple of 512, the smallest
        // SQLite page. So an odd length alone cannot decide between a cut-off database and a
        // foreign file.
        writeFile(path, QByteArray("SampleNo,StyleNo\r\nA1,S1\r\n").repeated(200));
        break;
    case Damage::PlainSqlite:
        QVERIFY(file.remove());
        makeSqlite(path, nullptr);
        break;
    case Damage::NoTables:
        QVERIFY(file.remove());
        // qPrintable makes a temporary that lives until the call returns, which is long enough
        // because the key is used only inside it.
        makeSqlite(path, qPrintable(fixture.password()));
        break;
    case Damage::Folder:
        QVERIFY(file.remove());
        // Puts a directory where the database file should be, under the very same name.
        QVERIFY(QDir().mkpath(path));
        break;
    case Damage::BadConnStr:
        // The path is right and the database sound, so the failure can come only from the string
        // itself.
        connStr = "Data Source=" + path;
        break;
    }

    orders::db::OrderDatabase db;
    QString message;
    QCOMPARE(db.open(connStr, &message), expected == OpenError::None);
    QCOMPARE(db.openError(), expected);
    QCOMPARE(db.isOpen(), expected == OpenError::None);
    if (expected == OpenError::None)
        return;
    QVERIFY(!message.isEmpty());
    // The message has to be the standard description for this error and path, so file() must still
    // return the path after a failed open.
    QCOMPARE(message, orders::db::describeOpenError(expected, db.file()));
    // A refused connection string yields no path, so that message is not expected to name one.
    if (expected != OpenError::BadConnectionString)
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    // This also covers the wrong password row, whose password is the right one with a letter
    // added.
    QVERIFY(!message.contains(fixture.password()));
    // Nothing works on a failed connection, and nothing crashes.
    orders::db::Rows rows;
    QVERIFY(!db.mainBySampleNo("A", &rows, &message));
    QVERIFY(!db.insertColor("A", "B", nullptr, &message));
}

// SQLite by itself creates a database that does not exist. A mistyped path would then give an
// empty order book instead of an error.
void TestDbOpen::missingFileIsNotCreated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Data/bresk.db");
    orders::db::OrderDatabase db;
    QString message;
    QVERIFY(!db.open(orders::db::buildConnectionString(path, "pw"), &message));
    QCOMPARE(db.openError(), OpenError::Missing);
    QVERIFY(!QFile::exists(path));
}

void TestDbOpen::readOnlyFile()
{
    // Permission bits do not hold root back, so the opens below would succeed.
    if (::geteuid() == 0)
        QSKIP("root writes read-only files; the check cannot be seen as root");
    OrderDbFixture fixture;
    QVERIFY(fixture.isValid());
    QVERIFY(QFile::setPermissions(fixture.dbPath(), QFileDevice::ReadOwner));
    orders::db::OrderDatabase db;
    QString message;
    QVERIFY(!db.open(fixture.connStr(), &message));
    QCOMPARE(db.openError(), OpenError::ReadOnly);
    QVERIFY(
        QFile::setPermissions(fixture.dbPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Now the file is writable but its folder is not. SQLite has to create a journal beside the
    // database in order to write, so this must be reported as read-only too.
    QVERIFY(QFile::setPermissions(fixture.programFolder() + "/Data",
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(!db.open(fixture.connStr(), &message));
    QCOMPARE(db.openError(), OpenError::ReadOnly);
    // Gives the folder its write permission back, without which the files in it could not be
    // deleted afterwards.
    QVERIFY(QFile::setPermissions(fixture.programFolder() + "/Data", QFileDevice::ReadOwner |
                                                                         QFileDevice::WriteOwner |
                                                                         QFileDevice::ExeOwner));
}

// Pages after the first are only read when used: the operation that meets
// the damage says so instead of returning fewer rows.
void TestDbOpen::damageBeyondFirstPageIsReported()
{
    OrderDbFixture fixture;
    QVERIFY(fixture.isValid());
    {
        auto db = fixture.open();
        QVERIFY(db);
        QString error;
        // Enough rows to spread the table over many pages; the size check below confirms that the
        // file has grown past 16 KiB.
        for (int i = 0; i < 400; ++i)
            QVERIFY(db->insertColor(QStringLiteral("STYLE-%1").arg(i), "a long colour name here",
                                    nullptr, &error));
    }
    QFile file(fixture.dbPath());
    // ReadWrite keeps the existing contents, whereas WriteOnly would truncate the file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    QVERIFY(size > 16 * 1024);
    // Overwrites the 4 KiB that start 8 KiB before the end. With a file above 16384 bytes that
    // begins beyond byte 8192, clear of the start that an open has to read.
    QVERIFY(file.seek(size - 8 * 1024));
    file.write(QByteArray(4 * 1024, '\x5a'));
    file.close();

    // The open itself must still succeed, because the damaged part has not been read yet.
    auto db = fixture.open();
    QVERIFY(db);
    orders::db::Rows rows;
    QString error;
    bool allRead = true;
    // Which style meets the damage depends on the page layout, so the styles are read in turn
    // until one read fails.
    for (int i = 0; i < 400 && allRead; ++i)
        allRead = db->colorsOfStyle(QStringLiteral("STYLE-%1").arg(i), &rows, &error);
    QVERIFY(!allRead);
    // The text looked for is the Chinese word for damaged.
    QVERIFY2(error.contains(QStringLiteral("损坏")), qPrintable(error));
}

void TestDbOpen::connectionsAreCounted()
{
    OrderDbFixture fixture;
    QVERIFY(fixture.isValid());
    // The count belongs to the class, not to one object, so the test compares with the starting
    // value instead of assuming zero.
    const int before = orders::db::OrderDatabase::openConnections();
    {
        auto first = fixture.open();
        auto second = fixture.open();
        QVERIFY(first && second);
        QCOMPARE(orders::db::OrderDatabase::openConnections(), before + 2);
        orders::db::OrderDatabase failed;
        QVERIFY(
            !failed.open(orders::db::buildConnectionString(fixture.dbPath(), "wrong"), nullptr));
        // The failed object is still alive here, yet it must not count: a refused open may not
        // leave a connection registered.
        QCOMPARE(orders::db::OrderDatabase::openConnections(), before + 2);
    }
    // Leaving the scope destroyed both good connections, and the count follows without an explicit
    // close.
    QCOMPARE(orders::db::OrderDatabase::openConnections(), before);
}

QTEST_GUILESS_MAIN(TestDbOpen)
#include "test_dbopen.moc"
