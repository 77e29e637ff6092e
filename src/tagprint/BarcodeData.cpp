/*
 * Builds the data text of a tag's barcode from the entered fields. changebarcode either takes the
 * digits of the style number for UPC-A, or checks and translates style, colour and size in that
 * order for EAN-13 and joins the parts. The first part that fails ends the work with a message and
 * the field it concerns. The tables answer an unknown key with an empty string, which serves as
 * the failure sign for the style parts but not for sizes.
 */
#include "tagprint/BarcodeData.h"
#include "core/Blanks.h"

#include "core/NumberPrefix.h"

#include <QHash>

#include <cmath>

namespace tagprint {

namespace {

const QHash<QString, QString>& styleLetters()
{
    static const QHash<QString, QString> table{
        {"C", "1"}, {"M", "2"}, {"B", "3"}, {"F", "4"}, {"S", "5"}};
    return table;
}

// Two-letter codes come from 11-character style numbers, one-letter codes
// from all others; one table serves both.
const QHash<QString, QString>& styleCodes()
{
    static const QHash<QString, QString> table{
        {"AC", "1"}, {"DA", "2"}, {"LA", "3"}, {"KO", "4"}, {"MA", "5"}, {"TS", "6"},
        {"NO", "7"}, {"IF", "8"}, {"ET", "9"}, {"A", "1"},  {"B", "2"},  {"C", "3"},
        {"D", "4"},  {"E", "5"},  {"F", "6"},  {"G", "7"},  {"H", "8"}};
    return table;
}

const QHash<QString, QString>& sizeCodes()
{
    static const QHash<QString, QString> table{
        {"F", "00"},   {"XS", "01"},  {"S", "02"},   {"M", "03"},  {"L", "04"},
        {"LL", "05"},  {"60", "06"},  {"70", "07"},  {"80", "08"}, {"90", "09"},
        {"100", "10"}, {"110", "11"}, {"120", "12"}, {"130", "13"}};
    return table;
}

// The last c characters of the first m characters, trimmed.
QString piece(const QString& s, int m, int c)
{
    // Position m is the last character taken: m 4 and c 3 give characters 2 to 4. When s is
    // shorter than m, the piece is counted back from the real end of s, so it is not empty merely
    // because position m is missing.
    return core::trimBlanks(s.left(m).right(c));
}

// A plain decimal number: no exponent, no trailing zeros.
QString plainNumber(double value)
{
    // Below this limit a whole number fits qint64 exactly and needs no decimals.
    if (std::abs(value) < 1e15 && value == std::trunc(value)) {
        return QString::number(static_cast<qint64>(value));
    }
    QString text = QString::number(value, 'f', 6);
    // 60.500000 becomes 60.5. The decimal point stops the loop, so zeros before it are kept; a
    // point left at the end is removed next.
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return text;
}

BarcodeResult upcData(const QString& styleNo)
{
    QString digits;
    for (const QChar ch : styleNo) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            digits.append(ch);
        }
    }
    // "AB-1234" has four digits and gets seven zeros, giving 00000001234. More than 11 digits are
    // kept whole, and a style number without digits gives eleven zeros rather than a message.
    if (digits.size() < 11) {
        digits.prepend(QString(11 - digits.size(), QLatin1Char('0')));
    }
    return {digits, BarcodeField::None};
}

BarcodeResult styleMessage()
{
    return {StyleNoMessage, BarcodeField::StyleNo};
}

} // namespace

bool isChildrenFormat(const QString& formatName)
{
    return formatName.contains(QStringLiteral("童装"));
}

QString reduceSize(const QString& trimmedSize, bool childrenFormat)
{
    QString size = trimmedSize;
    // The results are heights listed in sizeCodes, so S becomes 90 and later 09. Other sizes pass
    // unchanged, as they may already be heights.
    if (childrenFormat) {
        if (size == QLatin1String("S(85-95)") || size == QLatin1String("S")) {
            return QStringLiteral("90");
        }
        if (size == QLatin1String("M(100-110)") || size == QLatin1String("M")) {
            return QStringLiteral("110");
        }
        if (size == QLatin1String("L(115-125)") || size == QLatin1String("L")) {
            return QStringLiteral("130");
        }
        return size;
    }
    // Each test works on the result of the one before.
    if (size.startsWith(QLatin1Char('F'))) {
        size = QStringLiteral("F");
    }
    if (size.startsWith(QLatin1Char('S'))) {
        size = QStringLiteral("S");
    }
    if (size.startsWith(QLatin1Char('M'))) {
        size = QStringLiteral("M");
    }
    // The S test above looks at the first character only, so "XS" arrives here whole. "XL" matches
    // none of the tests and is returned as it is.
    if (size.startsWith(QLatin1String("XS"))) {
        size = QStringLiteral("XS");
    }
    if (size.startsWith(QLatin1Char('L'))) {
        size = size.startsWith(QLatin1String("LL")) ? QStringLiteral("LL") : QStringLiteral("L");
    }
    return size;
}

BarcodeResult changebarcode(const BarcodeInput& input)
{
    const QString& s = input.styleNo;
    if (!input.ean13) {
        return upcData(s);
    }
    // The length is that of the untrimmed text, so a trailing blank counts and can change which
    // layout is used below.
    const qsizetype n = s.size();

    // Traced with style CX12XB3456, colour 01 and size M: C gives 1, characters 3 and 4 give 12, B
    // gives 2, then come 3 and 456, the colour 01 and the size code 03, together 112234560103.
    const QString part1 = styleLetters().value(piece(s, 1, 1));
    if (part1.isEmpty()) {
        return styleMessage();
    }

    // Characters 3 and 4 of a style number without blanks.
    const QString t = piece(s, 4, 3);
    const QString part2 = core::trimBlanks(t.left(2).right(1));
    const QString part3 = t.right(1);

    // k is the position of the last character of the style code, and the parts after it are
    // counted from there. With 11 characters the code fills positions 6 and 7, else position 6
    // alone, so one digit and then three follow in both layouts.
    const int k = n == 11 ? 7 : 6;
    const QString code = n == 11 ? piece(s, 7, 2) : piece(s, 6, 1);
    const QString part4 = code.isEmpty() ? QString() : styleCodes().value(code);
    if (part4.isEmpty()) {
        return styleMessage();
    }

    const QString part5 = piece(s, k + 1, 1);
    if (part5.isEmpty()) {
        return styleMessage();
    }
    const QString part6 = piece(s, k + 4, 3);
    if (part6.isEmpty()) {
        return styleMessage();
    }

    QString part7 = core::trimBlanks(input.color);
    if (part7.isEmpty()) {
        return {ColorMessage, BarcodeField::Color};
    }
    // "01,RED" keeps 01.
    const qsizetype comma = part7.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        part7 = part7.left(comma);
    }

    // Reducing comes before the lookup, because the table knows the short forms and not texts such
    // as "SMALL".
    const QString size =
        reduceSize(core::trimBlanks(input.size), isChildrenFormat(input.formatName));
    if (size.isEmpty()) {
        return {SizeMessage, BarcodeField::Size};
    }
    QString part8 = sizeCodes().value(size);
    if (part8.isEmpty()) {
        // A size outside the table is no error. It goes in as text, unless the style number ends
        // in S or L: a size whose number prefix is 7 then becomes 67 or 47.
        part8 = size;
        if (s.endsWith(QLatin1Char('S'))) {
            part8 = plainNumber(core::numberPrefix(size) + 60);
        } else if (s.endsWith(QLatin1Char('L'))) {
            part8 = plainNumber(core::numberPrefix(size) + 40);
        }
    }

    // The parts are joined as text, not added, so codes such as 00 keep their leading zeros.
    return {part1 + part2 + part3 + part4 + part5 + part6 + part7 + part8, BarcodeField::None};
}

} // namespace tagprint
