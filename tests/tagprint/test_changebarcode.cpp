/*
 * Runs changebarcode over a table of style number, code kind, colour, size and tag format, and
 * compares the text and the field it returns. A good EAN-13 input gives the text to encode with
 * the field None; a refused one gives a Chinese message as the text and names the input to
 * correct. With the EAN-13 flag off, the text is made from the style number's digits and an empty
 * colour or size is accepted. One build slot serves the whole table, so a new case needs just a
 * new row.
 */
#include "tagprint/BarcodeData.h"

#include <QTest>

using tagprint::BarcodeField;

class TestChangeBarcode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void build_data();
    void build();
};

void TestChangeBarcode::build_data()
{
    QTest::addColumn<QString>("styleNo");
    QTest::addColumn<bool>("ean13");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("field");

    // The field travels as an int, which spares the enum a metatype declaration and lets QCOMPARE
    // print the number on a mismatch.
    const int none = int(BarcodeField::None);
    const int style = int(BarcodeField::StyleNo);
    // The format selects the size table: M gives 03 with the adult format and 11 with the
    // children's one.
    const QString adult = QStringLiteral("成人吊牌");
    const QString kids = QStringLiteral("童装吊牌");

    // The traced table.
    QTest::newRow("M") << "C912XA3456" << true << "05"
                       << "M" << adult << "112134560503" << none;
    QTest::newRow("SMALL") << "C912XA3456" << true << "05"
                           << "SMALL" << adult << "112134560502" << none;
    // With 11 characters the code has three letters: M gives 2, then 23, KKO gives 4, then 7890.
    // The colour is cut at the comma to 12, and LL gives 05.
    QTest::newRow("11 chars, comma colour") << "M123KKO7890" << true << "12,RED"
                                            << "LL" << adult << "223478901205" << none;
    QTest::newRow("children S(85-95)") << "S321YTS6549" << true << "08"
                                       << "S(85-95)" << kids << "521665490809" << none;
    // The suffix S moves a numeric size up by 60, so 25 ends the text as 85.
    QTest::newRow("ends in S: +60") << "C912XA3456-S" << true << "05"
                                    << "25" << adult << "112134560585" << none;
    // The suffix L adds 40, so 36 becomes 76. The AL at the end does not disturb 0123, which is
    // still taken from behind the code ZH.
    QTest::newRow("ends in L: +40") << "F789ZH0123AL" << true << "07"
                                    << "36" << adult << "489801230776" << none;
    // A size the table does not know is passed on as typed. The result is then no valid EAN-13
    // data, yet no field is reported.
    QTest::newRow("XL unchanged") << "C912XA3456" << true << "05"
                                  << "XL" << adult << "1121345605XL" << none;
    QTest::newRow("bad letter") << "X912XA3456" << true << "05"
                                << "M" << adult << "请检查STYLE NO" << style;
    QTest::newRow("bad code") << "C912XZ3456" << true << "05"
                              << "M" << adult << "请检查STYLE NO" << style;
    QTest::newRow("no colour") << "C912XA3456" << true << ""
                               << "M" << adult << "请输入Color NO" << int(BarcodeField::Color);
    // The digits of the style number, 9123456, are filled with zeros on the left to 11 places, the
    // length UPC-A data needs.
    QTest::newRow("UPC") << "C912XA3456" << false << ""
                         << "" << adult << "00009123456" << none;
    QTest::newRow("UPC dashes") << "AB-12345-6" << false << "x"
                                << "y" << adult << "00000123456" << none;

    // Edge cases around the table.
    QTest::newRow("lower-case letter") << "c912XA3456" << true << "05"
                                       << "M" << adult << "请检查STYLE NO" << style;
    QTest::newRow("lower-case code") << "C912Xa3456" << true << "05"
                                     << "M" << adult << "请检查STYLE NO" << style;
    // XA is accepted in styles of 10 and 12 characters, but at 11 characters the same letters
    // followed by a digit are refused.
    QTest::newRow("11 chars one-letter code is not read")
        << "C912XA34567" << true << "05"
        << "M" << adult << "请检查STYLE NO" << style;
    QTest::newRow("children M") << "C912XA3456" << true << "05"
                                << "M" << kids << "112134560511" << none;
    QTest::newRow("children XL stays") << "C912XA3456" << true << "05"
                                       << "XL" << kids << "1121345605XL" << none;
    // XL counts as 0 when the suffix asks for a sum: 0 + 40 gives the size part 40, and the
    // letters do not come through as they do without a suffix.
    QTest::newRow("ends in L, no number") << "F789ZH0123AL" << true << "07"
                                          << "XL" << adult
                                          << "48980123074"
                                             "0"
                                          << none;
    // A style that is too short is not refused. The text has 12 characters but holds letters, so a
    // caller cannot take the field None as proof that the text can be drawn.
    QTest::newRow("short style repeats characters") << "C912XA" << true << "05"
                                                    << "M" << adult << "1121A2XA0503" << none;
    QTest::newRow("blank at part 5") << "C912XA 456" << true << "05"
                                     << "M" << adult << "请检查STYLE NO" << style;
    QTest::newRow("style of one letter reuses it") << "C" << true << "05"
                                                   << "M" << adult << "1CC3CC0503" << none;
    QTest::newRow("empty style") << "" << true << "05"
                                 << "M" << adult << "请检查STYLE NO" << style;
    // The outer blanks go first, leaving "12 ,RED"; the cut at the comma then leaves "12 " with
    // its blank, which ends up inside the text.
    QTest::newRow("colour trimmed, cut at comma not trimmed again")
        << "C912XA3456" << true << " 12 ,RED"
        << "M" << adult << "1121345612 03" << none;
    QTest::newRow("blank colour") << "C912XA3456" << true << "   "
                                  << "M" << adult << "请输入Color NO" << int(BarcodeField::Color);
    // A size made of blanks counts as missing, with its own message and field.
    QTest::newRow("no size") << "C912XA3456" << true << "05"
                             << "  " << adult << "请输入Size" << int(BarcodeField::Size);
    QTest::newRow("size trimmed") << "C912XA3456" << true << "05"
                                  << " LLL " << adult << "112134560505" << none;
    // XSMALL has its own entry, 01, next to SMALL with 02.
    QTest::newRow("XS") << "C912XA3456" << true << "05"
                        << "XSMALL" << adult << "112134560501" << none;
    QTest::newRow("FREE") << "C912XA3456" << true << "05"
                          << "FREE" << adult << "112134560500" << none;
    QTest::newRow("height from table") << "C912XA3456" << true << "05"
                                       << "120" << adult << "112134560512" << none;
    // The sum keeps its fraction: 2.5 + 60 gives 62.5, so the point lands in the text.
    QTest::newRow("ends in S, fraction") << "C912XA3456-S" << true << "05"
                                         << "2.5" << adult
                                         << "11213456056"
                                            "2.5"
                                         << none;
    QTest::newRow("UPC only zeros") << "A-000" << false << ""
                                    << "" << adult << "00000000000" << none;
    // Eleven is a minimum width and not a limit: 13 digits come back uncut.
    QTest::newRow("UPC long keeps every digit") << "1234567890123" << false << ""
                                                << "" << adult << "1234567890123" << none;
    // The full-width 1 is not counted as a digit and is dropped, which leaves 2 and ten zeros of
    // filling.
    QTest::newRow("UPC full-width digit dropped") << QStringLiteral("１2") << false << ""
                                                  << "" << adult << "00000000002" << none;
}

void TestChangeBarcode::build()
{
    QFETCH(QString, styleNo);
    QFETCH(bool, ean13);
    QFETCH(QString, color);
    QFETCH(QString, size);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QFETCH(int, field);

    const tagprint::BarcodeResult result =
        tagprint::changebarcode({styleNo, ean13, color, size, format});
    // The text is compared first, so a failing row shows the wrong code or message before its
    // field is looked at.
    QCOMPARE(result.text, expected);
    QCOMPARE(int(result.field), field);
}

QTEST_GUILESS_MAIN(TestChangeBarcode)
#include "test_changebarcode.moc"
