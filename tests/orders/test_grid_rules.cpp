/*
 * Checks the rules of the quantity grid: which cells are shown, which keep their text, how far the
 * grid grows and how its total is added up. Extents is filled in the order sizeMax, colorMax,
 * sizeOld, colorOld. The Max pair holds the last column and row index, the Old pair the last ones
 * whose text is kept. The layout functions and total read an Extents, while addSizeColumn and
 * addColorRow change it in place.
 */
#include "orders/QuantityGrid.h"

#include <QTest>

using orders::grid::Extents;

class TestGridRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout();
    void growsToTheLimit();
    void total_data();
    void total();
    void totalCountsOnlyCellsInsideTheGrid();
};

void TestGridRules::layout()
{
    // After a load or clear: one blank cell.
    const Extents fresh;
    QVERIFY(orders::grid::headerLayout(fresh, 0).shown);
    QVERIFY(!orders::grid::headerLayout(fresh, 0).keepsText);
    QVERIFY(!orders::grid::headerLayout(fresh, 1).shown);
    QVERIFY(orders::grid::quantityLayout(fresh, 0, 0).shown);
    QVERIFY(!orders::grid::quantityLayout(fresh, 1, 0).shown);
    QVERIFY(!orders::grid::colorLayout(fresh, 1).shown);

    // A column added to a 2 x 3 grid: the new column blank, the rest kept.
    const Extents grown{3, 1, 2, 1};
    QVERIFY(orders::grid::headerLayout(grown, 2).keepsText);
    QVERIFY(!orders::grid::headerLayout(grown, 3).keepsText);
    QVERIFY(orders::grid::quantityLayout(grown, 1, 2).keepsText);
    QVERIFY(orders::grid::quantityLayout(grown, 1, 3).shown);
    QVERIFY(!orders::grid::quantityLayout(grown, 1, 3).keepsText);
    QVERIFY(!orders::grid::quantityLayout(grown, 2, 0).shown);
    QVERIFY(orders::grid::colorLayout(grown, 1).keepsText);
}

void TestGridRules::growsToTheLimit()
{
    Extents e;
    // Fresh extents start at index 0, so five additions reach column 5, the sixth and last.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(orders::grid::addSizeColumn(e));
    }
    QCOMPARE(e.sizeMax, 5);
    QCOMPARE(e.sizeOld, 4);
    QVERIFY(!orders::grid::addSizeColumn(e));
    QCOMPARE(e.sizeMax, 5);
    QCOMPARE(e.sizeOld, 4); // a refusal leaves it

    for (int i = 0; i < 6; ++i) {
        QVERIFY(orders::grid::addColorRow(e));
    }
    QCOMPARE(e.colorMax, 6);
    QCOMPARE(e.sizeOld, 5); // the row's step 1 keeps every column
    // A marker value: the refused row must leave it alone, while the refused column below sets it
    // to colorMax, 6.
    e.colorOld = -1;
    QVERIFY(!orders::grid::addColorRow(e));
    QCOMPARE(e.colorMax, 6);
    QCOMPARE(e.colorOld, -1);
    // The column's step 1 stands even when it refuses.
    QVERIFY(!orders::grid::addSizeColumn(e));
    QCOMPARE(e.colorOld, 6);
}

void TestGridRules::total_data()
{
    QTest::addColumn<QStringList>("texts"); // column 0, rows 0..n-1
    QTest::addColumn<int>("expected");
    QTest::newRow("number prefixes") << QStringList{"10", "5x", ""} << 15;
    // 0 + 1.5 rounds to 2, then 2 + 1.5 = 3.5 rounds to 4; rounding only the final sum would give
    // 3.
    QTest::newRow("halves to even after every addition") << QStringList{"1.5", "1.5"} << 4;
    QTest::newRow("half rounds down to even") << QStringList{"0.5", "0.5", "0.5"} << 0;
    // The comma stops the first text at 1, but the blank inside the second is skipped: 1 + 1200.
    QTest::newRow("comma ends the number") << QStringList{"1,200", "1 200"} << 1201;
    QTest::newRow("negative") << QStringList{"-3", "2.6"} << 0;
    QTest::newRow("beyond 32 bits stops at the largest")
        << QStringList{"2147483647", "5", "1e300"} << 2147483647;
}

void TestGridRules::total()
{
    QFETCH(QStringList, texts);
    QFETCH(int, expected);
    orders::grid::QuantityTexts cells;
    for (int r = 0; r < texts.size(); ++r) {
        cells[r][0] = texts.at(r);
    }
    const Extents e{0, int(texts.size()) - 1, 0, int(texts.size()) - 1};
    QCOMPARE(orders::grid::total(e, cells), expected);
}

void TestGridRules::totalCountsOnlyCellsInsideTheGrid()
{
    orders::grid::QuantityTexts cells;
    for (auto& row : cells) {
        row.fill(QStringLiteral("1"));
    }
    // Columns 0..5 times rows 0..6 make 42 cells. Larger extents still give 42, and -1 stands for
    // no column or row.
    QCOMPARE(orders::grid::total({5, 6, 5, 6}, cells), 42);
    QCOMPARE(orders::grid::total({9, 12, 9, 12}, cells), 42);
    QCOMPARE(orders::grid::total({1, 0, 1, 0}, cells), 2);
    QCOMPARE(orders::grid::total({-1, -1, -1, -1}, cells), 0);
}

QTEST_GUILESS_MAIN(TestGridRules)
#include "test_grid_rules.moc"
