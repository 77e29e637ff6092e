/*
 * Checks that a connection string survives being built and parsed again, and that a database
 * password is read from a file only when the file's mode and contents are acceptable. The string
 * tests build, compare the exact text, then parse and compare the parts. The password tests write
 * chosen bytes with a chosen mode into a new temporary folder and hand the path to readDbPassword,
 * which reports success through its result and fills the password or the error text. The tests
 * share no state, and each data method feeds the test whose name it extends.
 */
#include "support/StartupFixture.h"

#include "core/DbPassword.h"
#include "orders/db/ConnectionString.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestDbSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connStrRoundTrip_data();
    void connStrRoundTrip();
    void connStrRefusesOthers();
    void password_data();
    void password();
    void passwordNotAFile();
};

void TestDbSettings::connStrRoundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("password");

    QTest::newRow("delivered") << "/opt/tolvane/Data/bresk.db"
                               << "k7pq2wm4vz8xhe1ny";
    // The password contains a separator and the text of another key, which must come back as part
    // of the password.
    QTest::newRow("semicolons and equals") << "/a b/Data/bresk.db"
                                           << "p;w=x;Persist Security Info=";
    QTest::newRow("chinese folder") << "/home/操作员/Data/bresk.db"
                                    << "密码";
}

void TestDbSettings::connStrRoundTrip()
{
    QFETCH(QString, file);
    QFETCH(QString, password);
    const QString conn = orders::db::buildConnectionString(file, password);
    // Fixes the exact text, with its order and spelling of keys. A builder and parser that changed
    // together would still pass the round trip below.
    QCOMPARE(conn, QStringLiteral("Provider=SQLCipher;Data Source=") + file +
                       QStringLiteral(";Persist Security Info=False;SQLCipher:Database Password=") +
                       password);
    orders::db::ConnectionParts parts;
    QVERIFY(orders::db::parseConnectionString(conn, &parts));
    QCOMPARE(parts.file, file);
    QCOMPARE(parts.password, password);
}

void TestDbSettings::connStrRefusesOthers()
{
    orders::db::ConnectionParts parts;
    QVERIFY(!orders::db::parseConnectionString(QString(), &parts));
    // A string for another provider is refused, even though its source is readable.
    QVERIFY(!orders::db::parseConnectionString(
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x"), &parts));
    // Both keys are present but in reverse order. The password must come last, or it could not run
    // on to the end of the string.
    QVERIFY(!orders::db::parseConnectionString(
        QStringLiteral(";SQLCipher:Database Password=x;Data Source=y"), &parts));
}

// The messagePart column holds words that the error must contain; it stays empty in the rows that
// succeed.
void TestDbSettings::password_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("messagePart");

    QTest::newRow("line end trimmed")
        << QByteArray("k7pq2wm4vz8xhe1ny\n") << 0600u << true << "k7pq2wm4vz8xhe1ny"
        << "";
    // A file its owner can only read is accepted, since reading needs no write permission.
    QTest::newRow("crlf trimmed") << QByteArray("pw\r\n") << 0400u << true << "pw"
                                  << "";
    QTest::newRow("no line end") << QByteArray("p;w") << 0600u << true << "p;w"
                                 << "";
    // Just one line end is removed, so the second newline stays and becomes part of the password.
    QTest::newRow("one line end only") << QByteArray("pw\n\n") << 0600u << true << "pw\n"
                                       << "";
    QTest::newRow("group may read") << QByteArray("secret1\n") << 0640u << false << ""
                                    << "chmod 600";
    QTest::newRow("others may read") << QByteArray("secret1\n") << 0604u << false << ""
                                     << "chmod 600";
    QTest::newRow("empty") << QByteArray("\n") << 0600u << false << ""
                           << "空";
    QTest::newRow("too large") << QByteArray(5000, 'x') << 0600u << false << ""
                               << "过大";
    QTest::newRow("chinese in UTF-8") << QByteArray("吊牌\n") << 0600u << true << "吊牌"
                                      << "";
    // Random bytes would collapse into replacement characters: a weak key.
    QTest::newRow("random bytes") << QByteArray("secret1\xff\xfe\x80\x81\xc3\n") << 0600u << false
                                  << ""
                                  << "UTF-8";
    // In UTF-8 the byte b8 can only continue a character, so following a plain letter it makes the
    // text invalid.
    QTest::newRow("code page 936 bytes") << QByteArray("secret1\xb8\xf1\n") << 0600u << false << ""
                                         << "UTF-8";
    // The length is given because a NUL would otherwise end the text early: 7 letters, the NUL, 4
    // letters and the newline make 13.
    QTest::newRow("NUL inside") << QByteArray("secret1\0tail\n", 13) << 0600u << false << ""
                                << "NUL";
}

void TestDbSettings::password()
{
    QFETCH(QByteArray, content);
    QFETCH(uint, mode);
    QFETCH(bool, ok);
    QFETCH(QString, password);
    QFETCH(QString, messagePart);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dbpassword"));
    QVERIFY(fixture::writeFile(path, content, mode));
    QString got;
    QString error;
    QCOMPARE(core::init::readDbPassword(path, &got, &error), ok);
    if (ok) {
        QCOMPARE(got, password);
        return;
    }
    // A refused file must not hand over a partial password.
    QVERIFY(got.isEmpty());
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(error.contains(messagePart), qPrintable(error));
    // Rows refused for their contents or mode use this word in the file, so a message quoting what
    // it read would be caught.
    QVERIFY(!error.contains(QStringLiteral("secret1")));
}

void TestDbSettings::passwordNotAFile()
{
    QTemporaryDir dir;
    QString got;
    QString error;
    const QString missing = dir.filePath(QStringLiteral("dbpassword"));
    QVERIFY(!core::init::readDbPassword(missing, &got, &error));
    // The message for a missing file also gives the permissions, because the operator has to
    // create the file first.
    QVERIFY(error.contains(missing) && error.contains(QStringLiteral("chmod 600")));

    // A pipe must not hang the start-up waiting for a writer.
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!core::init::readDbPassword(fifo, &got, &error));
    QVERIFY(error.contains(fifo));

    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // A folder can be opened on Unix but not read as a file, so it needs refusing as well.
    QVERIFY(!core::init::readDbPassword(dir.filePath(QStringLiteral("folder")), &got, &error));
}

QTEST_GUILESS_MAIN(TestDbSettings)
#include "test_dbsettings.moc"
