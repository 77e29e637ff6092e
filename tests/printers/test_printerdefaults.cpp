/*
 * Changes printer defaults through the prn1 functions against a fake spooler and checks each place
 * where a setting lives. A write reads the printer's present settings, changes a few fields, has
 * the driver merge the record and stores the result. The fake keeps the merge inputs and stored
 * records, while the cached current printer and the shared prn1 state are read separately. Setup
 * must select the printer before a test acts, because the writes go to the current printer. The
 * later tests cover the settings cache, which is keyed by printer name and reports failures
 * through message boxes.
 */
#include "printers/CurrentPrinter.h"
#include "printers/PrinterDefaults.h"
#include "printers/Prn1State.h"
#include "support/FakeSpooler.h"
#include "support/ScriptedMessageBoxes.h"

#include <QTest>

using printers::DevMode;

namespace {

// A printer with every default set, so a field the write must keep shows.
DevMode someDefaults()
{
    // Copies 3 and duplex 2 differ from what the tests write, so a field that was changed by
    // mistake, or not changed at all, can be told apart.
    DevMode dm;
    dm.dmFields = DevMode::AllFields;
    dm.dmOrientation = 1;
    dm.dmPaperSize = 9;
    dm.dmPaperWidth = 2100;
    dm.dmPaperLength = 2970;
    dm.dmCopies = 3;
    dm.dmDuplex = 2;
    dm.setFormName("A4");
    return dm;
}

// Installs a fake with one printer and makes it current. The optional argument hands out the
// printer, so a test can change its defaults or make it fail after the setup.
FakeSpooler& fakeWithPrinter(FakeSpooler::Printer** printer = nullptr)
{
    FakeSpooler& fake = FakeSpooler::install();
    FakeSpooler::Printer& p = fake.addPrinter(QStringLiteral("Tags"));
    p.defaults = someDefaults();
    fake.defaultPrinter = QStringLiteral("Tags");
    // This call fills the cached settings, so the defaults and the default printer name must be in
    // place before it. Without a default printer the cached device name would be empty and the
    // in-place writes would do nothing.
    printers::currentPrinter();
    // The selection above makes spooler calls of its own; they are dropped so that a test sees
    // only the calls it causes.
    fake.calls.clear();
    if (printer)
        *printer = &p;
    return fake;
}

} // namespace

// Copies, orientation and paper written into the current printer's defaults,
// the cached settings and the job count.
class TestPrinterDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void landscapeWritesOrientationWithSimplexOnly()
    {
        FakeSpooler* fake = nullptr;
        FakeSpooler::Printer* p = nullptr;
        fake = &fakeWithPrinter(&p);
        printers::prn1::SetLandscape(nullptr);

        QCOMPARE(fake->mergeInputs.size(), 1);
        const DevMode& in = fake->mergeInputs.first();
        // 4097 is 0x1000 for duplex plus 0x1 for orientation. The driver takes only the marked
        // fields as changes, though the record carries values in the others too.
        QCOMPARE(in.dmFields, 4097u);
        QCOMPARE(in.dmOrientation, std::int16_t(2));
        // The printer was set to duplex 2, so the 1 was written by the orientation change and not
        // carried over.
        QCOMPARE(in.dmDuplex, std::int16_t(1));
        // Every other field keeps the printer's value.
        DevMode expected = someDefaults();
        expected.dmFields = 4097;
        expected.dmOrientation = 2;
        expected.dmDuplex = 1;
        // Comparing the whole record catches a stray change in a field that has no check of its
        // own.
        QCOMPARE(in, expected);

        QCOMPARE(fake->setPrinterRecords.size(), 1);
        QCOMPARE(p->defaults->dmOrientation, std::int16_t(2));
        QCOMPARE(p->defaults->dmCopies, std::int16_t(3));
        // The remembered orientation must move with the printer's, as the toggle works from it.
        QCOMPARE(printers::prn1::state().CurOrientation, std::int16_t(2));
        QCOMPARE(printers::currentPrinter().Duplex, std::int16_t(1));
        QCOMPARE(printers::currentPrinter().Orientation, std::int16_t(2));
        QCOMPARE(fake->openHandles(), 0);
    }

    // The printer itself starts in portrait, so a toggle based on its setting would give landscape
    // first. Getting 1 and then 2 shows that the remembered orientation decides.
    void toggleFromNothingAskedGivesPortraitThenLandscape()
    {
        FakeSpooler& fake = fakeWithPrinter();
        printers::prn1::ToggleOrientation(nullptr);
        printers::prn1::ToggleOrientation(nullptr);
        QCOMPARE(fake.mergeInputs.size(), 2);
        QCOMPARE(fake.mergeInputs[0].dmOrientation, std::int16_t(1));
        QCOMPARE(fake.mergeInputs[1].dmOrientation, std::int16_t(2));
    }

    // There are two ways to write copies: SetPrinterCopies works in place on the current printer,
    // and SetDefaultCopies writes separately and reports whether the printer opened. Neither
    // corrects a count of 0, so limits are up to the caller.
    void copyRecords_data()
    {
        QTest::addColumn<bool>("separate");
        QTest::addColumn<int>("copies");
        QTest::newRow("in place, 5") << false << 5;
        QTest::newRow("separate, 5") << true << 5;
        QTest::newRow("separate, 0 is written as 0") << true << 0;
        QTest::newRow("in place, 0 is written as 0") << false << 0;
    }
    void copyRecords()
    {
        QFETCH(bool, separate);
        QFETCH(int, copies);
        FakeSpooler* fake = nullptr;
        FakeSpooler::Printer* p = nullptr;
        fake = &fakeWithPrinter(&p);
        if (separate)
            QVERIFY(printers::prn1::SetDefaultCopies(std::int16_t(copies)));
        else
            printers::prn1::SetPrinterCopies(std::int16_t(copies), nullptr);
        QCOMPARE(fake->mergeInputs.size(), 1);
        // 256 is the copies bit alone, so orientation and paper stay as the printer has them.
        QCOMPARE(fake->mergeInputs.first().dmFields, 256u);
        QCOMPARE(fake->mergeInputs.first().dmCopies, std::int16_t(copies));
        QCOMPARE(p->defaults->dmCopies, std::int16_t(copies));
        QCOMPARE(p->defaults->dmOrientation, std::int16_t(1));
        // Only the in-place write selects the current printer again.
        QCOMPARE(printers::currentPrinter().Copies,
                 separate ? std::int16_t(3) : std::int16_t(copies));
        QCOMPARE(fake->openHandles(), 0);
    }

    void paperRecordNamesOnlyTheFormName()
    {
        FakeSpooler* fake = nullptr;
        FakeSpooler::Printer* p = nullptr;
        fake = &fakeWithPrinter(&p);
        printers::prn1::SetDefaultPaper(QStringLiteral("Letter"), 1, 2159, 2794, nullptr);
        QCOMPARE(fake->mergeInputs.size(), 1);
        const DevMode& in = fake->mergeInputs.first();
        // Only the form name bit is set. The paper number and both sizes are filled in as well,
        // but they are not marked as changes, so the form is chosen by its name.
        QCOMPARE(in.dmFields, 0x10000u);
        QCOMPARE(in.formNameBytes(), QByteArray("Letter"));
        QCOMPARE(in.dmPaperSize, std::int16_t(1));
        QCOMPARE(in.dmPaperWidth, std::int16_t(2159));
        QCOMPARE(in.dmPaperLength, std::int16_t(2794));
        // The device context takes the record at once.
        QCOMPARE(printers::currentPrinter().DeviceSettings.formNameBytes(), QByteArray("Letter"));
        QCOMPARE(p->defaults->formNameBytes(), QByteArray("Letter"));
    }

    void emptyDeviceNameWritesNothing()
    {
        FakeSpooler& fake = FakeSpooler::install();
        fake.addPrinter(QStringLiteral("Tags"));
        QVERIFY(printers::currentPrinter().DeviceName.isEmpty()); // no default printer
        // Looking up the current printer may itself call the spooler, so the record is emptied
        // before the writes.
        fake.calls.clear();
        printers::prn1::SetPrinterCopies(4, nullptr);
        printers::prn1::SetLandscape(nullptr);
        // The in-place writes check the name first and stop before any spooler call.
        QVERIFY(fake.calls.isEmpty());
        QVERIFY(!printers::prn1::SetDefaultCopies(4));
        // The separate write does not check the name. It tries to open the printer with full
        // access, fails, and makes no further call.
        QCOMPARE(fake.callNames(), QStringList{QStringLiteral("open full")});
    }

    void printerForUseOnlyCountsAsNotOpenable()
    {
        FakeSpooler* fake = nullptr;
        FakeSpooler::Printer* p = nullptr;
        fake = &fakeWithPrinter(&p);
        // Opening for more than use now fails. The access is lowered only after the setup, so the
        // printer is still the current one.
        p->maxAccess = printers::PrinterAccess::Use;
        p->jobs = {printers::JobInfo2{1, {}, 0, 1}};
        QVERIFY(!printers::prn1::SetDefaultCopies(5));
        printers::prn1::SetPrinterCopies(5, nullptr);
        // One job is waiting, yet the count is 0: a printer that cannot be opened looks the same
        // as an empty queue.
        QCOMPARE(printers::prn1::PrinterJobCount(), 0);
        QCOMPARE(printers::prn1::DefaultPaperText(), QString());
        QVERIFY(fake->setPrinterRecords.isEmpty());
        QCOMPARE(p->defaults->dmCopies, std::int16_t(3));
    }

    void jobCount()
    {
        FakeSpooler::Printer* p = nullptr;
        fakeWithPrinter(&p);
        QCOMPARE(printers::prn1::PrinterJobCount(), 0);
        // The jobs are added after the first count, so the second must ask the spooler again. Jobs
        // are counted, not their pages: one page and four pages give 2.
        p->jobs = {printers::JobInfo2{1, {}, 0, 1}, printers::JobInfo2{2, {}, 0, 4}};
        QCOMPARE(printers::prn1::PrinterJobCount(), 2);
    }

    void unreadableRecordIsNotWritten()
    {
        FakeSpooler* fake = nullptr;
        FakeSpooler::Printer* p = nullptr;
        fake = &fakeWithPrinter(&p);
        // The printer still opens, but its record cannot be read. With no present settings to
        // change, both writes must stop there and still close the handle.
        p->getPrinterError = 1722;
        printers::prn1::SetLandscape(nullptr);
        printers::prn1::SetPrinterCopies(2, nullptr);
        QVERIFY(fake->setPrinterRecords.isEmpty());
        QCOMPARE(fake->openHandles(), 0);
    }

    // With neither the printer record nor the driver giving the present
    // settings, a separate write would hand over a record of zeros.
    void separateWriteWithoutSettingsWritesNothing_data()
    {
        QTest::addColumn<bool>("paper");
        QTest::newRow("copies") << false;
        QTest::newRow("paper") << true;
    }
    void separateWriteWithoutSettingsWritesNothing()
    {
        QFETCH(bool, paper);
        FakeSpooler* fake = nullptr;
        FakeSpooler::Printer* p = nullptr;
        fake = &fakeWithPrinter(&p);
        // A copy, not a reference, so that it keeps the old settings for the comparison after the
        // write.
        const DevMode deviceBefore = printers::currentPrinter().DeviceSettings;
        p->defaults.reset();
        // Both sources have to fail: while the driver still answers, the settings could be taken
        // from it.
        p->documentPropertiesFails = true;
        if (paper)
            printers::prn1::SetDefaultPaper(QStringLiteral("Letter"), 1, 2159, 2794, nullptr);
        else
            QVERIFY(printers::prn1::SetDefaultCopies(5)); // the printer did open
        // The copies call returned true although nothing was stored; its result tells that the
        // printer opened, not that the defaults changed.
        QVERIFY(fake->setPrinterRecords.isEmpty());
        QVERIFY(!p->defaults);
        // A successful paper write puts its record into the device context at once, so a failed
        // one must leave the old settings there.
        QCOMPARE(printers::currentPrinter().DeviceSettings, deviceBefore);
        QCOMPARE(fake->openHandles(), 0);
    }

    void defaultPaperText_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // Blanks around the form name are cut, and the tenths of a millimetre are divided down:
        // 2100 by 2970 reads 210 by 297.
        QTest::newRow("A4") << QByteArray(" A4 ") << 2100 << 2970 << 9
                            << QStringLiteral("当前默认纸张：A4 - 210 mm X 297 mm   (9)");
        QTest::newRow("Letter") << QByteArray("Letter") << 2159 << 2794 << 1
                                << QStringLiteral(
                                       "当前默认纸张：Letter - 215.9 mm X 279.4 mm   (1)");
    }
    void defaultPaperText()
    {
        QFETCH(QByteArray, form);
        QFETCH(int, width);
        QFETCH(int, length);
        QFETCH(int, number);
        QFETCH(QString, text);
        FakeSpooler::Printer* p = nullptr;
        fakeWithPrinter(&p);
        p->defaults->setFormName(form);
        p->defaults->dmPaperWidth = std::int16_t(width);
        p->defaults->dmPaperLength = std::int16_t(length);
        p->defaults->dmPaperSize = std::int16_t(number);
        QCOMPARE(printers::prn1::DefaultPaperText(), text);
    }

    void loadReadsOncePerName()
    {
        FakeSpooler& fake = fakeWithPrinter();
        ScriptedMessageBoxes boxes;
        printers::prn1::Prn1State& st = printers::prn1::state();
        // The name and buffer are passed by the caller and updated by the load. A name equal to
        // the one asked for means that the buffer is already filled.
        QVERIFY(printers::prn1::LoadPrinterDevMode(QStringLiteral("Tags"), st.DevModePrinter,
                                                   st.DevModeBuf));
        QVERIFY(printers::prn1::LoadPrinterDevMode(QStringLiteral("Tags"), st.DevModePrinter,
                                                   st.DevModeBuf));
        // Two loads made one read, so the second was answered from the buffer.
        QCOMPARE(fake.settingsReads, 1);
        QCOMPARE(st.DevModePrinter, QStringLiteral("Tags"));
        QCOMPARE(st.DevModeBuf, someDefaults());
        QVERIFY(st.PrinterOK);

        // The cache is not refreshed by a write...
        printers::prn1::SetLandscape(nullptr);
        QVERIFY(printers::prn1::LoadPrinterDevMode(QStringLiteral("Tags"), st.DevModePrinter,
                                                   st.DevModeBuf));
        // The printer is in landscape by now, but the buffer still says portrait. Code that
        // changes defaults has to empty the name itself if the next load is to see the change.
        QCOMPARE(st.DevModeBuf.dmOrientation, std::int16_t(1));
        // ...until a caller empties its name.
        st.DevModePrinter.clear();
        QVERIFY(printers::prn1::LoadPrinterDevMode(QStringLiteral("Tags"), st.DevModePrinter,
                                                   st.DevModeBuf));
        QCOMPARE(fake.settingsReads, 2);
        QCOMPARE(st.DevModeBuf.dmOrientation, std::int16_t(2));
        QVERIFY(boxes.shown().isEmpty());
        QCOMPARE(fake.openHandles(), 0);
    }

    void loadOfAMissingPrinterSays()
    {
        fakeWithPrinter();
        ScriptedMessageBoxes boxes;
        printers::prn1::Prn1State& st = printers::prn1::state();
        // Set to true beforehand, so that the false below must come from the failed load.
        st.PrinterOK = true;
        // The load shows its message before it returns, so the answer has to be queued first.
        boxes.acceptNext(); // the printer is not there
        QVERIFY(!printers::prn1::LoadPrinterDevMode(QStringLiteral("Gone"), st.DevModePrinter,
                                                    st.DevModeBuf));
        QVERIFY(!st.PrinterOK);
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().text,
                 QStringLiteral("打印机Gone不可用！请检查是否正确安装了该打印机。"));
        QCOMPARE(boxes.shown().first().title, QStringLiteral("打印机设置"));
        QCOMPARE(boxes.shown().first().icon, core::MsgIcon::Information);
        // The name must not become "Gone", or a second load would take the unfilled buffer for
        // that printer's settings.
        QVERIFY(st.DevModePrinter.isEmpty());
    }

    void failedReadLeavesTheCacheEmpty()
    {
        FakeSpooler* fake = nullptr;
        FakeSpooler::Printer* p = nullptr;
        fake = &fakeWithPrinter(&p);
        ScriptedMessageBoxes boxes;
        p->documentPropertiesFails = true;
        boxes.acceptNext(); // the driver's error
        printers::prn1::Prn1State& st = printers::prn1::state();
        QVERIFY(!printers::prn1::LoadPrinterDevMode(QStringLiteral("Tags"), st.DevModePrinter,
                                                    st.DevModeBuf));
        // The printer exists and only the driver's settings could not be read, so the flag stays
        // true. The return value has to be checked as well as the flag.
        QVERIFY(st.PrinterOK);
        QCOMPARE(boxes.shown().size(), 1);
        QVERIFY(boxes.shown().first().text.startsWith(QStringLiteral("87")));
        // A later load tries again instead of trusting an empty cache.
        p->documentPropertiesFails = false;
        // The same name is asked for again. This works only because the failed load did not leave
        // it in the cache.
        QVERIFY(printers::prn1::LoadPrinterDevMode(QStringLiteral("Tags"), st.DevModePrinter,
                                                   st.DevModeBuf));
        QCOMPARE(st.DevModeBuf, someDefaults());
        QCOMPARE(fake->openHandles(), 0);
    }
};

// Message boxes are answered by the script, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestPrinterDefaults)
#include "test_printerdefaults.moc"
