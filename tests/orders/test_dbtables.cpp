// The order tables through the access layer, on a real encrypted database.
#include "core/Blanks.h"
#include "support/OrderDbFixture.h"

#include "core/PrintFields.h"
#include "orders/db/KeyText.h"
#include "orders/db/OrderDatabase.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

using orders::db::OrderDatabase;
using orders::db::Rows;

// Qt Test calls init() and cleanup() around every test function and every data row, so each run
// starts on its own database and record numbers or rows never carry over.
class TestDbTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fileIsEncrypted();
    void keysCompareWithoutCase_data();
    void keysCompareWithoutCase();
    void mainLookup_data();
    void mainLookup();
    void mainStoresTrimmedButPrice();
    void mainNullFlagsReadEmpty();
    void mainUpdateAndDeleteFirst();
    void mainOrderedLists();
    void colorsKeepInsertionOrder();
    void colorDeletes();
    void sizeOrders_data();
    void sizeOrders();
    void sizeRowsAndDeletes();
    void twoSamplesShareOneStyle();
    void phraseLists_data();
    void phraseLists();
    void measurements();
    void printRecordReplaced();
    void failingWriteIsReported();
    void seededStartingRows();

private:
    void addSizes(const QString& style, const QString& color, const QStringList& sizes);
    QStringList column(const Rows& rows, const QString& name);

    // Declared before the connection, so that it is destroyed after it: members go in reverse
    // order of declaration.
    std::unique_ptr<OrderDbFixture> m_fixture;
    std::unique_ptr<OrderDatabase> m_db;
    // Receives the message of the latest failed call; init() clears it between runs.
    QString m_error;
};

// The default fixture is made without starting rows. Tests that compare whole phrase or
// measurement lists depend on that.
void TestDbTables::init()
{
    m_fixture = std::make_unique<OrderDbFixture>();
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->error()));
    m_db = m_fixture->open();
    QVERIFY(m_db);
    m_error.clear();
}

void TestDbTables::cleanup()
{
    // The connection has to go before the fixture whose database file it holds open.
    m_db.reset();
    m_fixture.reset();
}

// Stores the sizes in the order given, each with quantity 1. The order matters, as several tests
// expect ties and unsorted lists to follow it.
void TestDbTables::addSizes(const QString& style, const QString& color, const QStringList& sizes)
{
    for (const QString& size : sizes)
        QVERIFY2(m_db->insertSize(style, color, size, 1, nullptr, &m_error), qPrintable(m_error));
}

// Collects one column's text from every row, keeping the row order, so a whole result can be
// compared with a list.
QStringList TestDbTables::column(const Rows& rows, const QString& name)
{
    QStringList texts;
    for (const auto& row : rows)
        texts << row.text(name);
    return texts;
}

void TestDbTables::fileIsEncrypted()
{
    // Puts a known Chinese text into the file, so that the search below looks for something that
    // really was stored.
    QVERIFY(m_db->insertPhrase(orders::db::PhraseList::Quality, QStringLiteral("面料:100%棉"),
                               nullptr, &m_error));
    // Closes the database so that the file is complete before it is read. The reset in cleanup()
    // then finds nothing left to do.
    m_db.reset();
    QFile file(m_fixture->dbPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    // Without a minimum size, an empty file would pass the three checks that follow.
    QVERIFY(all.size() >= 1024);
    QVERIFY(!all.startsWith("SQLite format 3"));
    // An unencrypted SQLite file keeps its table definitions as readable SQL text.
    QVERIFY(!all.contains("CREATE TABLE"));
    QVERIFY(!all.contains(QStringLiteral("面料").toUtf8()));
}

void TestDbTables::keysCompareWithoutCase_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order"); // sign of a against b

    QTest::newRow("ascii case") << "a12"
                                << "A12" << 0;
    QTest::newRow("full-width") << "ＡＢ1"
                                << "ａｂ1" << 0;
    QTest::newRow("accented") << "Écru"
                              << "écru" << 0;
    QTest::newRow("cyrillic") << "КРАСНЫЙ"
                              << "красный" << 0;
    // Blanks at the end are significant. A collation that ignored them would treat the two keys as
    // equal.
    QTest::newRow("blank counts") << "a"
                                  << "a " << -1;
    // Folded, b comes after a, so the first letter decides. By raw character codes B (66) would
    // come before a (97) and the sign would be reversed.
    QTest::newRow("letters before later letters") << "B1"
                                                  << "a2" << 1;
    QTest::newRow("ascii before chinese") << "Z"
                                          << "红" << -1;
    // After folding, the first key is the beginning of the second, and the shorter one sorts
    // first.
    QTest::newRow("ascii prefix of chinese") << "A"
                                             << "a红" << -1;
    // Keys compare as text, not as numbers: 1 comes before 9, so 110 comes before 90.
    QTest::newRow("digits") << "110"
                            << "90" << -1;
}

// The collation inside the database and sameKey() in the program must agree,
// or a look-up and the save's own test would disagree about one key.
void TestDbTables::keysCompareWithoutCase()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(orders::db::sameKey(a, b), order == 0);
    const int program = orders::db::compareKeys(a, b);
    // Reduces the result to its sign, since only that is compared: 5 gives 1 - 0 = 1, and -3 gives
    // 0 - 1 = -1.
    QCOMPARE((program > 0) - (program < 0), order);

    Rows rows;
    // Bound values bring no collation with them, so it is named in both comparisons. The four
    // values fill the marks from left to right.
    QVERIFY(m_db->select("SELECT ? = ? COLLATE KEYFOLD, ? < ? COLLATE KEYFOLD", {a, b, a, b}, &rows,
                         &m_error, "test"));
    QCOMPARE(rows.first().value(0).toInt(), order == 0 ? 1 : 0);
    // For order 1 both columns are 0, which leaves greater as the only possibility.
    QCOMPARE(rows.first().value(1).toInt(), order < 0 ? 1 : 0);
}

void TestDbTables::mainLookup_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<bool>("found");

    QTest::newRow("case-free") << "A12"
                               << "a12" << true;
    QTest::newRow("full-width case-free") << "ＳＰ－１"
                                          << "ｓｐ－１" << true;
    // Stored keys are trimmed but the search text is used as given, so trimming is left to the
    // caller.
    QTest::newRow("search is untrimmed") << "A12"
                                         << " A12" << false;
    QTest::newRow("stored trimmed") << "  A12  "
                                    << "A12" << true;
    QTest::newRow("apostrophe") << "O'Neil-1"
                                << "o'neil-1" << true;
    QTest::newRow("double quote") << "12\"A"
                                  << "12\"a" << true;
    // Quotes and SQL words must be stored and found as ordinary text. The row after next searches
    // for the same text when it is not stored, and there it must match nothing.
    QTest::newRow("sql text") << "x' OR '1'='1"
                              << "x' OR '1'='1" << true;
    QTest::newRow("injection finds nothing") << "A12"
                                             << "x' OR '1'='1" << false;
    QTest::newRow("chinese") << "样品一"
                             << "样品一" << true;
    QTest::newRow("prefix is not equal") << "A12"
                                         << "A1" << false;
}

void TestDbTables::mainLookup()
{
    QFETCH(QString, stored);
    QFETCH(QString, searched);
    QFETCH(bool, found);

    orders::db::MainRecord record;
    // The same text goes into both key columns, so one record serves the look-up by sample and the
    // look-up by style.
    record.SampleNo = stored;
    record.StyleNo = stored;
    qint64 recNo = 0;
    QVERIFY2(m_db->insertMain(record, &recNo, &m_error), qPrintable(m_error));
    QVERIFY(recNo > 0);

    Rows bySample;
    Rows byStyle;
    QVERIFY(m_db->mainBySampleNo(searched, &bySample, &m_error));
    QVERIFY(m_db->mainByStyleNo(searched, &byStyle, &m_error));
    QCOMPARE(bySample.size(), found ? 1 : 0);
    QCOMPARE(byStyle.size(), found ? 1 : 0);
    if (found) {
        QCOMPARE(bySample.first().recNo(), recNo);
        // Column 0 is the record number, so the sample number is column 1.
        QCOMPARE(bySample.first().text(1), core::trimBlanks(stored));
    }
}

void TestDbTables::mainStoresTrimmedButPrice()
{
    // The values follow the field order of the record, and each has a blank at both ends.
    const orders::db::MainRecord record{" S1 ",      " ST1 ",      " 衬衫 ",     " 1,234.56 ",
                                        " 面料:棉 ", " 普通吊牌 ", " 中国浙江 ", " 1010 "};
    QVERIFY(m_db->insertMain(record, nullptr, &m_error));
    Rows rows;
    QVERIFY(m_db->mainBySampleNo(QStringLiteral("S1"), &rows, &m_error));
    QCOMPARE(rows.size(), 1);
    // Refers into rows, so it must not be used after rows has been filled by another query.
    const auto& row = rows.first();
    // The record number and the eight stored fields.
    QCOMPARE(row.size(), 9);
    // Only the fourth value, the price, keeps its blanks.
    const QStringList expected{"S1",      "ST1",      "衬衫",     " 1,234.56 ",
                               "面料:棉", "普通吊牌", "中国浙江", "1010"};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(row.text(i + 1), expected.at(i));
    // Names are matched without regard to case, as the readers spell them.
    QCOMPARE(row.text(QStringLiteral("sampleno")), QStringLiteral("S1"));
    QCOMPARE(row.text(QStringLiteral("CHANDI")), QStringLiteral("中国浙江"));
    QCOMPARE(row.indexOf(QStringLiteral("sxt")), 8);
    // An unknown name gives -1, not a failure.
    QCOMPARE(row.indexOf(QStringLiteral("NoSuchColumn")), -1);
}

void TestDbTables::mainNullFlagsReadEmpty()
{
    // Written as raw SQL because the insert method stores an empty text for a field left blank, as
    // the second record shows, and never gets a NULL in there.
    QVERIFY(m_db->execute("INSERT INTO Main (SampleNo, StyleNo, SXT) VALUES ('N1', 'S', NULL)", {},
                          &m_error, "test"));
    orders::db::MainRecord blank;
    blank.SampleNo = QStringLiteral("N2");
    QVERIFY(m_db->insertMain(blank, nullptr, &m_error));

    Rows rows;
    QVERIFY(m_db->mainBySampleNo(QStringLiteral("N1"), &rows, &m_error));
    QVERIFY(rows.first().isNull(QStringLiteral("SXT")));
    // NULL and empty text both read as an empty string, so a caller who needs to tell them apart
    // has to ask isNull().
    QCOMPARE(rows.first().text(8), QString());
    QVERIFY(rows.first().isNull(3)); // StyleName never written
    QVERIFY(m_db->mainBySampleNo(QStringLiteral("N2"), &rows, &m_error));
    QVERIFY(!rows.first().isNull(8)); // the empty text is a value, not NULL
    QCOMPARE(rows.first().text(8), QString());
}

// Two records share one sample number here, which the table allows. The test shows which of them a
// change or a delete reaches.
void TestDbTables::mainUpdateAndDeleteFirst()
{
    orders::db::MainRecord record;
    record.SampleNo = QStringLiteral("D1");
    record.StyleNo = QStringLiteral("first");
    qint64 first = 0;
    qint64 second = 0;
    QVERIFY(m_db->insertMain(record, &first, &m_error));
    record.StyleNo = QStringLiteral("second");
    QVERIFY(m_db->insertMain(record, &second, &m_error));
    QVERIFY(second > first);

    record.StyleName = QStringLiteral(" renamed ");
    record.StyleNo = QStringLiteral("changed");
    // The update goes by record number, so it changes the second record and leaves its twin alone.
    QVERIFY(m_db->updateMain(second, record, &m_error));

    bool deleted = false;
    // A delete by sample number removes one record, the one with the lower number, and ignores
    // case in the search.
    QVERIFY(m_db->deleteMainBySampleNo(QStringLiteral("d1"), &deleted, &m_error));
    QVERIFY(deleted);
    Rows rows;
    QVERIFY(m_db->mainBySampleNo(QStringLiteral("D1"), &rows, &m_error));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().recNo(), second);
    QCOMPARE(rows.first().text(QStringLiteral("StyleName")), QStringLiteral("renamed"));
    QCOMPARE(rows.first().text(QStringLiteral("StyleNo")), QStringLiteral("changed"));

    QVERIFY(m_db->deleteMainBySampleNo(QStringLiteral("D1"), &deleted, &m_error));
    // Deleting what is not there is no error: the call succeeds and reports through deleted that
    // nothing was removed.
    QVERIFY(m_db->deleteMainBySampleNo(QStringLiteral("D1"), &deleted, &m_error));
    QVERIFY(!deleted);

    // Record numbers are not handed out again after a delete.
    qint64 third = 0;
    QVERIFY(m_db->insertMain(record, &third, &m_error));
    // The table is empty by now. A plain SQLite row number would start again at 1, below the
    // second record's number, and something still holding an old number would then hit the wrong
    // order.
    QVERIFY(third > second);
}

void TestDbTables::mainOrderedLists()
{
    // Upper and lower case are mixed on purpose; a bytewise sort would put A1 and B1 ahead of a0.
    const QList<QPair<QString, QString>> orders{
        {"b2", "Y"}, {"A1", "x"}, {"a0", "Y"}, {"B1", "x"}, {"红1", "X"}};
    for (const auto& [sample, style] : orders) {
        orders::db::MainRecord record;
        record.SampleNo = sample;
        record.StyleNo = style;
        QVERIFY(m_db->insertMain(record, nullptr, &m_error));
    }
    Rows rows;
    QVERIFY(m_db->mainOrderedBySampleNo(&rows, &m_error));
    QCOMPARE(column(rows, "SampleNo"), QStringList({"a0", "A1", "B1", "b2", "红1"}));
    QVERIFY(m_db->mainOrderedByStyleNo(&rows, &m_error));
    // Equal styles (case-free) keep database order; duplicates are kept.
    QCOMPARE(column(rows, "StyleNo"), QStringList({"x", "x", "X", "Y", "Y"}));
    // The three x styles come first in the order stored, then b2 and a0 for style Y. Sample
    // numbers play no part in breaking ties, or a0 would precede b2.
    QCOMPARE(column(rows, "SampleNo"), QStringList({"A1", "B1", "红1", "b2", "a0"}));
}

void TestDbTables::colorsKeepInsertionOrder()
{
    // The style is stored trimmed, so the look-ups below find it as ST. The last colour checks
    // that quote marks survive.
    for (const char* color : {"RED", "BLUE", "green", "01\"蓝\""})
        QVERIFY(m_db->insertColor(QStringLiteral(" ST "), color, nullptr, &m_error));
    QVERIFY(m_db->insertColor(QStringLiteral("OTHER"), QStringLiteral("AAA"), nullptr, &m_error));

    Rows rows;
    QVERIFY(m_db->colorsOfStyle(QStringLiteral("st"), &rows, &m_error));
    // Colours come back as entered, neither sorted by name nor grouped by case.
    QCOMPARE(column(rows, "ColorNo"), QStringList({"RED", "BLUE", "green", "01\"蓝\""}));
    QCOMPARE(rows.first().text(QStringLiteral("styleno")), QStringLiteral("ST"));

    QVERIFY(m_db->colorOfStyle(QStringLiteral("ST"), QStringLiteral("01\"蓝\""), &rows, &m_error));
    QCOMPARE(rows.size(), 1);
    QVERIFY(m_db->colorOfStyle(QStringLiteral("ST"), QStringLiteral("Green"), &rows, &m_error));
    QCOMPARE(rows.size(), 1);
    // This colour exists, but under the other style, so both keys have to match.
    QVERIFY(m_db->colorOfStyle(QStringLiteral("ST"), QStringLiteral("AAA"), &rows, &m_error));
    QCOMPARE(rows.size(), 0);
}

void TestDbTables::colorDeletes()
{
    qint64 blue = 0;
    QVERIFY(m_db->insertColor("ST", "RED", nullptr, &m_error));
    QVERIFY(m_db->insertColor("ST", "BLUE", &blue, &m_error));
    QVERIFY(m_db->insertColor("OTHER", "RED", nullptr, &m_error));
    // Deletes by record number, so the RED of the same style stays.
    QVERIFY(m_db->deleteColor(blue, &m_error));
    Rows rows;
    QVERIFY(m_db->colorsOfStyle("ST", &rows, &m_error));
    QCOMPARE(column(rows, "ColorNo"), QStringList({"RED"}));
    QVERIFY(m_db->deleteColorsOfStyle("st", &m_error));
    QVERIFY(m_db->colorsOfStyle("ST", &rows, &m_error));
    QVERIFY(rows.isEmpty());
    // The other style uses the same colour name and must survive the delete of a whole style.
    QVERIFY(m_db->colorsOfStyle("OTHER", &rows, &m_error));
    QCOMPARE(rows.size(), 1);
}

void TestDbTables::sizeOrders_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QStringList>("expected");

    // Stored in this order: 110, 90, XL, 100, l, 2XL.
    QTest::newRow("text ascending")
        << false << false << QStringList({"100", "110", "2XL", "90", "l", "XL"});
    // A size counts by the number it begins with, so 2XL is 2 and comes before 90.
    QTest::newRow("number ascending") // XL and l are 0 and keep database order
        << false << true << QStringList({"XL", "l", "2XL", "90", "100", "110"});
    QTest::newRow("text descending")
        << true << false << QStringList({"XL", "l", "90", "2XL", "110", "100"});
    // The two sizes worth 0 stay in stored order here too, XL before l. The result is therefore
    // not simply the ascending list turned round.
    QTest::newRow("number descending")
        << true << true << QStringList({"110", "100", "90", "2XL", "XL", "l"});
}

void TestDbTables::sizeOrders()
{
    QFETCH(bool, descending);
    QFETCH(bool, numeric);
    QFETCH(QStringList, expected);
    addSizes("ST", "RED", {"110", "90", "XL", "100", "l", "2XL"});
    // A size under another colour, which would appear in the result if the colour were not part of
    // the condition.
    addSizes("ST", "BLUE", {"1"});
    Rows rows;
    QVERIFY2(m_db->sizesOfColor("st", "red", orders::db::sizeOrderFor(descending, numeric), &rows,
                                &m_error),
             qPrintable(m_error));
    QCOMPARE(column(rows, "SizeNo"), expected);
    // The record number, style, colour, size and quantity, in that order.
    QCOMPARE(rows.first().size(), 5);
}

void TestDbTables::sizeRowsAndDeletes()
{
    qint64 recNo = 0;
    // The keys are stored trimmed and the quantity keeps its fraction.
    QVERIFY(m_db->insertSize(" ST ", " RED ", " 110 ", 12.5, &recNo, &m_error));
    addSizes("ST", "RED", {"120", "130"});
    addSizes("ST", "Blue", {"110", "120", "130"});
    addSizes("OTHER", "RED", {"110"});

    Rows rows;
    QVERIFY(m_db->sizeRow("st", "red", "110", &rows, &m_error));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().recNo(), recNo);
    QCOMPARE(rows.first().number(QStringLiteral("quantity")), 12.5);
    // The blank in front of the size is not trimmed from a search, so nothing matches.
    QVERIFY(m_db->sizeRow("ST", "RED", " 110", &rows, &m_error));
    QVERIFY(rows.isEmpty());

    QVERIFY(m_db->sizesOfStyle("st", &rows, &m_error));
    // The rows follow the order in which they were stored, which here keeps each colour's sizes
    // together.
    QCOMPARE(column(rows, "ColorNo"), QStringList({"RED", "RED", "RED", "Blue", "Blue", "Blue"}));
    QCOMPARE(column(rows, "SizeNo"), QStringList({"110", "120", "130", "110", "120", "130"}));
    addSizes("O'NE \"2\"", "RED", {"S"});
    QVERIFY(m_db->sizesOfStyle("o'ne \"2\"", &rows, &m_error));
    QCOMPARE(column(rows, "SizeNo"), QStringList({"S"}));

    QStringList sizes;
    QVERIFY(m_db->distinctSizesOfStyle("ST", &sizes, &m_error));
    // Both colours have the same three sizes, so the six rows reduce to three entries.
    QCOMPARE(sizes, QStringList({"110", "120", "130"}));

    // Changes the RED row with size 110 in place, keeping its record number.
    QVERIFY(m_db->updateSize(recNo, "ST", "RED", " 110A ", 3, &m_error));
    QVERIFY(m_db->sizeRow("ST", "RED", "110a", &rows, &m_error));
    QCOMPARE(rows.first().number(4), 3.0);
    QVERIFY(m_db->distinctSizesOfStyle("ST", &sizes, &m_error));
    // Sizes are listed by where they first occur. The renamed first row leads, and plain 110 now
    // occurs only in the fourth row, under Blue, so it moves to the end.
    QCOMPARE(sizes, QStringList({"110A", "120", "130", "110"}));

    // Removes the size from every colour of the style, while the next call removes one colour with
    // its sizes. What remains is 110A and 130 under RED.
    QVERIFY(m_db->deleteSizesOfStyleSize("ST", "120", &m_error));
    QVERIFY(m_db->deleteSizesOfColor("ST", "BLUE", &m_error));
    QVERIFY(m_db->sizesOfColor("ST", "RED", orders::db::SizeOrder::TextAscending, &rows, &m_error));
    QCOMPARE(column(rows, "SizeNo"), QStringList({"110A", "130"}));
    QVERIFY(
        m_db->sizesOfColor("ST", "BLUE", orders::db::SizeOrder::TextAscending, &rows, &m_error));
    QVERIFY(rows.isEmpty());

    QVERIFY(m_db->deleteSizesOfStyle("ST", &m_error));
    QVERIFY(m_db->distinctSizesOfStyle("ST", &sizes, &m_error));
    QVERIFY(sizes.isEmpty());
    // The other style's row shows that the deletes above kept to their own style.
    QVERIFY(m_db->distinctSizesOfStyle("OTHER", &sizes, &m_error));
    QCOMPARE(sizes, QStringList({"110"}));
}

// Colours and sizes hang on the style number, not on the sample number. Two orders with one style
// therefore see the same rows, and a change made for one would show in the other.
void TestDbTables::twoSamplesShareOneStyle()
{
    for (const char* sample : {"S-1", "S-2"}) {
        orders::db::MainRecord record;
        record.SampleNo = sample;
        record.StyleNo = QStringLiteral("ST-9");
        QVERIFY(m_db->insertMain(record, nullptr, &m_error));
    }
    QVERIFY(m_db->insertColor("ST-9", "RED", nullptr, &m_error));
    addSizes("ST-9", "RED", {"S", "M"});

    for (const char* sample : {"s-1", "s-2"}) {
        Rows main;
        QVERIFY(m_db->mainBySampleNo(sample, &main, &m_error));
        const QString style = main.first().text(QStringLiteral("StyleNo"));
        Rows colors;
        Rows sizes;
        QVERIFY(m_db->colorsOfStyle(style, &colors, &m_error));
        QVERIFY(m_db->sizesOfColor(style, colors.first().text(2),
                                   orders::db::SizeOrder::TextAscending, &sizes, &m_error));
        // Sorted as text, so M comes before S although S was stored first.
        QCOMPARE(column(sizes, "SizeNo"), QStringList({"M", "S"}));
    }
    Rows byStyle;
    QVERIFY(m_db->mainByStyleNo("st-9", &byStyle, &m_error));
    QCOMPARE(column(byStyle, "SampleNo"), QStringList({"S-1", "S-2"}));
}

void TestDbTables::phraseLists_data()
{
    // The enum is passed as int, which Qt Test can carry without registering a type, and is cast
    // back in the test.
    QTest::addColumn<int>("list");
    QTest::newRow("quality") << int(orders::db::PhraseList::Quality);
    QTest::newRow("origin") << int(orders::db::PhraseList::Origin);
}

void TestDbTables::phraseLists()
{
    QFETCH(int, list);
    const auto which = orders::db::PhraseList(list);
    const auto other = which == orders::db::PhraseList::Quality ? orders::db::PhraseList::Origin
                                                                : orders::db::PhraseList::Quality;
    qint64 quoted = 0;
    QVERIFY(m_db->insertPhrase(which, QStringLiteral(" Zhejiang "), nullptr, &m_error));
    QVERIFY(m_db->insertPhrase(which, QStringLiteral("Xi'an \"城\""), &quoted, &m_error));
    QVERIFY(m_db->insertPhrase(which, QStringLiteral("Anhui"), nullptr, &m_error));

    Rows rows;
    QVERIFY(m_db->phrases(which, &rows, &m_error));
    // The two lists name their text column differently, so the name is taken from the result.
    // Position 0 holds the record number.
    QCOMPARE(column(rows, rows.first().names().at(1)),
             QStringList({"Zhejiang", "Xi'an \"城\"", "Anhui"}));
    QVERIFY(m_db->phrases(other, &rows, &m_error));
    // Nothing was stored in the other list, so a row here would mean that both share one table.
    QVERIFY(rows.isEmpty());

    QVERIFY(m_db->phrasesEqual(which, QStringLiteral("XI'AN \"城\""), &rows, &m_error));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().recNo(), quoted);
    // The delete uses the record number found before, so other phrases cannot be touched even if
    // their text is alike.
    QVERIFY(m_db->deletePhrase(which, quoted, &m_error));
    QVERIFY(m_db->phrasesEqual(which, QStringLiteral("Xi'an \"城\""), &rows, &m_error));
    QVERIFY(rows.isEmpty());
    QVERIFY(m_db->phrasesEqual(which, QStringLiteral("zhejiang"), &rows, &m_error));
    QCOMPARE(rows.size(), 1);
}

void TestDbTables::measurements()
{
    qint64 recNo = 0;
    QVERIFY(m_db->insertMeasurementRow(QStringLiteral(" 110 "), &recNo, &m_error));
    QVERIFY(m_db->insertMeasurementRow(QStringLiteral("xl"), nullptr, &m_error));
    Rows rows;
    QVERIFY(m_db->measurementsOf(QStringLiteral("110"), &rows, &m_error));
    QCOMPARE(rows.size(), 1);
    // Refers into rows and is used only until the next query refills it; the same holds for set
    // further down.
    const auto& fresh = rows.first();
    QCOMPARE(fresh.size(), 7);
    // A new row has its size but no measurements: the four columns are NULL until setMeasurements
    // writes them.
    for (int column = 3; column <= 6; ++column) {
        QVERIFY(fresh.isNull(column));
        QCOMPARE(fresh.text(column), QString());
    }
    QVERIFY(m_db->measurementsOf(QStringLiteral(" 110"), &rows, &m_error));
    QVERIFY(rows.isEmpty());

    // The values are trimmed when stored. The third is empty on purpose, to show that it is
    // written as empty text.
    const orders::db::Measurements values{" 身长:110cm ", "胸围:56cm", "", "臀'围\"60"};
    QVERIFY(m_db->setMeasurements(recNo, values, &m_error));
    QVERIFY(m_db->measurementsOf(QStringLiteral("110"), &rows, &m_error));
    const auto& set = rows.first();
    QCOMPARE(set.text(QStringLiteral("BodyLength")), QStringLiteral("身长:110cm"));
    QCOMPARE(set.text(4), QStringLiteral("胸围:56cm"));
    // Column 5 was NULL before and now holds an empty text, so a measurement cleared by the
    // operator differs from one never entered.
    QVERIFY(!set.isNull(5));
    QCOMPARE(set.text(6), QStringLiteral("臀'围\"60"));
    // This column is not among the four values, and the update leaves it NULL.
    QVERIFY(set.isNull(QStringLiteral("spare")));

    QVERIFY(m_db->measurementsOf(QStringLiteral("XL"), &rows, &m_error));
    QCOMPARE(rows.size(), 1);
    QVERIFY(m_db->measurementRows(&rows, &m_error));
    QCOMPARE(column(rows, "stysize"), QStringList({"110", "xl"}));
    QVERIFY(m_db->deleteMeasurementRow(recNo, &m_error));
    QVERIFY(m_db->measurementRows(&rows, &m_error));
    QCOMPARE(column(rows, "stysize"), QStringList({"xl"}));
}

void TestDbTables::printRecordReplaced()
{
    QVariantList values;
    // Each field gets a text carrying its own index, so a value that landed in the wrong column
    // would be noticed.
    for (int i = 0; i < core::printfields::Count; ++i)
        values << QStringLiteral("v%1").arg(i);
    values[core::printfields::QTY] = 12.5;
    QVERIFY(m_db->writePrintRecord(values, &m_error));
    // The same text list the dBase table takes: QTY counts by its number prefix.
    QStringList texts;
    for (const QVariant& value : values)
        texts << value.toString();
    texts[core::printfields::PSTYLENO] = QStringLiteral("second");
    // Only the leading number counts: the blank is skipped and the reading stops at the letters,
    // leaving 3.
    texts[core::printfields::QTY] = QStringLiteral(" 3 pcs");
    QVERIFY(m_db->writePrintRecord(texts, &m_error));

    Rows rows;
    QVERIFY(m_db->printRecord(&rows, &m_error));
    // Two records were written, but one is left: each write takes the place of the one before.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().size(), core::printfields::Count);
    // The columns must have the names and the order of the shared field list, because values are
    // written by position.
    for (int i = 0; i < core::printfields::Count; ++i)
        QCOMPARE(rows.first().names().at(i),
                 QString::fromLatin1(core::printfields::fields[i].name));
    QCOMPARE(rows.first().text(0), QStringLiteral("second"));
    // The quantity was passed as text the second time and must still arrive as a number.
    QCOMPARE(rows.first().value(core::printfields::QTY).typeId(), QMetaType::Double);
    QCOMPARE(rows.first().number(core::printfields::QTY), 3.0);
    QCOMPARE(rows.first().text(QStringLiteral("s8val")), QStringLiteral("v40"));

    // One value too few. The write must be refused before the old record is removed, which is why
    // the count at the end is still 1.
    values.removeLast();
    QVERIFY(!m_db->writePrintRecord(values, &m_error));
    QVERIFY(!m_error.isEmpty());
    QVERIFY(m_db->printRecord(&rows, &m_error));
    QCOMPARE(rows.size(), 1);
}

// A write that the engine refuses comes back false with a message naming the
// table, and the connection stays usable.
void TestDbTables::failingWriteIsReported()
{
    // The trigger makes the engine itself reject inserts into this one table, a failure that
    // ordinary input would hardly provoke.
    QVERIFY(m_db->execute("CREATE TRIGGER refuse BEFORE INSERT ON Color BEGIN "
                          "SELECT RAISE(ABORT, 'refused'); END",
                          {}, &m_error, "test"));
    QVERIFY(!m_db->insertColor("ST", "RED", nullptr, &m_error));
    QVERIFY2(m_error.contains(QStringLiteral("Color")), qPrintable(m_error));
    QVERIFY(!m_error.contains(m_fixture->password()));
    // A different table still accepts a row, so the refused insert left no open transaction or
    // locked state behind.
    QVERIFY(m_db->insertPhrase(orders::db::PhraseList::Origin, "中国", nullptr, &m_error));
}

void TestDbTables::seededStartingRows()
{
    // A second database of its own, made with the starting rows that the one from init() lacks.
    OrderDbFixture seeded(OrderDbFixture::Seeded);
    QVERIFY2(seeded.isValid(), qPrintable(seeded.error()));
    auto db = seeded.open();
    QVERIFY(db);
    Rows rows;
    QVERIFY(db->phrases(orders::db::PhraseList::Quality, &rows, &m_error));
    // A lower limit, so that phrases can be added to the starting data without changing the test.
    QVERIFY(rows.size() >= 5);
    QVERIFY(db->phrases(orders::db::PhraseList::Origin, &rows, &m_error));
    QVERIFY(rows.size() >= 3);
    // The mixed case relies on the key collation. Each size must match exactly one row, with its
    // chest measurement filled in.
    for (const char* size : {"110", "m", "XL"}) {
        QVERIFY(db->measurementsOf(size, &rows, &m_error));
        QCOMPARE(rows.size(), 1);
        QVERIFY(!rows.first().text(QStringLiteral("Chest")).isEmpty());
    }
    QVERIFY(db->mainOrderedBySampleNo(&rows, &m_error));
    // The starting data brings phrases and measurements but no orders.
    QVERIFY(rows.isEmpty());
}

// Needs no display, as it creates only a core application. The include after it supplies the
// meta-object code for a Q_OBJECT class defined in a source file.
QTEST_GUILESS_MAIN(TestDbTables)
#include "test_dbtables.moc"
