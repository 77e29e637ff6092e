/*
 * Checks how the inputs of one cell become a print record and how that record is stored.
 * buildPrintRecord is tested as a plain function: inputs and an optional row of measurements go
 * in, a list of texts indexed by field comes out, with the quality and size texts also split into
 * line groups. writePrintTables is then run against a real order database and a dBase file, both
 * healthy and spoilt. The failure tests look at the message as well as at what the tables hold
 * afterwards, because a refused write must leave the earlier contents readable.
 */
#include "support/OrderDbFixture.h"
#include "support/SmallTmpfs.h"

#include "core/PrintFields.h"
#include "tagprint/PrintDbf.h"
#include "tagprint/run/PrintRecord.h"
#include "tagprint/run/PrintTables.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

using tagprint::run::RecordInputs;
using Measurements = orders::flags::Measurements;
using SizeRow = std::optional<Measurements>;
namespace pf = core::printfields;

// Lets the optional row travel through addColumn and QFETCH, which store their values as meta
// types.
Q_DECLARE_METATYPE(SizeRow)

// The print record of one cell, field by field, and its writes into the
// order database's "print" and the dBase print table.
class TestPrintRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fields_data();
    void fields();
    void fixedFields();
    void linesPastTheEighth_data();
    void linesPastTheEighth();

    void bothTablesWritten();
    void damagedTableMadeAfresh_data();
    void damagedTableMadeAfresh();
    void refusedWrites_data();
    void refusedWrites();
    void fullDiskKeepsTheLastTag();

private:
    static RecordInputs inputs();
    // The eight line groups of one block as "key|value", the unused ones
    // left out.
    static QStringList groups(const QStringList& values, bool sizeLines);
};

namespace {

// The last text has no colon on purpose: it shows a measurement that goes whole into the value of
// its group, with an empty key.
const Measurements Row1111{QStringLiteral("身长:62"), QStringLiteral("胸围:88"),
                           QStringLiteral("臀围:90"), QStringLiteral("55kg")};

} // namespace

// Most texts carry blanks at both ends so that the tests can see them trimmed. The flags "0000"
// and the empty quality are the plain case that single tests then change.
RecordInputs TestPrintRecord::inputs()
{
    RecordInputs in;
    in.styleNo = QStringLiteral(" C912XA3456 ");
    in.styleName = QStringLiteral(" 女式开衫 ");
    in.price = QStringLiteral(" ￥299.00 ");
    in.origin = QStringLiteral(" 中国 ");
    in.barcode = QStringLiteral(" 112134560503 ");
    in.color = QStringLiteral(" 05 ");
    in.size = QStringLiteral("M");
    in.quantity = QStringLiteral(" 12 ");
    in.flags = QStringLiteral("0000");
    return in;
}

// Shows a used but blank line as "| ", since its value holds one blank, whereas an unused group
// has both parts empty. That difference lets the expected lists tell a blank line from no line.
QStringList TestPrintRecord::groups(const QStringList& values, bool sizeLines)
{
    QStringList out;
    for (int k = 0; k < pf::LineGroups; ++k) {
        const QString key = values[sizeLines ? pf::sKey(k) : pf::qKey(k)];
        const QString value = values[sizeLines ? pf::sVal(k) : pf::qVal(k)];
        if (!key.isEmpty() || !value.isEmpty()) {
            // A used group after an unused one would be a fault: keep the gap.
            while (out.size() < k) {
                // With groups 0 and 2 used, the list gets the first entry, then "(unused)", then
                // the third, so a gap cannot pass for two neighbouring lines.
                out << QStringLiteral("(unused)");
            }
            out << key + QLatin1Char('|') + value;
        }
    }
    return out;
}

void TestPrintRecord::fields_data()
{
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<SizeRow>("row");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("q");
    QTest::addColumn<QStringList>("s");
    QTest::addColumn<QString>("pqua");

    // An empty optional: no size row was found, which differs from a row whose four texts are
    // empty.
    const SizeRow none;
    const QString two = QStringLiteral("面料:100%棉\r\n里料:涤纶");
    // Without a row the flags "1111" have no effect: the size side is one blank line, and PQUA is
    // the quality text plus a CR LF.
    QTest::newRow("two quality lines, no size row")
        << two << "1111" << none << "M" << QStringList{"面料|:100%棉", "里料|:涤纶"}
        << QStringList{"| "} << two + "\r\n";
    // The closing CR LF opens a third, empty line, so the quality side gains "| ". PQUA still
    // appends its own CR LF, which makes two at the end.
    QTest::newRow("quality ending with CR LF")
        << two + "\r\n"
        << "0000" << none << "M" << QStringList{"面料|:100%棉", "里料|:涤纶", "| "}
        << QStringList{"| "} << two + "\r\n\r\n";
    // A lone CR at the very end has no character to swallow and opens no further line. PQUA keeps
    // it as it stands, hence CR CR LF.
    QTest::newRow("quality ending with a lone CR")
        << two + "\r"
        << "0000" << none << "M" << QStringList{"面料|:100%棉", "里料|:涤纶"} << QStringList{"| "}
        << two + "\r\r\n";
    // The CR ends "ab" and takes the "c" with it, as if it were the LF of a pair, so the second
    // line is "d". PQUA keeps the text unsplit and loses nothing.
    QTest::newRow("a lone CR eats the next character")
        << "ab\rcd"
        << "0000" << none << "M" << QStringList{"| ab", "| d"} << QStringList{"| "} << "ab\rcd\r\n";
    QTest::newRow("blank quality")
        << "  "
        << "0000" << none << "M" << QStringList{"| "} << QStringList{"| "} << "\r\n";
    QTest::newRow("full-width colon does not split")
        << "面料：棉"
        << "0000" << none << "M" << QStringList{"| 面料：棉"} << QStringList{"| "}
        << "面料：棉\r\n";
    // The first CR LF ends the empty quality, the second is the blank line that stands for the
    // measurements. The size is trimmed in its line group, but PQUA keeps it as " M ".
    QTest::newRow("0000 with a row: CR LF and the size")
        << ""
        << "0000" << SizeRow(Row1111) << " M " << QStringList{"| "} << QStringList{"| ", "| M"}
        << "\r\n\r\n M ";
    // Three zeros are not taken as "0000": the row is ignored altogether, and even the size line
    // is missing.
    QTest::newRow("000 is no measurements at all")
        << ""
        << "000" << SizeRow(Row1111) << "M" << QStringList{"| "} << QStringList{"| "} << "\r\n";
    QTest::newRow("1111: the four in order, then the size")
        << ""
        << "1111" << SizeRow(Row1111) << "M" << QStringList{"| "}
        << QStringList{"身长|:62", "胸围|:88", "臀围|:90", "| 55kg", "| M"}
        << "\r\n身长:62\r\n胸围:88\r\n臀围:90\r\n55kg\r\nM";
    // The 1 keeps 身长 and the 0 drops 胸围. There is no third flag, so 臀围 stays. The weight goes by
    // the last character of the text, here the same 0, so 55kg is dropped.
    QTest::newRow("10: a flag the text lacks counts as set, the last is the weight")
        << ""
        << "10" << SizeRow(Row1111) << "M" << QStringList{"| "}
        << QStringList{"身长|:62", "臀围|:90", "| M"} << "\r\n身长:62\r\n臀围:90\r\nM";
    // A cleared first flag leaves a blank line in its place, as with "0000", while the cleared
    // third and fourth flags leave nothing. The colon stays with the value, so the split gives
    // "胸围" and ":88:90".
    QTest::newRow("a measurement with two colons splits at the first")
        << ""
        << "0100" << SizeRow(Measurements{"", "胸围:88:90", "", ""}) << "M" << QStringList{"| "}
        << QStringList{"| ", "胸围|:88:90", "| M"} << "\r\n\r\n胸围:88:90\r\nM";
    // Five CR LF come before the size: one ends the quality and four end the empty measurements,
    // since a set flag prints its line even without text.
    QTest::newRow("empty measurements give blank lines")
        << ""
        << "1111" << SizeRow(Measurements{}) << "M" << QStringList{"| "}
        << QStringList{"| ", "| ", "| ", "| ", "| M"} << "\r\n\r\n\r\n\r\n\r\nM";
}

void TestPrintRecord::fields()
{
    QFETCH(QString, quality);
    QFETCH(QString, flags);
    QFETCH(SizeRow, row);
    QFETCH(QString, size);
    QFETCH(QStringList, q);
    QFETCH(QStringList, s);
    QFETCH(QString, pqua);
    RecordInputs in = inputs();
    in.quality = quality;
    in.flags = flags;
    in.size = size;
    const tagprint::run::PrintRecord record = tagprint::run::buildPrintRecord(in, row);
    QCOMPARE(record.values.size(), pf::Count);
    // The size is checked first because groups() indexes the list directly, and a failed
    // comparison leaves the test here.
    QCOMPARE(groups(record.values, false), q);
    QCOMPARE(groups(record.values, true), s);
    QCOMPARE(record.values[pf::PQUA], pqua);
    QVERIFY(record.overflow.isEmpty());
}

void TestPrintRecord::fixedFields()
{
    RecordInputs in = inputs();
    in.quantity = QStringLiteral(" 12.5 ");
    QStringList v = tagprint::run::buildPrintRecord(in, std::nullopt).values;
    // These are the fields ahead of the line groups, in table order. The fourth is PQUA, just a CR
    // LF because the quality is empty and there is no row.
    QCOMPARE(v.mid(0, pf::FirstLineGroup),
             (QStringList{"C912XA3456", "女式开衫", "￥299.00", "\r\n", "05", "M", "12.5",
                          "112134560503", "中国"}));
    // A sample is one tag whatever the quantity says, so " 12.5 " gives "1".
    in.sample = true;
    QCOMPARE(tagprint::run::buildPrintRecord(in, std::nullopt).values[pf::QTY], "1");
    in.sample = false;
    // The sample mark had to be cleared first, or its "1" would hide that an empty quantity
    // becomes "0".
    in.quantity = QString();
    QCOMPARE(tagprint::run::buildPrintRecord(in, std::nullopt).values[pf::QTY], "0");
}

void TestPrintRecord::linesPastTheEighth_data()
{
    QTest::addColumn<QString>("quality");
    QTest::addColumn<bool>("refused");
    QStringList eight;
    for (int i = 1; i <= 8; ++i) {
        eight << QStringLiteral("行%1:%1").arg(i);
    }
    const QString text = eight.join("\r\n");
    QTest::newRow("eight lines") << text << false;
    // The closing CR LF opens a ninth line, but an empty one loses no text and so does not count
    // as overflow.
    QTest::newRow("eight lines and Enter") << text + "\r\n" << false;
    QTest::newRow("a ninth line") << text + "\r\n第九行" << true;
}

void TestPrintRecord::linesPastTheEighth()
{
    QFETCH(QString, quality);
    QFETCH(bool, refused);
    RecordInputs in = inputs();
    in.quality = quality;
    const tagprint::run::PrintRecord record = tagprint::run::buildPrintRecord(in, std::nullopt);
    QCOMPARE(!record.overflow.isEmpty(), refused);
    // Index 7 is the eighth group. It must hold its own line in the overflow case too, so the
    // ninth neither replaces nor shifts it.
    QCOMPARE(record.values[pf::qKey(7)], QStringLiteral("行8"));
}

void TestPrintRecord::bothTablesWritten()
{
    OrderDbFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.error()));
    auto db = fixture.open();
    QVERIFY(db);
    const QString dbf = fixture.programFolder() + QStringLiteral("/Data/print.dbf");
    QString error;
    QVERIFY(tagprint::printdbf::create(dbf, &error));

    RecordInputs in = inputs();
    in.quality = QStringLiteral("面料:棉");
    in.quantity = QStringLiteral("12.5");
    const QStringList values = tagprint::run::buildPrintRecord(in, Row1111).values;
    // The second round shows that a write replaces the record; an appending one would leave two
    // rows for the check below.
    for (int round = 0; round < 2; ++round) {
        QVERIFY2(tagprint::run::writePrintTables(*db, dbf, values, &error), qPrintable(error));
    }
    orders::db::Rows rows;
    QVERIFY(db->printRecord(&rows, &error));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().number(pf::QTY), 12.5);
    QStringList stored;
    QVERIFY(tagprint::printdbf::readRecord(dbf, &stored, &error));
    for (int i = 0; i < pf::Count; ++i) {
        // QTY is a number in both tables, so its text is not compared here but checked by value
        // before and after this loop.
        if (i != pf::QTY) {
            QCOMPARE(rows.first().text(i), values[i]);
            // dBase pads its texts with blanks, and shapelib reads them
            // back without blanks at either end.
            QCOMPARE(stored[i], values[i].trimmed());
        }
    }
    QCOMPARE(stored[pf::QTY], QStringLiteral("12.5"));
}

void TestPrintRecord::damagedTableMadeAfresh_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not a table") << QByteArray("garbage, not a dBase file at all");
    QTest::newRow("empty file") << QByteArray();
    // The text "cut" is a marker for the test, not file content: it asks for a real table that is
    // then shortened.
    QTest::newRow("cut short") << QByteArray("cut");
}

void TestPrintRecord::damagedTableMadeAfresh()
{
    QFETCH(QByteArray, content);
    OrderDbFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.error()));
    auto db = fixture.open();
    QVERIFY(db);
    const QString dbf = fixture.programFolder() + QStringLiteral("/Data/print.dbf");
    QString error;
    const QStringList values = tagprint::run::buildPrintRecord(inputs(), std::nullopt).values;
    if (content == "cut") {
        QVERIFY(tagprint::printdbf::create(dbf, &error));
        QVERIFY(tagprint::printdbf::writeRecord(dbf, values, &error));
        QFile file(dbf);
        // The header still describes a whole record, but the file now ends 100 bytes too early.
        QVERIFY(file.resize(file.size() - 100));
    } else {
        QFile file(dbf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Makes sure that the reader does reject this file; otherwise the write below would prove
    // nothing about damaged tables. The record itself is not wanted, hence the null.
    QVERIFY(!tagprint::printdbf::readRecord(dbf, nullptr, &error));
    QVERIFY2(tagprint::run::writePrintTables(*db, dbf, values, &error), qPrintable(error));
    QStringList stored;
    QVERIFY2(tagprint::printdbf::readRecord(dbf, &stored, &error), qPrintable(error));
    QCOMPARE(stored[pf::PSTYLENO], QStringLiteral("C912XA3456"));
}

void TestPrintRecord::refusedWrites_data()
{
    QTest::addColumn<QString>("setup");
    // -1 leaves the record as built, so the refusal comes from the state of the file alone. With a
    // field number the table is healthy and the value is at fault.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cause");
    QTest::newRow("table missing") << "missing" << -1 << ""
                                   << "不存在";
    QTest::newRow("a folder in its place") << "folder" << -1 << ""
                                           << "不是普通文件";
    QTest::newRow("read-only table") << "read-only" << -1 << ""
                                     << "只读";
    // Each of the 31 characters takes two bytes in GBK, 62 in all, so the length in bytes is twice
    // what the character count suggests.
    QTest::newRow("style name longer than its field")
        << "" << int(pf::PSTYLENAME) << QString(31, QChar(u'衫')) << "PSTYLENAME";
    QTest::newRow("a character GBK lacks") << "" << int(pf::PCHANDI) << "中国😀"
                                           << "GBK";
    // Written out, 1e12 has 13 digits.
    QTest::newRow("quantity beyond its field") << "" << int(pf::QTY) << "1e12"
                                               << "QTY";
}

void TestPrintRecord::refusedWrites()
{
    QFETCH(QString, setup);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, cause);
    // Permission bits do not stop root, so the write would succeed and the expected refusal could
    // not happen.
    if (setup == QLatin1String("read-only") && geteuid() == 0) {
        QSKIP("root writes a read-only file all the same");
    }
    OrderDbFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.error()));
    auto db = fixture.open();
    QVERIFY(db);
    const QString dbf = fixture.programFolder() + QStringLiteral("/Data/print.dbf");
    QString error;
    if (setup == QLatin1String("folder")) {
        // Creates a directory named print.dbf, so the path exists but cannot be opened as a table.
        QVERIFY(QDir().mkpath(dbf));
    } else if (setup != QLatin1String("missing")) {
        QVERIFY(tagprint::printdbf::create(dbf, &error));
        if (setup == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(dbf, QFileDevice::ReadOwner));
        }
    }
    QStringList values = tagprint::run::buildPrintRecord(inputs(), std::nullopt).values;
    if (field >= 0) {
        values[field] = value;
    }
    QVERIFY(!tagprint::run::writePrintTables(*db, dbf, values, &error));
    QVERIFY2(error.contains(cause), qPrintable(error));
    if (field >= 0) {
        // Refused before either table changed.
        orders::db::Rows rows;
        QVERIFY(db->printRecord(&rows, &error));
        QVERIFY(rows.isEmpty());
    }
    // A missing table must be reported and not quietly created, unlike a damaged one, which is
    // made afresh.
    QVERIFY(setup != QLatin1String("missing") || !QFile::exists(dbf));
}

// A record that cannot reach the disk is told, and the label program would
// still find the last tag's record whole, never a mix.
void TestPrintRecord::fullDiskKeepsTheLastTag()
{
    SmallTmpfs disk;
    QString why;
    if (!disk.mount(&why, 1 << 20)) {
        QSKIP(qPrintable(why));
    }
    OrderDbFixture fixture;
    QVERIFY2(fixture.isValid(), qPrintable(fixture.error()));
    auto db = fixture.open();
    QVERIFY(db);
    // The dBase table alone is placed on the small disk. The order database stays in the fixture's
    // folder, so the failure comes from the dBase write.
    const QString dbf = disk.path() + QStringLiteral("/print.dbf");
    QString error;
    QVERIFY(tagprint::printdbf::create(dbf, &error));
    const QStringList last = tagprint::run::buildPrintRecord(inputs(), std::nullopt).values;
    QVERIFY2(tagprint::run::writePrintTables(*db, dbf, last, &error), qPrintable(error));
    QStringList before;
    QVERIFY(tagprint::printdbf::readRecord(dbf, &before, &error));
    // Filled only now, because creating the table and writing the first record both need room.
    QVERIFY2(disk.fill(&why), qPrintable(why));

    // Two fields differ from the last tag, so a half-written record would show up as new and old
    // values side by side.
    RecordInputs next = inputs();
    next.color = QStringLiteral("12");
    next.barcode = QStringLiteral("112134561203");
    const QStringList values = tagprint::run::buildPrintRecord(next, std::nullopt).values;
    QVERIFY(!tagprint::run::writePrintTables(*db, dbf, values, &error));
    QVERIFY2(error.contains(QStringLiteral("No space left on device")), qPrintable(error));
    // The system's reason must appear once, not repeated by each layer that passes the error on.
    QCOMPARE(error.count(QStringLiteral("No space left on device")), 1);
    QStringList after;
    QVERIFY2(tagprint::printdbf::readRecord(dbf, &after, &error), qPrintable(error));
    // Both lists come from the same reader, so its trimming affects them alike and a difference
    // means the file changed.
    QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(TestPrintRecord)
#include "test_printrecord.moc"
