/*
 * Checks that a lock on a file has one holder at a time, and that neither a leftover file nor a
 * started program blocks the next holder. Each test uses a path in its own temporary folder;
 * InstanceLock objects within this one process stand for separate running programs.
 */
#include "support/StartupFixture.h"

#include "core/InstanceLock.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using core::InstanceLock;

class TestInstanceLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneHolderAtATime();
    void staleFileDoesNotBlock();
    void startedProgramsDoNotKeepIt();
    void lockFileThatCannotBeOpenedForWriting();
};

void TestInstanceLock::oneHolderAtATime()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tolvane.lock"));
    InstanceLock first;
    InstanceLock second;
    QCOMPARE(first.acquire(path), InstanceLock::Result::Acquired);
    // Both objects belong to the same process, so a lock counted per process would let the second
    // one in.
    QCOMPARE(second.acquire(path), InstanceLock::Result::HeldElsewhere);
    QVERIFY(!second.isHeld());
    first.release();
    QCOMPARE(second.acquire(path), InstanceLock::Result::Acquired);
}

void TestInstanceLock::staleFileDoesNotBlock()
{
    // What a crashed instance leaves: the file, but no lock on it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tolvane.lock"));
    // The content doesn't matter; only a lock on the file would.
    QVERIFY(fixture::writeFile(path, "12345\n"));
    InstanceLock lock;
    QCOMPARE(lock.acquire(path), InstanceLock::Result::Acquired);
}

void TestInstanceLock::startedProgramsDoNotKeepIt()
{
    // A label program started by us must not hold our lock after we end.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tolvane.lock"));
    InstanceLock lock;
    QCOMPARE(lock.acquire(path), InstanceLock::Result::Acquired);
    QProcess child;
    // Without arguments cat reads its input until that is closed, so it still runs when next tries
    // the lock.
    child.start(QStringLiteral("/bin/cat"), {});
    QVERIFY(child.waitForStarted());
    lock.release();
    InstanceLock next;
    const auto result = next.acquire(path);
    // The child is ended before the result is compared, because a failed QCOMPARE leaves the
    // method at once.
    child.closeWriteChannel();
    child.waitForFinished();
    QCOMPARE(result, InstanceLock::Result::Acquired);
}

void TestInstanceLock::lockFileThatCannotBeOpenedForWriting()
{
    // A folder in the lock file's place: the lock still works.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tolvane.lock"));
    // A folder can be opened for reading only, so the lock has to do without write access.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tolvane.lock")));
    InstanceLock first;
    InstanceLock second;
    QCOMPARE(first.acquire(path), InstanceLock::Result::Acquired);
    QCOMPARE(second.acquire(path), InstanceLock::Result::HeldElsewhere);
}

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "test_instancelock.moc"
