// The printer settings window against the fake spooler: its fills, the
// frames, the lists' double-clicks, the copy count, the print dialog, the
// hidden form commands, its modal show, and its opening from the menu.
#include "MainWindowHarness.h"
#include "PrinterWindowHelpers.h"
#include "core/ProgramState.h"
#include "printers/CurrentPrinter.h"
#include "printers/PaperList.h"
#include "printers/Prn1State.h"
#include "skin/XPButton.h"
#include "support/FakeClock.h"
#include "support/FakePrinters.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedPrintDialogs.h"
#include "windows/ClickLabel.h"
#include "windows/frmPaper.h"
#include "windows/frmPrn.h"
#include "windows/frmprn1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using printerwindows::child;
using printerwindows::doubleClick;
using printerwindows::rows;
using windows::frmPrn;

namespace {

// Paper rows as the second list shows them: the name, " -   ", then width and height in
// millimetres. The sizes are held in tenths, so Letter's 2159 by 2794 is shown as 215.9 by 279.4,
// while whole millimetres carry no decimal.
const QString A4 = QStringLiteral("A4 -   210毫米 X  297毫米");
const QString Letter = QStringLiteral("Letter -   215.9毫米 X  279.4毫米");
// Here the paper's own name holds " - ". The form commands tried on this row further down work
// with "A4", the part before that dash.
const QString Rotated = QStringLiteral("A4 - Rotated -   297毫米 X  210毫米");

// The controls are found by object name. List1 holds the printers and List2 the papers, and Frame1
// and Frame2 sit the other way round: Frame1 shows the papers and Frame2 the printers.
QListWidget* list(const frmPrn& w, int n)
{
    return child<QListWidget>(&w, QStringLiteral("List%1").arg(n));
}
QGroupBox* frame(const frmPrn& w, int n)
{
    return child<QGroupBox>(&w, QStringLiteral("Frame%1").arg(n));
}
QString label(const frmPrn& w, int n)
{
    return child<QLabel>(&w, QStringLiteral("Label%1").arg(n))->text();
}
// The index is one less than the orientation written: Option1(0) stands for dmOrientation 1 and
// Option1(1) for 2.
QRadioButton* option(const frmPrn& w, int i)
{
    return child<QRadioButton>(&w, QStringLiteral("Option1(%1)").arg(i));
}
// Finds the button by name and hands it to the clickButton overload that takes the button itself.
// It suits XPButton controls of class skin::XPButton only; XPButton1 to XPButton3 are ClickLabels
// and are clicked through QTest::mouseClick.
void clickButton(const QWidget* w, const char* name)
{
    clickButton(child<skin::XPButton>(w, QString::fromLatin1(name)));
}

} // namespace

// Each test opens the real window over a fake spooler, works its controls as an operator would,
// and then compares three places: what the window shows, what the spooler was handed, and the
// program's current printer. Messages and print dialogs are answered from scripts that must be
// filled before the action that raises them, because such an action does not return until it has
// its answer.
class TestFrmPrn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function, and around each row where a
    // matching _data slot supplies rows, so no row sees the spooler or the scripts of the one
    // before.
    void init();
    void cleanup();

    void firstOpeningFillsBothListsTwice();
    void laterOpeningsWriteTheOrientation();
    void unopenablePrinterToldTwiceAtEachOpening();
    void noPrinterInstalled();
    void printerWithoutPapers();
    void fullNameFieldListedWhole();
    void paperSelectedFirst_data();
    void paperSelectedFirst();
    void frames_data();
    void frames();
    void copyCount_data();
    void copyCount();
    void printerDoubleClickMakesItTheDefault();
    void paperDoubleClickWritesThePaper();
    void optionClickWhileNoSettingsLoadedFillsAgain();
    void printDialogConfirmed();
    void printDialogCancelled();
    void removeForm_data();
    void removeForm();
    void applyForm();
    void statusCommandWaitsForTheStatusWindow();
    void modalShowReturnsAtUnload();
    void modalRequestWhileOpenFromTheMenu();
    void chooserFromAModalWindowIsModal();
    void menuOpensOneWindow();
    void secondFillFromFormsAndProfile();
    void printerRemovedWhileOpen();

private:
    // Not owned here. A test that installs another spooler must point this at the new one, since
    // cleanup counts the open handles through it.
    FakeSpooler* m_fake = nullptr;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<ScriptedPrintDialogs> m_dialogs;
    std::unique_ptr<FakeClock> m_clock;
};

// Everything is put in place before a window exists, because opening one already reads the spooler
// and may show messages.
void TestFrmPrn::init()
{
    m_fake = &fakeprinters::officeAndLabel();
    m_boxes = std::make_unique<ScriptedMessageBoxes>();
    m_dialogs = std::make_unique<ScriptedPrintDialogs>();
    m_clock = std::make_unique<FakeClock>();
    // The paper status window takes its time from this clock, so a test can move time forward
    // instead of waiting.
    windows::frmPaper::setClock(m_clock.get());
}

// The windows are closed first, so that the handle count below is taken once they are gone. Unused
// scripted answers and printer handles left open fail the test even when its own checks passed.
void TestFrmPrn::cleanup()
{
    printerwindows::closeAll();
    // A failed test stops halfway and may leave answers unused; checking them then would only add
    // a second failure that hides the first.
    if (!QTest::currentTestFailed()) {
        QCOMPARE(m_boxes->pending(), 0);
        QCOMPARE(m_dialogs->pending(), 0);
        QCOMPARE(m_fake->openHandles(), 0);
    }
    // frmPaper holds a plain pointer to the clock, so it is taken back before the clock is
    // destroyed.
    windows::frmPaper::setClock(nullptr);
    m_dialogs.reset();
    m_boxes.reset();
    m_clock.reset();
}

// On the first opening no settings are loaded yet, and an option click in that state fills the
// window again. The fill selects an option itself, hence two fills and two paper queries for one
// opening.
void TestFrmPrn::firstOpeningFillsBothListsTwice()
{
    frmPrn& w = frmPrn::showModeless();
    QCOMPARE(w.windowTitle(), QStringLiteral("打印机设置"));
    QCOMPARE(w.size(), QSize(554, 293));
    QCOMPARE(w.paperFills(), 2);
    QCOMPARE(m_fake->callNames().count(QStringLiteral("papers")), 2);
    QCOMPARE(label(w, 1), QStringLiteral("默认打印机：Office"));
    QCOMPARE(rows(list(w, 1)), (QStringList{QStringLiteral("Office"), QStringLiteral("Label")}));
    QCOMPARE(list(w, 1)->currentRow(), 0);
    QCOMPARE(rows(list(w, 2)), (QStringList{A4, Letter, Rotated}));
    // The paper's number travels with the row as user data, as the text shows only name and size.
    QCOMPARE(list(w, 2)->item(2)->data(Qt::UserRole).toInt(), 77);
    QCOMPARE(list(w, 2)->currentRow(), 0);
    // The 9 in brackets is the paper number, equal to the printer's default dmPaperSize.
    QCOMPARE(label(w, 3), QStringLiteral("默认纸张：") + A4 + QStringLiteral("(9)"));
    QCOMPARE(child<QLineEdit>(&w, QStringLiteral("Text1"))->text(), QStringLiteral("1"));
    QVERIFY(option(w, 0)->isChecked());
    const auto& papers = printers::prn1::Papers();
    QCOMPARE(papers.size(), 3);
    QCOMPARE(papers[1].Name, QStringLiteral("Letter"));
    QCOMPARE(papers[1].Width, 2159);
    QCOMPARE(papers[1].Height, 2794);
    // The first fill's option click ran the second one instead of writing.
    QVERIFY(m_fake->setPrinterRecords.isEmpty());
    // Now the operator's click on the other option writes it.
    QTest::mouseClick(option(w, 1), Qt::LeftButton, {}, QPoint(6, option(w, 1)->height() / 2));
    QCOMPARE(m_fake->printers[QStringLiteral("Office")].defaults->dmOrientation, std::int16_t(2));
    // 4097 is 0x1001, the DEVMODE flags for orientation (0x1) and duplex (0x1000): the option
    // click hands over both fields together.
    QCOMPARE(m_fake->mergeInputs.last().dmFields, 4097u);
}

// The loaded settings outlive the window. The option click of the second opening's fill therefore
// finds them and writes the orientation, where the first opening filled again.
void TestFrmPrn::laterOpeningsWriteTheOrientation()
{
    frmPrn::showModeless().close();
    printerwindows::closeAll();
    // Cleared after the first window is gone, so the single entry expected below belongs to the
    // second opening.
    m_fake->mergeInputs.clear();
    const frmPrn& again = frmPrn::showModeless();
    QCOMPARE(again.paperFills(), 1);
    QCOMPARE(m_fake->mergeInputs.size(), 1);
    const printers::DevMode written = m_fake->mergeInputs.first();
    QCOMPARE(written.dmFields, 4097u);
    QCOMPARE(written.dmOrientation, std::int16_t(1));
    // One-sided printing goes along with the orientation, which is why a duplex choice made
    // elsewhere does not survive an opening.
    QCOMPARE(written.dmDuplex, std::int16_t(1));
}

// With this access the settings cannot be read, so they stay unloaded. The fill's option click
// then starts a second fill, which fails the same way, and the second opening is no better off
// than the first.
void TestFrmPrn::unopenablePrinterToldTwiceAtEachOpening()
{
    m_fake->printers[QStringLiteral("Office")].maxAccess = printers::PrinterAccess::Use;
    const QString told = QStringLiteral("打印机Office不可用！请检查是否正确安装了该打印机。");
    for (int opening = 0; opening < 2; ++opening) {
        // Drops the texts recorded by the previous opening; otherwise the comparison below would
        // see four.
        m_boxes->clear();
        m_boxes->acceptNext(2);
        const frmPrn& w = frmPrn::showModeless();
        QCOMPARE(m_boxes->texts(), (QStringList{told, told}));
        QCOMPARE(m_boxes->shown().first().title, QStringLiteral("打印机设置"));
        // The printer list does not depend on opening the printer, so both names are there
        // although no paper is.
        QCOMPARE(list(w, 1)->count(), 2);
        QCOMPARE(list(w, 2)->count(), 0);
        // The counter covers fills that reached the papers; both attempts stopped earlier.
        QCOMPARE(w.paperFills(), 0);
        printerwindows::closeAll();
    }
    QVERIFY(m_fake->setPrinterRecords.isEmpty());
}

void TestFrmPrn::noPrinterInstalled()
{
    // An empty spooler replaces the one from init, and m_fake follows it so that cleanup checks
    // the right one.
    m_fake = &FakeSpooler::install();
    // One message here, unlike the two for a printer that cannot be opened.
    m_boxes->acceptNext();
    frmPrn& w = frmPrn::showModeless();
    QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("没有可用的打印机！")});
    QCOMPARE(m_boxes->shown().first().title, QString());
    QCOMPARE(m_boxes->shown().first().icon, core::MsgIcon::Information);
    QCOMPARE(list(w, 1)->count(), 0);
    QCOMPARE(list(w, 2)->count(), 0);
    QCOMPARE(label(w, 1), QStringLiteral("默认打印机："));

    // A double-click on the empty printer list only swaps the frames back.
    QTest::mouseClick(child<windows::ClickLabel>(&w, QStringLiteral("Label1")), Qt::LeftButton);
    QVERIFY(frame(w, 1)->isHidden());
    doubleClick(list(w, 1), -1);
    QVERIFY(!frame(w, 1)->isHidden());
    QVERIFY(frame(w, 2)->isHidden());
    QVERIFY(!m_fake->callNames().contains(QStringLiteral("profile write")));
}

// The window's own paper list ends up empty, but the program-wide list keeps its earlier content:
// a fill that finds no papers leaves it alone.
void TestFrmPrn::printerWithoutPapers()
{
    m_fake->printers[QStringLiteral("Office")].papers.clear();
    // A recognisable entry from before, so that both clearing and overwriting the shared list
    // would show.
    printers::prn1::Papers() = {{QStringLiteral("Old"), 1, 2}};
    const QString told =
        QStringLiteral("打印机Office无有效的打印纸张规格！请检查是否正确安装了该打印机.");
    m_boxes->acceptNext(2);
    const frmPrn& w = frmPrn::showModeless();
    QCOMPARE(m_boxes->texts(), (QStringList{told, told}));
    QCOMPARE(m_boxes->shown().first().title, QString());
    QCOMPARE(list(w, 2)->count(), 0);
    QCOMPARE(printers::prn1::Papers().size(), 1);
    QCOMPARE(printers::prn1::Papers().first().Name, QStringLiteral("Old"));
}

// A name of 64 characters fills its field and leaves no room for a terminating zero, so reading
// has to stop at the field's length. The size of 1000 tenths is shown as 100 millimetres.
void TestFrmPrn::fullNameFieldListedWhole()
{
    m_fake->printers[QStringLiteral("Office")].papers = {
        fakeprinters::paper(QByteArray(64, 'W'), 9, 1000, 1000)};
    const frmPrn& w = frmPrn::showModeless();
    QCOMPARE(rows(list(w, 2)), QStringList{QString(64, QLatin1Char('W')) +
                                           QStringLiteral(" -   100毫米 X  100毫米")});
}

// The paper chosen in the program goes before the printer's default, and 0 means none chosen.
// Label3 gets a paper name only when the default paper is the one selected.
void TestFrmPrn::paperSelectedFirst_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("defaultPaper");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label3");
    const QString untouched = QStringLiteral("默认纸张：");
    QTest::newRow("default A4 9") << 0 << 9 << 0 << untouched + A4 + QStringLiteral("(9)");
    // Number 1 is Letter in the second row. The default 9 is ignored and the label keeps its bare
    // caption.
    QTest::newRow("chosen Letter") << 1 << 9 << 1 << untouched;
    // Office has no paper 300, so the selection falls back to the default 9 in row 0.
    QTest::newRow("chosen not offered") << 300 << 9 << 0 << untouched + A4 + QStringLiteral("(9)");
    // Nothing chosen and a default of 70 that is not in the list: no row is selected.
    QTest::newRow("default not offered") << 0 << 70 << -1 << untouched;
}

void TestFrmPrn::paperSelectedFirst()
{
    QFETCH(int, chosen);
    QFETCH(int, defaultPaper);
    QFETCH(int, row);
    QFETCH(QString, label3);
    // Both values are set before the window opens, because the fill makes the selection.
    printers::prn1::state().ChosenPaper = std::int16_t(chosen);
    m_fake->printers[QStringLiteral("Office")].defaults->dmPaperSize = std::int16_t(defaultPaper);
    const frmPrn& w = frmPrn::showModeless();
    QCOMPARE(list(w, 2)->currentRow(), row);
    QCOMPARE(label(w, 3), label3);
}

void TestFrmPrn::frames_data()
{
    // L: click on Label1; D: double-click on the printer list; P: 打印属性,
    // cancelled; R: double-click on a paper.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("papersShown");
    QTest::addColumn<bool>("printersShown");
    QTest::newRow("loaded") << "" << true << false;
    QTest::newRow("Label1") << "L" << false << true;
    QTest::newRow("Label1, printer") << "LD" << true << false;
    // The dialog button after Label1 leaves neither frame showing: it hides the printers without
    // bringing the papers back. A further click on Label1 shows the printers again, as the next
    // row checks.
    QTest::newRow("Label1, dialog") << "LP" << false << false;
    QTest::newRow("Label1, dialog, Label1") << "LPL" << false << true;
    QTest::newRow("dialog") << "P" << true << false;
    QTest::newRow("paper") << "R" << true << false;
}

void TestFrmPrn::frames()
{
    QFETCH(QString, steps);
    QFETCH(bool, papersShown);
    QFETCH(bool, printersShown);
    frmPrn& w = frmPrn::showModeless();
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'L':
            QTest::mouseClick(child<windows::ClickLabel>(&w, QStringLiteral("Label1")),
                              Qt::LeftButton);
            break;
        case 'D':
            doubleClick(list(w, 1), 0);
            break;
        case 'P':
            // The answer is scripted first, since the dialog runs inside the click.
            m_dialogs->cancelNext();
            clickButton(&w, "XPButton5");
            break;
        case 'R':
            doubleClick(list(w, 2), 1);
            break;
        }
    }
    QCOMPARE(!frame(w, 1)->isHidden(), papersShown);
    QCOMPARE(!frame(w, 2)->isHidden(), printersShown);
    // The two frames occupy the same rectangle, so showing both would put one over the other.
    QCOMPARE(frame(w, 2)->geometry(), frame(w, 1)->geometry());
    QCOMPARE(frame(w, 1)->geometry(), QRect(24, 72, 505, 155));
}

void TestFrmPrn::copyCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("copies"); // -1: nothing written
    // Taken from the program, so the rows follow any change in its wording.
    const QString range = printers::prn1::copyCountRangeMessage();
    // An empty or blank field is passed over in silence, whereas text without a usable number
    // brings the range message.
    QTest::newRow("blank") << ""
                           << "" << -1;
    QTest::newRow("blanks") << "   "
                            << "" << -1;
    QTest::newRow("3") << "3"
                       << "设置打印份数：3" << 3;
    // The leading number is used and the rest ignored, so " 3 件" sets 3, yet the message repeats
    // the text exactly as typed, with its space.
    QTest::newRow("as typed") << " 3 件"
                              << "设置打印份数： 3 件" << 3;
    QTest::newRow("0") << "0" << range << -1;
    QTest::newRow("abc") << "abc" << range << -1;
    // A count of 99999 would not fit the 16-bit field that holds the copies.
    QTest::newRow("99999") << "99999" << range << -1;
}

void TestFrmPrn::copyCount()
{
    QFETCH(QString, typed);
    QFETCH(QString, told);
    QFETCH(int, copies);
    frmPrn& w = frmPrn::showModeless();
    // Counting from here keeps anything written by the opening out of the comparison.
    const qsizetype writesBefore = m_fake->setPrinterRecords.size();
    child<QLineEdit>(&w, QStringLiteral("Text1"))->setText(typed);
    if (!told.isEmpty()) {
        m_boxes->acceptNext();
    }
    clickButton(&w, "XPButton4");
    QCOMPARE(m_boxes->texts(), told.isEmpty() ? QStringList() : QStringList{told});
    if (!told.isEmpty()) {
        QCOMPARE(m_boxes->shown().first().title, core::init::programTitle());
    }
    if (copies < 0) {
        QCOMPARE(m_fake->setPrinterRecords.size(), writesBefore);
        // A refused or blank entry leaves the current printer at one copy as well as the spooler
        // untouched.
        QCOMPARE(printers::currentPrinter().Copies, std::int16_t(1));
    } else {
        // An accepted count makes two spooler writes, and must reach both the printer's stored
        // defaults and the program's current printer.
        QCOMPARE(m_fake->setPrinterRecords.size(), writesBefore + 2);
        QCOMPARE(int(m_fake->printers[QStringLiteral("Office")].defaults->dmCopies), copies);
        QCOMPARE(int(printers::currentPrinter().Copies), copies);
    }
}

// Choosing a printer changes the system default and the papers on show, but not the printer that
// later settings go to.
void TestFrmPrn::printerDoubleClickMakesItTheDefault()
{
    frmPrn& w = frmPrn::showModeless();
    QTest::mouseClick(child<windows::ClickLabel>(&w, QStringLiteral("Label1")), Qt::LeftButton);
    doubleClick(list(w, 1), 1);
    QCOMPARE(m_fake->defaultPrinter, QStringLiteral("Label"));
    QCOMPARE(label(w, 1), QStringLiteral("默认打印机：Label"));
    const QString tag = QStringLiteral("Tag -   50毫米 X  30毫米");
    QCOMPARE(rows(list(w, 2)), (QStringList{Letter, tag}));
    // Label's default paper is number 300, Tag, which is its second row.
    QCOMPARE(list(w, 2)->currentRow(), 1);
    QCOMPARE(label(w, 3), QStringLiteral("默认纸张：") + tag + QStringLiteral("(300)"));
    // The printer the settings are written to stays the current one.
    QCOMPARE(printers::currentPrinter().DeviceName, QStringLiteral("Office"));
    QVERIFY(!frame(w, 1)->isHidden());
}

void TestFrmPrn::paperDoubleClickWritesThePaper()
{
    frmPrn& w = frmPrn::showModeless();
    const int fills = w.paperFills();
    // Leaves just the write made by the double-click for the checks below.
    m_fake->mergeInputs.clear();
    doubleClick(list(w, 2), 1);
    QCOMPARE(m_fake->mergeInputs.size(), 1);
    const printers::DevMode handed = m_fake->mergeInputs.first();
    // The flag 0x10000 marks the form name alone. The paper number and size are filled in beside
    // it, but the flags do not announce them.
    QCOMPARE(handed.dmFields, 0x10000u);
    QCOMPARE(handed.formNameBytes(), QByteArray("Letter"));
    QCOMPARE(handed.dmPaperSize, std::int16_t(1));
    QCOMPARE(handed.dmPaperWidth, std::int16_t(2159));
    QCOMPARE(handed.dmPaperLength, std::int16_t(2794));
    QCOMPARE(m_fake->printers[QStringLiteral("Office")].defaults->formNameBytes(),
             QByteArray("Letter"));
    QCOMPARE(printers::currentPrinter().DeviceSettings.formNameBytes(), QByteArray("Letter"));
    // The cache was emptied and the window filled again.
    QCOMPARE(w.paperFills(), fills + 1);
    // Two reads for three fills: both fills of the opening share one, and the refill after the
    // double-click needs a new one.
    QCOMPARE(m_fake->settingsReads, 2);

    // Without a selected paper a double-click does nothing.
    list(w, 2)->setCurrentRow(-1);
    // Called directly, because a real double-click would first select the row under the mouse.
    w.List2_DblClick();
    QCOMPARE(m_fake->mergeInputs.size(), 1);
}

// Without loaded settings an option click has nothing to change, so it fills the window instead.
// That fill fails, and its own option click tries once more: two messages again.
void TestFrmPrn::optionClickWhileNoSettingsLoadedFillsAgain()
{
    m_fake->printers[QStringLiteral("Office")].maxAccess = printers::PrinterAccess::Use;
    m_boxes->acceptNext(2);
    frmPrn& w = frmPrn::showModeless();
    // Forgets the opening's two messages, so those counted below come from the click alone.
    m_boxes->clear();
    m_boxes->acceptNext(2);
    // The click lands near the left edge, on the round mark, because a radio button reacts only
    // over its mark and text and the middle of a wide one may lie outside both.
    QTest::mouseClick(option(w, 1), Qt::LeftButton, {}, QPoint(6, option(w, 1)->height() / 2));
    QCOMPARE(m_boxes->texts().size(), 2);
    // The refill puts the selection back to the first option, undoing the operator's click.
    QVERIFY(option(w, 0)->isChecked());
    QVERIFY(m_fake->setPrinterRecords.isEmpty());
}

void TestFrmPrn::printDialogConfirmed()
{
    frmPrn& w = frmPrn::showModeless();
    // The lambda plays the operator: it changes the settings the dialog was opened with, and those
    // values are what the window receives.
    m_dialogs->confirmNext([](core::PrintDialogSettings& s) {
        s.copies = 4;
        s.orientation = 2;
        // Differs from the 1 expected at the end, so that the last check shows the dialog's duplex
        // being overwritten.
        s.duplex = 3;
        s.paper = QStringLiteral("Letter");
    });
    clickButton(&w, "XPButton5");
    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(m_dialogs->shown().first().printer, QStringLiteral("Office"));
    QCOMPARE(m_dialogs->shown().first().paper, QStringLiteral("A4"));
    // A reference, not a copy, so the checks below read what the spooler holds after the refill
    // too.
    const printers::DevMode& stored = *m_fake->printers[QStringLiteral("Office")].defaults;
    QCOMPARE(stored.dmCopies, std::int16_t(4));
    QCOMPARE(stored.dmOrientation, std::int16_t(2));
    QCOMPARE(stored.formNameBytes(), QByteArray("Letter"));
    // The refill shows them; its option click writes landscape once more, now
    // with one-sided printing, as every opening does.
    QCOMPARE(child<QLineEdit>(&w, QStringLiteral("Text1"))->text(), QStringLiteral("4"));
    QVERIFY(option(w, 1)->isChecked());
    QCOMPARE(stored.dmDuplex, std::int16_t(1));
}

// Cancelling writes nothing, yet the window is still filled once more.
void TestFrmPrn::printDialogCancelled()
{
    frmPrn& w = frmPrn::showModeless();
    const int fills = w.paperFills();
    m_dialogs->cancelNext();
    clickButton(&w, "XPButton5");
    QVERIFY(m_fake->setPrinterRecords.isEmpty());
    QCOMPARE(w.paperFills(), fills + 1);
}

// Each row gives the selected paper, whether the spooler knows form A4, the answer to the
// question, the expected messages, and the number of forms left.
void TestFrmPrn::removeForm_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("formThere");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("formsLeft");
    const QString ask =
        QStringLiteral("Are you sure you want to permanently remove A4 from Office?");
    QTest::newRow("no paper selected")
        << -1 << true << false
        << QStringList{QStringLiteral(
               "Select a printer from the ListBox before using this option.")}
        << 1;
    // Row 2 is "A4 - Rotated", but the question and the removal name "A4".
    QTest::newRow("removed") << 2 << true << true << QStringList{ask, QStringLiteral("A4 deleted!")}
                             << 0;
    // Zero forms are left here as well, because there was none to begin with; the message and its
    // title tell this case from a real removal.
    QTest::newRow("not there") << 2 << false << true
                               << QStringList{ask, QStringLiteral(
                                                       "A4 not deleted!\r\n\r\nError code: 1902")}
                               << 0;
    QTest::newRow("answered no") << 2 << true << false << QStringList{ask} << 1;
}

void TestFrmPrn::removeForm()
{
    QFETCH(int, row);
    QFETCH(bool, formThere);
    QFETCH(bool, yes);
    QFETCH(QStringList, told);
    QFETCH(int, formsLeft);
    // The form has to be in the spooler before the command looks for it.
    if (formThere) {
        printers::FormInfo1 form;
        form.pName = "A4";
        m_fake->forms = {form};
    }
    frmPrn& w = frmPrn::showModeless();
    list(w, 2)->setCurrentRow(row);
    // No selection gives one notice, "no" gives the question alone, and "yes" gives the question
    // followed by a result to confirm. The script must match exactly, or cleanup finds an answer
    // left over.
    if (row < 0) {
        m_boxes->acceptNext();
    } else {
        m_boxes->answerNext(yes ? core::MsgAnswer::Yes : core::MsgAnswer::No);
        if (yes) {
            m_boxes->acceptNext();
        }
    }
    QTest::mouseClick(child<windows::ClickLabel>(&w, QStringLiteral("XPButton1")), Qt::LeftButton);
    QCOMPARE(m_boxes->texts(), told);
    QCOMPARE(m_fake->forms.size(), formsLeft);
    // Two messages mean the question was answered with yes. Having no forms left is not enough for
    // success: "removed" has 0 left and a form at the start, so "Success!"; "not there" has 0 left
    // but none at the start, so "Failure!".
    if (told.size() == 2) {
        QCOMPARE(m_boxes->shown().last().title, formsLeft == 0 && formThere
                                                    ? QStringLiteral("Success!")
                                                    : QStringLiteral("Failure!"));
    }
}

// Three outcomes of one command: the form is applied to the current printer, no paper is selected,
// and the printer cannot be opened.
void TestFrmPrn::applyForm()
{
    frmPrn& w = frmPrn::showModeless();
    auto* picture = child<windows::ClickLabel>(&w, QStringLiteral("XPButton2"));
    list(w, 2)->setCurrentRow(2);
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(printers::currentPrinter().DeviceSettings.formNameBytes(), QByteArray("A4"));

    list(w, 2)->setCurrentRow(-1);
    m_boxes->acceptNext();
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral(
                                   "Select a printer from the ListBox before using this option.")});

    // The current printer gone: the form cannot be put anywhere.
    m_boxes->clear();
    m_boxes->acceptNext();
    m_fake->printers[QStringLiteral("Office")].maxAccess = printers::PrinterAccess::None;
    // A valid row again, so the command gets past the selection check and reaches the printer.
    list(w, 2)->setCurrentRow(1);
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("Unable to retrieve From name")});
    QCOMPARE(m_boxes->shown().first().title, QStringLiteral("Operation halted!"));
}

void TestFrmPrn::statusCommandWaitsForTheStatusWindow()
{
    frmPrn& w = frmPrn::showModeless();
    // A name to start from, so the empty one checked at the end is a real change.
    printers::currentPrinter().DeviceSettings.setFormName("Letter");
    QString headline;
    bool modal = false;
    // Set up before the click, because the click does not return until the status window is gone;
    // the checks on that window have to run from inside its wait.
    printerwindows::whenModal([] { return windows::frmPaper::loaded(); },
                              [&] {
                                  windows::frmPaper* status = windows::frmPaper::loaded();
                                  QVERIFY(status);
                                  // Copied out now, since the window no longer exists when the
                                  // click returns. A QVERIFY in here leaves only the lambda, so
                                  // the results are also checked outside it.
                                  headline = status->headline();
                                  modal = status->windowModality() == Qt::ApplicationModal &&
                                          status->isVisible();
                                  QVERIFY(core::init::state().PaperBusy);
                                  // Moving the fake clock on lets the status window finish and the
                                  // click return.
                                  m_clock->advance(2000);
                              });
    QTest::mouseClick(child<windows::ClickLabel>(&w, QStringLiteral("XPButton3")), Qt::LeftButton);
    QCOMPARE(headline, QStringLiteral("名称："));
    QVERIFY(modal);
    QVERIFY(!windows::frmPaper::loaded());
    QVERIFY(!core::init::state().PaperBusy);
    // Then the (always empty) custom form name goes to the device context.
    QCOMPARE(printers::currentPrinter().DeviceSettings.formNameBytes(), QByteArray());
}

// The modal show must come back when the window unloads, so the closing button is pressed from
// inside it.
void TestFrmPrn::modalShowReturnsAtUnload()
{
    // The instance is created but not yet shown, which lets the test start the modal show itself.
    frmPrn& w = frmPrn::instance();
    QVERIFY(!w.isVisible());
    bool wasModal = false;
    printerwindows::whenModal([&] { return &w; },
                              [&] {
                                  wasModal = w.isShownModally();
                                  clickButton(&w, "XPButton7");
                              });
    w.showModalUntilUnloaded();
    QVERIFY(wasModal);
    // Asked through loaded() and not through w, whose window is gone by now.
    QVERIFY(!frmPrn::loaded());
}

// A modal request while the window is already open reuses that window: it turns modal, is filled
// once more, and unloads when closed.
void TestFrmPrn::modalRequestWhileOpenFromTheMenu()
{
    frmPrn& menuWindow = frmPrn::showModeless();
    QVERIFY(!menuWindow.isShownModally());
    const int fills = menuWindow.paperFills();
    frmPrn* seen = nullptr;
    bool wasModal = false;
    int fillsThen = 0;
    printerwindows::whenModal([] { return frmPrn::loaded(); },
                              [&] {
                                  // Everything is noted before the button is pressed, as the
                                  // window does not survive it.
                                  seen = frmPrn::loaded();
                                  wasModal = seen && seen->isShownModally();
                                  fillsThen = seen ? seen->paperFills() : 0;
                                  clickButton(seen, "XPButton7");
                              });
    frmPrn::instance().showModalUntilUnloaded();
    // Compares addresses only; neither window may be used any more.
    QCOMPARE(seen, &menuWindow);
    QVERIFY(wasModal);
    QCOMPARE(fillsThen, fills + 1);
    QVERIFY(!frmPrn::loaded());
}

// The chooser takes its modality from the window that opens it. Without that, the modal window
// would block the chooser and leave it unusable.
void TestFrmPrn::chooserFromAModalWindowIsModal()
{
    // From a window without modality the chooser has none.
    frmPrn& first = frmPrn::showModeless();
    clickButton(&first, "XPButton6");
    QVERIFY(windows::frmprn1::loaded());
    QCOMPARE(windows::frmprn1::loaded()->windowModality(), Qt::NonModal);

    // The same chooser turns modal over the modal window, so it can be used.
    Qt::WindowModality modality = Qt::NonModal;
    bool sameChooser = false;
    printerwindows::whenModal([] { return frmPrn::loaded(); },
                              [&] {
                                  // Still the chooser from the first part, left open on purpose
                                  // for this comparison.
                                  windows::frmprn1* before = windows::frmprn1::loaded();
                                  clickButton(frmPrn::loaded(), "XPButton6");
                                  windows::frmprn1* chooser = windows::frmprn1::loaded();
                                  sameChooser = chooser == before;
                                  // Read before the chooser is closed below. The window under it
                                  // is closed last, which ends the modal show.
                                  modality = chooser->windowModality();
                                  QVERIFY(chooser->isVisible());
                                  chooser->close();
                                  clickButton(frmPrn::loaded(), "XPButton7");
                              });
    frmPrn::instance().showModalUntilUnloaded();
    QVERIFY(sameChooser);
    QCOMPARE(modality, Qt::ApplicationModal);
    QVERIFY(!frmPrn::loaded());
}

void TestFrmPrn::menuOpensOneWindow()
{
    MainWindowHarness h(standardFormats());
    h.window();
    // Label0 comes first each time, because XPButton14 is hidden again once it has been used.
    auto openFromMenu = [&] {
        QTest::mouseClick(h.control(QStringLiteral("Label0")), Qt::LeftButton);
        h.click(QStringLiteral("XPButton14"));
    };
    openFromMenu();
    frmPrn* opened = frmPrn::loaded();
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    QVERIFY(!opened->isShownModally());
    const int fills = opened->paperFills();
    openFromMenu();
    QCOMPARE(frmPrn::loaded(), opened);
    // Opening again from the menu brings up the same window without refilling it, unlike a modal
    // request.
    QCOMPARE(opened->paperFills(), fills);
    QVERIFY(!h.control(QStringLiteral("XPButton14"))->isVisible());
}

// This fill lists the spooler's forms instead of the printer's papers, with its own wording for
// the labels.
void TestFrmPrn::secondFillFromFormsAndProfile()
{
    printers::FormInfo1 form;
    form.pName = "Tag";
    // Form sizes are in thousandths of a millimetre: 50000 gives 50 mm and 30500 gives 30.5 mm.
    form.cx = 50000;
    form.cy = 30500;
    m_fake->forms = {form};
    frmPrn& w = frmPrn::showModeless();
    w.prninit1();
    QCOMPARE(rows(list(w, 2)), QStringList{QStringLiteral("Tag - 50 mm X 30.5 mm   (1)")});
    QCOMPARE(label(w, 1), QStringLiteral("当前默认打印机：Office"));
    QVERIFY(label(w, 2).startsWith(QStringLiteral("当前默认纸张：A4 - ")));
    QCOMPARE(rows(list(w, 1)), (QStringList{QStringLiteral("Office"), QStringLiteral("Label")}));

    // Emptying the order is enough to make the fill find no printer, though the printer records
    // are still there.
    m_fake->order.clear();
    m_boxes->acceptNext();
    w.prninit1();
    QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("当前设备未安装打印机！")});
    QCOMPARE(m_boxes->shown().first().title, QStringLiteral("提示"));
}

// The printer disappears between two actions of the open window. The next paper double-click
// reports it and refreshes the printer list.
void TestFrmPrn::printerRemovedWhileOpen()
{
    frmPrn& w = frmPrn::showModeless();
    // The printer leaves both the listing order and the records, so it can be neither listed nor
    // opened.
    m_fake->order.removeAll(QStringLiteral("Office"));
    m_fake->printers.remove(QStringLiteral("Office"));
    m_boxes->acceptNext();
    doubleClick(list(w, 2), 1);
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral("打印机Office不可用！请检查是否正确安装了该打印机。")});
    QCOMPARE(rows(list(w, 1)), QStringList{QStringLiteral("Label")});
    // "设置打印份数" cannot reach it: no message, nothing written.
    child<QLineEdit>(&w, QStringLiteral("Text1"))->setText(QStringLiteral("4"));
    clickButton(&w, "XPButton4");
    // Still the one message from the double-click: the copy count added none.
    QCOMPARE(m_boxes->texts().size(), 1);
    QVERIFY(m_fake->setPrinterRecords.isEmpty());
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestFrmPrn)
#include "test_frmprn.moc"
