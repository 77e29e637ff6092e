/*
 * Checks the field cutter and the reading, setting and listing of printers against a fake spooler.
 * Each test that needs printers installs the fake first, fills in its printers and default, and
 * then compares results or the recorded calls. The default printer is kept as one profile entry of
 * name, driver and port, separated by commas.
 */
#include "printers/DefaultPrinter.h"
#include "support/FakeSpooler.h"

#include <QTest>

// The default printer in the user's profile entries, and the field cutter.
class TestDefaultPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void getField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("field");
        // Fields count from 1, so field 2 of "a,b,c" is "b".
        QTest::newRow("middle of three") << "a,b,c" << 2 << "b";
        QTest::newRow("two commas in a row") << "a,,c" << 2 << "";
        QTest::newRow("third of two") << "a,b" << 3 << "";
        QTest::newRow("second of two runs to the end") << "a,bc" << 2 << "bc";
        QTest::newRow("no delimiter is field 1") << "Tags" << 1 << "Tags";
        QTest::newRow("no delimiter, field 2") << "Tags" << 2 << "";
        // Numbers below 1 are treated as 1, while a number past the last field gives an empty
        // string.
        QTest::newRow("n of 0 is field 1") << "a,b" << 0 << "a";
        QTest::newRow("n below 0 is field 1") << "a,b" << -3 << "a";
        QTest::newRow("empty text") << "" << 1 << "";
        QTest::newRow("last field empty") << "a,b," << 3 << "";
    }
    void getField()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, field);
        QCOMPARE(printers::print::GetField(text, QStringLiteral(","), std::int16_t(n)), field);
    }

    void defaultPrinterName()
    {
        FakeSpooler& fake = FakeSpooler::install();
        QCOMPARE(printers::print::GetDefaultPrinter(), QString());
        fake.addPrinter(QStringLiteral("Tags"));
        fake.defaultPrinter = QStringLiteral("Tags");
        QCOMPARE(printers::print::GetDefaultPrinter(), QStringLiteral("Tags"));
    }

    void setUnknownPrinterChangesNothing()
    {
        FakeSpooler& fake = FakeSpooler::install();
        fake.addPrinter(QStringLiteral("Tags"));
        fake.defaultPrinter = QStringLiteral("Tags");
        QVERIFY(!printers::print::SetDefaultPrinter(QStringLiteral("Nowhere")));
        // The lookup comes before any change: an unknown name leads to one read, with no write and
        // no broadcast. Compared here, the list holds the calls of SetDefaultPrinter alone.
        QCOMPARE(fake.callNames(), QStringList{QStringLiteral("profile read")});
        QCOMPARE(printers::print::GetDefaultPrinter(), QStringLiteral("Tags"));
    }

    void setWritesThreeFieldsAndBroadcasts()
    {
        FakeSpooler& fake = FakeSpooler::install();
        fake.addPrinter(QStringLiteral("Tags"));
        FakeSpooler::Printer& office = fake.addPrinter(QStringLiteral("Office"));
        office.driver = "PS";
        office.port = "socket://10.0.0.5";
        fake.defaultPrinter = QStringLiteral("Tags");
        // Profile names compare without regard to case.
        QVERIFY(printers::print::SetDefaultPrinter(QStringLiteral("office")));
        const QList<FakeSpooler::Call> calls = fake.calls;
        QCOMPARE(calls.size(), 3);
        // The write has to come before the broadcast, so that whoever reacts to the message reads
        // the new entry.
        QCOMPARE(calls[1].what, QStringLiteral("profile write"));
        // The name is written as asked for, "office", while driver and port come from the printer
        // found as "Office".
        QCOMPARE(calls[1].printer, QStringLiteral("windows/Device=office,PS,socket://10.0.0.5"));
        QCOMPARE(calls[2].what, QStringLiteral("broadcast"));
    }

    // Names keep the order they were added in, with a semicolon between them but none at the end.
    // No printers gives an empty string.
    void printerList()
    {
        FakeSpooler& fake = FakeSpooler::install();
        QCOMPARE(printers::print::GetPrinterList(), QString());
        fake.addPrinter(QStringLiteral("Tags"));
        QCOMPARE(printers::print::GetPrinterList(), QStringLiteral("Tags"));
        fake.addPrinter(QStringLiteral("Office"));
        QCOMPARE(printers::print::GetPrinterList(), QStringLiteral("Tags;Office"));
    }
};

QTEST_GUILESS_MAIN(TestDefaultPrinter)
#include "test_defaultprinter.moc"
