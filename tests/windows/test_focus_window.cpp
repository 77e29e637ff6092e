/*
 * Follows the keyboard focus through the main window by the object names of the boxes. One test
 * types into whatever has the focus after start-up; the other presses Tab from the sample number
 * and compares the boxes reached with an expected walk through the record and the grid.
 */
#include "MainWindowHarness.h"

#include "windows/OrderRecordPanel.h"

#include <QApplication>
#include <QTest>

// Where the operator's keys go: the first focus and the walk of Tab.
class TestFocusWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstKeysGoToTheSampleNo();
    void tabWalksTheOrderThenTheGrid_data();
    void tabWalksTheOrderThenTheGrid();
};

namespace {

QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    // A placeholder instead of a null pointer, so a lost focus appears by name in the failed
    // comparison.
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

} // namespace

void TestFocusWindow::firstKeysGoToTheSampleNo()
{
    MainWindowHarness t(orderFormats());
    windows::frmMain& w = t.window();
    QCOMPARE(focusName(), QStringLiteral("Text1"));
    // Sent to the focused widget, not to a box looked up by name, so the text lands where an
    // operator's keys would.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("A1"));
    QCOMPARE(w.record().sampleNo(), QStringLiteral("A1"));
}

void TestFocusWindow::tabWalksTheOrderThenTheGrid_data()
{
    QTest::addColumn<int>("sizes");
    QTest::addColumn<int>("colors");
    QTest::addColumn<QStringList>("walk");

    const QStringList record{"Text1", "Combo1", "Text2", "Text4", "Text3", "Text16", "Text14"};
    QTest::newRow("one cell") << 1 << 1 << record + QStringList{"Text5(0)", "Text6(0)", "Text7(0)"};
    // The size headers come first, then each colour followed by its own quantities; the second
    // row's cells are Text8.
    QTest::newRow("2 sizes x 2 colours, row by row")
        << 2 << 2 << record + QStringList{"Text5(0)", "Text5(1)", "Text6(0)", "Text7(0)",
                                          "Text7(1)", "Text6(1)", "Text8(0)", "Text8(1)"};
}

void TestFocusWindow::tabWalksTheOrderThenTheGrid()
{
    QFETCH(int, sizes);
    QFETCH(int, colors);
    QFETCH(QStringList, walk);

    MainWindowHarness t(orderFormats());
    t.window();
    // Blank texts are enough, as only the number of sizes and colours shapes the walk.
    t.setGrid(QStringList(sizes, QString()), QStringList(colors, QString()), {});
    t.window().record().focus(orders::OrderField::SampleNo);

    QStringList walked{focusName()};
    // The starting box is already in the list, so ten names take nine Tabs. The length ends the
    // loop, so a wrong order can't keep it running.
    while (walked.size() < walk.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focusName();
    }
    QCOMPARE(walked, walk);
}

QTEST_MAIN(TestFocusWindow)
#include "test_focus_window.moc"
