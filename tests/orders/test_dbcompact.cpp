// Compaction of the order database: the rows survive, the file shrinks, and
// a compaction that cannot run leaves the database as it was.
#include "support/OrderDbFixture.h"

#include "core/ProgramState.h"
#include "orders/CompactDb.h"
#include "orders/db/ConnectionString.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTest>

class TestDbCompact : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void compactsAndKeepsRows();
    void refusedWhileInUse();
    void failureLeavesDatabase();

private:
    // Replaced by init() before each test function, so no test sees the rows of another.
    std::unique_ptr<OrderDbFixture> m_fixture;
};

namespace {
// SHA-256 of the file's content, or an empty array if it cannot be opened, which no real digest
// equals.
QByteArray digest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}
} // namespace

void TestDbCompact::init()
{
    // The program state is shared by the whole process. It is reset first and filled from the new
    // fixture last, so it does not go on pointing at the database of the previous test.
    core::init::resetState();
    m_fixture = std::make_unique<OrderDbFixture>(OrderDbFixture::Seeded);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->error()));
    m_fixture->installState();
}

void TestDbCompact::compactsAndKeepsRows()
{
    qint64 lastRecNo = 0;
    {
        // The block closes the connection before the compaction, which is refused while the
        // database is in use.
        auto db = m_fixture->open();
        QVERIFY(db);
        QString error;
        for (int i = 0; i < 300; ++i)
            QVERIFY(db->insertSize("ST", QStringLiteral("colour %1").arg(i), "110", i, &lastRecNo,
                                   &error));
        // Removes the 300 rows just added. SQLite normally keeps the freed pages in the file, and
        // these are what the compaction has to give back.
        QVERIFY(db->deleteSizesOfStyleSize("ST", "110", &error));
        // Inserted last, so lastRecNo ends up as the highest number given out.
        QVERIFY(db->insertSize("KEPT", "RED", "XL", 7, &lastRecNo, &error));
    }
    const qint64 before = QFileInfo(m_fixture->dbPath()).size();

    QString error;
    QCOMPARE(orders::init::compactDb(&error), QStringLiteral("数据库压缩...OK."));
    QVERIFY(QFileInfo(m_fixture->dbPath()).size() < before);
    // Hidden files are listed too, so a temporary copy or a journal left behind would show up.
    QCOMPARE(QDir(m_fixture->programFolder() + "/Data").entryList(QDir::Files | QDir::Hidden),
             QStringList({"bresk.db"}));

    auto db = m_fixture->open(); // same password
    QVERIFY(db);
    orders::db::Rows rows;
    // Looked up in lower case although stored in upper case: the match that ignores case has to
    // survive as well.
    QVERIFY(db->sizeRow("kept", "red", "xl", &rows, &error));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().recNo(), lastRecNo);
    QVERIFY(db->measurementsOf("110", &rows, &error));
    QCOMPARE(rows.size(), 1);
    // Record numbers go on from where they were, never reused.
    qint64 next = 0;
    QVERIFY(db->insertSize("NEW", "RED", "S", 1, &next, &error));
    QCOMPARE(next, lastRecNo + 1);
}

void TestDbCompact::refusedWhileInUse()
{
    // Stands for another open window of the program; it has to stay in scope until the compaction
    // has been tried.
    auto window = m_fixture->open();
    QVERIFY(window);
    const QByteArray before = digest(m_fixture->dbPath());
    QString error;
    QCOMPARE(orders::init::compactDb(&error), QString());
    QVERIFY(error.contains(QStringLiteral("使用中")));
    QCOMPARE(digest(m_fixture->dbPath()), before);
}

void TestDbCompact::failureLeavesDatabase()
{
    const QByteArray before = digest(m_fixture->dbPath());
    // compactDb() takes its database from the program state, so replacing the connection string is
    // enough to give it a wrong password.
    core::init::state().ConnStr = orders::db::buildConnectionString(m_fixture->dbPath(), "wrong");
    QString error;
    QCOMPARE(orders::init::compactDb(&error), QString());
    QVERIFY(error.contains(QStringLiteral("密码")));
    QCOMPARE(digest(m_fixture->dbPath()), before);
    // The failed attempt must not leave a half-made copy beside the database.
    QCOMPARE(QDir(m_fixture->programFolder() + "/Data").entryList(QDir::Files | QDir::Hidden),
             QStringList({"bresk.db"}));
}

QTEST_GUILESS_MAIN(TestDbCompact)
#include "test_dbcompact.moc"
