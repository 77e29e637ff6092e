/*
 * Looks up an entry by the start of its text, whatever the letter case, and expects the index of
 * the first match or -1. The string lists of the data tables are packed into a KeyList by
 * keyList(), and findTypeAhead() searches that. One test compares with fixed indexes, one takes
 * QString's own prefix compare as its reference, and the last reads a KeyList back to show that
 * packing leaves the texts unchanged.
 */
#include "orders/TypeAhead.h"

#include <QTest>

class TestLookupTypeAhead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_data();
    void find();
    void foldsAsStringCompare_data();
    void foldsAsStringCompare();
    void entriesKeptWhole();
};

namespace {

orders::KeyList keyList(const QStringList& texts)
{
    orders::KeyList keys;
    for (const QString& text : texts)
        keys.append(text);
    return keys;
}

} // namespace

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
    // X1 does not match; AB and ab2 both begin with aB, so the lower index, 1, wins.
    QTest::newRow("first of several") << QStringList{"X1", "AB", "ab2"} << "aB" << 1;
    // Every text begins with the empty one, so the first entry is found; an empty list still gives
    // -1.
    QTest::newRow("empty text: the first entry") << list << "" << 0;
    QTest::newRow("empty text, empty list") << QStringList{} << "" << -1;
    QTest::newRow("empty list") << QStringList{} << "A" << -1;
    QTest::newRow("after an empty entry") << QStringList{"", "A"} << "a" << 1;
    QTest::newRow("chinese") << QStringList{"童装1", "小吊"} << "小" << 1;
}

void TestLookupTypeAhead::find()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, typed);
    QFETCH(int, index);
    QCOMPARE(orders::findTypeAhead(keyList(entries), typed), index);
}

// The folded search finds what a case-insensitive QString compare finds,
// beyond A to Z too.
void TestLookupTypeAhead::foldsAsStringCompare_data()
{
    QTest::addColumn<QString>("typed");
    // Samples where folding is hard: ς and σ are two small forms of one letter, ß and ﬃ have
    // longer forms in capitals, and the Deseret letters take two UTF-16 units each.
    const QStringList typed{"ärm",   "ÄRMEL", "σίσυ", "ΣΊΣΥΦΟΣ", "ς", "ǆ", "ǅa", "ǅ", "STRASSE",
                            "straß", "ﬃ",     "𐐨",    "𐐀𐐁",      "İ", "i", "ı",  "K", "ꭰ"};
    for (const QString& t : typed)
        QTest::newRow(qPrintable(t)) << t;
}

void TestLookupTypeAhead::foldsAsStringCompare()
{
    QFETCH(QString, typed);
    const QStringList entries{"B1", "Ärmel",   "ΣΊΣΥΦΟΣ", "σίσυφος", "Ǆa",
                              "ǅa", "strasse", "STRAẞE",  "ﬃx",      "𐐀𐐁x",
                              "𐐨𐐩", "İx",      "ıy",      "KELVIN",  "Ꭰx"};
    // The loop stops at the first hit, so expected is the lowest matching index, or stays -1 when
    // no entry begins with the typed text.
    int expected = -1;
    for (int i = 0; i < entries.size() && expected < 0; ++i)
        if (entries.at(i).startsWith(typed, Qt::CaseInsensitive))
            expected = i;
    QCOMPARE(orders::findTypeAhead(keyList(entries), typed), expected);
}

void TestLookupTypeAhead::entriesKeptWhole()
{
    const QStringList texts{"", "Ärmel", "𐐀x", "a b "};
    const orders::KeyList keys = keyList(texts);
    // The empty text counts as an entry of its own, hence four keys.
    QCOMPARE(keys.size(), 4);
    QCOMPARE(keys.toStringList(), texts);
    QCOMPARE(keys.at(2).toString(), QStringLiteral("𐐀x"));
}

QTEST_APPLESS_MAIN(TestLookupTypeAhead)
#include "test_lookup_typeahead.moc"
