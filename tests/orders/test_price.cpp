/*
 * Feeds typed prices to formatPrice() and compares the text it returns, character by character. A
 * whole number above a thousand gets one comma before its last three digits, and whatever follows
 * those digits is carried over. Text outside that pattern comes back as typed.
 */
#include "orders/PriceFormat.h"

#include <QTest>

class TestPrice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void format_data();
    void format();
};

void TestPrice::format_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("below a thousand") << "980"
                                      << "980";
    // The limit itself gets no comma: 1000 stays, 1001 is the first to change.
    QTest::newRow("a thousand stays") << "1000"
                                      << "1000";
    QTest::newRow("just above") << "1001"
                                << "1,001";
    QTest::newRow("zeros in front of the rest") << "1050"
                                                << "1,050";
    QTest::newRow("round") << "2000"
                           << "2,000";
    QTest::newRow("four digits") << "1234"
                                 << "1,234";
    QTest::newRow("five digits") << "12345"
                                 << "12,345";
    // Only the last three digits are split off, so 1234567 becomes 1234,567 and not 1,234,567.
    QTest::newRow("one comma above a million") << "1234567"
                                               << "1234,567";
    QTest::newRow("cents") << "1234.56"
                           << "1,234.56";
    QTest::newRow("cents 99") << "1299.99"
                              << "1,299.99";
    QTest::newRow("cents with zero thousands") << "1050.25"
                                               << "1,050.25";
    QTest::newRow("long fraction") << "12345.678"
                                   << "12,345.678";
    QTest::newRow("negative") << "-1500"
                              << "-1500";
    QTest::newRow("no number") << "abc"
                               << "abc";
    // A stored price goes through the formatting again when it is saved again, so a second pass
    // must not add another comma.
    QTest::newRow("formatted once is kept") << "1,234"
                                            << "1,234";
    QTest::newRow("formatted with cents is kept") << "1,234.56"
                                                  << "1,234.56";
    // The rest is kept however short it is, even a lone point.
    QTest::newRow("one-character rest kept") << "1234."
                                             << "1,234.";
    QTest::newRow("two-character rest kept") << "1234.5"
                                             << "1,234.5";
    QTest::newRow("unit after the number") << "1234元"
                                           << "1,234元";
    // 99999999999 is more than 2147483647, the largest 32-bit value, and stays without a comma;
    // the next row, exactly at that limit, still gets one.
    QTest::newRow("integer part beyond 32 bits") << "99999999999"
                                                 << "99999999999";
    QTest::newRow("largest 32-bit") << "2147483647"
                                    << "2147483,647";
    // The value would be above a thousand, but the text does not begin with the number's own first
    // digit, so it is kept. The same holds for the leading zero below.
    QTest::newRow("leading blank left alone") << " 1234"
                                              << " 1234";
    QTest::newRow("leading zero left alone") << "01234"
                                             << "01234";
    // Worth 2000 as a number, yet the text has no four digits to split, so it is kept.
    QTest::newRow("exponent left alone") << "2e3"
                                         << "2e3";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPrice::format()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QCOMPARE(orders::formatPrice(typed), stored);
}

QTEST_APPLESS_MAIN(TestPrice)
#include "test_price.moc"
