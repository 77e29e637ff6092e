#pragma once

#include "orders/MeasureFlags.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The print record of one label job: the 41 values of core::printfields,
// built from the order on the screen and the chosen cell. No window here.
namespace tagprint::run {

inline const QString CrLf = QStringLiteral("\r\n");

// One line of a block, split at its first ASCII colon.
struct KeyValue
{
    QString key;
    QString value;
    bool operator==(const KeyValue&) const = default;
};

// The lines of a text scanned CR by CR: each line ends at a CR, which goes
// with the one character after it (normally the LF); what is left without
// a CR is dropped. A line with ":" gives the text before it as key and the
// rest, colon included, as value; one without gives key "" and " " + the
// line trimmed.
QList<KeyValue> splitLines(const QString& text);

// The size's lines for the tag: the measurements the flags select (body
// length, chest, hip, weight), then the size. "" when the size has no
// measurement row or the flags are exactly "000".
QString sizeBlock(const std::optional<orders::flags::Measurements>& row, const QString& flags,
                  const QString& size);

// What the record is made of, as the main window holds it.
struct RecordInputs
{
    QString styleNo;   // Text2
    QString styleName; // Text4
    QString price;     // Text3, as shown
    QString quality;   // Text14, lines ending in CR LF
    QString origin;    // Text16
    QString barcode;   // Label8
    QString flags;     // showsize
    QString size;      // CurSize
    QString color;     // CurColor
    QString quantity;  // CurQty
    bool sample = false;
};

// The value QTY takes: 1 for a sample, else the number the trimmed
// quantity begins with.
double recordQuantity(const RecordInputs& in);

struct PrintRecord
{
    QStringList values; // 41, by position; QTY as its number text
    // Lines past the eighth of either block that hold more than blanks:
    // the record has no field for them.
    QString overflow;
};

PrintRecord buildPrintRecord(const RecordInputs& in,
                             const std::optional<orders::flags::Measurements>& sizeRow);

// Why the values cannot be stored as they are (a text longer than its dBase
// field, a character code page 936 lacks, a quantity beyond its field); ""
// when they fit.
QString unfitValue(const QStringList& values);

} // namespace tagprint::run
