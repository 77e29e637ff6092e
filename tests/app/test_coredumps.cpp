#include "support/TestPaths.h"

#include "core/CoreDumps.h"
#include "core/InstanceLock.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The running program holds the database password; it must leave no core
// file and let no other process of its user read its memory.
class TestCoreDumps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnsTheFlagAndTheLimitOff();
    void runningProgramIsNotDumpable();

private:
    static QByteArray coreLimit(qint64 pid);
    static QStringList asOtherUser(const QStringList& command);
    static uint procOwner(qint64 pid);
};

QByteArray TestCoreDumps::coreLimit(qint64 pid)
{
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const QByteArray& line : limits.readAll().split('\n')) {
        if (line.startsWith("Max core file size")) {
            return line.mid(26).simplified(); // "soft hard units"
        }
    }
    return {};
}

void TestCoreDumps::turnsTheFlagAndTheLimitOff()
{
    // In a child, so that this test program stays as it was.
    const pid_t child = ::fork();
    if (child == 0) {
        const bool done = core::disableCoreDumps();
        struct rlimit limit = {};
        ::getrlimit(RLIMIT_CORE, &limit);
        _exit(done && ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0 && limit.rlim_cur == 0 &&
                      limit.rlim_max == 0
                  ? 0
                  : 1);
    }
    QVERIFY(child > 0);
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

// The kernel gives the /proc entries of an undumpable process to root. As
// root the test starts the program as another user so that this shows.
QStringList TestCoreDumps::asOtherUser(const QStringList& command)
{
    if (::geteuid() != 0) {
        return command;
    }
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                       QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} +
           command;
}

uint TestCoreDumps::procOwner(qint64 pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/environ").arg(pid)).ownerId();
}

void TestCoreDumps::runningProgramIsNotDumpable()
{
    const uint user = ::geteuid() == 0 ? 65534 : ::geteuid();
    // An ordinary process of that user owns its entries: the probe works.
    QProcess plain;
    const QStringList cat = asOtherUser({QStringLiteral("cat")});
    plain.start(cat.first(), cat.mid(1));
    QVERIFY(plain.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(procOwner(plain.processId()), user, 20000);
    plain.kill();
    plain.waitForFinished();

    // The program in a folder of its own (its folder is its program folder),
    // started as a second instance: it stops at its first message box before
    // reading or writing anything, and stays there until it is ended.
    QTemporaryDir dir(testpaths::binaryDir() + QStringLiteral("/coredumps-XXXXXX"));
    QVERIFY(dir.isValid());
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    const QString program = dir.filePath(QStringLiteral("tolvane"));
    const QString built = testpaths::binaryDir() + QStringLiteral("/tolvane");
    QVERIFY2(::link(QFile::encodeName(built).constData(), QFile::encodeName(program).constData()) ==
                     0 ||
                 QFile::copy(built, program),
             qPrintable(built));
    const QString lockFile = dir.filePath(QStringLiteral("tolvane.lock"));
    core::InstanceLock lock;
    QCOMPARE(lock.acquire(lockFile), core::InstanceLock::Result::Acquired);
    QVERIFY(::chmod(QFile::encodeName(lockFile).constData(), 0666) == 0); // the other user's too

    QProcess tolvane;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tolvane.setProcessEnvironment(env);
    tolvane.setStandardInputFile(QProcess::nullDevice());
    const QStringList command = asOtherUser({program});
    tolvane.start(command.first(), command.mid(1));
    QVERIFY(tolvane.waitForStarted());
    const qint64 pid = tolvane.processId();

    // The limit drops right after the flag: once it shows, both are set.
    QTRY_COMPARE_WITH_TIMEOUT(coreLimit(pid), QByteArray("0 0 bytes"), 20000);
    const uint owner = procOwner(pid);
    const bool running = tolvane.state() == QProcess::Running;
    tolvane.kill();
    tolvane.waitForFinished();
    QVERIFY2(running, tolvane.readAllStandardError().constData());
    QCOMPARE(owner, 0u); // undumpable
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("bresk.ini"))));
}

QTEST_GUILESS_MAIN(TestCoreDumps)
#include "test_coredumps.moc"
