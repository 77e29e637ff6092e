/*
 * Writes small .xls workbooks from Python xlwt script bodies and reads them back through
 * FreeXlWorkbook, checking cell texts, error values, used rows and the selected sheet. book() puts
 * a workbook into the shared temporary folder and returns its path, and a fresh reader then opens
 * it. The scripts count rows and columns from 0, while the reader counts rows, columns and sheets
 * from 1. Some cases patch, cut or overwrite the file between writing and opening, to reach
 * refusals and fallbacks. The number formatting is tested directly, without a file.
 */
#include "import/CellText.h"
#include "import/FreeXlWorkbook.h"
#include "support/SeededBytes.h"
#include "support/XlsFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The FreeXL reader on workbooks written at test time, one case each.
class TestWorkbookReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void numberText_data();
    void numberText();
    void cellTextRule_data();
    void cellTextRule();
    void usedRowsAsExcelCounts_data();
    void usedRowsAsExcelCounts();
    void activeSheet_data();
    void activeSheet();
    void errorValueCell();
    void unreadableFiles_data();
    void unreadableFiles();
    void nothingAfterClose();
    void damagedBytesNeverCrash();

private:
    QString book(const QString& name, const QString& body);

    // Removed with its contents when the test object is destroyed. The data rows of a slot may
    // reuse one file name, so a path is good only until the next row writes to it.
    QTemporaryDir m_dir;
};

void TestWorkbookReader::initTestCase()
{
    if (!xlsfixture::available()) {
        // A skip in initTestCase skips the test slots as well, including numberText, which needs
        // no workbook.
        QSKIP("python3-xlwt is not installed: no workbooks to read");
    }
    QVERIFY(m_dir.isValid());
}

// Returns an empty string after logging the cause when the workbook can't be written. QVERIFY is
// no use here because it returns without a value, so callers notice the failure through their own
// checks.
QString TestWorkbookReader::book(const QString& name, const QString& body)
{
    const QString path = m_dir.filePath(name);
    QString error;
    if (!xlsfixture::write(path, body, &error)) {
        qWarning("%s", qPrintable(error));
        return QString();
    }
    return path;
}

void TestWorkbookReader::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 5.0 << "5";
    QTest::newRow("no trailing .0") << 10.0 << "10";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("fraction") << -2.5 << "-2.5";
    // At most 15 significant digits are kept and trailing zeros are dropped: the sum is stored as
    // about 0.30000000000000004, which leaves 0.3.
    QTest::newRow("15 significant digits") << 0.1 + 0.2 << "0.3";
    QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000";
    // The first 15 digits round to 123456789012346, and three zeros then keep the magnitude.
    QTest::newRow("large, rounded") << 123456789012345678.0 << "123456789012346000";
    QTest::newRow("small, no exponent") << 1e-5 << "0.00001";
    QTest::newRow("no grouping") << 1234567.25 << "1234567.25";
    QTest::newRow("whole, four digits") << 1234.0 << "1234";
    QTest::newRow("negative whole") << -250.0 << "-250";
    QTest::newRow("negative short decimal") << -0.05 << "-0.05";
    QTest::newRow("15 significant digits kept") << 0.123456789012345 << "0.123456789012345";
    QTest::newRow("16 significant digits rounded") << 1.234567890123456 << "1.23456789012346";
    // Sixteen nines: rounding at the 15th digit carries all the way up to 1, and no decimal point
    // may be left behind.
    QTest::newRow("rounding carries over") << 0.9999999999999999 << "1";
    // Fourteen digits before the point leave room for one after it. The next case has fifteen
    // before it, so its .6 rounds the whole part up.
    QTest::newRow("15 digits, one after the point") << 12345678901234.5 << "12345678901234.5";
    QTest::newRow("16 digits, rounded to whole") << 123456789012345.6 << "123456789012346";
    QTest::newRow("largest whole of 15 digits") << 999999999999999.0 << "999999999999999";
    QTest::newRow("whole of 16 digits") << 1e15 << "1000000000000000";
    QTest::newRow("tiny, no exponent") << 1.25e-17 << "0.0000000000000000125";
    // Fifteen digits are a ceiling, not a fixed width. The stored value is nearer 4.94e-324, but
    // the expected text uses the shortest digits that identify it: a single 5 in the 324th decimal
    // place, after 323 zeros.
    QTest::newRow("smallest subnormal")
        << 5e-324 << QStringLiteral("0.") + QString(323, QLatin1Char('0')) + QStringLiteral("5");
    QTest::newRow("huge, no exponent")
        << 1e300 << QStringLiteral("1") + QString(300, QLatin1Char('0'));
}

void TestWorkbookReader::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(import::numberText(value), text);
}

void TestWorkbookReader::cellTextRule_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("text trimmed of spaces") << 1 << 1 << "A-2091";
    QTest::newRow("Chinese text") << 1 << 2 << "红色";
    // Trimming takes spaces only: the script writes a tab, x and a space, and just the final space
    // goes.
    QTest::newRow("tab kept") << 1 << 3 << "\tx";
    QTest::newRow("whole number") << 2 << 1 << "5";
    QTest::newRow("float that is whole") << 2 << 2 << "10";
    QTest::newRow("fraction") << 2 << 3 << "0.3";
    QTest::newRow("large number") << 2 << 4 << "123456789012346000";
    QTest::newRow("negative whole number") << 2 << 5 << "-1234";
    QTest::newRow("truth value") << 3 << 1 << "True";
    QTest::newRow("empty cell") << 3 << 2 << "";
    // A position outside the sheet's cells reads as empty text and reports no cell error, the same
    // as an empty cell inside them.
    QTest::newRow("past the last column") << 1 << 40 << "";
    QTest::newRow("past the last row") << 9 << 1 << "";
}

void TestWorkbookReader::cellTextRule()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    // The raw string passes the backslash through unchanged, so it is Python that turns \t into a
    // tab.
    const QString path = book(QStringLiteral("cells.xls"), QStringLiteral(R"(
s = wb.add_sheet('S')
s.write(0, 0, '  A-2091 '); s.write(0, 1, u'红色'); s.write(0, 2, '\tx ')
s.write(1, 0, 5); s.write(1, 1, 10.0); s.write(1, 2, 0.1 + 0.2)
s.write(1, 3, 123456789012345678); s.write(1, 4, -1234)
s.row(2).set_cell_boolean(0, True)
)"));
    import::FreeXlWorkbook reader;
    QString error;
    QVERIFY2(reader.open(path, &error), qPrintable(error));
    QCOMPARE(reader.cellText(row, column), text);
    QCOMPARE(reader.cellError(row, column), QString());
}

void TestWorkbookReader::usedRowsAsExcelCounts_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("rows");
    // Script rows 2 and 9 are rows 3 and 10 for the reader, and counting both ends gives 10 - 3 +
    // 1 = 8.
    QTest::newRow("rows 3 to 10") << "s.write(2, 1, 'a')\ns.write(9, 4, 7)" << 3 << 8;
    QTest::newRow("from row 1") << "s.write(0, 0, 'a')\ns.write(1, 0, 'b')" << 1 << 2;
    // xlwt stores an empty string as a blank cell with a format, so row 6 still extends the range:
    // 6 - 3 + 1 = 4.
    QTest::newRow("a formatted blank counts") << "s.write(2, 0, 'a')\ns.write(5, 3, '')" << 3 << 4;
    // An open sheet without cells counts one row, unlike a closed reader, which counts 0.
    QTest::newRow("empty sheet is A1") << "" << 1 << 1;
}

void TestWorkbookReader::usedRowsAsExcelCounts()
{
    QFETCH(QString, body);
    QFETCH(int, first);
    QFETCH(int, rows);
    const QString path =
        book(QStringLiteral("rows.xls"), QStringLiteral("s = wb.add_sheet('S')\n") + body);
    import::FreeXlWorkbook reader;
    QString error;
    QVERIFY2(reader.open(path, &error), qPrintable(error));
    QCOMPARE(reader.firstUsedRow(), first);
    QCOMPARE(reader.usedRowCount(), rows);
}

void TestWorkbookReader::activeSheet_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<bool>("windowRecord");
    QTest::addColumn<int>("active");
    QTest::newRow("first saved active") << 0 << true << 1;
    QTest::newRow("second saved active") << 1 << true << 2;
    // The second sheet is saved as active, so getting 1 shows that the reader falls back to the
    // first sheet and did not find the saved index elsewhere.
    QTest::newRow("no window record: the first") << 1 << false << 1;
}

void TestWorkbookReader::activeSheet()
{
    QFETCH(int, saved);
    QFETCH(bool, windowRecord);
    QFETCH(int, active);
    const QString path = book(QStringLiteral("active.xls"), QStringLiteral(R"(
a = wb.add_sheet('one'); a.write(0, 0, 'first')
b = wb.add_sheet('two'); b.write(0, 0, 'second'); b.write(3, 0, 'x')
wb.active_sheet = %1
)")
                                                                .arg(saved));
    if (!windowRecord) {
        // WINDOW1 turned into a record type no reader knows.
        QByteArray unknown(4 + 18, '\0');
        unknown[0] = char(0xEF);
        unknown[2] = 18;
        QVERIFY(xlsfixture::patchRecord(path, 0x003D, 18, unknown));
    }
    import::FreeXlWorkbook reader;
    QString error;
    QVERIFY2(reader.open(path, &error), qPrintable(error));
    QCOMPARE(reader.sheetCount(), 2);
    QCOMPARE(reader.activeSheet(), active);
    QCOMPARE(reader.cellText(1, 1), active == 1 ? QStringLiteral("first") : "second");
    QCOMPARE(reader.usedRowCount(), active == 1 ? 1 : 4);

    // 3 - active swaps 1 and 2. The used rows must follow the selection: the first sheet has 1,
    // the second 4.
    QVERIFY(reader.selectSheet(3 - active));
    QCOMPARE(reader.activeSheet(), 3 - active);
    QCOMPARE(reader.usedRowCount(), active == 1 ? 4 : 1);
    // A refused selection must leave the current sheet selected.
    QVERIFY(!reader.selectSheet(3));
    QCOMPARE(reader.activeSheet(), 3 - active);
}

void TestWorkbookReader::errorValueCell()
{
    const QString path = book(QStringLiteral("error.xls"), QStringLiteral(R"(
s = wb.add_sheet('S'); s.write(0, 0, 'ok')
s.row(4).set_cell_error(7, '#DIV/0!')
s.row(5).set_cell_error(7, 0x2A)
)"));
    import::FreeXlWorkbook reader;
    QString error;
    QVERIFY2(reader.open(path, &error), qPrintable(error));
    // Script row 4, column 7 is row 5, column 8 here. Errors come back under their Excel names,
    // also when the script gave the bare code, as in the next check.
    QCOMPARE(reader.cellError(5, 8), QStringLiteral("#DIV/0!"));
    QCOMPARE(reader.cellError(6, 8), QStringLiteral("#N/A"));
    QCOMPARE(reader.cellError(1, 1), QString());
    // Error cells extend the used range too: without them only row 1 would count.
    QCOMPARE(reader.usedRowCount(), 6);
}

void TestWorkbookReader::unreadableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << "missing"
                             << "文件不存在";
    QTest::newRow("a folder") << "folder"
                              << "文件无法打开";
    QTest::newRow("text") << "text"
                          << "这不是 Excel 工作簿 (.xls) 文件";
    QTest::newRow("xlsx") << "xlsx"
                          << ".xlsx";
    QTest::newRow("cut short") << "cut"
                               << "文件已损坏";
    QTest::newRow("password") << "password"
                              << "打开密码";
}

void TestWorkbookReader::unreadableFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, cause);
    QString path = m_dir.filePath(kind + QStringLiteral(".xls"));
    const QString body = QStringLiteral("s = wb.add_sheet('S')\nfor r in range(300):\n"
                                        "    s.write(r, 0, 'row %d' % r); s.write(r, 1, r)\n");
    if (kind == QLatin1String("folder")) {
        QVERIFY(m_dir.path() != QString());
        path = m_dir.path();
    } else if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Sample No,Style No\nA1,S1\n");
    } else if (kind == QLatin1String("xlsx")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The explicit length of 10 keeps the embedded zero bytes, since a plain literal would end
        // at the first one. Only the start resembles a zip archive, so the refusal has to come
        // from the signature.
        file.write(QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10) + QByteArray(200, 'x'));
    } else if (kind == QLatin1String("cut")) {
        QVERIFY(!book(kind + ".xls", body).isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The front half still holds the compound file's header, so the file is recognised as a
        // workbook and then found incomplete, unlike the text case.
        QVERIFY(file.resize(file.size() / 2));
    } else if (kind == QLatin1String("password")) {
        QVERIFY(!book(kind + ".xls", body).isEmpty());
        // WRITEACCESS (112 bytes) turned into FILEPASS with RC4 encryption.
        QByteArray filePass(4 + 112, '\0');
        filePass[0] = 0x2F;
        filePass[2] = 112;
        filePass[4] = 1;
        QVERIFY(xlsfixture::patchRecord(path, 0x005C, 112, filePass));
    }
    import::FreeXlWorkbook reader;
    QString error;
    QVERIFY(!reader.open(path, &error));
    // The message must name the file before giving the cause, and each kind is then matched by a
    // fragment of its own cause.
    QVERIFY2(error.startsWith(QStringLiteral("无法读取工作簿“") + path + "”："), qPrintable(error));
    QVERIFY2(error.contains(cause), qPrintable(error));
    // After a failed open the reader must answer like one with nothing open.
    QCOMPARE(reader.sheetCount(), 0);
    QCOMPARE(reader.cellText(1, 1), QString());
}

void TestWorkbookReader::nothingAfterClose()
{
    const QString path = book(QStringLiteral("close.xls"),
                              QStringLiteral("s = wb.add_sheet('S')\ns.write(0,0,'a')"));
    import::FreeXlWorkbook reader;
    QString error;
    QVERIFY2(reader.open(path, &error), qPrintable(error));
    QCOMPARE(reader.cellText(1, 1), QStringLiteral("a"));
    reader.close();
    QCOMPARE(reader.sheetCount(), 0);
    // Sheets are numbered from 1, so 0 means that none is selected.
    QCOMPARE(reader.activeSheet(), 0);
    QCOMPARE(reader.usedRowCount(), 0);
    QVERIFY(!reader.selectSheet(1));
    QCOMPARE(reader.cellText(1, 1), QString());
}

// Bytes of a good workbook overwritten with noise past the compound file's
// header: the reader opens or refuses, and every cell reads, never a crash.
void TestWorkbookReader::damagedBytesNeverCrash()
{
    const QString good = book(QStringLiteral("good.xls"), QStringLiteral(R"(
s = wb.add_sheet('S')
for r in range(40):
    s.write(r, 0, 'row %d' % r); s.write(r, 1, r * 1.5); s.write(r, 2, u'红色')
s.row(3).set_cell_error(4, '#DIV/0!')
)"));
    QFile in(good);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    int opened = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        QByteArray damaged = bytes;
        const QByteArray noise = testbytes::seeded(seed, 16);
        // The modulus keeps all 16 noise bytes inside the file, and the 512 skips the header. With
        // more than 97 offsets to choose from, seed 1 lands at 512 + 97 = 609.
        const int at = 512 + int(seed * 97 % std::uint32_t(bytes.size() - 512 - 16));
        // Replacing as many bytes as are inserted keeps the file length, so only the content is
        // damaged.
        damaged.replace(at, noise.size(), noise);
        const QString path = m_dir.filePath(QStringLiteral("noise.xls"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(damaged);
        out.close();
        import::FreeXlWorkbook reader;
        QString error;
        if (!reader.open(path, &error)) {
            // A refusal is a valid outcome, provided its message names the file.
            QVERIFY(error.contains(QStringLiteral("noise.xls")));
            continue;
        }
        ++opened;
        for (int sheet = 1; sheet <= reader.sheetCount(); ++sheet) {
            QVERIFY(reader.selectSheet(sheet));
            const int last = reader.firstUsedRow() + reader.usedRowCount() - 1;
            // Damage can alter the stored row range, so the cap of 100 bounds the work per sheet
            // while still covering the 40 rows written.
            for (int row = 1; row <= std::min(last, 100); ++row) {
                // The script fills columns 1 to 3 and puts an error in column 5, so going up to 13
                // also reads positions without a cell. The results are ignored because only
                // surviving the calls matters.
                for (int column = 1; column <= 13; ++column) {
                    reader.cellText(row, column);
                    reader.cellError(row, column);
                }
            }
        }
    }
    QVERIFY(opened > 0); // some noise falls where it does no harm
}

// Runs with a QCoreApplication and no GUI. The moc include below is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_GUILESS_MAIN(TestWorkbookReader)
#include "test_workbookreader.moc"
