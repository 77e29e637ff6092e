/*
 * Tests how programs are started and how their end is reported. A start returns at once, and its
 * handler is called later, from the event loop, with a ProgramEnd that tells a normal exit, a
 * crash and a failed start apart. The real launcher is driven with small system programs, with
 * files made for the purpose and with this test program itself, mostly through run(), which waits
 * for the one report. The fake is then held to the same order of events, with the test deciding
 * when a program ends.
 */
#include "support/FakeLauncher.h"

#include "tagprint/ProcessLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

using tagprint::ProgramEnd;
using tagprint::ProgramStart;
using How = ProgramEnd::How;

// The column of the ends table holds this enum in a QVariant, so the metatype system has to know
// it.
Q_DECLARE_METATYPE(ProgramEnd::How)

// The label program launcher over QProcess with small system programs, and
// the fake that print run tests will use.
class TestLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ends_data();
    void ends();
    void notStarted_data();
    void notStarted();
    void childGetsTheEnvironmentGiven();
    void childKeepsNoOtherDescriptor();
    void destroyedLauncherReportsNothing();

    void fakeRecordsAndEndsOnDemand();
    void fakeFailsAStartFromTheEventLoop();

private:
    // Starts and sets *end to how the program ended (QTRY: it comes quickly).
    static void run(const ProgramStart& what, ProgramEnd* end);
};

// A failed check in here returns from this helper and not from the slot that called it. Callers
// that go on to read *end therefore ask QTest::currentTestFailed() first.
void TestLauncher::run(const ProgramStart& what, ProgramEnd* end)
{
    tagprint::ProcessLauncher launcher;
    int calls = 0;
    launcher.start(what, [&](const ProgramEnd& e) {
        *end = e;
        ++calls;
    });
    // Callers may still be setting up their own state when start() returns, so even a failed start
    // must not report from inside it.
    QVERIFY2(calls == 0, "the handler ran inside start()");
    QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 20000);
    // One more turn of the event loop gives a second report the chance to arrive, for instance an
    // error followed by an exit; the count must stay at 1.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
}

void TestLauncher::ends_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<How>("how");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("true") << "/bin/true" << QStringList{} << How::Exited << 0;
    // A non-zero exit code is still a normal end: How::Exited with code 1, not a failure of the
    // launcher.
    QTest::newRow("false") << "/bin/false" << QStringList{} << How::Exited << 1;
    // With a shell the blank and the ';' would split the arguments.
    QTest::newRow("arguments as given")
        << "/usr/bin/test" << QStringList{"a b;c", "=", "a b;c"} << How::Exited << 0;
    // cat ends at once only when its standard input is empty.
    QTest::newRow("no standard input") << "/bin/cat" << QStringList{} << How::Exited << 0;
    // For a crash the exit code carries the signal's number. The program is this test itself,
    // which main() sends to its death when it sees the argument.
    QTest::newRow("killed") << QCoreApplication::applicationFilePath()
                            << QStringList{"--kill-myself"} << How::Crashed << int(SIGKILL);
}

void TestLauncher::ends()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(How, how);
    QFETCH(int, exitCode);
    ProgramEnd end;
    run({program, arguments}, &end);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(end.how, how);
    QCOMPARE(end.exitCode, exitCode);
    // The error text belongs to failed starts; it stays empty for a crash too.
    QCOMPARE(end.error, QString());
}

void TestLauncher::notStarted_data()
{
    QTest::addColumn<QString>("kind"); // what lies at the program's path
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");

    QTest::newRow("missing") << "nothing" << QByteArray() << "does not exist.";
    // A folder usually has its execute bits set, so looking at the permissions alone would not
    // turn it down.
    QTest::newRow("folder") << "folder" << QByteArray() << "is not an executable file.";
    // The literal is split because a hex escape takes in all hex digits that follow, and the E of
    // ELF is one.
    QTest::newRow("not executable") << "file"
                                    << QByteArray("\x7f"
                                                  "ELF")
                                    << "is not an executable file.";
    QTest::newRow("not a program")
        << "executable" << QByteArray("not a program\n") << "cannot be started (";
}

void TestLauncher::notStarted()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, said);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("LMWPRINT.EXE"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("LMWPRINT.EXE")));
    } else if (kind != QLatin1String("nothing")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        // Closing writes out the buffer and is also needed for the start: Linux refuses to execute
        // a file that is still open for writing.
        file.close();
        QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner;
        // With the execute bit set the file passes the checks made on the path, and the failure
        // comes from the system when it tries to run the content. Hence the different wording
        // expected for this row.
        if (kind == QLatin1String("executable")) {
            mode |= QFile::ExeOwner;
        }
        QVERIFY(file.setPermissions(mode));
    }
    ProgramEnd end;
    run({path, {}}, &end);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(end.how, How::NotStarted);
    // The full path has to be in the message, followed by the reason, so that the user can see
    // which program is meant.
    QVERIFY2(end.error.startsWith(QStringLiteral("The program %1 ").arg(path)),
             qPrintable(end.error));
    QVERIFY2(end.error.contains(said), qPrintable(end.error));
}

void TestLauncher::childGetsTheEnvironmentGiven()
{
    // printenv ends with 0 when the variable is set, 1 when not.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The copy lacks the variable while the test's own process has it from the next line on. A
    // child that inherited the parent's environment would find it and end with 0.
    env.remove(QStringLiteral("TOLVANE_NOT_PASSED"));
    qputenv("TOLVANE_NOT_PASSED", "1");
    ProgramEnd set, unset;
    run({QStringLiteral("/usr/bin/printenv"), {QStringLiteral("QT_QPA_PLATFORM")}, env}, &set);
    run({QStringLiteral("/usr/bin/printenv"), {QStringLiteral("TOLVANE_NOT_PASSED")}, env}, &unset);
    // Removed again before the checks, since a failing check leaves the function and would let the
    // variable reach later tests.
    qunsetenv("TOLVANE_NOT_PASSED");
    QCOMPARE(set.how, How::Exited);
    QCOMPARE(set.exitCode, 0);
    QCOMPARE(unset.exitCode, 1);
}

void TestLauncher::childKeepsNoOtherDescriptor()
{
    // A descriptor opened as a library might open it: without close-on-exec.
    QTemporaryDir dir;
    // Without O_CLOEXEC the descriptor would survive into a started program unless the launcher
    // sees to it that it is closed.
    const int fd = ::open(QFile::encodeName(dir.filePath(QStringLiteral("held"))).constData(),
                          O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    ProgramEnd end;
    // In the child /proc/self is the child's own entry, so the test asks whether this number is
    // open there. The descriptor stays open in the parent until the run is over; closed earlier,
    // it would prove nothing.
    run({QStringLiteral("/usr/bin/test"),
         {QStringLiteral("-e"), QStringLiteral("/proc/self/fd/%1").arg(fd)}},
        &end);
    ::close(fd);
    QCOMPARE(end.how, How::Exited);
    QCOMPARE(end.exitCode, 1); // not there in the child
}

void TestLauncher::destroyedLauncherReportsNothing()
{
    int calls = 0;
    {
        tagprint::ProcessLauncher launcher;
        // Two kinds of pending report are covered: a program that is still running, and below it a
        // start that has failed but has not been reported yet.
        launcher.start({QStringLiteral("/bin/sleep"), {QStringLiteral("30")}},
                       [&](const ProgramEnd&) { ++calls; });
        launcher.start({QStringLiteral("/nonexistent/LMW.EXE"), {}},
                       [&](const ProgramEnd&) { ++calls; });
    } // the sleep is killed here, not waited for
    // A report already queued when the launcher went away would be delivered here.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

void TestLauncher::fakeRecordsAndEndsOnDemand()
{
    FakeLauncher launcher;
    QList<ProgramEnd> ends;
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Starts are numbered from 0 in the order they were made, and the fake's other calls use these
    // numbers.
    launcher.start({QStringLiteral("/opt/lm/LMW.EXE"), {QStringLiteral("/d/1.qdf")}, env},
                   [&](const ProgramEnd& e) { ends.append(e); });
    launcher.start({QStringLiteral("/opt/lm/LMWPRINT.EXE"), {QStringLiteral("/d/2.qdf")}},
                   [&](const ProgramEnd& e) { ends.append(e); });
    QCOMPARE(launcher.starts.size(), 2);
    QCOMPARE(launcher.starts.at(0).program, QStringLiteral("/opt/lm/LMW.EXE"));
    QCOMPARE(launcher.starts.at(0).arguments, QStringList{QStringLiteral("/d/1.qdf")});
    QCOMPARE(launcher.starts.at(0).environment.value(QStringLiteral("QT_QPA_PLATFORM")),
             QStringLiteral("xcb"));
    QCOMPARE(launcher.runningCount(), 2);
    QVERIFY(ends.isEmpty());

    // The second program ends first, with exit code 3. The handler runs inside end(), so the
    // result can be read without turning the event loop, and the first program is not touched.
    launcher.end(1, 3);
    QCOMPARE(ends.size(), 1);
    QCOMPARE(ends.at(0).how, How::Exited);
    QCOMPARE(ends.at(0).exitCode, 3);
    QVERIFY(launcher.isRunning(0));
    QVERIFY(!launcher.isRunning(1));
    launcher.crash(0);
    QCOMPARE(ends.at(1).how, How::Crashed);
    QCOMPARE(launcher.runningCount(), 0);
}

void TestLauncher::fakeFailsAStartFromTheEventLoop()
{
    FakeLauncher launcher;
    // Applies to one start; the one after it runs as usual.
    launcher.failNextStart(QStringLiteral("The program /opt/lm/LMWPRINT.EXE does not exist."));
    QList<ProgramEnd> ends;
    launcher.start({QStringLiteral("/opt/lm/LMWPRINT.EXE"), {}},
                   [&](const ProgramEnd& e) { ends.append(e); });
    // As with the real launcher, the failure is not reported inside start(). Until the event loop
    // turns, the program already counts as not running.
    QVERIFY(ends.isEmpty());
    QVERIFY(!launcher.isRunning(0));
    QTRY_COMPARE(ends.size(), 1);
    QCOMPARE(ends.at(0).how, How::NotStarted);
    QCOMPARE(ends.at(0).error, QStringLiteral("The program /opt/lm/LMWPRINT.EXE does not exist."));
    // The next one starts.
    launcher.start({QStringLiteral("/opt/lm/LMWPRINT.EXE"), {}}, [](const ProgramEnd&) {});
    // The failed start used up number 0, so this one is number 1.
    QVERIFY(launcher.isRunning(1));
}

// Written out in place of the QTEST macro, because the argument has to be looked at before Qt Test
// reads the command line and would reject it.
int main(int argc, char* argv[])
{
    // The program that the "killed" case starts: this one, ending by a signal.
    if (argc == 2 && qstrcmp(argv[1], "--kill-myself") == 0) {
        // SIGKILL cannot be caught or ignored, so nothing below runs in that process.
        raise(SIGKILL);
    }
    QCoreApplication app(argc, argv);
    TestLauncher test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_launcher.moc"
