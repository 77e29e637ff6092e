// The paper list rules of the printer windows, and the print dialog's
// settings written through the printer layer.
#include "core/PrintDialogService.h"
#include "printers/CurrentPrinter.h"
#include "printers/PaperList.h"
#include "printers/PrintDialogChoice.h"
#include "support/FakePrinters.h"

#include <QTest>

// Qt Test runs the private slots in declared order and pairs each slot with the one of the same
// name ending in _data, which supplies its rows. The first tests compare texts and picks computed
// from plain values. The dialog and driver tests install a fresh fake spooler with the printers
// Office and Label, call the printer layer, and then look at what the fake stored.
class TestPaperList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemTexts_data();
    void itemTexts();
    void commandNameEndsBeforeTheFirstDash_data();
    void commandNameEndsBeforeTheFirstDash();
    void defaultPaperLabel();
    void pickedPaper_data();
    void pickedPaper();
    void formItemTexts_data();
    void formItemTexts();
    void copyCounts_data();
    void copyCounts();
    void dialogOpensWithTheCurrentPrinter();
    void dialogChoiceWrittenAsDefaults_data();
    void dialogChoiceWrittenAsDefaults();
    void dialogChoiceOfAnotherPrinterMakesItTheDefault();
    void driverPapersOfAPrinterThatCannotBeOpened();
};

// Sizes come in tenths of a millimetre, so 2159 reads 215.9 and 2100 reads 210 without a decimal
// part. In front of each number stands a sign place, a blank for zero and above or the minus
// itself, which is why the positive rows show one more blank than the negative one.
void TestPaperList::itemTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    QTest::newRow("A4") << "A4" << 2100 << 2970 << QStringLiteral("A4 -   210毫米 X  297毫米");
    QTest::newRow("Letter") << "Letter" << 2159 << 2794
                            << QStringLiteral("Letter -   215.9毫米 X  279.4毫米");
    QTest::newRow("zero") << "Z" << 0 << 5 << QStringLiteral("Z -   0毫米 X  0.5毫米");
    QTest::newRow("negative") << "N" << -5 << -2100 << QStringLiteral("N -  -0.5毫米 X -210毫米");
    // A name of 64 characters has to come through whole, without being cut or losing the blank
    // before the dash.
    QTest::newRow("64-byte name") << QString(64, QLatin1Char('W')) << 1000 << 1000
                                  << QString(64, QLatin1Char('W')) +
                                         QStringLiteral(" -   100毫米 X  100毫米");
}

void TestPaperList::itemTexts()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, text);
    QCOMPARE(printers::prn1::paperItemText(name, width, height), text);
}

// The name is cut at the first dash that has a blank before it. An item without such a dash is
// returned whole, and an empty item gives an empty name.
void TestPaperList::commandNameEndsBeforeTheFirstDash_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << printers::prn1::paperItemText("A4", 2100, 2970) << "A4";
    // The paper's own name holds a dash here, so the item has two. The first one counts, and
    // "Rotated" is lost together with the size.
    QTest::newRow("rotated") << printers::prn1::paperItemText("A4 - Rotated", 2970, 2100) << "A4";
    // The dash inside "A4-x" has no blank before it and stays part of the name; the cut comes at
    // the later one.
    QTest::newRow("dash without blank") << "A4-x -  1毫米"
                                        << "A4-x";
    QTest::newRow("none") << "Tag"
                          << "Tag";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPaperList::commandNameEndsBeforeTheFirstDash()
{
    QFETCH(QString, item);
    QFETCH(QString, name);
    QCOMPARE(printers::prn1::paperCommandName(item), name);
}

// A row is the index in the list of paper numbers, and -1 means that nothing is to be selected.
// byDefault tells a caller that the row came from the fallback number and not from the chosen one.
void TestPaperList::pickedPaper_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byDefault");
    // Chosen paper 9, the settings' paper size 1.
    QTest::newRow("chosen before the default") << QList<int>{1, 5, 9, 9} << 2 << false;
    // Number 9 is not in the list, so number 1 is looked for and its first place, row 1, wins over
    // the repeat at row 2.
    QTest::newRow("default when the chosen is missing") << QList<int>{5, 1, 1} << 1 << true;
    QTest::newRow("neither") << QList<int>{5, 7} << -1 << false;
    QTest::newRow("empty list") << QList<int>{} << -1 << false;
}

void TestPaperList::pickedPaper()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, row);
    QFETCH(bool, byDefault);
    // The order of the two numbers matters: 9 is tried over the whole list before 1 is. In the
    // list 1, 5, 9, 9 the fallback stands first at row 0, yet the pick is row 2.
    const printers::prn1::PaperPick pick = printers::prn1::pickPaper(numbers, 9, 1);
    QCOMPARE(pick.row, row);
    QCOMPARE(pick.byDefault, byDefault);
}

void TestPaperList::defaultPaperLabel()
{
    // The label wraps a finished list item unchanged and adds the paper number in brackets, so a
    // change to the item format shows here as well.
    QCOMPARE(printers::prn1::defaultPaperLabel(printers::prn1::paperItemText("A4", 2100, 2970), 9),
             QStringLiteral("默认纸张：A4 -   210毫米 X  297毫米(9)"));
}

// Form sizes are in thousandths of a millimetre, unlike the tenths of the paper items: 215900 here
// and 2159 there both read 215.9. Zeros at the end of the fraction are dropped, so 10010 gives
// 10.01.
void TestPaperList::formItemTexts_data()
{
    QTest::addColumn<int>("cx");
    QTest::addColumn<int>("cy");
    QTest::addColumn<QString>("text");
    QTest::newRow("A4") << 210000 << 297000 << "A4 - 210 mm X 297 mm   (3)";
    QTest::newRow("Letter") << 215900 << 279400 << "A4 - 215.9 mm X 279.4 mm   (3)";
    QTest::newRow("thousandths") << 1 << 10010 << "A4 - 0.001 mm X 10.01 mm   (3)";
}

void TestPaperList::formItemTexts()
{
    QFETCH(int, cx);
    QFETCH(int, cy);
    QFETCH(QString, text);
    QCOMPARE(printers::prn1::formItemText(QStringLiteral("A4"), cx, cy, 3), text);
}

// A usable count lies between 1 and 32767. Blank and out of range are separate answers, and in
// both cases the copies stay 0, so a caller has to look at the flags first.
void TestPaperList::copyCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<bool>("outOfRange");
    QTest::addColumn<int>("copies");
    QTest::newRow("empty") << "" << true << false << 0;
    QTest::newRow("blanks") << "   " << true << false << 0;
    QTest::newRow("3") << "3" << false << false << 3;
    // Only the number at the start is read; blanks before it and words after it do not matter.
    QTest::newRow("5 pcs") << " 5 pcs" << false << false << 5;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    QTest::newRow("2.5 to even") << "2.5" << false << false << 2;
    QTest::newRow("3.5 to even") << "3.5" << false << false << 4;
    QTest::newRow("32767") << "32767" << false << false << 32767;
    QTest::newRow("0") << "0" << false << true << 0;
    // The range applies to the rounded value: 0.4 becomes 0 and is refused. Text without a number
    // counts as 0 and ends the same way.
    QTest::newRow("0.4") << "0.4" << false << true << 0;
    QTest::newRow("abc") << "abc" << false << true << 0;
    QTest::newRow("-1") << "-1" << false << true << 0;
    QTest::newRow("32768") << "32768" << false << true << 0;
    QTest::newRow("99999") << "99999" << false << true << 0;
    // A value this large fits no integer type, so the range must be judged before the number is
    // narrowed.
    QTest::newRow("1e300") << "1e300" << false << true << 0;
}

void TestPaperList::copyCounts()
{
    QFETCH(QString, text);
    QFETCH(bool, blank);
    QFETCH(bool, outOfRange);
    QFETCH(int, copies);
    const printers::prn1::CopyCountEntry entry = printers::prn1::copyCountEntry(text);
    QCOMPARE(entry.blank, blank);
    QCOMPARE(entry.outOfRange, outOfRange);
    QCOMPARE(int(entry.copies), copies);
}

// The fake's defaults are changed before the dialog settings are asked for, so the values shown
// must come from the printer. Paper sizes pass through in tenths of a millimetre, without
// conversion.
void TestPaperList::dialogOpensWithTheCurrentPrinter()
{
    FakeSpooler& fake = fakeprinters::officeAndLabel();
    fake.printers[QStringLiteral("Office")].defaults->dmCopies = 3;
    fake.printers[QStringLiteral("Office")].defaults->dmOrientation = 2;
    fake.printers[QStringLiteral("Office")].defaults->dmPaperWidth = 2100;
    fake.printers[QStringLiteral("Office")].defaults->dmPaperLength = 2970;
    const core::PrintDialogSettings shown = printers::prn1::printDialogStart();
    QCOMPARE(shown.printer, QStringLiteral("Office"));
    QCOMPARE(shown.copies, 3);
    QCOMPARE(shown.orientation, 2);
    QCOMPARE(shown.duplex, 1);
    QCOMPARE(shown.paper, QStringLiteral("A4"));
    QCOMPARE(shown.paperWidth, 2100);
    QCOMPARE(shown.paperHeight, 2970);
}

void TestPaperList::dialogChoiceWrittenAsDefaults_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QByteArray>("storedForm");
    QTest::addColumn<int>("storedCopies");
    // The name is compared without regard to case, and a match needs no size. What gets stored is
    // the printer's own spelling, "Letter".
    QTest::newRow("by name") << "letter" << 0 << 0 << 4 << QByteArray("Letter") << 4;
    // No form has this name, so the size decides, with some tolerance: 2160 by 2790 is 0.1 mm and
    // 0.4 mm away from the 2159 by 2794 that the item texts use for Letter.
    QTest::newRow("by size") << "US Letter" << 2160 << 2790 << 2 << QByteArray("Letter") << 2;
    // Neither name nor size fits, so the form already set stays, while orientation, duplex and
    // copies are still written.
    QTest::newRow("unknown paper kept") << "B5" << 1760 << 2500 << 1 << QByteArray("A4") << 1;
    // The copies field has 16 bits with a sign; 40000 is held at 32767, as a plain narrowing would
    // turn it negative.
    QTest::newRow("copies kept in range") << "A4" << 0 << 0 << 40000 << QByteArray("A4") << 32767;
}

void TestPaperList::dialogChoiceWrittenAsDefaults()
{
    QFETCH(QString, paper);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, copies);
    QFETCH(QByteArray, storedForm);
    QFETCH(int, storedCopies);
    FakeSpooler& fake = fakeprinters::officeAndLabel();
    // Starting from the dialog's opening settings keeps Office as the printer, so the rows test
    // only the changed fields.
    core::PrintDialogSettings chosen = printers::prn1::printDialogStart();
    chosen.copies = copies;
    chosen.orientation = 2;
    chosen.duplex = 2;
    chosen.paper = paper;
    chosen.paperWidth = width;
    chosen.paperHeight = height;
    printers::prn1::applyPrintDialogChoice(chosen, nullptr);

    const printers::DevMode& stored = *fake.printers[QStringLiteral("Office")].defaults;
    QCOMPARE(stored.dmOrientation, std::int16_t(2));
    QCOMPARE(stored.dmDuplex, std::int16_t(2));
    QCOMPARE(int(stored.dmCopies), storedCopies);
    QCOMPARE(stored.formNameBytes(), storedForm);
    // The cached settings must follow the stored ones, or the next print would still use the old
    // copies and orientation.
    const printers::CurrentPrinter& current = printers::currentPrinter();
    QCOMPARE(int(current.Copies), storedCopies);
    QCOMPARE(current.Orientation, std::int16_t(2));
    QCOMPARE(current.Duplex, std::int16_t(2));
    QCOMPARE(fake.defaultPrinter, QStringLiteral("Office"));
}

void TestPaperList::dialogChoiceOfAnotherPrinterMakesItTheDefault()
{
    FakeSpooler& fake = fakeprinters::officeAndLabel();
    core::PrintDialogSettings chosen = printers::prn1::printDialogStart();
    chosen.printer = QStringLiteral("Label");
    chosen.copies = 6;
    chosen.paper = QStringLiteral("Tag");
    printers::prn1::applyPrintDialogChoice(chosen, nullptr);
    QCOMPARE(fake.defaultPrinter, QStringLiteral("Label"));
    QCOMPARE(printers::currentPrinter().DeviceName, QStringLiteral("Label"));
    QCOMPARE(fake.printers[QStringLiteral("Label")].defaults->dmCopies, std::int16_t(6));
    // Office keeps its single copy: the choice is written to the printer named in it, not to the
    // one that was current when the dialog opened.
    QCOMPARE(fake.printers[QStringLiteral("Office")].defaults->dmCopies, std::int16_t(1));

    // A printer gone before the choice is written: nothing is written.
    chosen.printer = QStringLiteral("Gone");
    // The earlier choice left records behind; they are cleared so that an empty list speaks for
    // the next call alone.
    fake.setPrinterRecords.clear();
    printers::prn1::applyPrintDialogChoice(chosen, nullptr);
    QVERIFY(fake.setPrinterRecords.isEmpty());
    QCOMPARE(printers::currentPrinter().DeviceName, QStringLiteral("Label"));
}

void TestPaperList::driverPapersOfAPrinterThatCannotBeOpened()
{
    // The papers come from the driver even when the settings size cannot be
    // asked; the handle opened is closed.
    FakeSpooler& fake = fakeprinters::officeAndLabel();
    // Access for use only is too little for asking the settings size, which forces the path that
    // goes on without it.
    fake.printers[QStringLiteral("Label")].maxAccess = printers::PrinterAccess::Use;
    const QList<printers::PaperInfo> papers = printers::prn1::driverPapers(
        QStringLiteral("Label"), QStringLiteral("file:/dev/null"), printers::DevMode{});
    QCOMPARE(papers.size(), 2);
    QCOMPARE(fake.openHandles(), 0);
}

QTEST_MAIN(TestPaperList)
#include "test_paperlist.moc"
