/*
 * Drives the main window through its harness to check the size-by-colour quantity grid: which
 * cells show, how columns and rows are added, and how the total is worked out and drawn. Each test
 * builds its own window, changes the grid by button clicks, key strokes or direct calls, and then
 * reads the boxes back. core::init::state() is shared by the program, and the tests read the
 * grid's extent from it as last indexes, not as counts.
 */
#include "MainWindowHarness.h"

#include "core/ProgramState.h"
#include "windows/QuantityGridPanel.h"
#include "windows/TextBox.h"

#include <QLabel>
#include <QTest>

class TestGridWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each private slot as a test of its own; total_data() feeds its rows to total()
    // one at a time.
    void afterLoadOneBlankCell();
    void growsToSixColumnsAndSevenRows();
    void addedRowKeepsTexts();
    void total_data();
    void total();
    void totalStaysUntilKeyReleaseInAQuantityCell();
    void focusSelectsWholeText();
    void totalLiesUnderTheLastRow();
};

namespace {

// Describes a cell that has just been opened: shown, framed and still blank. A cell with text in
// it fails, so this fits new cells, not filled ones.
bool framedAndShown(windows::TextBox* cell)
{
    return cell->isVisible() && cell->hasFrame() && cell->text().isEmpty();
}

} // namespace

void TestGridWindow::afterLoadOneBlankCell()
{
    MainWindowHarness h(standardFormats());
    h.open();
    QVERIFY(framedAndShown(h.sizeBox(0)));
    QVERIFY(framedAndShown(h.colorBox(0)));
    QVERIFY(framedAndShown(h.quantityBox(0, 0)));
    for (int c = 1; c < 6; ++c) {
        QVERIFY(!h.sizeBox(c)->isVisible());
        QVERIFY(!h.sizeBox(c)->hasFrame());
    }
    for (int r = 0; r < 7; ++r) {
        QCOMPARE(h.colorBox(r)->isVisible(), r == 0);
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(h.quantityBox(r, c)->isVisible(), r == 0 && c == 0);
        }
    }
    QVERIFY(!h.control<QLabel>("Label17")->isVisible());
    QVERIFY(h.control<QLabel>("Label17")->text().isEmpty());
    QCOMPARE(core::init::state().SizeOld, -1);
    QCOMPARE(core::init::state().ColorOld, -1);
}

void TestGridWindow::growsToSixColumnsAndSevenRows()
{
    MainWindowHarness h(standardFormats());
    h.open();
    h.takeMessages();
    const QPoint corner = h.quantityBox(6, 5)->pos();

    // One column is open at the start, so five clicks open the sixth, and SizeMax then holds 5,
    // the index of the last column.
    for (int i = 0; i < 5; ++i) {
        h.click("XPButton3");
    }
    QVERIFY(h.takeMessages().isEmpty());
    h.boxes().acceptNext(); // a seventh size column is refused
    h.click("XPButton3");
    QCOMPARE(h.boxes().shown().size(), 1);
    QCOMPARE(h.boxes().shown().first().text, QStringLiteral("超过许可范围"));
    QCOMPARE(h.boxes().shown().first().title, QStringLiteral("错误提示"));
    h.takeMessages();
    QCOMPARE(core::init::state().SizeMax, 5);
    QVERIFY(h.sizeBox(5)->isVisible());

    for (int i = 0; i < 6; ++i) {
        h.click("XPButton4");
    }
    QVERIFY(h.takeMessages().isEmpty());
    h.boxes().acceptNext(); // and an eighth colour row
    h.click("XPButton4");
    QCOMPARE(h.takeMessages(), QStringList{QStringLiteral("超过许可范围")});
    QCOMPARE(core::init::state().ColorMax, 6);
    QVERIFY(h.quantityBox(6, 5)->isVisible());
    QCOMPARE(h.quantityBox(6, 5)->pos(), corner); // cells never move
}

void TestGridWindow::addedRowKeepsTexts()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    w.addSizeColumn();
    w.grid().setSize(0, QStringLiteral("S"));
    w.grid().setSize(1, QStringLiteral("M"));
    w.grid().setColor(0, QStringLiteral("05"));
    w.grid().setCell(0, 0, QStringLiteral("10"));
    w.grid().setCell(0, 1, QStringLiteral("20"));

    h.click("XPButton4");
    QCOMPARE(w.grid().size(0), QStringLiteral("S"));
    QCOMPARE(w.grid().size(1), QStringLiteral("M"));
    QCOMPARE(w.grid().color(0), QStringLiteral("05"));
    QCOMPARE(w.grid().cell(0, 0), QStringLiteral("10"));
    QCOMPARE(w.grid().cell(0, 1), QStringLiteral("20"));
    QVERIFY(framedAndShown(h.colorBox(1)));
    QVERIFY(framedAndShown(h.quantityBox(1, 0)));
    QVERIFY(framedAndShown(h.quantityBox(1, 1)));
    // Two columns are open, so the new row opens two cells and the third stays hidden.
    QVERIFY(!h.quantityBox(1, 2)->isVisible());

    // And a column added to two rows comes up blank in both.
    w.grid().setCell(1, 1, QStringLiteral("7"));
    h.click("XPButton3");
    QCOMPARE(w.grid().cell(1, 1), QStringLiteral("7"));
    QVERIFY(framedAndShown(h.quantityBox(0, 2)));
    QVERIFY(framedAndShown(h.quantityBox(1, 2)));
}

void TestGridWindow::total_data()
{
    QTest::addColumn<QStringList>("typed"); // column 0, one row each
    QTest::addColumn<QString>("expected");
    // Each cell counts by the number its text begins with: 10, then 5 from 5x, then 0 for the
    // blank one, makes 15.
    QTest::newRow("prefixes") << QStringList{"10", "5x", ""} << "15";
    // Each cell is rounded before adding: 1.5 becomes 2 twice, which gives 4, where rounding the
    // sum would give 3.
    QTest::newRow("halves to even") << QStringList{"1.5", "1.5"} << "4";
    // Reading stops at the comma, so 1,200 counts as 1.
    QTest::newRow("comma") << QStringList{"1,200"} << "1";
}

void TestGridWindow::total()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    for (int r = 1; r < typed.size(); ++r) {
        w.addColorRow();
    }
    for (int r = 0; r < typed.size(); ++r) {
        QTest::keyClicks(h.quantityBox(r, 0), typed.at(r));
    }
    // End changes no text, but a key stroke in a quantity cell makes the window work out the total
    // again.
    QTest::keyClick(h.quantityBox(0, 0), Qt::Key_End);
    QVERIFY(h.control<QLabel>("Label17")->isVisible());
    QCOMPARE(h.control<QLabel>("Label17")->text(), expected);
    QCOMPARE(QString::number(w.testadd()), expected);
}

void TestGridWindow::totalStaysUntilKeyReleaseInAQuantityCell()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    QTest::keyClicks(h.quantityBox(0, 0), QStringLiteral("12"));
    QCOMPARE(h.control<QLabel>("Label17")->text(), QStringLiteral("12"));

    w.clearOrder();
    w.addSizeColumn();
    w.addColorRow();
    // Clearing the order and opening cells leave the old total standing, and so does typing into
    // the size and colour boxes below.
    QCOMPARE(h.control<QLabel>("Label17")->text(), QStringLiteral("12"));

    QTest::keyClicks(h.sizeBox(0), QStringLiteral("S"));
    QTest::keyClicks(h.colorBox(0), QStringLiteral("05"));
    QCOMPARE(h.control<QLabel>("Label17")->text(), QStringLiteral("12"));

    // The cleared cell no longer counts: the new total is 3, not 15.
    QTest::keyClicks(h.quantityBox(1, 1), QStringLiteral("3"));
    QCOMPARE(h.control<QLabel>("Label17")->text(), QStringLiteral("3"));
}

void TestGridWindow::focusSelectsWholeText()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    w.addSizeColumn();
    w.grid().setCell(0, 1, QStringLiteral("125"));
    w.grid().setSize(1, QStringLiteral("XL"));

    // The press brings the focus (the click's release selects the cell).
    QTest::mousePress(h.quantityBox(0, 1), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(h.quantityBox(0, 1)->hasFocus());
    QCOMPARE(h.quantityBox(0, 1)->selectedText(), QStringLiteral("125"));

    // Neither a mouse press nor Tab brings this focus, so the selection has to come with the focus
    // itself.
    h.sizeBox(1)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(h.sizeBox(1)->selectedText(), QStringLiteral("XL"));
}

void TestGridWindow::totalLiesUnderTheLastRow()
{
    MainWindowHarness h;
    windows::frmMain& w = h.window();
    h.setGrid(QStringList(6, "S"), QStringList(7, "C"), {});
    w.grid().showTotal(42);
    auto* total = h.control<QLabel>("Label17");
    for (int column : {4, 5}) {
        windows::TextBox* cell = h.quantityBox(6, column);
        // Both rectangles are taken in the window's coordinates, as childAt() expects. It returns
        // the topmost visible child at a point, so getting the cell back shows that the cell is
        // stacked above the label.
        const QRect overlap = cell->geometry() & total->geometry();
        QVERIFY(!overlap.isEmpty());
        QCOMPARE(w.childAt(overlap.center()), cell);
    }
}

// QTEST_MAIN supplies main() and the application object; the .moc file has to be included because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestGridWindow)
#include "test_grid_window.moc"
