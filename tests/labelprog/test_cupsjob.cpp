/*
 * Checks what LMWPRINT.EXE does with a print job by running it as a child process against a CUPS
 * scheduler started for that one test. Each test starts the scheduler, adds the queue "tags",
 * brings it into the state its data row asks for, writes a record into a fresh LabelFixture and
 * only then runs the program. The result is judged from the exit code, standard output, standard
 * error and the scheduler itself. Where no scheduler can be started the test is skipped, not
 * failed.
 */
#include "LabelFixture.h"

#include "support/PrivateCupsd.h"

#include <QFile>
#include <QTest>

// LMWPRINT.EXE against a private scheduler: the tag's PDF reaches the default
// printer with the copy count of that printer's defaults.
class TestCupsJob : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jobCarriesTheDefaultCopies_data();
    void jobCarriesTheDefaultCopies();
    void refusals_data();
    void refusals();
    void printerNotReady_data();
    void printerNotReady();
};

// Each row names a CUPS command to run before printing and the copy count the job must then have.
// An empty tool means that nothing is run, which leaves the count at 1.
void TestCupsJob::jobCarriesTheDefaultCopies_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("copies");
    // The printer layer keeps the copy count as the user's destination option.
    QTest::newRow("user default of 3")
        << "lpoptions" << QStringList{"-p", "tags", "-o", "copies=3"} << 3;
    // lpadmin sets this default on the queue in the scheduler, whereas lpoptions above stores it
    // on the user's side.
    QTest::newRow("server default of 2")
        << "lpadmin" << QStringList{"-p", "tags", "-o", "copies-default=2"} << 2;
    QTest::newRow("no copy count") << "" << QStringList() << 1;
}

void TestCupsJob::jobCarriesTheDefaultCopies()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QFETCH(int, copies);
    PrivateCupsd cupsd;
    QString why;
    if (!cupsd.start(&why)) {
        QSKIP(qPrintable(QStringLiteral("no private cupsd: ") + why));
    }
    // This test needs a capturing queue, as it compares the bytes that arrive; the other tests get
    // by with a raw one.
    QVERIFY2(cupsd.addCaptureQueue(QStringLiteral("tags"), &why), qPrintable(why));
    QVERIFY2(cupsd.setUserDefault(QStringLiteral("tags"), &why), qPrintable(why));
    if (!tool.isEmpty()) {
        QVERIFY2(cupsd.run(tool, args, nullptr, &why), qPrintable(why));
    }
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QVERIFY2(fixture.writeRecord(LabelFixture::sampleRecord(), &why), qPrintable(why));

    const LabelFixture::Run run =
        LabelFixture::runProgram(QStringLiteral("LMWPRINT.EXE"), {fixture.formatPath(1)},
                                 QProcessEnvironment::systemEnvironment());
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.startsWith(QStringLiteral("tags-")), qPrintable(run.out));
    // The output starts with the job's name: from "tags-7 ..." mid(5) leaves "7 ...", the first
    // section is "7" and the id is 7. Text that is no number gives 0, which the next check
    // rejects.
    const int jobId = run.out.mid(5).section(QLatin1Char(' '), 0, 0).toInt();
    QVERIFY(jobId > 0);

    QFile pdf(fixture.pdfPath());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray tag = pdf.readAll();
    QVERIFY(tag.startsWith("%PDF-"));
    const QByteArray arrived = cupsd.takeCapture(20000);
    // A prefix check: the whole of print.pdf must arrive unchanged and at the front, while further
    // bytes may follow. It says nothing about copies, so the count is asked for separately below.
    QVERIFY2(arrived.startsWith(tag), qPrintable(cupsd.errorLog().right(2000)));
    QCOMPARE(PrivateCupsd::jobCopies(QStringLiteral("tags"), jobId), copies);
}

void TestCupsJob::refusals_data()
{
    QTest::addColumn<bool>("makeDefault");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("message");
    // The queue exists in this row too but is not made the default, so the refusal comes from the
    // missing default and not from a lack of printers.
    QTest::newRow("no default printer") << false << ""
                                        << "There is no default printer";
    // cupsreject makes the queue turn new jobs away. A disabled queue, as in printerNotReady(),
    // still accepts them and holds them.
    QTest::newRow("printer rejects jobs") << true << "cupsreject"
                                          << "The printer tags refused";
}

void TestCupsJob::refusals()
{
    QFETCH(bool, makeDefault);
    QFETCH(QString, tool);
    QFETCH(QString, message);
    PrivateCupsd cupsd;
    QString why;
    if (!cupsd.start(&why)) {
        QSKIP(qPrintable(QStringLiteral("no private cupsd: ") + why));
    }
    QVERIFY2(cupsd.addRawQueue(QStringLiteral("tags"), &why), qPrintable(why));
    if (makeDefault) {
        QVERIFY2(cupsd.setUserDefault(QStringLiteral("tags"), &why), qPrintable(why));
    }
    if (!tool.isEmpty()) {
        QVERIFY2(cupsd.run(tool, {QStringLiteral("tags")}, nullptr, &why), qPrintable(why));
    }
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QVERIFY(fixture.writeRecord(LabelFixture::sampleRecord(), &why));
    const LabelFixture::Run run =
        LabelFixture::runProgram(QStringLiteral("LMWPRINT.EXE"), {fixture.formatPath(1)},
                                 QProcessEnvironment::systemEnvironment());
    QVERIFY(run.finished);
    // A crash cannot pass for a refusal, because runProgram() reports it as -1.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

// The two rows differ in outcome: without a server the run fails with 1 and no job is named, while
// a stopped printer is only a warning on standard error, with exit code 0 and a job in the queue.
void TestCupsJob::printerNotReady_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("queued");
    QTest::newRow("print server stopped")
        << "server stopped" << 1 << "The print server (CUPS, " << false;
    QTest::newRow("printer stopped") << "printer stopped" << 0
                                     << "The printer tags is stopped or paused: the tags wait in "
                                        "its queue"
                                     << true;
}

void TestCupsJob::printerNotReady()
{
    QFETCH(QString, state);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(bool, queued);
    PrivateCupsd cupsd;
    QString why;
    if (!cupsd.start(&why)) {
        QSKIP(qPrintable(QStringLiteral("no private cupsd: ") + why));
    }
    QVERIFY2(cupsd.addRawQueue(QStringLiteral("tags"), &why), qPrintable(why));
    QVERIFY2(cupsd.setUserDefault(QStringLiteral("tags"), &why), qPrintable(why));
    // The queue and the default are set up above while the scheduler still runs; after stop()
    // there would be nothing to set them on.
    if (state == QLatin1String("server stopped")) {
        cupsd.stop();
    } else {
        QVERIFY2(cupsd.disable(QStringLiteral("tags"), &why), qPrintable(why));
    }
    LabelFixture fixture;
    QVERIFY(fixture.isValid());
    QVERIFY(fixture.writeRecord(LabelFixture::sampleRecord(), &why));
    const LabelFixture::Run run =
        LabelFixture::runProgram(QStringLiteral("LMWPRINT.EXE"), {fixture.formatPath(1)},
                                 QProcessEnvironment::systemEnvironment());
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // An equality, so the row with the stopped server also proves that no job id was printed.
    QCOMPARE(run.out.startsWith(QStringLiteral("tags-")), queued);
    // Only the row whose scheduler is still running can ask lpstat about the job.
    if (queued) {
        // The job is there, held, and prints once the printer is started.
        QString jobs;
        QVERIFY2(cupsd.run(QStringLiteral("lpstat"), {QStringLiteral("-o"), QStringLiteral("tags")},
                           &jobs, &why),
                 qPrintable(why));
        QVERIFY2(jobs.contains(QStringLiteral("tags-")), qPrintable(jobs));
    }
}

// The program under test is a separate process, so this one needs no GUI application object.
QTEST_GUILESS_MAIN(TestCupsJob)
#include "test_cupsjob.moc"
