#include "MainWindowHarness.h"

#include "core/ProgramState.h"
#include "windows/TextBox.h"

#include <QLabel>
#include <QTest>

class TestGridWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void afterLoadOneBlankCell();
    void growsToSixColumnsAndSevenRows();
    void addedRowKeepsTexts();
    void total_data();
    void total();
    void totalStaysUntilKeyReleaseInAQuantityCell();
    void focusSelectsWholeText();
};

namespace {

bool framedAndShown(windows::TextBox* cell)
{
    return cell->isVisible() && cell->hasFrame() && cell->text().isEmpty();
}

} // namespace

void TestGridWindow::afterLoadOneBlankCell()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    QVERIFY(framedAndShown(w.Text5[0]));
    QVERIFY(framedAndShown(w.Text6[0]));
    QVERIFY(framedAndShown(w.Text7[0]));
    for (int c = 1; c < 6; ++c) {
        QVERIFY(!w.Text5[c]->isVisible());
        QVERIFY(!w.Text5[c]->hasFrame());
    }
    for (int r = 0; r < 7; ++r) {
        QCOMPARE(w.Text6[r]->isVisible(), r == 0);
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(w.quantityCell(r, c)->isVisible(), r == 0 && c == 0);
        }
    }
    QVERIFY(!w.Label17->isVisible());
    QVERIFY(w.Label17->text().isEmpty());
    QCOMPARE(core::init::state().SizeOld, -1);
    QCOMPARE(core::init::state().ColorOld, -1);
}

void TestGridWindow::growsToSixColumnsAndSevenRows()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    h.takeMessages();
    const QPoint corner = w.quantityCell(6, 5)->pos();

    for (int i = 0; i < 5; ++i) {
        clickButton(w.XPButton3);
    }
    QVERIFY(h.takeMessages().isEmpty());
    h.boxes().acceptNext(); // a seventh size column is refused
    clickButton(w.XPButton3);
    QCOMPARE(h.boxes().shown().size(), 1);
    QCOMPARE(h.boxes().shown().first().text, QStringLiteral("超过许可范围"));
    QCOMPARE(h.boxes().shown().first().title, QStringLiteral("错误提示"));
    h.takeMessages();
    QCOMPARE(core::init::state().SizeMax, 5);
    QVERIFY(w.Text5[5]->isVisible());

    for (int i = 0; i < 6; ++i) {
        clickButton(w.XPButton4);
    }
    QVERIFY(h.takeMessages().isEmpty());
    h.boxes().acceptNext(); // and an eighth colour row
    clickButton(w.XPButton4);
    QCOMPARE(h.takeMessages(), QStringList{QStringLiteral("超过许可范围")});
    QCOMPARE(core::init::state().ColorMax, 6);
    QVERIFY(w.quantityCell(6, 5)->isVisible());
    QCOMPARE(w.quantityCell(6, 5)->pos(), corner); // cells never move
}

void TestGridWindow::addedRowKeepsTexts()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    w.addSizeColumn();
    w.Text5[0]->setText(QStringLiteral("S"));
    w.Text5[1]->setText(QStringLiteral("M"));
    w.Text6[0]->setText(QStringLiteral("05"));
    w.Text7[0]->setText(QStringLiteral("10"));
    w.Text7[1]->setText(QStringLiteral("20"));

    clickButton(w.XPButton4);
    QCOMPARE(w.Text5[0]->text(), QStringLiteral("S"));
    QCOMPARE(w.Text5[1]->text(), QStringLiteral("M"));
    QCOMPARE(w.Text6[0]->text(), QStringLiteral("05"));
    QCOMPARE(w.Text7[0]->text(), QStringLiteral("10"));
    QCOMPARE(w.Text7[1]->text(), QStringLiteral("20"));
    QVERIFY(framedAndShown(w.Text6[1]));
    QVERIFY(framedAndShown(w.Text8[0]));
    QVERIFY(framedAndShown(w.Text8[1]));
    QVERIFY(!w.Text8[2]->isVisible());

    // And a column added to two rows comes up blank in both.
    w.Text8[1]->setText(QStringLiteral("7"));
    clickButton(w.XPButton3);
    QCOMPARE(w.Text8[1]->text(), QStringLiteral("7"));
    QVERIFY(framedAndShown(w.Text7[2]));
    QVERIFY(framedAndShown(w.Text8[2]));
}

void TestGridWindow::total_data()
{
    QTest::addColumn<QStringList>("typed"); // column 0, one row each
    QTest::addColumn<QString>("expected");
    QTest::newRow("prefixes") << QStringList{"10", "5x", ""} << "15";
    QTest::newRow("halves to even") << QStringList{"1.5", "1.5"} << "4";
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
        QTest::keyClicks(w.quantityCell(r, 0), typed.at(r));
    }
    QTest::keyClick(w.quantityCell(0, 0), Qt::Key_End);
    QVERIFY(w.Label17->isVisible());
    QCOMPARE(w.Label17->text(), expected);
    QCOMPARE(QString::number(w.testadd()), expected);
}

void TestGridWindow::totalStaysUntilKeyReleaseInAQuantityCell()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    QTest::keyClicks(w.Text7[0], QStringLiteral("12"));
    QCOMPARE(w.Label17->text(), QStringLiteral("12"));

    w.clearOrder();
    w.addSizeColumn();
    w.addColorRow();
    QCOMPARE(w.Label17->text(), QStringLiteral("12"));

    QTest::keyClicks(w.Text5[0], QStringLiteral("S"));
    QTest::keyClicks(w.Text6[0], QStringLiteral("05"));
    QCOMPARE(w.Label17->text(), QStringLiteral("12"));

    QTest::keyClicks(w.Text8[1], QStringLiteral("3"));
    QCOMPARE(w.Label17->text(), QStringLiteral("3"));
}

void TestGridWindow::focusSelectsWholeText()
{
    MainWindowHarness h(standardFormats());
    windows::frmMain& w = h.window();
    w.addSizeColumn();
    w.Text7[1]->setText(QStringLiteral("125"));
    w.Text5[1]->setText(QStringLiteral("XL"));

    // The press brings the focus (the click's release selects the cell).
    QTest::mousePress(w.Text7[1], Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(w.Text7[1]->hasFocus());
    QCOMPARE(w.Text7[1]->selectedText(), QStringLiteral("125"));

    w.Text5[1]->setFocus(Qt::OtherFocusReason);
    QCOMPARE(w.Text5[1]->selectedText(), QStringLiteral("XL"));
}

QTEST_MAIN(TestGridWindow)
#include "test_grid_window.moc"
