#include "orders/TypeAhead.h"

#include <QTest>

class TestLookupTypeAhead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_data();
    void find();
};

void TestLookupTypeAhead::find_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");

    const QStringList list{"A100", "B2"};
    QTest::newRow("prefix without case") << list << "a1" << 0;
    QTest::newRow("none") << list << "C" << -1;
    QTest::newRow("second entry") << list << "b" << 1;
    QTest::newRow("whole entry") << list << "A100" << 0;
    QTest::newRow("longer than entry") << list << "A1000" << -1;
    QTest::newRow("first of several") << QStringList{"X1", "AB", "ab2"} << "aB" << 1;
    QTest::newRow("empty text finds nothing") << list << "" << -1;
    QTest::newRow("empty list") << QStringList{} << "A" << -1;
    QTest::newRow("chinese") << QStringList{"童装1", "小吊"} << "小" << 1;
}

void TestLookupTypeAhead::find()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, typed);
    QFETCH(int, index);
    QCOMPARE(orders::findTypeAhead(entries, typed), index);
}

QTEST_APPLESS_MAIN(TestLookupTypeAhead)
#include "test_lookup_typeahead.moc"
