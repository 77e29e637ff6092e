#pragma once

#include <QString>

// The barcode data of a tag, built from the style number, the colour and the
// size of the chosen cell. No widget: the main window hands in its fields.
namespace tagprint {

// The barcode messages; a result that is one of these is not data.
inline const QString StyleNoMessage = QStringLiteral("请检查STYLE NO");
inline const QString ColorMessage = QStringLiteral("请输入Color NO");
inline const QString SizeMessage = QStringLiteral("请输入Size");

// The data text that means "nothing built since a new order or query".
inline const QString EmptyBarcode = QStringLiteral("000000000000");

struct BarcodeInput
{
    QString styleNo;    // as typed, not trimmed
    bool ean13 = true;  // false: UPC-A
    QString color;      // colour text of the chosen row, as shown
    QString size;       // size header of the chosen column, as shown
    QString formatName; // text of the tag format box
};

// Which field a message is about, so the window can move the focus there.
enum class BarcodeField
{
    None,
    StyleNo,
    Color,
    Size
};

struct BarcodeResult
{
    QString text; // the data digits, or one of the messages above
    BarcodeField field = BarcodeField::None;
};

// EAN-13: 12 data digits from the style letter, style digits, style code,
// colour and size tables (letters compare case-sensitively). UPC-A: the
// style number's digits, padded with zeros in front to at least 11. No check
// digit: the barcode control adds it.
BarcodeResult changebarcode(const BarcodeInput& input);

// The size as the EAN-13 size table wants it: children's formats map S/M/L
// to their heights, others cut descriptive sizes ("SMALL") to their letter.
QString reduceSize(const QString& trimmedSize, bool childrenFormat);

// True when a tag format's name marks a children's format.
bool isChildrenFormat(const QString& formatName);

} // namespace tagprint
