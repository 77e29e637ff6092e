/*
 * Runs the small-tag and the order-book import from a FakeWorkbook into a FakeEditor and checks
 * what was saved. A small-tag sheet is a list read from row 3 down, where an order goes on until a
 * line brings a new sample number; in an order book each sheet is one form with cells at fixed
 * places. A workbook is filled, then opened, then given to the walk, since it shows no sheets
 * before open. Grids are compared as the text lines of FakeEditor::grid, where an empty cell shows
 * only by the blanks around it.
 */
#include "FakeEditor.h"
#include "core/ProgramState.h"
#include "import/CodeNormaliser.h"
#include "import/OrderBookImport.h"
#include "import/SmallTagImport.h"
#include "support/FakeWorkbook.h"

#include <QTest>

using import::WalkResult;

namespace {

// An order form sheet, cells set by place.
struct FormSheet
{
    // 75 rows of 20 empty cells take in the farthest places used here, N71 and T6. set counts from
    // 1 as the sheet does and adds no cells, so its row must stay within 1 to 75 and its column
    // within 1 to 20.
    FakeWorkbook::Sheet sheet{1, QList<QStringList>(75, QStringList(20))};

    FormSheet& set(int row, int column, const QString& text)
    {
        sheet.rows[row - 1][column - 1] = text;
        return *this;
    }
    // Sizes from E(45+b), colours from D(49+b), quantities[r][c].
    FormSheet& grid(int b, const QStringList& sizes, const QStringList& colors,
                    const QList<QStringList>& quantities)
    {
        for (int c = 0; c < sizes.size(); ++c) {
            set(45 + b, 5 + 2 * c, sizes.at(c));
        }
        // Colours stand two rows apart in column D; with b = 0 the eighth is in row 49 + 2 * 7 =
        // 63.
        for (int r = 0; r < colors.size(); ++r) {
            set(49 + b + 2 * r, 4, colors.at(r));
            // value(r) gives an empty list when there are fewer quantity rows than colours, so
            // such a colour gets no quantities.
            for (int c = 0; c < quantities.value(r).size(); ++c) {
                set(49 + b + 2 * r, 5 + 2 * c, quantities.at(r).at(c));
            }
        }
        return *this;
    }
    FormSheet& record(const QString& sample)
    {
        // The sample number goes to T6 and the price to F21, where orderBookEverySheetAndItsErrors
        // finds them again.
        return set(6, 20, sample).set(16, 5, "ST-" + sample).set(21, 6, "88").set(31, 5, "裤子");
    }
};

// The allowance for tests that want the sheet's own numbers in the grid.
int unchanged(int q)
{
    return q;
}

} // namespace

// The two workbook walks over a fake workbook and a fake editor.
class TestImports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // LastOrigin is program-wide state and one of the tests sets it, so each test and each data
    // row starts from a reset.
    void init() { core::init::resetState(); }
    void sformat_data();
    void sformat();
    void smallTag_data();
    void smallTag();
    void smallTagQualityAndOrigin();
    void smallTagUnreadableCellEntersNothing();
    void smallTagStops();
    void allowedQuantity_data();
    void allowedQuantity();
    void orderBook_data();
    void orderBook();
    void orderBookQuality_data();
    void orderBookQuality();
    void orderBookEverySheetAndItsErrors();
};

void TestImports::sformat_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("result");
    // Only a digit standing alone gets a zero in front; the other rows come back as they are.
    QTest::newRow("one digit") << "5"
                               << "05";
    QTest::newRow("digit and letter") << "5A"
                                      << "5A";
    QTest::newRow("two digits") << "12"
                                << "12";
    QTest::newRow("three digits") << "123"
                                  << "123";
    QTest::newRow("letters") << "XL"
                             << "XL";
    QTest::newRow("digit, letter and separator") << "5A-"
                                                 << "5A-";
    QTest::newRow("empty") << ""
                           << "";
}

void TestImports::sformat()
{
    QFETCH(QString, code);
    QFETCH(QString, result);
    QCOMPARE(import::sformat(code), result);
}

void TestImports::smallTag_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("samples"); // as saved
    QTest::addColumn<QStringList>("lastGrid");
    QTest::addColumn<int>("refusals");

    // Colour 1 is shown as 01, the way sformat writes it. The repeated 1 and S go to the row and
    // column they already have, and the blank after the 5 is the empty cell under M.
    QTest::newRow("sizes S, M and colours 1, 2")
        << QList<QStringList>{tagRow("S1", "1", "S", "10"), tagRow("", "1", "M", "20"),
                              tagRow("", "2", "S", "5")}
        << QStringList{"S1"} << QStringList{"S M", "01: 10 20", "02: 5 "} << 0;
    QTest::newRow("codes as numbers and texts")
        << QList<QStringList>{tagRow("S1", "5", "5A", "1"), tagRow("", "12", "123", "2")}
        << QStringList{"S1"} << QStringList{"5A 123", "05: 1 ", "12:  2"} << 0;
    // A colour counts even without a quantity, a size does not: the next row names M with no
    // quantity and gets no column for it.
    QTest::newRow("colour without quantity adds its row only")
        << QList<QStringList>{tagRow("S1", "1", "S", "10"), tagRow("", "2", "", "")}
        << QStringList{"S1"} << QStringList{"S", "01: 10", "02: "} << 0;
    QTest::newRow("size without quantity adds no column")
        << QList<QStringList>{tagRow("S1", "1", "S", "10"), tagRow("", "", "M", "")}
        << QStringList{"S1"} << QStringList{"S", "01: 10"} << 0;
    // The third line names no colour, so its 7 joins colour 02, while its new size M still gets a
    // column.
    QTest::newRow("no colour: the last colour row")
        << QList<QStringList>{tagRow("S1", "1", "S", "10"), tagRow("", "2", "S", "5"),
                              tagRow("", "", "M", "7")}
        << QStringList{"S1"} << QStringList{"S M", "01: 10 ", "02: 5 7"} << 0;
    // The 5 goes under M and not under the first column, because M was the size named last.
    QTest::newRow("no size: the column last named")
        << QList<QStringList>{tagRow("S1", "1", "S", "10"), tagRow("", "1", "M", "20"),
                              tagRow("", "2", "", "5")}
        << QStringList{"S1"} << QStringList{"S M", "01: 10 20", "02:  5"} << 0;
    // The grid holds seven colours. C8 brings one refusal message from the editor, and its
    // quantity 8 must not land in the row of C7.
    QList<QStringList> eight{tagRow("S1", "C1", "S", "1")};
    for (int i = 2; i <= 8; ++i) {
        eight.append(tagRow("", QStringLiteral("C%1").arg(i), "S", QString::number(i)));
    }
    QTest::newRow("an eighth colour is refused, its quantity dropped")
        << eight << QStringList{"S1"}
        << QStringList{"S", "C1: 1", "C2: 2", "C3: 3", "C4: 4", "C5: 5", "C6: 6", "C7: 7"} << 1;
    // A change of sample number ends an order, whether or not the number was seen before. S1 comes
    // back after S2 and is saved as an order of its own, holding only its last line.
    QTest::newRow("two samples, the same twice")
        << QList<QStringList>{tagRow("S1", "1", "S", "1"), tagRow("S2", "1", "M", "2"),
                              tagRow("S1", "2", "L", "3")}
        << QStringList{"S1", "S2", "S1"} << QStringList{"L", "02: 3"} << 0;
    // The first line comes before any sample number, so it goes into the grid the editor already
    // shows. That order is saved with an empty sample number before S1 begins.
    QTest::newRow("row 3 without a sample adds to the order on screen")
        << QList<QStringList>{tagRow("", "1", "S", "4"), tagRow("S1", "2", "M", "5")}
        << QStringList{"", "S1"} << QStringList{"M", "02: 5"} << 0;
    QTest::newRow("no row below the headings: the order on screen is saved")
        << QList<QStringList>{} << QStringList{""} << QStringList{"", ": "} << 0;
}

void TestImports::smallTag()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, samples);
    QFETCH(QStringList, lastGrid);
    QFETCH(int, refusals);
    const FakeWorkbook book = [&] {
        FakeWorkbook b = smallTagBook(rows);
        QString error;
        b.open(QStringLiteral("/orders/tags.xls"), &error);
        return b;
    }();
    FakeEditor editor;
    const WalkResult result = import::importSmallTag(book, editor);
    QCOMPARE(result.end, WalkResult::End::Finished);
    QStringList saved;
    for (const FakeEditor::Saved& s : editor.saved) {
        saved.append(s.order.sampleNo);
    }
    QCOMPARE(saved, samples);
    QCOMPARE(editor.saved.last().grid, lastGrid);
    QCOMPARE(editor.messages.size(), refusals);
    // The bar follows the row number to the last row.
    QCOMPARE(editor.progressDone.size(), rows.size());
    // Data begins at row 3, so three lines report rows 3, 4 and 5, and the last is 3 + 2.
    if (!rows.isEmpty()) {
        QCOMPARE(editor.progressDone.last(), int(rows.size()) + 2);
    }
}

void TestImports::smallTagQualityAndOrigin()
{
    // The walk hands this on to the editor as the origin of the order, which the last check looks
    // for.
    core::init::state().LastOrigin = QStringLiteral("浙江");
    FakeWorkbook book = smallTagBook({tagRow("S1", "1", "S", "1", "A"), tagRow("", "", "", "", "B"),
                                      tagRow("", "", "", "", "C")});
    // The used range begins at row 2: row 1 empty, the last row still read.
    book.sheets[0].rows.removeFirst();
    // Keeps the remaining rows at their places on the sheet. The used range now counts 4 rows but
    // ends at row 5, so a walk that took the count for the last row would lose quality C.
    book.sheets[0].firstRow = 2;
    QString error;
    QVERIFY(book.open(QStringLiteral("/orders/tags.xls"), &error));
    FakeEditor editor;
    QCOMPARE(import::importSmallTag(book, editor).end, WalkResult::End::Finished);
    QCOMPARE(editor.saved.size(), 1);
    const FakeEditor::Saved& s = editor.saved.first();
    QCOMPARE(s.order.quality, QStringLiteral("A\r\nB\r\nC"));
    QCOMPARE(s.order.styleNo, QStringLiteral("ST-S1"));
    QCOMPARE(s.origin, QStringLiteral("浙江"));
}

void TestImports::smallTagUnreadableCellEntersNothing()
{
    FakeWorkbook book = smallTagBook(
        {tagRow("S1", "1", "S", "1"), tagRow("S2", "1", "S", "1"), tagRow("", "2", "S", "1")});
    // Row 5, column 8 is H5, in the third line. The lines above it can be read, yet nothing may be
    // saved and no progress reported, so the cells have to be read through before the first order
    // is entered.
    book.sheets[0].errors.insert({5, 8}, QStringLiteral("#DIV/0!"));
    QString error;
    QVERIFY(book.open(QStringLiteral("/orders/tags.xls"), &error));
    FakeEditor editor;
    const WalkResult result = import::importSmallTag(book, editor);
    QCOMPARE(result.end, WalkResult::End::Unreadable);
    QCOMPARE(result.cause, QStringLiteral("第 1 个工作表的单元格 H5 是错误值 #DIV/0!，"
                                          "请在 Excel 中改正后再导入"));
    QVERIFY(editor.saved.isEmpty());
    QVERIFY(editor.progressDone.isEmpty());
}

void TestImports::smallTagStops()
{
    FakeWorkbook book = smallTagBook(
        {tagRow("S1", "1", "S", "1"), tagRow("S2", "1", "S", "1"), tagRow("S3", "2", "S", "1")});
    QString error;
    QVERIFY(book.open(QStringLiteral("/orders/tags.xls"), &error));
    FakeEditor editor;
    // S1 is saved when row 4 brings S2. The save of S2 falls due at row 5 and is the one refused,
    // so a single order is recorded.
    editor.stopAtSave = 1;
    QCOMPARE(import::importSmallTag(book, editor).end, WalkResult::End::Stopped);
    QCOMPARE(editor.saved.size(), 1);
    QCOMPARE(editor.progressDone, (QList<int>{3, 4})); // row 5 stopped at its save
}

void TestImports::allowedQuantity_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    // The blank in front takes the place of the minus sign, which is why -3 has none.
    QTest::newRow("number") << "10"
                            << " 10";
    QTest::newRow("number prefix") << "12 pcs"
                                   << " 12";
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; rounding halves up would
    // give 3 here.
    QTest::newRow("half down to even") << "2.5"
                                       << " 2";
    QTest::newRow("half up to even") << "3.5"
                                     << " 4";
    QTest::newRow("blank") << ""
                           << " 0";
    QTest::newRow("negative, no blank") << "-3"
                                        << "-3";
    // Held at the largest 32-bit int instead of wrapping round.
    QTest::newRow("beyond 32 bits") << "1e12"
                                    << " 2147483647";
}

void TestImports::allowedQuantity()
{
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QCOMPARE(import::allowedQuantity(cell, unchanged), text);
    // The allowance gets the rounded number and its result is written.
    QCOMPARE(import::allowedQuantity(QStringLiteral("100"), [](int q) { return q + 6; }),
             QStringLiteral(" 106"));
}

void TestImports::orderBook_data()
{
    QTest::addColumn<FakeWorkbook::Sheet>("sheet");
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QString>("origin");

    // A quantity brings its own leading blank and the grid joins cells with another, hence the two
    // blanks: " 10" and " 20" make "01:  10  20".
    FormSheet sml;
    sml.record("A1")
        .set(69, 14, "中国")
        .grid(0, {"S", "M", "L"}, {"1", "2"}, {{"10", "20", "30"}, {"40", "50", "60"}});
    QTest::newRow("S, M, L by colours 1, 2")
        << sml.sheet << QStringList{"S M L", "01:  10  20  30", "02:  40  50  60"} << "中国";

    // A filled F42 moves the grid and the origin down by two: sizes to row 47, colours from row 51
    // on and the origin from N69 to N71. The usual places hold other texts, so a walk that read
    // them would be caught.
    FormSheet moved;
    moved.record("A1").set(42, 6, "x").set(69, 14, "old").set(71, 14, "越南");
    moved.grid(2, {"S"}, {"1"}, {{"7"}});
    moved.set(45, 5, "wrong").set(49, 4, "wrong");
    QTest::newRow("F42 filled: two rows lower")
        << moved.sheet << QStringList{"S", "01:  7"} << "越南";

    // The form has eight colours and the editor room for seven. The walk stops by itself here:
    // orderBook checks that the editor had nothing to refuse, unlike with the eighth colour of a
    // small tag.
    FormSheet full;
    full.record("A1");
    QList<QStringList> quantities(8, QStringList(6, QStringLiteral("1")));
    full.grid(0, {"1", "2", "3", "4", "5", "6"}, {"a", "b", "c", "d", "e", "f", "g", "h"},
              quantities);
    QStringList fullGrid{"01 02 03 04 05 06"};
    for (const char* c : {"a", "b", "c", "d", "e", "f", "g"}) {
        fullGrid.append(QString::fromLatin1(c) + ":  1  1  1  1  1  1");
    }
    QTest::newRow("six sizes by seven colours, the eighth not read")
        << full.sheet << fullGrid << "";

    // Under S the blank at colour 2 ends the reading, so the 3 at colour 3 is left out. M is read
    // separately and keeps its 4, 5 and 6.
    FormSheet gap;
    gap.record("A1").grid(0, {"S", "M"}, {"1", "2", "3"}, {{"1", "4"}, {"", "5"}, {"3", "6"}});
    QTest::newRow("a blank quantity ends that size's colours")
        << gap.sheet << QStringList{"S M", "01:  1  4", "02:   5", "03:   6"} << "";

    // Sizes are not merged by name here, whereas the small-tag walk puts a repeated size into the
    // column it already has.
    FormSheet twice;
    twice.record("A1").grid(0, {"S", "S"}, {"1"}, {{"1", "2"}});
    QTest::newRow("a size twice takes two columns")
        << twice.sheet << QStringList{"S S", "01:  1  2"} << "";

    QTest::newRow("an empty sheet is an order")
        << FakeWorkbook::Sheet{} << QStringList{"", ": "} << "";
}

void TestImports::orderBook()
{
    QFETCH(FakeWorkbook::Sheet, sheet);
    QFETCH(QStringList, grid);
    QFETCH(QString, origin);
    FakeWorkbook book;
    book.sheets = {sheet};
    QString error;
    QVERIFY(book.open(QStringLiteral("/orders/book.xls"), &error));
    FakeEditor editor;
    QCOMPARE(import::importOrderBook(book, editor, unchanged).end, WalkResult::End::Finished);
    QCOMPARE(editor.saved.size(), 1);
    QCOMPARE(editor.saved.first().grid, grid);
    QCOMPARE(editor.saved.first().origin, origin);
    QVERIFY(editor.messages.isEmpty());
}

void TestImports::orderBookQuality_data()
{
    QTest::addColumn<QStringList>("cells"); // E36 F36 F38 F40 F42 I36 J36 J38 J40 J42
    QTest::addColumn<QString>("quality");
    // E36 leads the line with a colon after it, and the F cells follow, joined without a
    // separator. I36 and the J cells make the second line in the same way.
    QTest::newRow("two lines") << QStringList{"K1", "a", "b", "", "", "K2", "c", "", "", ""}
                               << "K1:ab\r\nK2:c";
    // With no I36 there is no second line, and the c from J36 is joined to the first.
    QTest::newRow("no I36: one line")
        << QStringList{"K1", "a", "b", "", "", "", "c", "", "", ""} << "K1:abc";
    QTest::newRow("F42 and J42 with F42 filled")
        << QStringList{"K1", "a", "", "", "d", "K2", "c", "", "", "e"} << "K1:ad\r\nK2:ce";
    // F42 is empty, so the e in J42 is left out. With no E36 the first line has no colon either.
    QTest::newRow("J42 not read without F42")
        << QStringList{"", "a", "", "", "", "K2", "c", "", "", "e"} << "a\r\nK2:c";
}

void TestImports::orderBookQuality()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, quality);
    FormSheet form;
    const int places[][2] = {{36, 5}, {36, 6},  {38, 6},  {40, 6},  {42, 6},
                             {36, 9}, {36, 10}, {38, 10}, {40, 10}, {42, 10}};
    for (int i = 0; i < cells.size(); ++i) {
        form.set(places[i][0], places[i][1], cells.at(i));
    }
    FakeWorkbook book;
    book.sheets = {form.sheet};
    QString error;
    QVERIFY(book.open(QStringLiteral("/orders/book.xls"), &error));
    QString cause;
    const std::optional<import::OrderSheet> sheet = import::readOrderSheet(book, &cause);
    QVERIFY(sheet);
    QCOMPARE(sheet->quality, quality);
}

void TestImports::orderBookEverySheetAndItsErrors()
{
    FormSheet first;
    first.record("A1").grid(0, {"S"}, {"1"}, {{"100"}});
    FormSheet second;
    second.record("A2").grid(0, {"M"}, {"2"}, {{"50"}});
    FormSheet third;
    third.record("A3");
    third.sheet.errors.insert({21, 6}, QStringLiteral("#VALUE!"));
    FakeWorkbook book;
    book.sheets = {first.sheet, second.sheet, third.sheet};
    // A walk that began at the active sheet would meet the error at once and save nothing.
    book.savedActiveSheet = 3;
    QString error;
    QVERIFY(book.open(QStringLiteral("/orders/book.xls"), &error));
    FakeEditor editor;
    // The allowance adds a tenth in whole numbers, so 100 becomes 110 and 50 becomes 55.
    const WalkResult result =
        import::importOrderBook(book, editor, [](int q) { return q + q / 10; });
    // Sheets are entered one after the other, so orders from earlier sheets stay saved when a
    // later one cannot be read; a small-tag import enters nothing in that case.
    QCOMPARE(result.end, WalkResult::End::Unreadable);
    QVERIFY2(result.cause.startsWith(QStringLiteral("第 3 个工作表的单元格 F21 是错误值 #VALUE!")),
             qPrintable(result.cause));
    // The first two, from sheet 1 on whatever was active, are saved.
    QCOMPARE(editor.saved.size(), 2);
    QCOMPARE(editor.saved.at(0).order.sampleNo, QStringLiteral("A1"));
    QCOMPARE(editor.saved.at(0).order.price, QStringLiteral("88"));
    QCOMPARE(editor.saved.at(0).grid, (QStringList{"S", "01:  110"}));
    QCOMPARE(editor.saved.at(1).grid, (QStringList{"M", "02:  55"}));
    QCOMPARE(editor.progressDone, (QList<int>{1, 2}));
}

QTEST_GUILESS_MAIN(TestImports)
#include "test_imports.moc"
