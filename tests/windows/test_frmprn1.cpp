// The printer and paper chooser against the fake spooler: the chain of
// selection and click that fills the papers and sets ChosenPaper, the
// orientation options on the current printer, and its failures.
#include "PrinterWindowHelpers.h"
#include "printers/CurrentPrinter.h"
#include "printers/Prn1State.h"
#include "support/FakePrinters.h"
#include "support/ScriptedMessageBoxes.h"
#include "windows/frmprn1.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using windows::frmprn1;

namespace {

// Copies the row texts in list order, so comparing the result checks both the contents and their
// order. An empty combo gives an empty list.
QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts.append(combo->itemText(i));
    }
    return texts;
}

// The value lives in the printers' shared state, not in the window, so it can be read after the
// chooser is closed. It is 16 bits wide, which is why the comparisons cast one side.
std::int16_t chosenPaper()
{
    return printers::prn1::state().ChosenPaper;
}

// Picks a combo's item as the operator does, from its list.
void pick(QComboBox* combo, int index)
{
    // Setting the index from code does not emit activated, which Qt keeps for the operator's own
    // choice. It is emitted by hand, after the index, so that a handler reading the combo finds
    // the new row.
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

} // namespace

// Each test gets its own fake spooler and message-box script from init(), opens the chooser, acts
// through its controls and then compares three places: the window, the shared printer state and
// the fake's stored settings. An answer to an expected message box must be queued before the
// action that raises it.
class TestFrmPrn1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void openingChoosesTheCurrentPrinterAndItsDefaultPaper();
    void openingWritesTheCurrentOrientation();
    void choosingAPrinter_data();
    void choosingAPrinter();
    void optionsActOnTheCurrentPrinter();
    void choosingAPaper();
    void typingRaisesNothing();
    void noPrinterInstalled();
    void printerThatCannotBeOpened();
    void printerWithoutPapers();

private:
    // Not owned here. A test that installs another spooler must point this at it, because
    // cleanup() asks it for open handles.
    FakeSpooler* m_fake = nullptr;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
};

void TestFrmPrn1::init()
{
    m_fake = &fakeprinters::officeAndLabel();
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
}

void TestFrmPrn1::cleanup()
{
    // The windows go first, so that a printer handle still counted as open below was really left
    // behind.
    printerwindows::closeAll();
    // A test that failed halfway may leave answers unused or handles open. Checking them then
    // would only add a second, misleading failure.
    if (!QTest::currentTestFailed()) {
        QCOMPARE(m_boxes->pending(), 0);
        QCOMPARE(m_fake->openHandles(), 0);
    }
    m_boxes.reset();
}

void TestFrmPrn1::openingChoosesTheCurrentPrinterAndItsDefaultPaper()
{
    const frmprn1& w = frmprn1::showChooser(false);
    QCOMPARE(w.windowTitle(), QStringLiteral("ROForm"));
    QCOMPARE(w.size(), QSize(448, 310));
    // cboPrinter(0) lists the printers and cboPrinter(1) the papers of the chosen one.
    QCOMPARE(items(w.cboPrinter(0)),
             (QStringList{QStringLiteral("Office"), QStringLiteral("Label")}));
    QCOMPARE(w.cboPrinter(0)->currentIndex(), 0);
    QCOMPARE(items(w.cboPrinter(1)), (QStringList{QStringLiteral("A4"), QStringLiteral("Letter"),
                                                  QStringLiteral("A4 - Rotated")}));
    // The item data carries the paper's number, which is separate from its row: Letter has 1 at
    // row 1, while A4 at row 0 makes ChosenPaper 9.
    QCOMPARE(w.cboPrinter(1)->itemData(1).toInt(), 1);
    QCOMPARE(w.cboPrinter(1)->currentIndex(), 0);
    QCOMPARE(chosenPaper(), std::int16_t(9));
    QCOMPARE(w.Text1()->text(), QStringLiteral("9"));
    QCOMPARE(printers::prn1::state().DevModePrinter, QStringLiteral("Office"));
    // One chooser: a second request shows the same one.
    QCOMPARE(&frmprn1::showChooser(false), &w);
}

void TestFrmPrn1::openingWritesTheCurrentOrientation()
{
    // Both values start at 2 so that a write can be told from no write: opening sends the
    // orientation back unchanged as 2, while the stored duplex value ends at 1.
    m_fake->printers[QStringLiteral("Office")].defaults->dmOrientation = 2;
    m_fake->printers[QStringLiteral("Office")].defaults->dmDuplex = 2;
    const frmprn1& w = frmprn1::showChooser(false);
    QVERIFY(w.Option2()->isChecked());
    QCOMPARE(m_fake->mergeInputs.size(), 1);
    QCOMPARE(m_fake->mergeInputs.first().dmFields, 4097u);
    QCOMPARE(m_fake->mergeInputs.first().dmOrientation, std::int16_t(2));
    QCOMPARE(m_fake->printers[QStringLiteral("Office")].defaults->dmDuplex, std::int16_t(1));
}

void TestFrmPrn1::choosingAPrinter_data()
{
    // Label offers Letter (1) and Tag (300, its default paper).
    QTest::addColumn<int>("chosenBefore");
    QTest::addColumn<int>("labelDefault");
    // The paper row selected afterwards, where -1 means that none is.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("chosenAfter");
    // Letter (1) is chosen and Label offers it at row 0, so it stays chosen although Label's
    // default is 300.
    QTest::newRow("offers the chosen paper") << 1 << 300 << 0 << 1;
    QTest::newRow("lacks it: its default paper") << 9 << 300 << 1 << 300;
    // Label has neither 9 nor 70, so no row is selected and ChosenPaper keeps the old 9.
    QTest::newRow("offers neither") << 9 << 70 << -1 << 9;
}

void TestFrmPrn1::choosingAPrinter()
{
    QFETCH(int, chosenBefore);
    QFETCH(int, labelDefault);
    QFETCH(int, row);
    QFETCH(int, chosenAfter);
    // Set before the chooser is used, so that the later choice of Label reads this default.
    m_fake->printers[QStringLiteral("Label")].defaults->dmPaperSize = std::int16_t(labelDefault);
    frmprn1& w = frmprn1::showChooser(false);
    // On Office, row 1 is Letter (1) and row 0 is A4 (9).
    pick(w.cboPrinter(1), chosenBefore == 1 ? 1 : 0);
    QCOMPARE(int(chosenPaper()), chosenBefore);
    // A marker. When no paper matches, ChosenPaper stays 9, so without it an untouched box would
    // look the same as one rewritten with 9.
    w.Text1()->setText(QStringLiteral("Text1"));

    pick(w.cboPrinter(0), 1);
    QCOMPARE(items(w.cboPrinter(1)),
             (QStringList{QStringLiteral("Letter"), QStringLiteral("Tag")}));
    QCOMPARE(w.cboPrinter(1)->currentIndex(), row);
    QCOMPARE(int(chosenPaper()), chosenAfter);
    QCOMPARE(w.Text1()->text(), row < 0 ? QStringLiteral("Text1") : QString::number(chosenAfter));
    // The cache now holds the chosen printer's settings; the current and the
    // default printer stay.
    QCOMPARE(printers::prn1::state().DevModePrinter, QStringLiteral("Label"));
    QCOMPARE(printers::currentPrinter().DeviceName, QStringLiteral("Office"));
    QCOMPARE(m_fake->defaultPrinter, QStringLiteral("Office"));
}

void TestFrmPrn1::optionsActOnTheCurrentPrinter()
{
    frmprn1& w = frmprn1::showChooser(false);
    // Label is chosen first so that the chooser's printer and the current printer differ. The
    // clicks below must still change Office alone.
    pick(w.cboPrinter(0), 1);
    // The click lands near the left edge, on the button's indicator, because the middle of a wide
    // radio button may not react.
    QTest::mouseClick(w.Option2(), Qt::LeftButton, {}, QPoint(6, w.Option2()->height() / 2));
    QCOMPARE(m_fake->printers[QStringLiteral("Office")].defaults->dmOrientation, std::int16_t(2));
    QCOMPARE(m_fake->printers[QStringLiteral("Label")].defaults->dmOrientation, std::int16_t(1));
    QTest::mouseClick(w.Option1(), Qt::LeftButton, {}, QPoint(6, w.Option1()->height() / 2));
    QCOMPARE(m_fake->printers[QStringLiteral("Office")].defaults->dmOrientation, std::int16_t(1));
}

void TestFrmPrn1::choosingAPaper()
{
    frmprn1& w = frmprn1::showChooser(false);
    // Row 2 is "A4 - Rotated", whose number is 77.
    pick(w.cboPrinter(1), 2);
    QCOMPARE(chosenPaper(), std::int16_t(77));
    QCOMPARE(w.Text1()->text(), QStringLiteral("77"));
    // Closing saves nothing; the chosen paper lives on for the paper lists.
    w.close();
    printerwindows::closeAll();
    QCOMPARE(chosenPaper(), std::int16_t(77));
    QCOMPARE(m_fake->printers[QStringLiteral("Office")].defaults->dmPaperSize, std::int16_t(9));
    // The next opening keeps it, as the printer offers it.
    const frmprn1& again = frmprn1::showChooser(false);
    QCOMPARE(again.cboPrinter(1)->currentIndex(), 2);
}

void TestFrmPrn1::typingRaisesNothing()
{
    frmprn1& w = frmprn1::showChooser(false);
    // Counted after opening, so that only a read caused by the typing can raise it.
    const int reads = m_fake->settingsReads;
    for (int i = 0; i < 2; ++i) {
        QLineEdit* edit = w.cboPrinter(i)->lineEdit();
        // Selecting everything makes the keys replace the shown text. Both typed words name
        // existing rows, so a combo that acted on typed text would switch printer or paper here.
        edit->selectAll();
        QTest::keyClicks(edit, i == 0 ? QStringLiteral("Label") : QStringLiteral("Letter"));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QCOMPARE(chosenPaper(), std::int16_t(9));
    QCOMPARE(w.Text1()->text(), QStringLiteral("9"));
    QCOMPARE(printers::prn1::state().DevModePrinter, QStringLiteral("Office"));
    QCOMPARE(m_fake->settingsReads, reads);
    QCOMPARE(w.cboPrinter(1)->count(), 3);
}

void TestFrmPrn1::noPrinterInstalled()
{
    // A spooler without printers replaces the one from init(), and m_fake follows it for the
    // handle check in cleanup().
    m_fake = &FakeSpooler::install();
    m_boxes->acceptNext();
    const frmprn1& w = frmprn1::showChooser(false);
    QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("没有可用的打印机！")});
    QCOMPARE(m_boxes->shown().first().title, QString());
    QCOMPARE(w.cboPrinter(0)->count(), 0);
    QCOMPARE(w.cboPrinter(1)->count(), 0);
    QVERIFY(w.Option1()->isChecked());
    // No paper number was written, so the box still shows this text.
    QCOMPARE(w.Text1()->text(), QStringLiteral("Text1"));
}

void TestFrmPrn1::printerThatCannotBeOpened()
{
    // With access limited to Use, choosing Label fails, while opening on Office still works.
    m_fake->printers[QStringLiteral("Label")].maxAccess = printers::PrinterAccess::Use;
    frmprn1& w = frmprn1::showChooser(false);
    m_boxes->acceptNext();
    pick(w.cboPrinter(0), 1);
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral("打印机Label不可用！请检查是否正确安装了该打印机。")});
    // The failed choice deselects the printer and empties DevModePrinter, but Office's papers stay
    // listed and the chosen paper stays 9.
    QCOMPARE(w.cboPrinter(0)->currentIndex(), -1);
    QCOMPARE(items(w.cboPrinter(1)), (QStringList{QStringLiteral("A4"), QStringLiteral("Letter"),
                                                  QStringLiteral("A4 - Rotated")}));
    QVERIFY(printers::prn1::state().DevModePrinter.isEmpty());
    QCOMPARE(chosenPaper(), std::int16_t(9));
}

void TestFrmPrn1::printerWithoutPapers()
{
    m_fake->printers[QStringLiteral("Label")].papers.clear();
    frmprn1& w = frmprn1::showChooser(false);
    m_boxes->acceptNext();
    pick(w.cboPrinter(0), 1);
    QCOMPARE(m_boxes->texts(),
             QStringList{
                 QStringLiteral("打印机Label无有效的打印纸张规格！请检查是否正确安装了该打印机.")});
    // Unlike a printer that cannot be opened, this one does empty the paper list. ChosenPaper and
    // its text still keep 9.
    QCOMPARE(w.cboPrinter(1)->count(), 0);
    QCOMPARE(chosenPaper(), std::int16_t(9));
    QCOMPARE(w.Text1()->text(), QStringLiteral("9"));
}

QTEST_MAIN(TestFrmPrn1)
#include "test_frmprn1.moc"
