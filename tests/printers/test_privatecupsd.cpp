/*
 * Starts a private CUPS scheduler for each test and sends jobs through its queues. One test reads
 * back what a capture queue delivered; the other stops a queue, finds its job still waiting, and
 * lets it drain. Where the scheduler cannot start, the tests are skipped and do not fail.
 */
#include "support/PrivateCupsd.h"

#include <QTest>

// The private scheduler other tests build on: queues, capture and pausing.
class TestPrivateCupsd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captureQueueDeliversTheJobBytes()
    {
        PrivateCupsd cupsd;
        QString why;
        if (!cupsd.start(&why))
            QSKIP(qPrintable(QStringLiteral("no private cupsd: ") + why));
        QVERIFY2(cupsd.addCaptureQueue(QStringLiteral("cap1"), &why), qPrintable(why));
        QVERIFY2(cupsd.submit(QStringLiteral("cap1"), QString(), &why) > 0, qPrintable(why));
        // Delivery runs in the scheduler's own time, so the capture is given up to ten seconds.
        QCOMPARE(cupsd.takeCapture(10000), QByteArray("tolvane test job\n"));
    }

    void disabledQueueKeepsItsJobs()
    {
        PrivateCupsd cupsd;
        QString why;
        if (!cupsd.start(&why))
            QSKIP(qPrintable(QStringLiteral("no private cupsd: ") + why));
        QVERIFY2(cupsd.addRawQueue(QStringLiteral("raw1"), &why), qPrintable(why));
        // Stopped before the job is sent; otherwise the job could be gone before lpstat lists it.
        QVERIFY2(cupsd.disable(QStringLiteral("raw1"), &why), qPrintable(why));
        QVERIFY(cupsd.submit(QStringLiteral("raw1"), QString(), &why) > 0);
        QString out;
        QVERIFY2(cupsd.run(QStringLiteral("lpstat"), {QStringLiteral("-o"), QStringLiteral("raw1")},
                           &out, &why),
                 qPrintable(why));
        // lpstat names jobs by queue and number, so one "raw1-" means one job.
        QCOMPARE(out.count(QStringLiteral("raw1-")), 1);
        QVERIFY2(cupsd.enable(QStringLiteral("raw1"), &why), qPrintable(why));
        // Enabling returns before the job is done, so the list is asked repeatedly until it is
        // empty.
        QTRY_VERIFY_WITH_TIMEOUT(cupsd.run(QStringLiteral("lpstat"),
                                           {QStringLiteral("-o"), QStringLiteral("raw1")}, &out,
                                           &why) &&
                                     out.trimmed().isEmpty(),
                                 10000);
    }
};

QTEST_GUILESS_MAIN(TestPrivateCupsd)
#include "test_privatecupsd.moc"
