/*
 * Checks how a save is planned before anything is written. From whether the order exists, the
 * typed grid and the stored style, planSave() works out an ordered list of steps that add, ask or
 * delete. describe() turns these steps into text, so that a data row can hold a whole expected
 * plan, while style() and holdingBack() build the stored side and the record of rows the grid had
 * no room for. The other tests cover how a cell is read as a quantity, and how that record is
 * matched to a style and put into words.
 */
#include "orders/SavePlan.h"

#include <QTest>

using orders::GridTexts;
using orders::SaveStep;
using orders::StoredStyle;

// Both types are used as test data columns, which needs them declared as metatypes outside any
// namespace.
Q_DECLARE_METATYPE(GridTexts)
Q_DECLARE_METATYPE(StoredStyle)

namespace {

// One line per step, so a table row states the whole expected save.
QStringList describe(const QList<SaveStep>& steps)
{
    QStringList out;
    for (const SaveStep& s : steps) {
        // A kind without a case here adds no line, so a new kind needs one or the expected plans
        // could not show its steps.
        switch (s.kind) {
        case SaveStep::Kind::AddMain:
            out << QStringLiteral("add main");
            break;
        case SaveStep::Kind::AskMain:
            out << QStringLiteral("ask main");
            break;
        case SaveStep::Kind::AddColor:
            out << QStringLiteral("add color %1 '%2'").arg(s.row).arg(s.color);
            break;
        case SaveStep::Kind::AddQuantity:
        case SaveStep::Kind::AskQuantity:
            // Row and column are grid indexes from 0. Colour and size go in with a single arg()
            // call, so a percent sign in the colour cannot be taken for the place of the size.
            out << QStringLiteral("%1 %2,%3 '%4'/'%5'=%6")
                       .arg(s.kind == SaveStep::Kind::AddQuantity ? "add" : "ask")
                       .arg(s.row)
                       .arg(s.column)
                       .arg(s.color, s.size)
                       .arg(s.quantity);
            break;
        case SaveStep::Kind::DeleteColor:
            out << QStringLiteral("delete color '%1' #%2").arg(s.color).arg(s.recNo);
            break;
        case SaveStep::Kind::DeleteSize:
            out << QStringLiteral("delete size '%1'").arg(s.size);
            break;
        }
    }
    return out;
}

// A stored style of the given colours, each with every given size.
StoredStyle style(const QStringList& colors, const QStringList& sizes)
{
    StoredStyle s;
    // Record numbers count up from 10 in the order of the colours: for Red, Blue, Navy they are
    // 10, 11 and 12. These are the #10 and #11 in the expected deletes.
    qint64 recNo = 10;
    for (const QString& c : colors) {
        s.colors.append({recNo++, c});
        for (const QString& z : sizes)
            s.quantities.append({c, z});
    }
    return s;
}

// A grid whose look-up held back the colours `colors` and the sizes `sizes`
// of every shown colour.
GridTexts holdingBack(GridTexts grid, const QStringList& colors, const QStringList& sizes)
{
    grid.heldBack.styleNo = QStringLiteral("ST9");
    grid.heldBack.colors = colors;
    // Held-back sizes are recorded as colour and size pairs, so each size is repeated for every
    // colour text of the grid, a blank one included.
    for (const QString& c : std::as_const(grid.colors)) {
        for (const QString& z : sizes)
            grid.heldBack.quantities.append({c, z});
    }
    return grid;
}

} // namespace

class TestSavePlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plan_data();
    void plan();
    void cellQuantity_data();
    void cellQuantity();
    void heldBackBelongsToItsStyle();
    void heldBackMessage();
};

void TestSavePlan::plan_data()
{
    QTest::addColumn<bool>("mainExists");
    QTest::addColumn<GridTexts>("grid");
    QTest::addColumn<StoredStyle>("stored");
    QTest::addColumn<QStringList>("steps");

    // A cell is read up to where its number ends: "4 pcs" gives 4, " 6 " gives 6, and a blank or
    // "x" gives 0. A colour is added before its own quantities.
    QTest::newRow("new sample, 2 colours x 3 sizes, blanks as 0")
        << false
        << GridTexts{{"S", "M", "L"}, {"Red", "Blue"}, {{"1", "", "3"}, {"4 pcs", "x", " 6 "}}}
        << StoredStyle{}
        << QStringList{"add main",
                       "add color 0 'Red'",
                       "add 0,0 'Red'/'S'=1",
                       "add 0,1 'Red'/'M'=0",
                       "add 0,2 'Red'/'L'=3",
                       "add color 1 'Blue'",
                       "add 1,0 'Blue'/'S'=4",
                       "add 1,1 'Blue'/'M'=0",
                       "add 1,2 'Blue'/'L'=6"};

    // Red with S is stored, so overwriting it needs a question; Red with M is new and is added
    // without one. Red itself is stored and needs no step.
    QTest::newRow("existing order asks for main and every stored pair")
        << true << GridTexts{{"S", "M"}, {"Red"}, {{"1", "2"}}} << style({"Red"}, {"S"})
        << QStringList{"ask main", "ask 0,0 'Red'/'S'=1", "add 0,1 'Red'/'M'=2"};

    // Blanks around a key do not count either: "red " and " s" match the stored Red and S, while
    // the step carries the texts as typed.
    QTest::newRow("keys compare without letter case, texts as typed")
        << true << GridTexts{{" s"}, {"red "}, {{"7"}}} << style({"Red"}, {"S"})
        << QStringList{"ask main", "ask 0,0 'red '/' s'=7"};

    // Skipped rows keep their number, so Blue stays row 2 and takes its quantity 3 from the third
    // row of cells.
    QTest::newRow("blank colour row between filled ones is skipped")
        << false << GridTexts{{"S"}, {"Red", "  ", "Blue"}, {{"1"}, {"2"}, {"3"}}} << StoredStyle{}
        << QStringList{"add main", "add color 0 'Red'", "add 0,0 'Red'/'S'=1", "add color 2 'Blue'",
                       "add 2,0 'Blue'/'S'=3"};

    QTest::newRow("blank size column is skipped with its cells")
        << false << GridTexts{{"S", "", "L"}, {"Red"}, {{"1", "2", "3"}}} << StoredStyle{}
        << QStringList{"add main", "add color 0 'Red'", "add 0,0 'Red'/'S'=1",
                       "add 0,2 'Red'/'L'=3"};

    // Deletes come after the adds. The size S of Red has no step of its own, as it goes with the
    // colour.
    QTest::newRow("renamed colour replaces the old one with its quantities")
        << true << GridTexts{{"S"}, {"Navy"}, {{"5"}}} << style({"Red"}, {"S"})
        << QStringList{"ask main", "add color 0 'Navy'", "add 0,0 'Navy'/'S'=5",
                       "delete color 'Red' #10"};

    // M is not on the grid either, but both colours that had it are deleted, so no delete of a
    // size is planned.
    QTest::newRow("all colour boxes blank delete every colour")
        << true << GridTexts{{"S"}, {""}, {{"5"}}} << style({"Red", "Blue"}, {"S", "M"})
        << QStringList{"ask main", "delete color 'Red' #10", "delete color 'Blue' #11"};

    // Without a header no cell is saved, even though all four hold numbers. A size is deleted by
    // one step for all colours, not once per colour.
    QTest::newRow("all headers blank delete every size and keep the colours")
        << true << GridTexts{{"", " "}, {"Red", "Blue"}, {{"1", "2"}, {"3", "4"}}}
        << style({"Red", "Blue"}, {"S", "M"})
        << QStringList{"ask main", "delete size 'S'", "delete size 'M'"};

    QTest::newRow("removed size goes in every colour")
        << true << GridTexts{{"S"}, {"Red", "Blue"}, {{"1"}, {"2"}}}
        << style({"Red", "Blue"}, {"S", "M"})
        << QStringList{"ask main", "ask 0,0 'Red'/'S'=1", "ask 1,0 'Blue'/'S'=2",
                       "delete size 'M'"};

    // XL is stored for Red only, and Red goes as a whole, so the plan has no step for XL.
    QTest::newRow("sizes of a deleted colour do not count")
        << true << GridTexts{{"S"}, {"Navy"}, {{"1"}}} << style({"Red"}, {"S", "XL"})
        << QStringList{"ask main", "add color 0 'Navy'", "add 0,0 'Navy'/'S'=1",
                       "delete color 'Red' #10"};

    // The first row plans the pair Red and S, so the second row meets it as an existing one and
    // asks before putting 9 in place of 1.
    QTest::newRow("same colour twice: added once, second row asks")
        << false << GridTexts{{"S"}, {"Red", "red"}, {{"1"}, {"9"}}} << StoredStyle{}
        << QStringList{"add main", "add color 0 'Red'", "add 0,0 'Red'/'S'=1",
                       "ask 1,0 'red'/'S'=9"};

    // Two filled rows stand against two stored colours, so none counts as removed, although Blue
    // is not on the grid.
    QTest::newRow("same colour twice counts twice: removed colour stays")
        << true << GridTexts{{"S"}, {"Red", "Red"}, {{"1"}, {"2"}}} << style({"Red", "Blue"}, {"S"})
        << QStringList{"ask main", "ask 0,0 'Red'/'S'=1", "ask 1,0 'Red'/'S'=2"};

    // The same count for sizes: two filled headers against the stored S and M, so M is kept.
    QTest::newRow("repeated header counts twice: removed size stays")
        << true << GridTexts{{"S", "S"}, {"Red"}, {{"1", "2"}}} << style({"Red"}, {"S", "M"})
        << QStringList{"ask main", "ask 0,0 'Red'/'S'=1", "ask 0,1 'Red'/'S'=2"};

    // Stored Red, Blue, Navy x S, M, L; the grid showed Red and Blue x S, M.
    const StoredStyle big = style({"Red", "Blue", "Navy"}, {"S", "M", "L"});
    // Navy and L are missing from this grid for lack of room, not because somebody cleared them;
    // the rows below tell the two cases apart.
    const GridTexts shown{{"S", "M"}, {"Red", "Blue"}, {{"1", "2"}, {"3", "4"}}};
    // Navy is held back as a colour and L as a size of Red and Blue, so neither is taken for
    // removed and the plan has no deletes.
    QTest::newRow("rows the grid could not show stay")
        << true << holdingBack(shown, {"Navy"}, {"L"}) << big
        << QStringList{"ask main", "ask 0,0 'Red'/'S'=1", "ask 0,1 'Red'/'M'=2",
                       "ask 1,0 'Blue'/'S'=3", "ask 1,1 'Blue'/'M'=4"};

    // Blue was shown and its box is now blank, so it is deleted; Navy was not shown and stays.
    QTest::newRow("a shown colour cleared still goes")
        << true
        << holdingBack(GridTexts{{"S", "M"}, {"Red", ""}, {{"1", "2"}, {"", ""}}}, {"Navy"}, {"L"})
        << big
        << QStringList{"ask main", "ask 0,0 'Red'/'S'=1", "ask 0,1 'Red'/'M'=2",
                       "delete color 'Blue' #11"};

    // M was cleared on the grid, but Navy has it too. Deleting a size takes it from all colours,
    // so M would be lost for a colour the user could not see.
    QTest::newRow("a cleared size stays while a held-back colour carries it")
        << true
        << holdingBack(GridTexts{{"S", ""}, {"Red", "Blue"}, {{"1", ""}, {"3", ""}}}, {"Navy"},
                       {"L"})
        << big << QStringList{"ask main", "ask 0,0 'Red'/'S'=1", "ask 1,0 'Blue'/'S'=3"};

    // Here Navy is not stored, so only Red and Blue have M and it can go. L stays because it is
    // held back for both.
    QTest::newRow("a cleared size goes when only shown rows carry it")
        << true
        << holdingBack(GridTexts{{"S", ""}, {"Red", "Blue"}, {{"1", ""}, {"3", ""}}}, {}, {"L"})
        << style({"Red", "Blue"}, {"S", "M", "L"})
        << QStringList{"ask main", "ask 0,0 'Red'/'S'=1", "ask 1,0 'Blue'/'S'=3",
                       "delete size 'M'"};

    // Navy now has a row of its own, so its quantities are asked for like the others. Blue has
    // lost its row and is deleted.
    QTest::newRow("a held-back colour typed on the grid counts as shown")
        << true
        << holdingBack(GridTexts{{"S", "M"}, {"Red", "navy"}, {{"1", "2"}, {"5", "6"}}}, {"Navy"},
                       {"L"})
        << big
        << QStringList{"ask main",
                       "ask 0,0 'Red'/'S'=1",
                       "ask 0,1 'Red'/'M'=2",
                       "ask 1,0 'navy'/'S'=5",
                       "ask 1,1 'navy'/'M'=6",
                       "delete color 'Blue' #11"};

    // The row has one cell for two sizes; the absent one is read as blank and gives 0.
    QTest::newRow("grid shorter than its extents reads blank cells")
        << false << GridTexts{{"S", "M"}, {"Red"}, {{"4"}}} << StoredStyle{}
        << QStringList{"add main", "add color 0 'Red'", "add 0,0 'Red'/'S'=4",
                       "add 0,1 'Red'/'M'=0"};
}

void TestSavePlan::plan()
{
    QFETCH(bool, mainExists);
    QFETCH(GridTexts, grid);
    QFETCH(StoredStyle, stored);
    QFETCH(QStringList, steps);

    // Comparing the whole list checks the order of the steps too, and that no further step is
    // planned.
    QCOMPARE(describe(orders::planSave(mainExists, grid, stored)), steps);
}

void TestSavePlan::cellQuantity_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<double>("quantity");

    QTest::newRow("blank") << QString("   ") << 0.0;
    QTest::newRow("blanks around") << QString("  12  ") << 12.0;
    // Reading stops at the comma, so "1,200" is 1 and not 1200.
    QTest::newRow("comma ends the number") << QString("1,200") << 1.0;
    QTest::newRow("fraction kept") << QString("2.5") << 2.5;
}

void TestSavePlan::cellQuantity()
{
    QFETCH(QString, cell);
    QFETCH(double, quantity);
    QCOMPARE(orders::cellQuantity(cell), quantity);
}

void TestSavePlan::heldBackBelongsToItsStyle()
{
    orders::HeldBack held;
    held.styleNo = QStringLiteral("st9");
    held.colors = QStringList{"Navy"};
    // The style number matches without letter case and without the blanks around it, so st9 and "
    // ST9 " are one style.
    QCOMPARE(orders::heldBackFor(held, QStringLiteral(" ST9 ")).colors, QStringList{"Navy"});
    // For another style the record comes back empty, so rows held back for ST9 protect nothing in
    // ST8.
    QVERIFY(orders::heldBackFor(held, QStringLiteral("ST8")).isEmpty());
}

void TestSavePlan::heldBackMessage()
{
    orders::HeldBack held;
    held.styleNo = QStringLiteral("ST9");
    // C7 and c7 are one colour to the message, which names it once, in its first spelling.
    held.colors = QStringList{"C7", "c7", "C8"};
    // Size 7 is held back for two colours but is named once.
    held.quantities = {{"C0", "7"}, {"C1", "7"}, {"C1", "8"}};
    QCOMPARE(orders::heldBackMessage(held),
             QStringLiteral("表格只能显示7个颜色、6个尺码，Style No:ST9 有以下记录未显示：\n"
                            "Color No:C7、C8\nSize:7、8\n保存时保留这些记录，不会删除。"));

    // With no colours held back their line is left out, so the sizes move up to the second line.
    held.colors.clear();
    QCOMPARE(orders::heldBackMessage(held).split('\n').at(1), QStringLiteral("Size:7、8"));
}

QTEST_APPLESS_MAIN(TestSavePlan)
#include "test_saveplan.moc"
