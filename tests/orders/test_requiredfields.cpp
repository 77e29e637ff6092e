/*
 * Checks which blank field of an order a save asks for first, and how much of the grid is left
 * after a save-as. For the fields, each data row names those to blank; the test starts from a
 * complete order, blanks just these and compares the field and message that firstMissingField()
 * returns. The grid test calls saveAsExtents() on the same extents with and without the children
 * flag.
 */
#include "orders/QuantityGrid.h"
#include "orders/RequiredFields.h"

#include <QTest>

using orders::OrderField;

// Lets OrderField be the type of a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(orders::OrderField)

// What a save asks for first, and the grid a save-as leaves behind.
class TestRequiredFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstMissing_data();
    void firstMissing();
    void saveAsKeepsSizesOnlyForChildren();
};

namespace {

// A complete order to blank fields in. Members not set here keep their defaults, and the "all
// filled" row shows that a save does not ask for them.
orders::OrderTexts filled()
{
    orders::OrderTexts t;
    t.SampleNo = QStringLiteral("A1");
    t.PrtStyle = QStringLiteral("大吊");
    t.StyleNo = QStringLiteral("ST9");
    t.StyleName = QStringLiteral("开衫");
    t.Price = QStringLiteral("199");
    t.chandi = QStringLiteral("浙江");
    return t;
}

} // namespace

void TestRequiredFields::firstMissing_data()
{
    QTest::addColumn<QString>("blank"); // which fields hold blanks only
    QTest::addColumn<bool>("missing");
    QTest::addColumn<OrderField>("field");
    QTest::addColumn<QString>("message");
    // With missing false, the field and the message are not compared, so SampleNo is only a
    // filler.
    QTest::newRow("all filled") << "" << false << OrderField::SampleNo << "";
    QTest::newRow("sample") << "sample" << true << OrderField::SampleNo << "请输入Sample NO";
    // Two fields are blank and only the format is reported, which fixes that it is asked for
    // before the style number.
    QTest::newRow("format before style")
        << "format,style" << true << OrderField::PrtStyle << "请选择吊牌格式";
    QTest::newRow("style") << "style" << true << OrderField::StyleNo << "请输入Style NO";
    QTest::newRow("name") << "name" << true << OrderField::StyleName << "请输入Style Name";
    QTest::newRow("price") << "price" << true << OrderField::Price << "请输入Price";
    QTest::newRow("origin last") << "origin" << true << OrderField::chandi << "请输入产地";
}

void TestRequiredFields::firstMissing()
{
    QFETCH(QString, blank);
    QFETCH(bool, missing);
    QFETCH(OrderField, field);
    QFETCH(QString, message);
    orders::OrderTexts t = filled();
    // Skipping empty parts turns the empty string of "all filled" into an empty list, so no field
    // is blanked.
    const QStringList names = blank.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Spaces count as empty; a tab is text.
    if (names.contains(QLatin1String("sample")))
        t.SampleNo = QStringLiteral("   ");
    if (names.contains(QLatin1String("format")))
        t.PrtStyle.clear();
    if (names.contains(QLatin1String("style")))
        t.StyleNo = QStringLiteral(" ");
    if (names.contains(QLatin1String("name")))
        t.StyleName.clear();
    if (names.contains(QLatin1String("price")))
        t.Price = QStringLiteral("  ");
    if (names.contains(QLatin1String("origin")))
        t.chandi.clear();
    const auto found = orders::firstMissingField(t);
    QCOMPARE(found.has_value(), missing);
    if (found) {
        QCOMPARE(found->field, field);
        QCOMPARE(found->message, message);
    }

    // Starts from a complete order again, so the tab is the only thing that could be reported.
    t = filled();
    t.SampleNo = QStringLiteral("\t");
    QVERIFY(!orders::firstMissingField(t));
}

void TestRequiredFields::saveAsKeepsSizesOnlyForChildren()
{
    const orders::grid::Extents shown{4, 3, 2, 1};
    // Without the children flag nothing is kept: each maximum is 0 and each old extent -1.
    const auto adult = orders::grid::saveAsExtents(shown, false);
    QCOMPARE(adult.sizeMax, 0);
    QCOMPARE(adult.sizeOld, -1);
    QCOMPARE(adult.colorMax, 0);
    QCOMPARE(adult.colorOld, -1);
    // With the flag the four sizes stay and sizeOld equals sizeMax, while the colours are reset
    // just as before.
    const auto children = orders::grid::saveAsExtents(shown, true);
    QCOMPARE(children.sizeMax, 4);
    QCOMPARE(children.sizeOld, 4);
    QCOMPARE(children.colorMax, 0);
    QCOMPARE(children.colorOld, -1);
}

QTEST_APPLESS_MAIN(TestRequiredFields)
#include "test_requiredfields.moc"
