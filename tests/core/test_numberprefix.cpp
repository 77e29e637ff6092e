/*
 * Runs core::numberPrefix over a table of texts; QtTest calls counts once for each row of
 * counts_data, so a new case needs only a row. Together the rows fix which characters are skipped,
 * where reading stops and what comes back beyond the range of a double.
 */
#include "core/NumberPrefix.h"

#include <QTest>

#include <cfloat>

class TestNumberPrefix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void counts_data();
    void counts();
};

void TestNumberPrefix::counts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("trailing word") << QStringLiteral("12 pcs") << 12.0;
    // Blanks are skipped rather than ending the number, so 1 and 200 join to 1200.
    QTest::newRow("blank inside") << QStringLiteral("1 200") << 1200.0;
    QTest::newRow("comma ends") << QStringLiteral("1,200") << 1.0;
    QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("exponent") << QStringLiteral("-3.5e2") << -350.0;
    QTest::newRow("plus after blank") << QStringLiteral(" +7") << 7.0;
    QTest::newRow("second point ends") << QStringLiteral("1.2.3") << 1.2;
    QTest::newRow("lone point") << QStringLiteral(".") << 0.0;
    QTest::newRow("leading point") << QStringLiteral(".5x") << 0.5;
    QTest::newRow("exponent without digits") << QStringLiteral("4e") << 4.0;
    // Only ASCII digits count: reading ends at the full-width one, and the 2 behind it is not
    // reached.
    QTest::newRow("full-width digit") << QStringLiteral("１2") << 0.0;
    QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
    QTest::newRow("blank after sign") << QStringLiteral("- 5") << -5.0;
    QTest::newRow("blank in exponent") << QStringLiteral("1e 3") << 1000.0;
    QTest::newRow("signed exponent then word") << QStringLiteral("2E+2x") << 200.0;
    QTest::newRow("tab before") << QStringLiteral("\t8") << 8.0;
    QTest::newRow("huge exponent") << QStringLiteral("1e999") << DBL_MAX;
    QTest::newRow("tiny exponent") << QStringLiteral("1e-999") << 0.0;
    // A double reaches from about 4.9e-324 to 1.8e308, so 400 zeros leave that range by digits
    // alone.
    const QString zeros(400, QLatin1Char('0'));
    QTest::newRow("tiny without exponent")
        << QStringLiteral("0.") + zeros + QStringLiteral("1") << 0.0;
    QTest::newRow("negative tiny") << QStringLiteral("-0.") + zeros + QStringLiteral("7") << -0.0;
    // Digits and exponent must be weighed together: 1e400 times 1e-10 is still 1e390, and the next
    // row's 1e-401 times 1e5 is 1e-396, still 0.
    QTest::newRow("huge despite a negative exponent")
        << QStringLiteral("1") + zeros + QStringLiteral("e-10") << DBL_MAX;
    QTest::newRow("tiny despite a positive exponent")
        << QStringLiteral("0.") + zeros + QStringLiteral("1e5") << 0.0;
    QTest::newRow("huge without exponent") << QStringLiteral("9") + zeros << DBL_MAX;
    QTest::newRow("exponent beyond any integer")
        << QStringLiteral("1e") + QString(40, QLatin1Char('9')) << DBL_MAX;
}

void TestNumberPrefix::counts()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(core::numberPrefix(text), value);
}

QTEST_APPLESS_MAIN(TestNumberPrefix)
#include "test_numberprefix.moc"
