/*
 * Checks what choosing a cell of the size and colour grid does to the barcode, the shared program
 * state and the print button. Each test opens a main window through the harness, fills a small
 * grid with fillGrid, then calls selectCell or clicks controls as an operator would. The outcome
 * is read back from the fields of core::init::state(), the window's panels and the barcode
 * control. Refusals are followed through message boxes, which are answered in code so that no test
 * waits for a person.
 */
#include "MainWindowHarness.h"

#include "core/MessageBoxService.h"
#include "core/ProgramState.h"
#include "windows/BarcodePanel.h"
#include "windows/BarcodeX.h"
#include "windows/OrderRecordPanel.h"
#include "windows/PrintOptions.h"
#include "windows/QuantityGridPanel.h"
#include "windows/TextBox.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

class TestSelectCell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void select_data();
    void select();
    void refusalKeepsThePreviousSelection();
    void printButtonAfterAClick_data();
    void printButtonAfterAClick();
    void optionsShowWhatTheyBuild();
    void chosenCellStaysRed();
};

namespace {

// Format numbers for selectFormat. The tests expect Upc to give a UPC-A symbol and the other two
// EAN-13, where the same size can get another code: M(100-110) ends in 03 for Adult and in 11 for
// Children.
constexpr int Adult = 0;
constexpr int Upc = 1;
constexpr int Children = 2;

// A 2 x 2 grid: sizes S and M(100-110), colours "05" and " 12,RED ".
void fillGrid(windows::frmMain& w, const QString& style, int format)
{
    w.selectFormat(format);
    w.record().setStyleNo(style);
    w.addSizeColumn();
    w.addColorRow();
    w.grid().setSize(0, QStringLiteral("S"));
    w.grid().setSize(1, QStringLiteral("M(100-110)"));
    w.grid().setColor(0, QStringLiteral("05"));
    w.grid().setColor(1, QStringLiteral(" 12,RED "));
    // setCell takes the row first, selectCell the column first: selectCell(1, 0) lands on the " 20
    // " of cell (0, 1). Cell (1, 1) is left unset, and choosing it must still be accepted.
    w.grid().setCell(0, 0, QStringLiteral("10"));
    w.grid().setCell(0, 1, QStringLiteral(" 20 "));
    w.grid().setCell(1, 0, QStringLiteral("30"));
}

bool isRed(const windows::TextBox* cell)
{
    return cell->palette().color(QPalette::Base) == QColor(255, 0, 0);
}

// Records the widget that has the focus when each box comes up.
struct FocusAtBox
{
    FocusAtBox()
    {
        // The handler captures this, so the object has to live through every box it answers; the
        // destructor unhooks it before the pointer goes stale. Returning Ok takes the place of the
        // operator's click.
        core::MessageBoxService::setAnswerer([this](const core::MessageRequest& r, QWidget*) {
            texts << r.text;
            titles << r.title;
            QWidget* focus = QApplication::focusWidget();
            focused << (focus ? focus->objectName() : QString());
            return core::MsgAnswer::Ok;
        });
    }
    ~FocusAtBox() { core::MessageBoxService::clearAnswerer(); }
    QStringList texts, titles, focused;
};

} // namespace

void TestSelectCell::select_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("result"); // barcode data, or the message shown

    // An EAN-13 result has twelve digits, without the check digit. It ends in two digits for the
    // colour and two for the size: 05 and 02 here, 12 and 03 in the next row.
    QTest::newRow("adult S") << "C912XA3456" << Adult << 0 << 0 << "112134560502";
    QTest::newRow("adult M(100-110), colour cut at comma")
        << "C912XA3456" << Adult << 1 << 1 << "112134561203";
    QTest::newRow("children M(100-110)") << "C912XA3456" << Children << 1 << 0 << "112134560511";
    // UPC data comes from the style number alone: the digits of C912XA3456 are 9123456, filled up
    // with zeros on the left to eleven.
    QTest::newRow("UPC") << "C912XA3456" << Upc << 1 << 1 << "00009123456";
    QTest::newRow("no style number") << "   " << Adult << 0 << 0 << "请输入STYLE NO";
    QTest::newRow("bad style number") << "X912XA3456" << Adult << 0 << 0 << "请检查STYLE NO";
    // The value built from zeros is itself the text the box shows, so this row is a refusal
    // although its result looks like data.
    QTest::newRow("UPC of zeros only") << "A-000" << Upc << 0 << 0 << "00000000000";
    QTest::newRow("colour row not shown") << "C912XA3456" << Adult << 0 << 2 << "请输入Color NO";
}

void TestSelectCell::select()
{
    QFETCH(QString, style);
    QFETCH(int, format);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, result);
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    auto* bars = h.control<windows::BarcodeX>("BarcodeX1");
    fillGrid(w, style, format);
    h.control<QLabel>("Label8")->setText(QStringLiteral("before"));

    FocusAtBox boxes;
    const bool accepted = w.selectCell(col, row);
    const core::init::ProgramState& s = core::init::state();
    QCOMPARE(s.SelCol, col);
    QCOMPARE(s.SelRow, row);
    // Derives the expected outcome from the text: messages begin with a Chinese character, barcode
    // data with a digit, and the all-zero value is excluded by name.
    const bool data = result.at(0).isDigit() && result != QLatin1String("00000000000");
    QCOMPARE(accepted, data);
    if (!accepted) {
        QCOMPARE(boxes.texts, QStringList{result});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("错误提示")});
        QCOMPARE(boxes.focused, QStringList{QStringLiteral("Text2")});
        QCOMPARE(w.barcode().code(), QStringLiteral("before"));
        return;
    }
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(w.barcode().code(), result);
    QCOMPARE(bars->dataText(), result);
    QCOMPARE(bars->barcodeType(),
             format == Upc ? windows::BarcodeX::UpcA : windows::BarcodeX::Ean13);
    QVERIFY(bars->drawsBars());
    windows::TextBox* cell = h.quantityBox(row, col);
    QCOMPARE(s.CurSize, w.grid().size(col));
    QCOMPARE(s.CurColor, w.grid().color(row)); // untrimmed, not cut
    QCOMPARE(s.CurQty, cell->text());
    QCOMPARE(w.barcode().printQuantity(), cell->text());
    QVERIFY(isRed(cell));
    QVERIFY(w.printOptions().confirmEnabled());
}

void TestSelectCell::refusalKeepsThePreviousSelection()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    fillGrid(w, QStringLiteral("C912XA3456"), Adult);
    // Column 1, row 0: colour 05 and size 03 give the ending of 112134560503, which has to survive
    // the refusal below.
    QVERIFY(w.selectCell(1, 0));
    h.colorBox(1)->clear();
    h.boxes().acceptNext();
    QVERIFY(!w.selectCell(0, 1));
    QCOMPARE(h.takeMessages().last(), QStringLiteral("请输入Color NO"));
    const core::init::ProgramState& s = core::init::state();
    QCOMPARE(s.SelRow, 1); // set even when refused
    QCOMPARE(s.CurSize, QStringLiteral("M(100-110)"));
    QCOMPARE(s.CurQty, QStringLiteral(" 20 "));
    QCOMPARE(w.barcode().code(), QStringLiteral("112134560503"));
    QCOMPARE(h.control<windows::BarcodeX>("BarcodeX1")->dataText(), QStringLiteral("112134560503"));
    QVERIFY(!isRed(h.quantityBox(1, 0)));
}

void TestSelectCell::printButtonAfterAClick_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("messages");
    const QStringList refused{QStringLiteral("请输入STYLE NO")};
    // The test disables the button first, so true means the click enabled it. With an empty first
    // cell, a refused click in row 0 leaves it off and one in row 1 turns it on; a filled first
    // cell turns it on in row 0 too.
    QTest::newRow("refused in row 0, first cell empty") << ""
                                                        << "" << 0 << false << refused;
    QTest::newRow("refused in row 0, first cell filled") << ""
                                                         << "10" << 0 << true << refused;
    QTest::newRow("refused in row 1") << ""
                                      << "" << 1 << true << refused;
    QTest::newRow("accepted in row 0") << "C912XA3456"
                                       << "" << 0 << true << QStringList();
}

void TestSelectCell::printButtonAfterAClick()
{
    QFETCH(QString, style);
    QFETCH(QString, firstCell);
    QFETCH(int, row);
    QFETCH(bool, enabled);
    QFETCH(QStringList, messages);
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    fillGrid(w, style, Adult);
    w.grid().setCell(0, 0, firstCell);
    w.barcode().setPrintQuantity(QStringLiteral("5"));
    w.printOptions().setConfirmEnabled(false);
    h.boxes().acceptNext(int(messages.size()));
    QTest::mouseClick(h.quantityBox(row, 1), Qt::LeftButton);
    QCOMPARE(w.printOptions().confirmEnabled(), enabled);
    QCOMPARE(h.takeMessages(), messages);
}

void TestSelectCell::optionsShowWhatTheyBuild()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    auto* bars = h.control<windows::BarcodeX>("BarcodeX1");
    fillGrid(w, QStringLiteral("C912XA3456"), Adult);
    // Written directly instead of through selectCell, so the click on the option has to build the
    // code by itself, for row 0 and column 0.
    core::init::state().SelCol = 0;
    core::init::state().SelRow = 0;

    QTest::mouseClick(h.control("Option1"), Qt::LeftButton);
    QCOMPARE(w.barcode().code(), QStringLiteral("00009123456"));
    QCOMPARE(bars->barcodeType(), windows::BarcodeX::UpcA);

    // A message goes into the label and the control unchanged, without a box.
    w.record().setStyleNo(QStringLiteral("X1"));
    // Moves the focus off Text2; otherwise the focus check below could pass without the click
    // having done anything.
    h.colorBox(0)->setFocus();
    QTest::mouseClick(h.control("Option2"), Qt::LeftButton);
    QCOMPARE(w.barcode().code(), QStringLiteral("请检查STYLE NO"));
    QCOMPARE(bars->dataText(), QStringLiteral("请检查STYLE NO"));
    QCOMPARE(bars->barcodeType(), windows::BarcodeX::Ean13);
    QVERIFY(!bars->drawsBars());
    QVERIFY(h.control("Text2")->hasFocus());
    QVERIFY(h.takeMessages().isEmpty());
    bars->repaint(); // drawing refused data never fails
}

void TestSelectCell::chosenCellStaysRed()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    fillGrid(w, QStringLiteral("C912XA3456"), Adult);
    QVERIFY(w.selectCell(0, 1));
    // The red mark is expected to outlast a new order: once a colour row is added again, box (1,
    // 0) must still show it.
    w.newOrder();
    w.addColorRow();
    QVERIFY(isRed(h.quantityBox(1, 0)));
}

QTEST_MAIN(TestSelectCell)
#include "test_selectcell.moc"
