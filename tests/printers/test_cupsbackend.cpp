/*
 * Runs the printer functions against a CUPS scheduler started for this test, and checks their
 * effect through the functions themselves and, where settings are stored, with lpoptions or lpstat
 * as well. initTestCase() starts the scheduler, adds the queues raw1 and ps1 and installs the
 * CupsSpooler that the functions work through. Queues, stored options and the current printer are
 * shared by all tests; only the prn1 state is reset before each one. A test therefore selects the
 * printer it needs, and one that changes the default printer puts it back.
 */
#include "printers/CupsDestination.h"
#include "printers/CupsSpooler.h"
#include "printers/CurrentPrinter.h"
#include "printers/DefaultPrinter.h"
#include "printers/PaperForms.h"
#include "printers/PrinterDefaults.h"
#include "printers/PrinterStatus.h"
#include "printers/Prn1State.h"
#include "support/PrivateCupsd.h"
#include "support/ScriptedMessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QTest>

#include <cups/cups.h>
#include <unistd.h>

// The printer layer through the real CUPS backend, on a private scheduler
// with a raw queue and a PostScript driver queue.
class TestCupsBackend : public QObject
{
    Q_OBJECT

private:
    // One scheduler serves the whole run, so options stored by one test are still there in the
    // next.
    PrivateCupsd m_cupsd;

    QString lpoptions(const QString& printer)
    {
        QString out, why;
        // On failure the reason is returned in place of the options, so that it appears in the
        // message of the check that fails.
        if (!m_cupsd.run(QStringLiteral("lpoptions"), {QStringLiteral("-p"), printer}, &out, &why))
            return why;
        return out;
    }
    void select(const QString& printer)
    {
        QVERIFY(printers::currentPrinter().selectByName(printer));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        // A skip in initTestCase() skips every test of the class, so a machine without a usable
        // cupsd reports no failures.
        if (!m_cupsd.start(&why))
            QSKIP(qPrintable(QStringLiteral("no private cupsd could be started: ") + why));
        QVERIFY2(m_cupsd.addRawQueue(QStringLiteral("raw1"), &why), qPrintable(why));
        QVERIFY2(m_cupsd.addDriverQueue(QStringLiteral("ps1"), &why), qPrintable(why));
        // The tests of the printer list and of the reset current printer expect ps1 to be the
        // default.
        QVERIFY2(m_cupsd.setUserDefault(QStringLiteral("ps1"), &why), qPrintable(why));
        // Needs the started scheduler, whose home directory holds the forms file.
        printers::setSpooler(std::make_unique<printers::CupsSpooler>(m_cupsd.homePath() +
                                                                     QStringLiteral("/forms.txt")));
    }
    // The spooler is taken out while m_cupsd, a member of this object, still exists.
    void cleanupTestCase() { printers::setSpooler(nullptr); }
    // Runs before every test function and every data row, so no printer settings kept in the prn1
    // state carry over.
    void init() { printers::prn1::resetState(); }

    void listsThePrintersAndStartsOnTheDefault()
    {
        QCOMPARE(printers::print::GetPrinterList(), QStringLiteral("ps1;raw1"));
        QCOMPARE(printers::print::GetDefaultPrinter(), QStringLiteral("ps1"));
        // After a reset the current printer is the default one, with its port filled in.
        printers::resetCurrentPrinter();
        QCOMPARE(printers::currentPrinter().DeviceName, QStringLiteral("ps1"));
        QCOMPARE(printers::currentPrinter().Port, QStringLiteral("file:/dev/null"));
    }

    void changesTheDefaultPrinter()
    {
        QVERIFY(printers::print::SetDefaultPrinter(QStringLiteral("raw1")));
        QCOMPARE(printers::print::GetDefaultPrinter(), QStringLiteral("raw1"));
        // lpstat is a separate process, so it sees the new default only if it was really stored
        // and not just remembered here.
        QString out, why;
        QVERIFY2(m_cupsd.run(QStringLiteral("lpstat"), {QStringLiteral("-d")}, &out, &why),
                 qPrintable(why));
        QVERIFY2(out.contains(QStringLiteral("raw1")), qPrintable(out));

        // An unknown name is refused and leaves the earlier default in place.
        QVERIFY(!printers::print::SetDefaultPrinter(QStringLiteral("nowhere")));
        QCOMPARE(printers::print::GetDefaultPrinter(), QStringLiteral("raw1"));
        // Later tests run with the same scheduler, so ps1 is made the default again.
        QVERIFY(printers::print::SetDefaultPrinter(QStringLiteral("ps1")));
    }

    void copiesAndOrientationAreStoredForLaterJobs()
    {
        select(QStringLiteral("ps1"));
        QVERIFY(printers::prn1::SetDefaultCopies(5));
        printers::prn1::SetPrinterCopies(5, nullptr);
        QVERIFY2(lpoptions(QStringLiteral("ps1")).contains(QStringLiteral("copies=5")),
                 qPrintable(lpoptions(QStringLiteral("ps1"))));
        QCOMPARE(printers::currentPrinter().Copies, std::int16_t(5));
        // Only what was asked for is stored; the rest keeps following the printer.
        QFile stored(m_cupsd.homePath() + QStringLiteral("/.cups/lpoptions"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // The file is read directly because lpoptions also prints the printer's own defaults,
        // which would hide whether media or sides had been stored for the user.
        const QByteArray userOptions = stored.readAll();
        QVERIFY2(!userOptions.contains("media=") && !userOptions.contains("sides="),
                 userOptions.constData());

        printers::prn1::SetLandscape(nullptr);
        // Landscape has two numbers: 4 in the CUPS option and 2 in the current printer's
        // Orientation, where portrait is 1.
        QVERIFY(
            lpoptions(QStringLiteral("ps1")).contains(QStringLiteral("orientation-requested=4")));
        QCOMPARE(printers::currentPrinter().Orientation, std::int16_t(2));
        QCOMPARE(printers::currentPrinter().Copies, std::int16_t(5)); // copies kept
        printers::prn1::SetPortrait(nullptr);
        QCOMPARE(printers::currentPrinter().Orientation, std::int16_t(1));

        // Back to one copy, as every print run ends.
        QVERIFY(printers::prn1::SetDefaultCopies(1));
        printers::prn1::SetPrinterCopies(1, nullptr);
        // The option of the first half must be gone, or later jobs would still print five copies.
        QVERIFY(!lpoptions(QStringLiteral("ps1")).contains(QStringLiteral("copies=5")));
        QCOMPARE(printers::currentPrinter().Copies, std::int16_t(1));
    }

    void papersComeFromTheDriver()
    {
        printers::Spooler& sp = printers::spooler();
        // A raw queue has no driver that could list papers, so the list is empty.
        QVERIFY(sp.papers(QStringLiteral("raw1"), QString(), nullptr).isEmpty());
        const QList<printers::PaperInfo> papers =
            sp.papers(QStringLiteral("ps1"), QString(), nullptr);
        QVERIFY2(papers.size() >= 10, qPrintable(QString::number(papers.size())));
        // An unknown number gives a default PaperInfo, so the compares below fail with a message
        // instead of reading past the list.
        auto find = [&](std::int16_t number) {
            for (const auto& p : papers)
                if (p.number == number)
                    return p;
            return printers::PaperInfo{};
        };
        QCOMPARE(find(9).name, QByteArray("A4"));
        // Sizes are in tenths of a millimetre: A4 is 210 by 297 mm, hence 2100 by 2970, and Letter
        // is 215.9 mm wide, hence 2159.
        QCOMPARE(find(9).width, 2100);
        QCOMPARE(find(9).height, 2970);
        QCOMPARE(find(1).name, QByteArray("Letter"));
        QCOMPARE(find(1).width, 2159);
        // The name is matched without letter case: "a4" finds A4 and its number 9.
        QCOMPARE(printers::prn1::PaperNumberByName(QStringLiteral("ps1"), QString(),
                                                   QStringLiteral("a4")),
                 std::int16_t(9));

        select(QStringLiteral("ps1"));
        printers::prn1::SetDefaultPaper(QStringLiteral("A4"), 9, 2100, 2970, nullptr);
        // The option holds the standard media name with its size, not the name A4 that was passed
        // in.
        QVERIFY(
            lpoptions(QStringLiteral("ps1")).contains(QStringLiteral("media=iso_a4_210x297mm")));
        QCOMPARE(printers::prn1::DefaultPaperText(),
                 QStringLiteral("当前默认纸张：A4 - 210 mm X 297 mm   (9)"));
        printers::prn1::SetDefaultPaper(QStringLiteral("Letter"), 1, 2159, 2794, nullptr);
        QCOMPARE(printers::prn1::DefaultPaperText(),
                 QStringLiteral("当前默认纸张：Letter - 215.9 mm X 279.4 mm   (1)"));
        // A paper stored with its tray, as lp -o media= takes it, is still that paper.
        QString out, why;
        // Stored from outside the program, so the text below has to be read from CUPS and cannot
        // come from the call before.
        QVERIFY2(m_cupsd.run(QStringLiteral("lpoptions"),
                             {QStringLiteral("-p"), QStringLiteral("ps1"), QStringLiteral("-o"),
                              QStringLiteral("media=A4,Upper")},
                             &out, &why),
                 qPrintable(why));
        QCOMPARE(printers::prn1::DefaultPaperText(),
                 QStringLiteral("当前默认纸张：A4 - 210 mm X 297 mm   (9)"));
        // Puts Letter back after A4, so that the settings loaded below must show paper 1.
        printers::prn1::SetDefaultPaper(QStringLiteral("Letter"), 1, 2159, 2794, nullptr);

        // Set up before both loads, so that the count at the end also covers the one that
        // succeeds.
        ScriptedMessageBoxes boxes;
        printers::prn1::Prn1State& st = printers::prn1::state();
        QVERIFY(printers::prn1::LoadPrinterDevMode(QStringLiteral("ps1"), st.DevModePrinter,
                                                   st.DevModeBuf));
        QCOMPARE(st.DevModeBuf.dmPaperSize, std::int16_t(1));
        // The answer has to be in place before the call, because the box opens inside it.
        boxes.acceptNext(); // the printer is not there
        QVERIFY(!printers::prn1::LoadPrinterDevMode(QStringLiteral("gone"), st.DevModePrinter,
                                                    st.DevModeBuf));
        // Exactly one box: the failed load reports once, and the successful one showed none.
        QCOMPARE(boxes.shown().size(), 1);
    }

    // Test pages are drawn on the printer's default paper, inside what the
    // printer can print and never nearer the edge than 10 points.
    void testPageLayoutFollowsTheDefaultPaper_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("media");     // empty: the printer's own default
        QTest::addColumn<int>("paper");         // QPageSize::PageSizeId
        QTest::addColumn<QMarginsF>("margins"); // points
        // The generic driver cannot print 4.23 mm from any edge.
        const QMarginsF driverMargins = QMarginsF(4.23, 4.23, 4.23, 4.23) * (72 / 25.4);
        // 4.23 mm times 72 / 25.4 is about 11.99 points. That is more than the smallest margin of
        // 10, so the driver's value is the one expected.
        QTest::newRow("driver, A4")
            << QStringLiteral("ps1") << QStringLiteral("A4") << int(QPageSize::A4) << driverMargins;
        QTest::newRow("driver, Letter") << QStringLiteral("ps1") << QStringLiteral("Letter")
                                        << int(QPageSize::Letter) << driverMargins;
        // With no paper and no margins known, the layout falls back to A4 and to 10 points on each
        // side.
        QTest::newRow("raw queue lists no paper")
            << QStringLiteral("raw1") << QString() << int(QPageSize::A4)
            << QMarginsF(10, 10, 10, 10);
    }
    void testPageLayoutFollowsTheDefaultPaper()
    {
        QFETCH(QString, printer);
        QFETCH(QString, media);
        QFETCH(int, paper);
        QFETCH(QMarginsF, margins);
        // The paper is stored before the destination is opened below, so that the destination is
        // read with it.
        if (!media.isEmpty()) {
            QString why;
            QVERIFY2(m_cupsd.run(QStringLiteral("lpoptions"),
                                 {QStringLiteral("-p"), printer, QStringLiteral("-o"),
                                  QStringLiteral("media=") + media},
                                 nullptr, &why),
                     qPrintable(why));
        }
        printers::cups::Dest dest(printer);
        QVERIFY(dest);
        const QPageLayout layout = printers::cups::defaultPageLayout(dest);
        QCOMPARE(layout.pageSize().id(), QPageSize::PageSizeId(paper));
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.units(), QPageLayout::Point);
        QCOMPARE(layout.margins(), margins);
    }

    void userFormsComeAndGoTheDriversStay()
    {
        printers::Spooler& sp = printers::spooler();
        // Access for use is enough to add and delete forms.
        printers::PrinterHandle h(sp, QStringLiteral("ps1"), printers::PrinterAccess::Use);
        QVERIFY(h);
        // Form sizes are in thousandths of a millimetre, unlike the tenths of the papers: 45000 by
        // 90000 is 45 by 90 mm.
        QCOMPARE(printers::prn1::AddCustomForm(h.get(), {45000, 90000}, QStringLiteral("Hang tag")),
                 QStringLiteral("Hang tag"));
        QString name;
        // The result is above 0 when a form of that size exists, and name then receives its name;
        // with no such form it is 0.
        QVERIFY(printers::prn1::FindFormBySize(h.get(), {45000, 90000}, name) > 0);
        QCOMPARE(name, QStringLiteral("Hang tag"));
        QVERIFY(printers::prn1::FindFormBySize(h.get(), {210000, 297000}, name) > 0);
        QCOMPARE(name, QStringLiteral("A4"));
        // A form that comes from the driver cannot be deleted, while the one added above can.
        QVERIFY(!sp.deleteForm(h.get(), "A4"));
        QVERIFY(sp.deleteForm(h.get(), "Hang tag"));
        QCOMPARE(printers::prn1::FindFormBySize(h.get(), {45000, 90000}, name), std::int16_t(0));
    }

    void statusAndJobsOfAPausedQueue()
    {
        select(QStringLiteral("raw1"));
        QString status, jobs, why;
        // The return value is a heading or an error text; the details go into status and jobs.
        QCOMPARE(printers::prn1::GetPrinterStatus(status, jobs), QStringLiteral("获取打印机信息"));
        QCOMPARE(status, QStringLiteral("打印机状况= 准备就绪\r\n打印机名称 = raw1\r\n"
                                        "打印驱动 = Local Raw Printer\r\n"
                                        "打印端口 = file:/dev/null\r\n"));
        QCOMPARE(jobs, QStringLiteral("无打印任务!"));

        // The queue is stopped first, so that both jobs wait in it. On a running queue they could
        // be finished before they are counted.
        QVERIFY2(m_cupsd.disable(QStringLiteral("raw1"), &why), qPrintable(why));
        const int first = m_cupsd.submit(QStringLiteral("raw1"), QString(), &why);
        const int second = m_cupsd.submit(QStringLiteral("raw1"), QString(), &why);
        QVERIFY2(first > 0 && second > 0, qPrintable(why));
        QCOMPARE(printers::prn1::PrinterJobCount(), 2);

        // Emptied so that the text checked below can only come from this call.
        status.clear();
        jobs.clear();
        QCOMPARE(printers::prn1::GetPrinterStatus(status, jobs), QStringLiteral("获取打印机信息"));
        QVERIFY2(status.startsWith(QStringLiteral("打印机状况= 暂停\r\n")), qPrintable(status));
        // The job submitted first is listed first.
        QVERIFY2(jobs.startsWith(QStringLiteral("任务序号 = %1\r\n").arg(first)), qPrintable(jobs));
        QVERIFY(jobs.contains(QStringLiteral("任务序号 = %1\r\n").arg(second)));

        QVERIFY2(m_cupsd.enable(QStringLiteral("raw1"), &why), qPrintable(why));
        // The scheduler works through the jobs in its own time, so the count is polled for up to
        // 10 seconds instead of being read once.
        QTRY_COMPARE_WITH_TIMEOUT(printers::prn1::PrinterJobCount(), 0, 10000);
        jobs.clear();
        printers::prn1::GetPrinterStatus(status, jobs);
        QCOMPARE(jobs, QStringLiteral("无打印任务!"));
    }

    void unknownPrinterCannotBeOpened()
    {
        // The name is set directly, without selectByName(), to get a current printer that does not
        // exist.
        printers::currentPrinter().DeviceName = QStringLiteral("gone");
        QVERIFY(!printers::prn1::SetDefaultCopies(3));
        // A printer that cannot be opened counts 0 jobs, the same as an empty queue.
        QCOMPARE(printers::prn1::PrinterJobCount(), 0);
        QString status, jobs;
        // 1801 is the code for an unknown printer here; a scheduler that cannot be reached gives
        // 1722, as schedulerGoneIsNotAnUnknownPrinter() checks.
        QCOMPARE(printers::prn1::GetPrinterStatus(status, jobs),
                 QStringLiteral("不能打开打印机： gone, Error: 1801"));
        QVERIFY(status.isEmpty());
        // Moves the current printer from the missing name back to the default.
        printers::resetCurrentPrinter();
    }

    void printerForUseOnlyWhenDefaultsCannotBeStored()
    {
        // File permissions do not hold root back, so storing the defaults would succeed and the
        // case could not arise.
        if (geteuid() == 0)
            QSKIP("root may write any file, so full access cannot be refused here");
        select(QStringLiteral("ps1"));
        const QString home = m_cupsd.homePath();
        const QFile::Permissions before = QFile::permissions(home);
        // With .cups moved away and the home directory not writable, the folder for the user's
        // options can neither be used nor created again.
        QDir(home).rename(QStringLiteral(".cups"), QStringLiteral("cups.kept"));
        QVERIFY(QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner));
        // The results are only collected here and checked after the restore. A failed check leaves
        // the function at once, and the home directory would stay read-only for the tests that
        // follow.
        const bool copiesSet = printers::prn1::SetDefaultCopies(4);
        const int count = printers::prn1::PrinterJobCount();
        QString status, jobs;
        const QString result = printers::prn1::GetPrinterStatus(status, jobs);
        // The permissions come first, because renaming .cups back needs a writable home directory.
        QFile::setPermissions(home, before);
        QDir(home).rename(QStringLiteral("cups.kept"), QStringLiteral(".cups"));
        QVERIFY(!copiesSet);
        QCOMPARE(count, 0);
        QCOMPARE(result, QStringLiteral("获取打印机信息")); // the status needs use only
    }

    void schedulerGoneIsNotAnUnknownPrinter()
    {
        select(QStringLiteral("raw1"));
        // Only the client is pointed at another socket name; the scheduler itself keeps running.
        // The printer raw1 exists, so the error must be about the connection and not about the
        // name.
        cupsSetServer(QFile::encodeName(m_cupsd.homePath() + QStringLiteral("/none.sock")));
        QString status, jobs;
        const QString result = printers::prn1::GetPrinterStatus(status, jobs);
        const int count = printers::prn1::PrinterJobCount();
        const QString list = printers::print::GetPrinterList();
        // The right socket is set again before the first check, so that a failure here does not
        // cut the connection for other tests.
        cupsSetServer(QFile::encodeName(m_cupsd.socketPath()));
        QCOMPARE(result, QStringLiteral("不能打开打印机： raw1, Error: 1722"));
        QCOMPARE(count, 0);
        // Without a scheduler the list is an empty string, not an error text.
        QCOMPARE(list, QString());
    }
};

QTEST_GUILESS_MAIN(TestCupsBackend)
#include "test_cupsbackend.moc"
