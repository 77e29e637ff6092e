/*
 * Checks three lookups that need neither a daemon nor a spooler: printer state to status bits, job
 * state to status bits, and media name to paper number. Each data function lists the inputs with
 * the expected result, and the test of the same name makes one call per row. The status results
 * are bit masks in which the state and the reasons each add their share.
 */
#include "printers/CupsStatusWords.h"
#include "printers/PaperNumbers.h"

#include <QTest>

// CUPS states and reasons as the status bits the status texts read, and the
// paper numbers of named media.
class TestCupsStatusWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printerWord_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArrayList>("reasons");
        QTest::addColumn<quint32>("word");
        QTest::newRow("idle") << 3 << QByteArrayList{"none"} << 0u;
        QTest::newRow("processing") << 4 << QByteArrayList{"none"} << 0x400u;
        QTest::newRow("disabled queue") << 5 << QByteArrayList{"paused"} << 0x1u;
        // The severity ending does not matter for a known reason, and both of these lead to the
        // same bit, 0x10.
        QTest::newRow("paper out, any severity")
            << 3 << QByteArrayList{"media-empty-error", "media-needed-warning"} << 0x10u;
        // State 4 gives 0x400, the jam 0x8 and the open cover 0x400000, together 0x400408.
        QTest::newRow("jam and door") << 4 << QByteArrayList{"media-jam-error", "cover-open-report"}
                                      << (0x400u | 0x8u | 0x400000u);
        QTest::newRow("toner") << 3
                               << QByteArrayList{"toner-low-report", "marker-supply-empty-warning"}
                               << (0x20000u | 0x40000u);
        QTest::newRow("offline") << 3 << QByteArrayList{"offline-report"} << 0x80u;
        // For a reason not known by name the ending decides: "-error" sets 0x2, while "-warning"
        // in the next row sets nothing.
        QTest::newRow("unknown error is an error")
            << 3 << QByteArrayList{"fuser-over-temp-error"} << 0x2u;
        QTest::newRow("unknown warning is nothing")
            << 3 << QByteArrayList{"fuser-over-temp-warning"} << 0u;
        // Known by name: its "-warning" ending alone would add nothing, yet 0x2 joins the 0x1 of
        // the stopped queue.
        QTest::newRow("missing filter")
            << 5 << QByteArrayList{"cups-missing-filter-warning"} << 0x3u;
    }
    void printerWord()
    {
        QFETCH(int, state);
        QFETCH(QByteArrayList, reasons);
        QFETCH(quint32, word);
        QCOMPARE(printers::printerStatusWord(state, reasons), word);
    }

    void jobWord_data()
    {
        // Job states have their own numbering: 3 is pending here but idle for a printer, and 5 is
        // printing here but stopped there.
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArrayList>("reasons");
        QTest::addColumn<quint32>("word");
        QTest::newRow("pending") << 3 << QByteArrayList{"none"} << 0u;
        QTest::newRow("pending on a stopped printer")
            << 3 << QByteArrayList{"printer-stopped"} << 0x1u;
        QTest::newRow("held") << 4 << QByteArrayList{"job-hold-until-specified"} << 0x1u;
        QTest::newRow("printing") << 5 << QByteArrayList{"job-printing"} << 0x10u;
        // The job counts as printing while its data still comes in, so 0x8 is added to 0x10.
        QTest::newRow("still arriving") << 5 << QByteArrayList{"job-incoming"} << 0x18u;
        QTest::newRow("stopped by an error") << 6 << QByteArrayList{"job-printer-error"} << 0x3u;
    }
    void jobWord()
    {
        QFETCH(int, state);
        QFETCH(QByteArrayList, reasons);
        QFETCH(quint32, word);
        QCOMPARE(printers::jobStatusWord(state, reasons), word);
    }

    void paperNumbers_data()
    {
        QTest::addColumn<QByteArray>("media");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("A4") << QByteArray("iso_a4_210x297mm") << 9 << "A4";
        QTest::newRow("Letter") << QByteArray("na_letter_8.5x11in") << 1 << "Letter";
        QTest::newRow("A5") << QByteArray("iso_a5_148x210mm") << 11 << "A5";
        QTest::newRow("DL") << QByteArray("iso_dl_110x220mm") << 27 << "Envelope DL";
        // Media without a standard number gives 0 and an empty name, not an error.
        QTest::newRow("custom") << QByteArray("custom_tag_45x90mm") << 0 << "";
    }
    void paperNumbers()
    {
        QFETCH(QByteArray, media);
        QFETCH(int, number);
        QFETCH(QString, name);
        const printers::StandardPaper paper = printers::standardPaper(media);
        QCOMPARE(int(paper.number), number);
        QCOMPARE(paper.name, name);
    }
};

QTEST_GUILESS_MAIN(TestCupsStatusWords)
#include "test_cupsstatuswords.moc"
