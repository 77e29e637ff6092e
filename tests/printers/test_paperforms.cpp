/*
 * Checks how forms are selected, found by size and added, how papers are looked up by name, and
 * how test pages are printed, all on a fake spooler. A selected form name travels in a DevMode
 * that the fake records in mergeInputs, and ends up in the current printer's DeviceSettings. A
 * custom form waits in the shared program state and is used up by the next SelectForm. Tests that
 * cause a message box must script its answer before the call.
 */
#include "core/ProgramState.h"
#include "printers/CurrentPrinter.h"
#include "printers/PaperForms.h"
#include "support/FakeSpooler.h"
#include "support/ScriptedMessageBoxes.h"

#include <QTest>

using printers::DevMode;
using printers::FormInfo1;

namespace {

// Gives a fake with one printer, "Tags", set to A4 and made the default. The defaults have all
// fields marked, so a test can tell when a call passes on fewer.
FakeSpooler& fakeWithPrinter()
{
    FakeSpooler& fake = FakeSpooler::install();
    FakeSpooler::Printer& p = fake.addPrinter(QStringLiteral("Tags"));
    p.defaults->dmFields = DevMode::AllFields;
    p.defaults->setFormName("A4");
    p.defaults->dmPaperSize = 9;
    fake.defaultPrinter = QStringLiteral("Tags");
    // The result is not used. The call comes last, when the printer, its settings and the default
    // name are all in place.
    printers::currentPrinter();
    return fake;
}

// Sizes are in thousandths of a millimetre, so A4 is 210000 by 297000; papers use tenths, where it
// is 2100 by 2970.
FormInfo1 form(const char* name, std::int32_t cx, std::int32_t cy)
{
    FormInfo1 f;
    f.pName = name;
    f.cx = cx;
    f.cy = cy;
    return f;
}

} // namespace

// Forms selected into the device context, found by size and added; papers by name.
class TestPaperForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formNameField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field"); // all 32 bytes
        QTest::newRow("empty is a single NUL") << QString() << QByteArray(32, '\0');
        QTest::newRow("short") << QStringLiteral("A4") << QByteArray("A4") + QByteArray(30, '\0');
        QTest::newRow("31 bytes keep their NUL")
            << QString(31, u'n') << QByteArray(31, 'n') + QByteArray(1, '\0');
        // A name of exactly 32 bytes leaves no room for a NUL, so whoever reads the field must
        // stop at 32 bytes and not look for an end mark.
        QTest::newRow("32 bytes fill the field") << QString(32, u'n') << QByteArray(32, 'n');
        QTest::newRow("longer is cut to 32") << QString(40, u'n') << QByteArray(32, 'n');
        // UTF-8 counts bytes: ten 3-byte characters and two more bytes.
        QTest::newRow("bytes, not characters")
            << QString(11, u'吊') << QByteArray("吊吊吊吊吊吊吊吊吊吊") + QByteArray("吊").left(2);
    }
    void formNameField()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        FakeSpooler& fake = fakeWithPrinter();
        // SelectForm takes the name by reference and can replace it, as the custom form test
        // shows, so it gets a copy.
        QString formName = name;
        QCOMPARE(printers::prn1::SelectForm(formName, nullptr), std::int16_t(1));
        QCOMPARE(fake.mergeInputs.size(), 1);
        const DevMode& in = fake.mergeInputs.first();
        // Exactly one bit, although the printer's defaults mark all fields: the merge is asked for
        // the form name and nothing else.
        QCOMPARE(in.dmFields, 0x10000u);
        QCOMPARE(QByteArray(in.dmFormName.data(), 32), field);
        // Only the device context took it; the defaults stay.
        QCOMPARE(QByteArray(printers::currentPrinter().DeviceSettings.dmFormName.data(), 32),
                 field);
        QVERIFY(fake.setPrinterRecords.isEmpty());
        // SelectForm has to close each handle it opens.
        QCOMPARE(fake.openHandles(), 0);
    }

    // The printer exists but is not the default and was not selected, so there is no current
    // printer and SelectForm gives 0.
    void selectFormWithoutPrinter()
    {
        FakeSpooler& fake = FakeSpooler::install();
        fake.addPrinter(QStringLiteral("Tags"));
        QString name = QStringLiteral("A4");
        QCOMPARE(printers::prn1::SelectForm(name, nullptr), std::int16_t(0));
    }

    void findBySize_data()
    {
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        // Positions count from 1. Tag A and Tag B share this size at positions 2 and 3, and the
        // first one wins.
        QTest::newRow("first of two of a size") << 50000 << 30000 << 2 << QStringLiteral("Tag A");
        // The match is exact: a thousandth of a millimetre more finds nothing, which gives 0 and
        // leaves the caller's name as it was.
        QTest::newRow("wider by one") << 50001 << 30000 << 0 << QStringLiteral("kept");
        QTest::newRow("taller by one") << 50000 << 30001 << 0 << QStringLiteral("kept");
        QTest::newRow("A4") << 210000 << 297000 << 1 << QStringLiteral("A4");
    }
    void findBySize()
    {
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(int, position);
        QFETCH(QString, name);
        FakeSpooler& fake = fakeWithPrinter();
        fake.forms = {form("A4", 210000, 297000), form("Tag A", 50000, 30000),
                      form("Tag B", 50000, 30000)};
        printers::PrinterHandle h(fake, QStringLiteral("Tags"), printers::PrinterAccess::Use);
        QString found = QStringLiteral("kept");
        QCOMPARE(printers::prn1::FindFormBySize(h.get(), {cx, cy}, found), std::int16_t(position));
        QCOMPARE(found, name);
    }

    void customFormIsAddedBeforeSelecting()
    {
        FakeSpooler& fake = fakeWithPrinter();
        // A name set here takes precedence over the one passed in. SelectForm adds the form,
        // selects it, hands its name back, and returns 2 instead of 1.
        core::init::state().CustomFormName = QStringLiteral("Hang tag");
        core::init::state().CustomFormWidth = 45000;
        core::init::state().CustomFormHeight = 90000;
        QString name = QStringLiteral("ignored");
        QCOMPARE(printers::prn1::SelectForm(name, nullptr), std::int16_t(2));
        QCOMPARE(name, QStringLiteral("Hang tag"));
        // Clearing the name keeps the next SelectForm from taking the same custom form again.
        QVERIFY(core::init::state().CustomFormName.isEmpty());
        QCOMPARE(fake.forms.size(), 1);
        // The right and bottom edges equal the full width and height, 45 by 90 mm, so no margin is
        // taken off there.
        QCOMPARE(fake.forms.first().right, 45000);
        QCOMPARE(fake.forms.first().bottom, 90000);
        QCOMPARE(fake.mergeInputs.first().formNameBytes(), QByteArray("Hang tag"));
    }

    void addFormFailures_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // Error 5 has its own text naming the printer; the other row puts the bare number into a
        // general one.
        QTest::newRow("denied") << 5
                                << QStringLiteral(
                                       "You do not have permissions to add a form to Tags")
                                << QStringLiteral("Access Denied!");
        QTest::newRow("other") << 80 << QStringLiteral("Error: 80")
                               << QStringLiteral("Error Adding Form");
    }
    void addFormFailures()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        QFETCH(QString, title);
        FakeSpooler& fake = fakeWithPrinter();
        fake.addFormError = error;
        ScriptedMessageBoxes boxes;
        boxes.acceptNext(); // the refusal, one box in every row
        printers::PrinterHandle h(fake, QStringLiteral("Tags"), printers::PrinterAccess::Use);
        // A failed add gives the word "none" in place of a form name, after exactly one message.
        QCOMPARE(printers::prn1::AddCustomForm(h.get(), {1000, 2000}, QStringLiteral("Mine")),
                 QStringLiteral("none"));
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().text, text);
        QCOMPARE(boxes.shown().first().title, title);
    }

    void paperNumberByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("case ignored") << QStringLiteral("a4") << 9;
        // "TAG" is 256 and "tag" is 257. Case is ignored, so both match and the later one is
        // taken, unlike the search by size, which stops at the first.
        QTest::newRow("last match wins") << QStringLiteral("Tag") << 257;
        // A paper name may fill all 64 bytes without a closing NUL and must still compare as a
        // whole.
        QTest::newRow("a full 64-byte name") << QString(64, u'L') << 258;
        QTest::newRow("none") << QStringLiteral("B5") << -1;
    }
    void paperNumberByName()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        FakeSpooler& fake = fakeWithPrinter();
        fake.printers[QStringLiteral("Tags")].papers = {
            {"Letter", 1, 2159, 2794}, {"", 300, 10, 10},      {"A4", 9, 2100, 2970},
            {"TAG", 256, 500, 300},    {"tag", 257, 500, 300}, {QByteArray(64, 'L'), 258, 1, 1}};
        QCOMPARE(printers::prn1::PaperNumberByName(QStringLiteral("Tags"), QString(), name),
                 std::int16_t(number));
    }

    void testPages()
    {
        FakeSpooler& fake = fakeWithPrinter();
        ScriptedMessageBoxes boxes;
        boxes.acceptNext(); // "Check Printer"
        printers::prn1::PrintTestPages();
        QCOMPARE(fake.printedPages.size(), 2);
        // Index 1 is the second page, and its first text has to be the line that marks the top.
        QCOMPARE(fake.printedPages[1].first(),
                 QStringLiteral("Top of Page 2. - Check the page Height (Length.)"));
        QCOMPARE(boxes.shown().first().text, QStringLiteral("Check Printer Tags"));
        QCOMPARE(boxes.shown().first().title, QStringLiteral("Done!"));
    }
};

QTEST_GUILESS_MAIN(TestPaperForms)
#include "test_paperforms.moc"
