/*
 * Checks that file dialogs are answered from a script, and what happens when no answer is ready.
 * Answers are queued first and then used up one per openFile call. For the failing cases main()
 * has two roles: started plainly it runs TestFileDialogService, whose failing() starts the same
 * program again with an environment variable set, and that child runs one slot of FailingDialogs.
 * The parent then judges the child's output and exit.
 */
#include "support/ScriptedFileDialogs.h"

#include "core/FileDialogService.h"

#include <QProcess>
#include <QTest>

using core::FileDialogRequest;
using core::FileDialogService;

// Run in a child process of this test, since each is meant to fail: a dialog
// that no script expected, and a dialog with no answerer at all.
class FailingDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unexpected()
    {
        ScriptedFileDialogs dialogs;
        // The failure comes out of the dialog call itself, which still returns without a file, so
        // this check adds no second one.
        QVERIFY(!FileDialogService::openFile({QStringLiteral("选择订单文件"), {}, {}}));
    }
    void noAnswerer() { FileDialogService::openFile({QStringLiteral("选择订单文件"), {}, {}}); }
};

class TestFileDialogService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scriptedAnswersInTurn();
    void failing_data();
    void failing();
};

void TestFileDialogService::scriptedAnswersInTurn()
{
    ScriptedFileDialogs dialogs;
    dialogs.chooseNext(QStringLiteral("/orders/一月.xls"));
    dialogs.cancelNext();
    dialogs.chooseNext(QStringLiteral("/orders/二月.xls"));

    const FileDialogRequest request{QStringLiteral("导入"), QStringLiteral("/orders"),
                                    QStringLiteral("*.xls")};
    QCOMPARE(FileDialogService::openFile(request),
             std::optional(QStringLiteral("/orders/一月.xls")));
    // A cancel comes back as an optional without a value, not as an empty path.
    QCOMPARE(FileDialogService::openFile(request), std::optional<QString>());
    QCOMPARE(FileDialogService::openFile(request),
             std::optional(QStringLiteral("/orders/二月.xls")));
    QCOMPARE(dialogs.unanswered(), 0);
    QCOMPARE(dialogs.shown().size(), 3);
    // The second dialog was cancelled, and its request is recorded all the same.
    QCOMPARE(dialogs.shown().at(1).title, request.title);
    QCOMPARE(dialogs.shown().at(1).folder, request.folder);
    QCOMPARE(dialogs.shown().at(1).filter, request.filter);
}

void TestFileDialogService::failing_data()
{
    // Must be the name of a slot in FailingDialogs, since the child gets it as the test to run.
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("crashes");
    QTest::addColumn<QString>("said");
    QTest::newRow("unexpected dialog fails the test")
        << "unexpected" << false
        << "FAIL!  : FailingDialogs::unexpected() a file dialog that no script expected: "
           "\"选择订单文件\"";
    QTest::newRow("no answerer ends the program")
        << "noAnswerer" << true << "file dialog \"选择订单文件\" with no answerer installed";
}

void TestFileDialogService::failing()
{
    QFETCH(QString, which);
    QFETCH(bool, crashes);
    QFETCH(QString, said);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLVANE_FAILING_DIALOG"), which);
    env.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"),
               QStringLiteral("1")); // the abort is meant
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setStandardInputFile(QProcess::nullDevice());
    // Naming the slot makes QtTest run that one alone. Its crash handler is switched off so that
    // the abort reaches the parent plainly as a crash.
    child.start(QCoreApplication::applicationFilePath(),
                {which, QStringLiteral("-nocrashhandler")});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    // Checked before the exit status, so a wrong ending fails with the child's whole output to
    // read.
    QVERIFY2(output.contains(said), qPrintable(output));
    if (crashes) {
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1); // the number of failed tests
    }
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Set by failing() for the child; without this branch the child would look for the slot in the
    // wrong class.
    if (qEnvironmentVariableIsSet("TOLVANE_FAILING_DIALOG")) {
        FailingDialogs failing;
        return QTest::qExec(&failing, argc, argv);
    }
    TestFileDialogService test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_filedialogservice.moc"
