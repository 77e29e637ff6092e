/*
 * Checks two text trimmers and the twips-to-pixel conversion as plain functions, with no
 * application object. The trim rows feed one text to both trimmers and hold a separate expected
 * result for each, so a row shows where the two differ.
 */
#include "core/Blanks.h"
#include "core/Twips.h"

#include <QTest>

class TestBlanks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trims_data();
    void trims();
    void twipsToNearestPixel();
};

void TestBlanks::trims_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("blanks");
    QTest::addColumn<QString>("spacesAndTabs");
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("spaces only") << "   "
                                 << ""
                                 << "";
    QTest::newRow("both ends") << "  A-2091 "
                               << "A-2091"
                               << "A-2091";
    QTest::newRow("inner kept") << " a b "
                                << "a b"
                                << "a b";
    // The row that tells the functions apart: trimBlanks leaves tabs, trimSpacesAndTabs takes them
    // off.
    QTest::newRow("tab stays for trim") << "\tRED\t"
                                        << "\tRED\t"
                                        << "RED";
    QTest::newRow("full-width space stays")
        << QString::fromUtf8("\u3000红 ") << QString::fromUtf8("\u3000红")
        << QString::fromUtf8("\u3000红");
}

void TestBlanks::trims()
{
    QFETCH(QString, text);
    QFETCH(QString, blanks);
    QFETCH(QString, spacesAndTabs);
    QCOMPARE(core::trimBlanks(text), blanks);
    QCOMPARE(core::trimSpacesAndTabs(text), spacesAndTabs);
}

void TestBlanks::twipsToNearestPixel()
{
    static_assert(core::twipsToPixels(0) == 0);
    QCOMPARE(core::twipsToPixels(7), 0);
    // 15 twips make a pixel, as 3075 to 205 shows; 7/15 is below a half and 8/15 above it.
    QCOMPARE(core::twipsToPixels(8), 1);
    QCOMPARE(core::twipsToPixels(3075), 205);
    QCOMPARE(core::twipsToPixels(2175), 145);
    // Negatives round by distance too: -8/15 goes to -1, -7/15 to 0.
    QCOMPARE(core::twipsToPixels(-8), -1);
    QCOMPARE(core::twipsToPixels(-7), 0);
}

QTEST_APPLESS_MAIN(TestBlanks)
#include "test_blanks.moc"
