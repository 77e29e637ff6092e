// A program killed in the middle of a write leaves a sound database holding
// the row whole or not at all, and the editor's save of an order with its
// colours and quantities whole or not at all. The writer is a child process
// whose file layer kills it at its n-th write to disk, halfway through that
// write (a torn page), for every n the write reaches.
#include "support/OrderDbFixture.h"

#include "orders/OrderSave.h"

#include <QTest>

#include <sqlite3.h>

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

class TestDbCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedAtEveryWriteLeavesWholeRows();
    void killedAtEveryWriteOfASaveLeavesTheOrderWholeOrAbsent();
};

namespace {

// A file layer over the default one that dies at its n-th write.
sqlite3_vfs* realVfs = nullptr;
// Counts down over the writes to all files opened through this layer, journal and database alike,
// since it is one counter for the process.
int writesLeft = 0;

// SQLite sees only a sqlite3_file, so base has to be the first member for the casts to hold. The
// default layer's own file object lies directly behind this struct, and real points to it.
struct KillFile
{
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<KillFile*>(f)->real;
}

// Like the other plain wrappers below, passes the call on with the inner file, because the default
// layer expects its own object and not the outer one.
int killClose(sqlite3_file* f)
{
    return real(f)->pMethods->xClose(real(f));
}
int killRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
int killWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    // With a count of 1 the first write is the fatal one. Half of it is written first, 2048 bytes
    // of a 4096-byte page, and then SIGKILL ends the process. That signal cannot be caught, so
    // neither SQLite nor a destructor gets to tidy up. What was written before stays with the
    // kernel, so this models a dead program, not a power failure.
    if (--writesLeft == 0) {
        real(f)->pMethods->xWrite(real(f), buffer, amount / 2, offset);
        ::raise(SIGKILL);
    }
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
int killTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}
int killSync(sqlite3_file* f, int flags)
{
    return real(f)->pMethods->xSync(real(f), flags);
}
int killFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int killLock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}
int killUnlock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}
int killCheckReserved(sqlite3_file* f, int* out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int killFileControl(sqlite3_file* f, int op, void* arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int killSectorSize(sqlite3_file* f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int killDevice(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

// Version 1 tells SQLite to use the methods only up to the device characteristics, so the
// shared-memory and mapping entries may stay null.
const sqlite3_io_methods killMethods = {1,
                                        killClose,
                                        killRead,
                                        killWrite,
                                        killTruncate,
                                        killSync,
                                        killFileSize,
                                        killLock,
                                        killUnlock,
                                        killCheckReserved,
                                        killFileControl,
                                        killSectorSize,
                                        killDevice,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};

int killOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<KillFile*>(f);
    // SQLite closes a file whose pMethods is set even when opening it failed. It therefore stays
    // null until the inner open has succeeded.
    file->base.pMethods = nullptr;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // Gets the default layer itself, not the copy, whose pAppData has been cleared.
    const int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
    if (rc == SQLITE_OK)
        file->base.pMethods = &killMethods;
    return rc;
}

void installKillingVfs(int nthWrite)
{
    // Static because SQLite keeps the pointer after registration.
    static sqlite3_vfs vfs;
    realVfs = sqlite3_vfs_find(nullptr);
    // Starts as a copy of the default layer, so deleting files, checking access and the like work
    // as before; only opening is replaced.
    vfs = *realVfs;
    vfs.zName = "killing";
    // SQLite allocates this many bytes for each file, so the size has to cover both the wrapper
    // and the inner object behind it.
    vfs.szOsFile = static_cast<int>(sizeof(KillFile)) + realVfs->szOsFile;
    vfs.xOpen = killOpen;
    vfs.pAppData = nullptr;
    // Set before the database is opened, so any writes made while opening count too.
    writesLeft = nthWrite;
    // Registered as the default, so an open that names no layer goes through this one. It is
    // called only in the child; the parent goes on reading through the normal layer.
    sqlite3_vfs_register(&vfs, 1);
}

// 10 characters repeated 120 times, 1920 bytes in UTF-8, so that a row with a part missing is
// noticed when its text is compared.
const QString Quality = QStringLiteral("面料:100%棉\r\n").repeated(120);

orders::db::MainRecord order(const QString& n)
{
    return {"S" + n, "ST" + n, "衬衫", "1,234.56", Quality, "普通吊牌", "中国", "1111"};
}

} // namespace

void TestDbCrash::killedAtEveryWriteLeavesWholeRows()
{
    OrderDbFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.error()));
    {
        // Closed at the end of the block: an SQLite connection must not be carried across a fork.
        auto db = fixture.open();
        QVERIFY(db);
        for (int i = 0; i < 30; ++i)
            QVERIFY(db->insertMain(order(QString::number(i)), nullptr, nullptr));
    }

    int killed = 0;
    int stored = 30;
    // If the insert makes k writes, the children for 1 to k are killed and the one for k + 1 ends
    // normally, which ends the loop.
    for (int nth = 1; nth < 100; ++nth) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Has to come before the open, or the database would use the normal layer.
            installKillingVfs(nth);
            orders::db::OrderDatabase db;
            if (!db.open(fixture.connStr(), nullptr))
                _exit(2);
            // _exit() skips the cleanup of the test process copied by the fork, such as the exit
            // handlers. Each round uses its own name, so a row that survived an earlier kill does
            // not get in the way.
            _exit(db.insertMain(order(QStringLiteral("new%1").arg(nth)), nullptr, nullptr) ? 0 : 3);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // Death by signal is the planned kill. A child that ended by itself must report 0; 2 means
        // that the open failed, 3 that the insert did.
        const bool died = WIFSIGNALED(status);
        if (!died)
            QCOMPARE(WEXITSTATUS(status), 0);

        auto db = fixture.open();
        QVERIFY2(db, qPrintable(QStringLiteral("killed at write %1").arg(nth)));
        orders::db::Rows rows;
        QString error;
        // Reading is also what makes SQLite roll back a journal the dead child left, so the check
        // sees the recovered database.
        QVERIFY2(db->select("PRAGMA integrity_check", {}, &rows, &error, "test"),
                 qPrintable(error));
        QCOMPARE(rows.first().text(0), QStringLiteral("ok"));
        QVERIFY(db->mainOrderedBySampleNo(&rows, &error));
        // The new row is there whole, or, killed before its commit, not at all.
        const int expected = stored + (died ? 0 : 1);
        // A killed child may still have added its row, when the fatal write came after the commit
        // had taken effect. A child that lived must have added it.
        QVERIFY(rows.size() == expected || (died && rows.size() == stored + 1));
        // Carried into the next round, as a surviving row from this one raises the count for good.
        stored = static_cast<int>(rows.size());
        for (const auto& row : rows)
            QCOMPARE(row.text(QStringLiteral("Qua")), Quality);
        if (!died)
            break; // the save needed fewer writes: every point has been tried
        ++killed;
    }
    // Shows that the kills took place: if the layer were not in use, the first child would end
    // normally and the loop would prove nothing.
    QVERIFY(killed >= 3);
}

namespace {

// How many rows of the order `n` the database holds: Main, Color, StySize.
QList<int> orderRows(orders::db::OrderDatabase& db, int n)
{
    orders::db::Rows rows;
    QString error;
    // The numbers have to match the names given to the order in the child. A failed query returns
    // an empty list, which equals neither expected outcome and so fails the test.
    if (!db.select("SELECT (SELECT count(*) FROM Main WHERE SampleNo = ?), "
                   "(SELECT count(*) FROM Color WHERE StyleNo = ?), "
                   "(SELECT count(*) FROM StySize WHERE StyleNo = ?)",
                   {QStringLiteral("K%1").arg(n), QStringLiteral("KS%1").arg(n),
                    QStringLiteral("KS%1").arg(n)},
                   &rows, &error, "test"))
        return {};
    return {rows.first().value(0).toInt(), rows.first().value(1).toInt(),
            rows.first().value(2).toInt()};
}

} // namespace

void TestDbCrash::killedAtEveryWriteOfASaveLeavesTheOrderWholeOrAbsent()
{
    OrderDbFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.error()));
    orders::GridTexts grid;
    grid.sizes = {"S", "M"};
    grid.colors = {"Red", "Blue", "Navy"};
    grid.cells = {{"1", "2"}, {"3", "4"}, {"5", "6"}};
    // One order row, three colours, and 3 x 2 = 6 quantities from the grid.
    const QList<int> whole{1, 3, 6};
    const QList<int> absent{0, 0, 0};

    int killed = 0;
    for (int nth = 1; nth < 100; ++nth) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            installKillingVfs(nth);
            orders::db::OrderDatabase db;
            if (!db.open(fixture.connStr(), nullptr))
                _exit(2);
            // A new order in each round, so the rows counted afterwards can only come from this
            // child.
            const orders::OrderTexts o{QStringLiteral("K%1").arg(nth),
                                       QStringLiteral("KS%1").arg(nth),
                                       "衬衫",
                                       "99",
                                       Quality,
                                       "普通吊牌",
                                       "中国",
                                       "0000"};
            // The callback answers true to each call, so nothing in the child waits for a person.
            _exit(orders::saveOrderRows(
                      db, o, grid, [](const QString&) { return true; }, nullptr)
                      ? 0
                      : 3);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        const bool died = WIFSIGNALED(status);
        if (!died)
            QCOMPARE(WEXITSTATUS(status), 0);

        auto db = fixture.open();
        QVERIFY2(db, qPrintable(QStringLiteral("killed at write %1").arg(nth)));
        orders::db::Rows rows;
        QString error;
        QVERIFY2(db->select("PRAGMA integrity_check", {}, &rows, &error, "test"),
                 qPrintable(error));
        QCOMPARE(rows.first().text(0), QStringLiteral("ok"));
        const QList<int> found = orderRows(*db, nth);
        // Anything in between, such as 1 3 2 for an order with only two of its quantities, fails.
        // Whole is accepted after a kill as well, since the commit may already have taken effect;
        // absent is accepted only after a kill.
        QVERIFY2(found == whole || (died && found == absent),
                 qPrintable(QStringLiteral("killed at write %1: %2 %3 %4")
                                .arg(nth)
                                .arg(found.value(0))
                                .arg(found.value(1))
                                .arg(found.value(2))));
        if (!died)
            break; // every write of the save has been tried
        ++killed;
    }
    QVERIFY(killed >= 3);
}

QTEST_GUILESS_MAIN(TestDbCrash)
#include "test_dbcrash.moc"
