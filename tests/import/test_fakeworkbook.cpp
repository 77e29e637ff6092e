/*
 * Pins down how FakeWorkbook answers before a book is open, while it is open and after it is
 * closed. Apart from the used-row counts, the tests start from the two sheets of twoSheets, whose
 * used ranges begin at different rows. Sheets are filled in first and count for nothing until open
 * succeeds.
 */
#include "support/FakeWorkbook.h"

#include <QTest>

// The fake workbook keeps the reader's contract, so that import tests built
// on it hold for the real reader too.
class TestFakeWorkbook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingBeforeOpenOrAfterClose();
    void openFails();
    void sheetsAndActiveSheet();
    void usedRowsAsExcelCounts_data();
    void usedRowsAsExcelCounts();
    void cellsByPlaceOnTheSheet_data();
    void cellsByPlaceOnTheSheet();

private:
    static FakeWorkbook twoSheets();
};

FakeWorkbook TestFakeWorkbook::twoSheets()
{
    FakeWorkbook book;
    // The number in front of each sheet is the row where its used range begins. The second sheet's
    // lists are therefore rows 3, 4 and 5, with row 4 empty.
    book.sheets = {{1, {{"Sample No", "Style No"}, {" A-2091 ", "S1"}}},
                   {3, {{"红", "", "12.5"}, {}, {"L", "\t7\t"}}}};
    book.savedActiveSheet = 2;
    return book;
}

void TestFakeWorkbook::nothingBeforeOpenOrAfterClose()
{
    FakeWorkbook book = twoSheets();
    // Runs both before open and after close, as the two states must answer alike even though the
    // sheets are filled.
    auto check = [&book] {
        QCOMPARE(book.sheetCount(), 0);
        QCOMPARE(book.activeSheet(), 0);
        QCOMPARE(book.usedRowCount(), 0);
        QVERIFY(!book.selectSheet(1));
        QCOMPARE(book.cellText(1, 1), QString());
    };
    check();
    QString error;
    QVERIFY(book.open(QStringLiteral("/orders/a.xls"), &error));
    QCOMPARE(book.sheetCount(), 2);
    book.close();
    check();
    QCOMPARE(book.closes, 1);
}

void TestFakeWorkbook::openFails()
{
    FakeWorkbook book = twoSheets();
    book.openError = QStringLiteral("/orders/bad.xls is not a workbook.");
    QString error;
    QVERIFY(!book.open(QStringLiteral("/orders/bad.xls"), &error));
    QCOMPARE(error, book.openError);
    QVERIFY(!book.isOpen());
    QCOMPARE(book.sheetCount(), 0);
    // A path is recorded even when opening it fails.
    QCOMPARE(book.openedPaths, QStringList{QStringLiteral("/orders/bad.xls")});
}

void TestFakeWorkbook::sheetsAndActiveSheet()
{
    FakeWorkbook book = twoSheets();
    QString error;
    QVERIFY(book.open(QStringLiteral("/orders/a.xls"), &error));
    QCOMPARE(book.activeSheet(), 2); // as saved
    QVERIFY(book.selectSheet(1));
    QCOMPARE(book.activeSheet(), 1);
    QCOMPARE(book.cellText(1, 1), QStringLiteral("Sample No"));
    // Sheets count from 1, so 0 is no sheet and 3 is one past the end. A refused choice leaves the
    // active sheet as it was.
    for (int bad : {0, 3, -1}) {
        QVERIFY(!book.selectSheet(bad));
        QCOMPARE(book.activeSheet(), 1);
    }
    // Opening again starts from the saved active sheet.
    QVERIFY(book.open(QStringLiteral("/orders/b.xls"), &error));
    QCOMPARE(book.activeSheet(), 2);
    // Opening over an open book closes that one first, which is the single close counted; the test
    // itself calls none.
    QCOMPARE(book.closes, 1);
}

void TestFakeWorkbook::usedRowsAsExcelCounts_data()
{
    QTest::addColumn<FakeWorkbook::Sheet>("sheet");
    QTest::addColumn<int>("rows");
    QTest::newRow("from row 1") << FakeWorkbook::Sheet{1, {{"a"}, {"b"}}} << 2;
    // Rows 3 to 10 make 8: the count is the height of the used range and not the number of its
    // last row, which is 3 + 8 - 1 = 10.
    QTest::newRow("from row 3 to 10")
        << FakeWorkbook::Sheet{3, QList<QStringList>(8, QStringList{"x"})} << 8;
    QTest::newRow("empty sheet is A1") << FakeWorkbook::Sheet{} << 1;
}

void TestFakeWorkbook::usedRowsAsExcelCounts()
{
    QFETCH(FakeWorkbook::Sheet, sheet);
    QFETCH(int, rows);
    FakeWorkbook book;
    book.sheets = {sheet};
    QString error;
    QVERIFY(book.open(QStringLiteral("/orders/a.xls"), &error));
    QCOMPARE(book.usedRowCount(), rows);
}

void TestFakeWorkbook::cellsByPlaceOnTheSheet_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("trimmed") << 1 << 2 << 1 << "A-2091";
    QTest::newRow("first used row") << 2 << 3 << 1 << "红";
    QTest::newRow("number text") << 2 << 3 << 3 << "12.5";
    // Rows are asked for by their place on the sheet. Row 1 lies above the first used row, 3, so
    // it reads as empty and does not give the first stored row.
    QTest::newRow("above the used range") << 2 << 1 << 1 << "";
    QTest::newRow("empty cell") << 2 << 3 << 2 << "";
    QTest::newRow("empty row") << 2 << 4 << 1 << "";
    // Row 5 is the stored row with index 5 - 3 = 2. Trimming takes blanks only.
    QTest::newRow("tab is kept, as Trim keeps it") << 2 << 5 << 2 << "\t7\t";
    QTest::newRow("past the last column") << 2 << 5 << 3 << "";
    QTest::newRow("past the last row") << 2 << 6 << 1 << "";
    QTest::newRow("column 0") << 1 << 1 << 0 << "";
}

void TestFakeWorkbook::cellsByPlaceOnTheSheet()
{
    QFETCH(int, sheet);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    FakeWorkbook book = twoSheets();
    QString error;
    QVERIFY(book.open(QStringLiteral("/orders/a.xls"), &error));
    QVERIFY(book.selectSheet(sheet));
    QCOMPARE(book.cellText(row, column), text);
}

QTEST_GUILESS_MAIN(TestFakeWorkbook)
#include "test_fakeworkbook.moc"
