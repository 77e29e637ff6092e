/*
 * Checks the loss arithmetic from single quantities up to a grid of cell texts. jscal is tried on
 * plain integers, lossAllowance gives the unclamped result to compare it with, lossCellValue
 * starts from text, and applyLoss rewrites grid cells and returns their total. Leaving the 32-bit
 * range is handled differently: jscal stops at the limit, while lossCellValue and applyLoss return
 * an empty optional. Qt Test runs a slot once per row of its matching _data slot.
 */
#include "import/LossAllowance.h"

#include <QTest>

#include <limits>

using import::LossGrid;

class TestLoss : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedTable_data();
    void workedTable();
    void stopsAtTheLimits_data();
    void stopsAtTheLimits();
    void cellValue_data();
    void cellValue();
    void gridCase();
    void walksOnlyTheShownPartOfTheGrid();
    void refusedGridIsLeftAsItWas_data();
    void refusedGridIsLeftAsItWas();
    void twiceRaisesTwice();
};

void TestLoss::workedTable_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("mode0");
    QTest::addColumn<int>("mode1");
    QTest::addColumn<int>("mode3");
    QTest::addColumn<int>("mode4");
    // Columns are q, then the results for modes 0, 1, 3 and 4. The values fit one rule: add 5, 1
    // or 6 percent for modes 1, 3 and 4, round up, then add 1. In mode 1, 21 becomes 22.05, then
    // 23, then 24, and -10 becomes -10.5, then -10, then -9. Zero is the exception and stays 0.
    const int table[][5] = {
        {0, 0, 0, 0, 0},           {1, 1, 3, 3, 3},           {7, 7, 9, 9, 9},
        {20, 20, 22, 22, 23},      {21, 21, 24, 23, 24},      {50, 50, 54, 52, 54},
        {100, 100, 106, 102, 107}, {250, 250, 264, 254, 266}, {1000, 1000, 1051, 1011, 1061},
        {-1, -1, 0, 0, 0},         {-10, -10, -9, -9, -9},
    };
    for (const auto& row : table) {
        QTest::addRow("%d", row[0]) << row[0] << row[1] << row[2] << row[3] << row[4];
    }
}

void TestLoss::workedTable()
{
    QFETCH(int, q);
    QFETCH(int, mode0);
    QFETCH(int, mode1);
    QFETCH(int, mode3);
    QFETCH(int, mode4);
    QCOMPARE(import::jscal(q, 0), mode0);
    QCOMPARE(import::jscal(q, 1), mode1);
    QCOMPARE(import::jscal(q, 3), mode3);
    QCOMPARE(import::jscal(q, 4), mode4);
    QCOMPARE(import::jscal(q, 2), q); // not a mode: unchanged
    QCOMPARE(import::jscal(q, -1), q);
}

void TestLoss::stopsAtTheLimits_data()
{
    constexpr int max = std::numeric_limits<std::int32_t>::max();
    constexpr int min = std::numeric_limits<std::int32_t>::min();
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("mode");
    // Held in 64 bits because the unclamped result can leave the 32-bit range.
    QTest::addColumn<qint64>("exact");
    QTest::addColumn<int>("jscal");
    QTest::newRow("max, none") << max << 0 << qint64(max) << max;
    QTest::newRow("max, 5 %") << max << 1 << qint64(2254857831) << max;
    QTest::newRow("max, 6 %") << max << 4 << qint64(2276332667) << max;
    // Around the largest quantity that still fits at 5 %.
    QTest::newRow("just fits") << 2045222520 << 1 << qint64(max) << max;
    // 2045222520 at 5 % is exactly 2147483646, and the added 1 lands on the maximum. One more
    // gives 2147483647.05, which rounds up to 2147483648 and ends at 2147483649.
    QTest::newRow("one more") << 2045222521 << 1 << qint64(2147483649) << max;
    QTest::newRow("min, 5 %") << min << 1 << qint64(-2254857829) << min;
    QTest::newRow("min, none") << min << 0 << qint64(min) << min;
}

void TestLoss::stopsAtTheLimits()
{
    QFETCH(int, q);
    QFETCH(int, mode);
    QFETCH(qint64, exact);
    QFETCH(int, jscal);
    QCOMPARE(qint64(import::lossAllowance(q, std::int16_t(mode))), exact);
    QCOMPARE(import::jscal(q, std::int16_t(mode)), jscal);
}

void TestLoss::cellValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("value");
    QTest::newRow("12 pcs") << "12 pcs" << 1 << true << 14;
    // Halves go to the even neighbour before the loss is added: 2.5 counts as 2 and ends at 4,
    // while 3.5 counts as 4, becomes 4.2, then 5, then 6.
    QTest::newRow("2.5 to even") << "2.5" << 1 << true << 4;
    QTest::newRow("3.5 to even") << "3.5" << 1 << true << 6;
    QTest::newRow("2.5 unchanged mode") << "2.5" << 0 << true << 2;
    QTest::newRow("-2.5") << "-2.5" << 0 << true << -2;
    QTest::newRow("0.4 counts 0") << "0.4" << 4 << true << 0;
    QTest::newRow("blank") << "" << 1 << true << 0;
    QTest::newRow("no number") << "abc" << 3 << true << 0;
    // Reading stops at the comma, so the quantity is 1, not 1200, and mode 1 turns it into 3.
    QTest::newRow("1,200") << "1,200" << 1 << true << 3;
    QTest::newRow("exponent") << "1e2" << 1 << true << 106;
    QTest::newRow("largest") << "2147483647" << 0 << true << 2147483647;
    QTest::newRow("beyond 32 bits") << "2147483648" << 0 << false << 0;
    // The text itself fits but the raised result does not, so the cell is refused where jscal
    // would stop at the maximum.
    QTest::newRow("result beyond") << "2147483647" << 3 << false << 0;
    QTest::newRow("far beyond") << "1e300" << 1 << false << 0;
    QTest::newRow("below") << "-2147483649" << 0 << false << 0;
}

void TestLoss::cellValue()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(bool, fits);
    QFETCH(int, value);
    const std::optional<std::int32_t> v = import::lossCellValue(text, std::int16_t(mode));
    QCOMPARE(v.has_value(), fits);
    if (fits) {
        QCOMPARE(*v, value);
    }
}

void TestLoss::gridCase()
{
    LossGrid g;
    g[0][0] = "12 pcs";
    g[1][0] = "2.5";
    g[0][1] = "3.5";
    // g[1][1] blank
    const std::optional<std::int32_t> total = import::applyLoss(g, 1, 1, import::LossFactory);
    QCOMPARE(total, std::optional<std::int32_t>(14 + 4 + 6 + 0));
    QCOMPARE(g[0][0], QStringLiteral("14"));
    QCOMPARE(g[1][0], QStringLiteral("4"));
    QCOMPARE(g[0][1], QStringLiteral("6"));
    QCOMPARE(g[1][1], QStringLiteral("0"));
}

// The extents passed to applyLoss are the last column and then the last row, both inclusive,
// although the grid is indexed row first. Hence 1, 2 covers six cells.
void TestLoss::walksOnlyTheShownPartOfTheGrid()
{
    LossGrid g;
    for (auto& row : g) {
        row.fill(QStringLiteral("10"));
    }
    // Two columns, three rows: the rest keeps its text.
    QCOMPARE(import::applyLoss(g, 1, 2, import::LossLuotang), std::optional<std::int32_t>(6 * 12));
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(g[r][c], QLatin1String(r <= 2 && c <= 1 ? "12" : "10"));
        }
    }
    // Extents past the grid count only the 42 cells inside it.
    QCOMPARE(import::applyLoss(g, 20, 9, import::LossNone),
             std::optional<std::int32_t>(6 * 12 + 36 * 10));
    // No shown column: nothing walked.
    LossGrid none;
    none[0][0] = "5";
    QCOMPARE(import::applyLoss(none, -1, 0, import::LossFactory), std::optional<std::int32_t>(0));
    QCOMPARE(none[0][0], QStringLiteral("5"));
}

void TestLoss::refusedGridIsLeftAsItWas_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("mode");
    QTest::newRow("a cell beyond") << "10"
                                   << "3000000000" << 0;
    // Mode 1 makes an early write visible: the first cell would already read 12 when the second,
    // raised to 2205000001, is refused.
    QTest::newRow("a result beyond") << "10"
                                     << "2100000000" << 1;
    QTest::newRow("the total beyond") << "2000000000"
                                      << "2000000000" << 0;
    QTest::newRow("the total below") << "-2000000000"
                                     << "-2000000000" << 0;
}

void TestLoss::refusedGridIsLeftAsItWas()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, mode);
    LossGrid g;
    g[0][0] = first;
    g[1][0] = second;
    const LossGrid before = g;
    QVERIFY(!import::applyLoss(g, 0, 1, std::int16_t(mode)).has_value());
    QVERIFY(g == before);
}

void TestLoss::twiceRaisesTwice()
{
    LossGrid g;
    g[0][0] = "100";
    // The second call reads the text the first one wrote: 106 at 5 % is 111.3, rounded up to 112,
    // plus 1 is 113.
    QCOMPARE(import::applyLoss(g, 0, 0, import::LossFactory), std::optional<std::int32_t>(106));
    QCOMPARE(import::applyLoss(g, 0, 0, import::LossFactory), std::optional<std::int32_t>(113));
    QCOMPARE(g[0][0], QStringLiteral("113"));
}

QTEST_APPLESS_MAIN(TestLoss)
#include "test_loss.moc"
