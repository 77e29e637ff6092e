/*
 * Sends the test pages through real CUPS and checks what the scheduler received. A test adds a
 * capture queue under a name of its own, makes it the current printer, scripts the answer to the
 * message box and then calls PrintTestPages. The outcome is judged by the box texts, the bytes the
 * queue captured and the job list that jobsOf reads over IPP. Scheduler and spooler are shared, so
 * the distinct queue names keep one test's jobs out of another's.
 */
#include "printers/CupsSpooler.h"
#include "printers/CurrentPrinter.h"
#include "printers/PaperForms.h"
#include "support/PrivateCupsd.h"
#include "support/ScriptedMessageBoxes.h"

#include <QRegularExpression>
#include <QTest>

#include <cups/cups.h>

namespace {

struct QueuedJob
{
    QString name;
    int copies = 1;
    bool operator==(const QueuedJob&) const = default;
};

// QCOMPARE finds this by argument-dependent lookup, so it has to stay in the namespace of
// QueuedJob. The caller frees the returned array with delete[].
char* toString(const QueuedJob& job)
{
    return QTest::toString(QStringLiteral("\"%1\", %2 copies").arg(job.name).arg(job.copies));
}

// Every job the queue was given, finished ones too.
QList<QueuedJob> jobsOf(const QString& queue)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    const QByteArray uri = "ipp://localhost/printers/" + queue.toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser()); // others may not see a job's name
    // Get-Jobs lists unfinished jobs by default, and the capture may have completed the job before
    // this request.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    static const char* const wanted[] = {"job-id", "job-name", "copies"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    QList<QueuedJob> jobs;
    // cupsDoRequest frees the request even when it fails; the response is the caller's to delete.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return jobs;
    // Each job is a group of its own, begun after a separator.
    bool inJob = false;
    for (ipp_attribute_t* attr = ippFirstAttribute(response); attr;
         attr = ippNextAttribute(response)) {
        // Attributes of other groups and the nameless separators between jobs both close the
        // current entry, so the next named job attribute appends a new one. Without this the
        // second job would overwrite the first.
        if (ippGetGroupTag(attr) != IPP_TAG_JOB || !ippGetName(attr)) {
            inJob = false;
            continue;
        }
        if (!inJob)
            jobs.append(QueuedJob{});
        inJob = true;
        const QByteArray name(ippGetName(attr));
        if (name == "job-name")
            jobs.last().name = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        else if (name == "copies")
            jobs.last().copies = ippGetInteger(attr, 0);
    }
    ippDelete(response);
    return jobs;
}

} // namespace

// The two test pages reach the printer through the real backend, on one
// private scheduler for the whole test (libcups reads HOME once per thread).
class TestTestPages : public QObject
{
    Q_OBJECT

private:
    PrivateCupsd m_cupsd;

    // A capture queue made the current printer.
    void selectNew(const QString& queue)
    {
        QString why;
        QVERIFY2(m_cupsd.addCaptureQueue(queue, &why), qPrintable(why));
        QVERIFY(printers::currentPrinter().selectByName(queue));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip raised in initTestCase skips the whole class, so a machine without cupsd reports
        // skips, not failures.
        QString why;
        if (!m_cupsd.start(&why))
            QSKIP(qPrintable(QStringLiteral("no private cupsd could be started: ") + why));
        printers::setSpooler(
            std::make_unique<printers::CupsSpooler>(m_cupsd.homePath() + "/forms.txt"));
    }
    // The spooler goes while the private scheduler still exists, since m_cupsd lives as long as
    // the test object.
    void cleanupTestCase() { printers::setSpooler(nullptr); }

    void bothPagesAreSent()
    {
        selectNew(QStringLiteral("cap1"));
        ScriptedMessageBoxes boxes;
        boxes.acceptNext(); // "Check Printer"
        printers::prn1::PrintTestPages();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Check Printer cap1")});
        const QByteArray job = m_cupsd.takeCapture(20000);
        QVERIFY2(job.startsWith("%PDF"), job.left(40).constData());
        // The line break in the pattern keeps the page tree's "/Type /Pages" out of the count.
        QCOMPARE(job.count("/Type /Page\n"), 2);
    }

    // The pages are one job that starts from the printer's defaults, as
    // every other job of the user does.
    void oneJobWithThePrinterDefaults()
    {
        selectNew(QStringLiteral("three"));
        QString why;
        // Saves copies=3 as the user's default for this queue. It has to come after the queue is
        // made and before the pages are sent.
        QVERIFY2(m_cupsd.run(QStringLiteral("lpoptions"),
                             {QStringLiteral("-p"), QStringLiteral("three"), QStringLiteral("-o"),
                              QStringLiteral("copies=3")},
                             nullptr, &why),
                 qPrintable(why));
        ScriptedMessageBoxes boxes;
        boxes.acceptNext(); // "Check Printer"
        printers::prn1::PrintTestPages();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Check Printer three")});
        QVERIFY(!m_cupsd.takeCapture(20000).isEmpty());
        // Comparing the whole list also proves the number of jobs: two jobs of one page each would
        // fail, and so would one job with copies left at 1.
        const QList<QueuedJob> expected{QueuedJob{QStringLiteral("Test pages"), 3}};
        QCOMPARE(jobsOf(QStringLiteral("three")), expected);
    }

    // Only a job CUPS took counts as printed.
    void notTakenIsSaid_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("reasonLogged"); // CUPS refused the job, and said why
        QTest::newRow("queue rejects jobs")
            << QStringLiteral("rejecting") << QStringLiteral("cupsreject")
            << QStringList{QStringLiteral("rejecting")} << true;
        QTest::newRow("queue deleted")
            << QStringLiteral("deleted") << QStringLiteral("lpadmin")
            << QStringList{QStringLiteral("-x"), QStringLiteral("deleted")} << false;
    }
    void notTakenIsSaid()
    {
        QFETCH(QString, queue);
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        QFETCH(bool, reasonLogged);
        // The queue is selected while it still works and broken afterwards, so the current printer
        // names a queue that has since turned unusable.
        selectNew(queue);
        QString why;
        QVERIFY2(m_cupsd.run(tool, args, nullptr, &why), qPrintable(why));

        ScriptedMessageBoxes boxes;
        boxes.acceptNext(); // the refusal
        // ignoreMessage has to be set before the call that logs. It also demands the message: the
        // test fails if no warning matches.
        if (reasonLogged)
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(
                    QStringLiteral("^The test pages did not reach %1: .+").arg(queue)));
        printers::prn1::PrintTestPages();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("测试页未能送到打印机 ") + queue});
        QCOMPARE(boxes.shown().first().title, QStringLiteral("打印机设置"));
        QVERIFY(jobsOf(queue).isEmpty());
    }
};

QTEST_MAIN(TestTestPages)
#include "test_testpages.moc"
