/*
 * Checks the texts that describe a printer and its jobs, and the way GetPrinterStatus puts them
 * together. Status bits are turned into words by tables. GetPrinterStatus opens the current
 * printer, reads its record into the status text, then lists the jobs, and its result names the
 * step it reached. The last tests cover the helpers that turn C strings and fixed name fields into
 * QString.
 */
#include "printers/CurrentPrinter.h"
#include "printers/PrinterStatus.h"
#include "printers/SpoolerTexts.h"
#include "support/FakeSpooler.h"

#include <QTest>

using printers::JobInfo2;

// The printer's state line, the job entries, and how far GetPrinterStatus gets.
class TestStatusTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateLine_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("line");
        QTest::newRow("ready") << 0u << QStringLiteral("打印机状况= 准备就绪\r\n");
        QTest::newRow("busy and error") << 0x202u << QStringLiteral("打印机状况= 忙打印机错误\r\n");
        // Bit 0x80 is offline and 0x800 a full bin; each word may appear once only.
        QTest::newRow("offline, bin full once")
            << 0x880u << QStringLiteral("打印机状况= 脱机Output Bin Full  \r\n");
        QTest::newRow("toner low is not initializing")
            << 0x20000u << QStringLiteral("打印机状况= Toner Low  \r\n");
        QTest::newRow("initializing") << 0x8000u << QStringLiteral("打印机状况= 打印机初始化\r\n");
        // With no known bit set, the whole status is shown as a decimal number: 0x800000 is
        // 8388608.
        QTest::newRow("bit outside the table")
            << 0x800000u << QStringLiteral("打印机状况= Unknown Status of 8388608\r\n");
        // The words follow the table, so 0x200 comes first, then 0x1000, then 0x1, whatever the
        // size of the bits.
        QTest::newRow("table order, not bit order")
            << (0x1u | 0x1000u | 0x200u) << QStringLiteral("打印机状况= 忙不可用 暂停\r\n");
        // One known bit is enough to hide the unknown ones; the number appears only when no word
        // was found.
        QTest::newRow("known and unknown bits")
            << (0x80000000u | 0x10u) << QStringLiteral("打印机状况= Paper Out  \r\n");
        // The number is printed as a signed 32-bit value, so the top bit alone comes out negative.
        QTest::newRow("high bit alone is negative")
            << 0x80000000u << QStringLiteral("打印机状况= Unknown Status of -2147483648\r\n");
    }
    void stateLine()
    {
        QFETCH(quint32, status);
        QFETCH(QString, line);
        QCOMPARE(printers::prn1::PrinterStatusText(status), line);
    }

    void jobEntry_data()
    {
        QTest::addColumn<quint32>("status");
        // The dash stands for a job without a status text, which keeps that case apart from a real
        // text in the column.
        QTest::addColumn<QString>("statusText"); // "-": none
        QTest::addColumn<QString>("entry");
        const QString head = QStringLiteral("任务序号 = 7\r\n总页数 = 3\r\n");
        // A ready job ends with an extra empty line, which the entries with other states lack.
        QTest::newRow("ready ends with an empty line")
            << 0u << QStringLiteral("-") << head + QStringLiteral("准备就绪!  \r\n\r\n");
        QTest::newRow("spooling and printing")
            << 0x18u << QStringLiteral("-") << head + QStringLiteral("Spooling  打印进行中\r\n");
        // 0x80 has no word for a job and appears as 128, though the same bit means offline in a
        // printer's state.
        QTest::newRow("printed alone is unknown")
            << 0x80u << QStringLiteral("-") << head + QStringLiteral("未知状况 128\r\n");
        // A text supplied with the job replaces the words for its bits; the two are not joined.
        QTest::newRow("status text wins over the word")
            << 0x2u << QStringLiteral("Printing page 2")
            << head + QStringLiteral("Printing page 2\r\n");
        // Offline (0x20) comes before paused (0x1), then 0x40 and 0x400, so this order follows a
        // table too.
        QTest::newRow("job words in their order")
            << (0x400u | 0x40u | 0x1u | 0x20u) << QStringLiteral("-")
            << head + QStringLiteral("脱机  暂停 缺纸  User Intervention Needed  \r\n");
    }
    void jobEntry()
    {
        QFETCH(quint32, status);
        QFETCH(QString, statusText);
        QFETCH(QString, entry);
        JobInfo2 job;
        job.JobId = 7;
        job.TotalPages = 3;
        job.Status = status;
        if (statusText != QLatin1String("-"))
            job.pStatus = statusText.toUtf8();
        QCOMPARE(printers::prn1::JobEntryText(job), entry);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("statusFilled");
        QTest::addColumn<QString>("jobText");
        // The rows follow the order of the steps. Up to the record a failure leaves both texts
        // empty; after it the status text is filled even if the jobs cannot be listed.
        QTest::newRow("cannot open")
            << "open" << QStringLiteral("不能打开打印机： P1, Error: 5") << false << QString();
        QTest::newRow("size query")
            << "size" << QStringLiteral(" >初始化打印机失败! <") << false << QString();
        QTest::newRow("record") << "record" << QStringLiteral("不能获取打印机状态!  错误 = 1722")
                                << false << QString();
        // An empty queue is no failure: the result is the normal one and the job text says that
        // there are no jobs.
        QTest::newRow("empty queue")
            << "empty" << QStringLiteral("获取打印机信息") << true << QStringLiteral("无打印任务!");
        QTest::newRow("job list") << "jobs" << QStringLiteral(" > 获取打印任务失败! <  错误 = 1722")
                                  << true << QString();
    }
    void failures()
    {
        QFETCH(QString, failure);
        QFETCH(QString, result);
        QFETCH(bool, statusFilled);
        QFETCH(QString, jobText);
        FakeSpooler& fake = FakeSpooler::install();
        FakeSpooler::Printer& p = fake.addPrinter(QStringLiteral("P1"));
        fake.defaultPrinter = QStringLiteral("P1");
        // The printer is selected while it still works, so the fault set below hits
        // GetPrinterStatus and not the selection.
        printers::currentPrinter();
        p.jobs = {JobInfo2{1, {}, 0, 1}};
        if (failure == QLatin1String("open"))
            p.maxAccess = printers::PrinterAccess::None;
        else if (failure == QLatin1String("size"))
            p.sizeQueryError = 0;
        else if (failure == QLatin1String("record"))
            p.getPrinterError = 1722;
        else if (failure == QLatin1String("empty"))
            p.jobs.clear();
        else if (failure == QLatin1String("jobs"))
            p.enumJobsError = 1722;

        QString status, jobs;
        QCOMPARE(printers::prn1::GetPrinterStatus(status, jobs), result);
        QCOMPARE(!status.isEmpty(), statusFilled);
        QCOMPARE(jobs, jobText);
        // Every row must close what it opened, including those that stop halfway.
        QCOMPARE(fake.openHandles(), 0);
    }

    void statusTextNamesPrinterDriverAndPort()
    {
        FakeSpooler& fake = FakeSpooler::install();
        FakeSpooler::Printer& p = fake.addPrinter(QStringLiteral("P1"));
        fake.defaultPrinter = QStringLiteral("P1");
        printers::currentPrinter();
        p.status = 0x1;
        // The blanks around the driver name must not reach the text.
        p.driver = "  Generic PostScript  ";
        p.port = "socket://10.0.0.9";
        QString status, jobs;
        printers::prn1::GetPrinterStatus(status, jobs);
        QCOMPARE(status, QStringLiteral("打印机状况= 暂停\r\n打印机名称 = P1\r\n"
                                        "打印驱动 = Generic PostScript\r\n"
                                        "打印端口 = socket://10.0.0.9\r\n"));
        // A null name pointer reads as one blank.
        p.nullName = true;
        printers::prn1::GetPrinterStatus(status, jobs);
        // Two blanks follow the equals sign: one belongs to the label, the other stands for the
        // missing name.
        QVERIFY(status.contains(QStringLiteral("\r\n打印机名称 =  \r\n")));
    }

    void everyJobOfALongQueueIsListed()
    {
        FakeSpooler& fake = FakeSpooler::install();
        FakeSpooler::Printer& p = fake.addPrinter(QStringLiteral("P1"));
        fake.defaultPrinter = QStringLiteral("P1");
        printers::currentPrinter();
        // 600 jobs make a list that a small fixed limit would cut short; the count and the last
        // number below would show it.
        for (std::uint32_t id = 1; id <= 600; ++id)
            p.jobs.append(JobInfo2{id, {}, 0x10, 1});
        QString status, jobs = QStringLiteral("kept ");
        QCOMPARE(printers::prn1::GetPrinterStatus(status, jobs), QStringLiteral("获取打印机信息"));
        // Job entries are added to what the caller's string already holds, so a caller who wants a
        // fresh list must empty it first.
        QVERIFY(jobs.startsWith(QStringLiteral("kept 任务序号 = 1\r\n")));
        QCOMPARE(jobs.count(QStringLiteral("任务序号 = ")), 600);
        QVERIFY(jobs.endsWith(QStringLiteral("任务序号 = 600\r\n总页数 = 1\r\n打印进行中\r\n")));
    }

    void pointerTexts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("null");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("plain");
        // Only the fixed form turns null into a blank; the plain form gives an empty string.
        QTest::newRow("null") << QByteArray() << true << QStringLiteral(" ") << QString();
        QTest::newRow("blanks") << QByteArray("  A4  ") << false << QStringLiteral("A4")
                                << QStringLiteral("  A4  ");
        QTest::newRow("utf-8") << QByteArray("吊牌打印机") << false << QStringLiteral("吊牌打印机")
                               << QStringLiteral("吊牌打印机");
        // The fixed form trims and stops at 256 characters. The plain form keeps blanks and takes
        // up to 511 bytes, but from 512 on it gives nothing instead of a shortened text.
        QTest::newRow("511 bytes")
            << QByteArray(511, 'x') << false << QString(256, u'x') << QString(511, u'x');
        QTest::newRow("512 bytes")
            << QByteArray(512, 'x') << false << QString(256, u'x') << QString();
    }
    void pointerTexts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, null);
        QFETCH(QString, fixed);
        QFETCH(QString, plain);
        // An empty QByteArray still returns a valid pointer, so the null case needs its own flag.
        const char* ptr = null ? nullptr : bytes.constData();
        QCOMPARE(printers::prn1::PtrToFixedStr(ptr), fixed);
        QCOMPARE(printers::prn1::PtrToStr(ptr), plain);
    }

    void trimNullCutsAtTheFirstNul()
    {
        QString text = QStringLiteral(" Letter ") + QChar(u'\0') + QStringLiteral("junk");
        QCOMPARE(printers::prn1::TrimNull(text), QStringLiteral("Letter"));
        // The argument is changed too: it is cut at the NUL but keeps its blanks, while the
        // returned text is trimmed.
        QCOMPARE(text, QStringLiteral(" Letter "));
        std::array<char, 32> field{};
        // Three bytes are copied without a terminator; the zeroed rest of the field ends the name.
        std::memcpy(field.data(), " A4", 3);
        QCOMPARE(printers::prn1::ByteNameToStr(field), QStringLiteral("A4"));
    }
};

QTEST_GUILESS_MAIN(TestStatusTexts)
#include "test_statustexts.moc"
