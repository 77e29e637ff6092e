/*
 * Runs the printer layer against a real CUPS daemon started for this test alone. initTestCase adds
 * the queues and installs a CupsSpooler as the shared spooler; the tests then reach it both
 * through open handles and through the prn1 and print functions, which work on the current printer
 * or on a name. Queues live as long as the daemon, so what one test adds or removes is there for
 * the later ones. The tests that select a queue successfully drop the selection at their end.
 */
#include "printers/CupsSpooler.h"
#include "printers/CurrentPrinter.h"
#include "printers/DefaultPrinter.h"
#include "printers/PrinterDefaults.h"
#include "printers/PrinterStatus.h"
#include "printers/Prn1State.h"
#include "support/PrivateCupsd.h"
#include "support/TestPaths.h"

#include <QTest>

#include <cups/cups.h>

// Printers CUPS reports that the program never chose the names of: very long
// and non-Latin names, a driver's many papers, and a queue that is deleted
// between two calls. Every call answers with its failure, never a crash.
class TestCupsOddPrinters : public QObject
{
    Q_OBJECT

private:
    // Outlives the installed spooler: cleanupTestCase takes the spooler out while this member
    // still exists.
    PrivateCupsd m_cupsd;
    // One 'p' and 126 'x', all ASCII, so its 127 characters are also 127 bytes in UTF-8.
    QString m_longName;
    // Empty once initTestCase is done means the daemon refused the name, and the row that needs it
    // skips itself.
    QString m_chineseName = QStringLiteral("吊牌打印机一号");

private Q_SLOTS:
    void initTestCase()
    {
        // Passed to each helper to collect the reason for a failure, which then becomes the skip
        // or failure message. A skip here skips the whole class.
        QString why;
        if (!m_cupsd.start(&why))
            QSKIP(qPrintable(QStringLiteral("no private cupsd could be started: ") + why));
        // CUPS allows 127 bytes in a queue name.
        m_longName = QStringLiteral("p") + QString(126, QLatin1Char('x'));
        QVERIFY2(m_cupsd.addDriverQueue(m_longName, &why), qPrintable(why));
        QVERIFY2(m_cupsd.addRawQueue(QStringLiteral("doomed"), &why), qPrintable(why));
        // This queue takes its papers from a PPD file of the test data. The -E must stay behind
        // -p, where it enables the queue and lets it accept jobs; in front of it, lpadmin would
        // take it as a request for encryption.
        QVERIFY2(m_cupsd.run(QStringLiteral("lpadmin"),
                             {QStringLiteral("-p"), QStringLiteral("odd"), QStringLiteral("-E"),
                              QStringLiteral("-v"), QStringLiteral("file:/dev/null"),
                              QStringLiteral("-P"),
                              testpaths::dataDir() + QStringLiteral("/oddmedia.ppd")},
                             nullptr, &why),
                 qPrintable(why));
        if (!m_cupsd.addDriverQueue(m_chineseName, &why))
            m_chineseName.clear(); // this CUPS refuses such names; nothing to check then
        printers::setSpooler(std::make_unique<printers::CupsSpooler>(m_cupsd.homePath() +
                                                                     QStringLiteral("/forms.txt")));
    }
    void cleanupTestCase() { printers::setSpooler(nullptr); }
    // Qt Test calls this before each test and each data row, so no row sees prn1 state left by the
    // one before.
    void init() { printers::prn1::resetState(); }

    void oddNamesWorkThroughEveryCall_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("127 bytes") << 0;
        QTest::newRow("chinese") << 1;
    }
    void oddNamesWorkThroughEveryCall()
    {
        QFETCH(int, which);
        const QString name = which == 0 ? m_longName : m_chineseName;
        if (name.isEmpty())
            QSKIP("this CUPS does not take a queue name in Chinese");
        // The list is one string joined by semicolons. Splitting it compares whole names, so a
        // name that is merely part of another does not count.
        QVERIFY(printers::print::GetPrinterList().split(QLatin1Char(';')).contains(name));
        // The prn1 calls below take no printer name; this selection decides which queue they work
        // on.
        QVERIFY(printers::currentPrinter().selectByName(name));
        QVERIFY(printers::prn1::SetDefaultCopies(2));
        QCOMPARE(printers::prn1::PrinterJobCount(), 0);
        QString status, jobs;
        // The returned text tells the outcome. This one reads "get printer information"; a queue
        // that cannot be opened gives a text beginning "cannot open the printer", as the deleted
        // queue shows.
        QCOMPARE(printers::prn1::GetPrinterStatus(status, jobs), QStringLiteral("获取打印机信息"));
        QVERIFY(printers::prn1::SetDefaultCopies(1));

        printers::Spooler& sp = printers::spooler();
        const auto h = sp.openPrinter(name, printers::PrinterAccess::Use);
        QVERIFY(h != 0);
        printers::PrinterInfo2 info;
        QVERIFY(sp.getPrinter(h, &info));
        QVERIFY(info.pDevMode.has_value());
        // The record's device name holds what fits, cut on a character.
        const QByteArray device(info.pDevMode->dmDeviceName.data());
        // The long name has to shrink from 127 bytes to at most 31. The Chinese one is seven
        // characters of three bytes, 21 in all, so it can fit whole.
        QVERIFY(device.size() <= 31);
        QVERIFY(name.toUtf8().startsWith(device));
        // fromUtf8 puts U+FFFD where a sequence is broken, so finding none shows that no character
        // was cut in half.
        QVERIFY(!QString::fromUtf8(device).contains(QChar(0xFFFD)));
        QList<printers::FormInfo1> forms;
        QVERIFY(sp.enumForms(h, &forms));
        QVERIFY(!forms.isEmpty());
        for (const printers::FormInfo1& form : std::as_const(forms)) {
            QVERIFY(!form.pName.isEmpty());
            QVERIFY(form.cx > 0 && form.cy > 0);
        }
        QVERIFY(sp.closePrinter(h));
        printers::resetCurrentPrinter();
    }

    // Paper sizes are in tenths of a millimetre, so the tag stock looked for here, 500 by 900,
    // measures 50 by 90 mm.
    void oddPapersOfADriver()
    {
        printers::Spooler& sp = printers::spooler();
        const QList<printers::PaperInfo> papers =
            sp.papers(QStringLiteral("odd"), QString(), nullptr);
        QCOMPARE(papers.size(), 3);
        const printers::PaperInfo* tag = nullptr;
        for (const printers::PaperInfo& paper : papers) {
            QVERIFY(!paper.name.isEmpty());
            QVERIFY(paper.name.size() <= 64);
            QVERIFY(!QString::fromUtf8(paper.name).contains(QChar(0xFFFD)));
            QVERIFY(paper.width > 0 && paper.height > 0);
            if (paper.width == 500 && paper.height == 900)
                tag = &paper;
        }
        QVERIFY(tag);
        // A precondition for the next step: with a name that fits the form name field, the lookup
        // below would not have to cope with a shortened one.
        QVERIFY(tag->name.size() > printers::DevMode::FormNameSize);

        // Chosen by its name as the settings record holds it, the tag stock
        // is the paper the printer's settings then name.
        const auto h = sp.openPrinter(QStringLiteral("odd"), printers::PrinterAccess::Use);
        QVERIFY(h != 0);
        printers::DevMode wanted;
        // Only the form name is marked as set, so the number and size in the result have to come
        // from the paper found by that name.
        wanted.dmFields = printers::DevMode::DM_FORMNAME;
        wanted.setFormName(tag->name);
        printers::DevMode out;
        QVERIFY(sp.documentProperties(h, QStringLiteral("odd"), &out, &wanted, nullptr));
        QCOMPARE(out.dmPaperSize, tag->number);
        QCOMPARE(int(out.dmPaperWidth), 500);
        QCOMPARE(int(out.dmPaperLength), 900);
        QVERIFY(sp.closePrinter(h));
    }

    void printerDeletedBetweenCalls()
    {
        printers::Spooler& sp = printers::spooler();
        QVERIFY(printers::currentPrinter().selectByName(QStringLiteral("doomed")));
        // The handle is opened while the queue still exists, and with full access, so the
        // setPrinter failure below is not down to asking for too little.
        const auto h = sp.openPrinter(QStringLiteral("doomed"), printers::PrinterAccess::Full);
        QVERIFY(h != 0);
        QString why;
        QVERIFY2(m_cupsd.removeQueue(QStringLiteral("doomed"), &why), qPrintable(why));

        printers::PrinterInfo2 info;
        QVERIFY(!sp.getPrinter(h, &info));
        QList<printers::JobInfo2> jobs;
        QVERIFY(!sp.enumJobs(h, &jobs));
        QCOMPARE(sp.jobRecordsSize(h), 0u);
        printers::DevMode dm;
        QVERIFY(!sp.documentProperties(h, QStringLiteral("doomed"), &dm, nullptr, nullptr));
        printers::PrinterInfo2 change;
        change.pDevMode = printers::DevMode();
        change.pDevMode->dmFields = printers::DevMode::DM_COPIES;
        change.pDevMode->dmCopies = 3;
        QVERIFY(!sp.setPrinter(h, change));
        QList<printers::FormInfo1> forms;
        // The result is left open: this call only has to return.
        sp.enumForms(h, &forms);
        QVERIFY(sp.papers(QStringLiteral("doomed"), QString(), nullptr).isEmpty());
        QVERIFY(sp.portName(QStringLiteral("doomed")).isEmpty());
        // The handle can still be closed although its queue is gone.
        QVERIFY(sp.closePrinter(h));

        // The layer above says so in its own words.
        QVERIFY(!printers::prn1::SetDefaultCopies(3));
        // A missing printer gives the same 0 as an empty queue, so the count alone cannot tell
        // them apart.
        QCOMPARE(printers::prn1::PrinterJobCount(), 0);
        QString status, jobText;
        QVERIFY(printers::prn1::GetPrinterStatus(status, jobText)
                    .startsWith(QStringLiteral("不能打开打印机")));
        QVERIFY(!printers::print::GetPrinterList()
                     .split(QLatin1Char(';'))
                     .contains(QStringLiteral("doomed")));
        printers::resetCurrentPrinter();
    }

    // CUPS takes a comma in a queue name; the default printer entry begins
    // with the name, so a shorter name it begins with must not be taken.
    void commaInANameMakesThatPrinterTheDefault_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("queue");
        QTest::newRow("comma in the name")
            << QStringLiteral("tag,left") << QStringLiteral("tag,left");
        QTest::newRow("the shorter name") << QStringLiteral("tag") << QStringLiteral("tag");
        QTest::newRow("other letter case")
            << QStringLiteral("TAG,LEFT") << QStringLiteral("tag,left");
    }
    void commaInANameMakesThatPrinterTheDefault()
    {
        QFETCH(QString, asked);
        QFETCH(QString, queue);
        QString why;
        // Both queues exist before any row sets a default, so "tag" and "tag,left" compete each
        // time. The rows share the daemon, hence the look at the list before adding.
        for (const QString& name : {QStringLiteral("tag"), QStringLiteral("tag,left")}) {
            if (!printers::print::GetPrinterList().split(QLatin1Char(';')).contains(name))
                QVERIFY2(m_cupsd.addRawQueue(name, &why), qPrintable(why));
        }
        // Starts each row from a third queue, so it cannot pass on a default an earlier row left
        // behind.
        QVERIFY2(m_cupsd.setUserDefault(QStringLiteral("odd"), &why), qPrintable(why));
        QVERIFY(printers::print::SetDefaultPrinter(asked));
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
        QVERIFY(dest);
        // Copies the name before cupsFreeDests releases the record. Freeing comes ahead of
        // QCOMPARE because a failed comparison returns at once.
        const QString chosen = QString::fromUtf8(dest->name);
        cupsFreeDests(1, dest);
        QCOMPARE(chosen, queue);
    }

    void emptyAndUnknownNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral(" ");
        QTest::newRow("much too long") << QString(5000, QLatin1Char('q'));
        QTest::newRow("path-like") << QStringLiteral("../../etc/passwd");
        QTest::newRow("instance syntax") << QStringLiteral("ps/one");
        // Read as a C string this name would end after "do", while the QString holds seven
        // characters.
        QTest::newRow("NUL inside") << QStringLiteral("do") + QChar(0) + QStringLiteral("omed");
    }
    void emptyAndUnknownNames()
    {
        QFETCH(QString, name);
        printers::Spooler& sp = printers::spooler();
        // Handle 0 means nothing was opened, so there is nothing to close.
        QCOMPARE(sp.openPrinter(name, printers::PrinterAccess::Use), printers::Spooler::Handle(0));
        QVERIFY(sp.papers(name, QString(), nullptr).isEmpty());
        QVERIFY(!printers::print::SetDefaultPrinter(name));
        QVERIFY(!printers::currentPrinter().selectByName(name));
    }
};

QTEST_GUILESS_MAIN(TestCupsOddPrinters)
#include "test_cupsoddprinters.moc"
