#include "MainWindowHarness.h"

#include "support/FakeClock.h"
#include "support/FakeWindowFinder.h"
#include "support/PrivateCupsd.h"
#include "support/TestPaths.h"
#include "support/ToolOutput.h"

#include "core/ProgramFolder.h"
#include "core/ProgramState.h"
#include "printers/CurrentPrinter.h"
#include "printers/Spooler.h"
#include "tagprint/PrintDbf.h"
#include "windows/PrintOptions.h"
#include "windows/PrintRunServices.h"
#include "windows/frmPaper.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

// The print run with the real pieces: a private CUPS scheduler whose default
// destination is a raw queue, the real label program, the real status
// window (on a fake clock, moved on while the run waits) and the main
// window. Every cell's job must reach the printer with its own tag and its
// own copy count.
class TestPrintRunEndToEnd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCellReachesThePrinter();

private:
    static QString pdfText(const QByteArray& pdf);
    static QString pdfBarcode(const QByteArray& pdf);
    static QByteArray firstDocument(const QByteArray& pdf);
};

QByteArray TestPrintRunEndToEnd::firstDocument(const QByteArray& pdf)
{
    // A raw queue may send the document once per copy: the first one is enough.
    const qsizetype end = pdf.indexOf("%%EOF");
    return end < 0 ? pdf : pdf.left(end + 5);
}

QString TestPrintRunEndToEnd::pdfText(const QByteArray& pdf)
{
    QTemporaryFile file;
    if (!file.open() || file.write(firstDocument(pdf)) < 0) {
        return QString();
    }
    file.close();
    return toolOutput(QStringLiteral("pdftotext"), {file.fileName(), QStringLiteral("-")})
        .simplified();
}

QString TestPrintRunEndToEnd::pdfBarcode(const QByteArray& pdf)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("tag.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(firstDocument(pdf)) < 0) {
        return QString();
    }
    file.close();
    const QString image = dir.filePath(QStringLiteral("tag"));
    toolOutput(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), file.fileName(), image});
    return toolOutput(QStringLiteral("zbarimg"),
                      {QStringLiteral("-q"), image + QStringLiteral(".png")})
        .trimmed();
}

void TestPrintRunEndToEnd::everyCellReachesThePrinter()
{
    PrivateCupsd cupsd;
    QString why;
    if (!cupsd.start(&why)) {
        QSKIP(qPrintable(QStringLiteral("no private cupsd: ") + why));
    }
    QVERIFY2(cupsd.addCaptureQueue(QStringLiteral("tags"), &why), qPrintable(why));
    QVERIFY2(cupsd.setUserDefault(QStringLiteral("tags"), &why), qPrintable(why));
    printers::setSpooler(nullptr); // CUPS itself

    FakeClock clock;
    windows::frmPaper::setClock(&clock);
    // The real launcher and printer windows; a desktop of its own, so that no
    // designer window of the machine's is asked to close.
    FakeWindowFinder desktop;
    windows::setPrintRunServices({nullptr, &desktop, nullptr});
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    QVERIFY(QFile::copy(testpaths::sourceDir() + QStringLiteral("/data/Data/1.qdf"),
                        core::programPath(QStringLiteral("Data/1.qdf"))));
    QVERIFY(tagprint::printdbf::create(core::programPath(QStringLiteral("Data/print.dbf")), &why));
    core::init::state().LmwPath = testpaths::binaryDir() + QStringLiteral("/labelprog");

    h.setRecord(QStringLiteral("S1"), QStringLiteral("C912XA3456"), QStringLiteral("成人吊牌"));
    h.setGrid({"S", "M"}, {"05", "12", "30"}, {{"1", "3"}, {"2", "1"}, {"1", "2"}});
    QVERIFY(w.selectCell(0, 0));
    w.printOptions().setPaperCheck(false);
    w.printOptions().setAll(true);

    // The status window's timer moves on while the run waits; the label
    // program and the scheduler take their own real time.
    QTimer pump;
    pump.setInterval(50);
    connect(&pump, &QTimer::timeout, [&clock] { clock.advance(2000); });
    pump.start();
    QTimer::singleShot(0, [&h] { h.click(QStringLiteral("XPButton6")); });
    QTRY_VERIFY_WITH_TIMEOUT(core::init::state().JobNo == 6 && !w.printRunning(), 120000);
    pump.stop();

    const QList<QStringList> cells = {{"05", "S"}, {"12", "S"}, {"30", "S"},
                                      {"05", "M"}, {"12", "M"}, {"30", "M"}};
    const QList<int> copies = {1, 2, 1, 3, 1, 2};
    // Style C912XA3456, then the colour, then the size code (S 02, M 03).
    const QStringList codes = {"112134560502", "112134561202", "112134563002",
                               "112134560503", "112134561203", "112134563003"};
    bool canRead = true;
    for (const char* tool : {"pdftotext", "pdftoppm", "zbarimg"}) {
        canRead = canRead && !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
    }
    for (int job = 0; job < 6; ++job) {
        const QByteArray arrived = cupsd.takeCapture(30000);
        QVERIFY2(arrived.startsWith("%PDF-"), qPrintable(cupsd.errorLog().right(2000)));
        QCOMPARE(PrivateCupsd::jobCopies(QStringLiteral("tags"), job + 1), copies[job]);
        if (canRead) {
            const QString text = pdfText(arrived);
            QVERIFY2(text.contains(QStringLiteral("C912XA3456")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("颜色：") + cells[job][0]) &&
                         text.contains(QStringLiteral("号型：") + cells[job][1]),
                     qPrintable(QStringLiteral("job %1: %2").arg(job + 1).arg(text)));
            // The cell's own barcode data, with the check digit zbar reads.
            const QString barcode = pdfBarcode(arrived);
            QVERIFY2(barcode.startsWith(QStringLiteral("EAN-13:") + codes[job]),
                     qPrintable(QStringLiteral("job %1: %2").arg(job + 1).arg(barcode)));
        }
    }
    QVERIFY(!windows::frmPaper::loaded());
    QCOMPARE(printers::currentPrinter().Copies, std::int16_t(1));
    QVERIFY(!w.isMinimized());
    windows::frmPaper::setClock(nullptr);
    windows::setPrintRunServices({});
}

QTEST_MAIN(TestPrintRunEndToEnd)
#include "test_printrun_e2e.moc"
