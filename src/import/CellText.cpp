#include "import/CellText.h"

#include <charconv>
#include <cmath>

namespace import {

namespace {

// "1.23456789012346e+17" as "123456789012346000", "1e-05" as "0.00001".
QString withoutExponent(const QString& text)
{
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0) {
        return text;
    }
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    QString sign;
    if (mantissa.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        mantissa.remove(0, 1);
    }
    qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    if (point < 0) {
        point = mantissa.size();
    } else {
        mantissa.remove(point, 1);
    }
    const qsizetype newPoint = point + exponent;
    QString digits;
    if (newPoint <= 0) {
        digits = QStringLiteral("0.") + QString(-newPoint, QLatin1Char('0')) + mantissa;
    } else if (newPoint >= mantissa.size()) {
        digits = mantissa + QString(newPoint - mantissa.size(), QLatin1Char('0'));
    } else {
        digits = mantissa.left(newPoint) + QLatin1Char('.') + mantissa.mid(newPoint);
    }
    return sign + digits;
}

} // namespace

QString numberText(double value)
{
    if (!std::isfinite(value)) {
        return QString();
    }
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    // The shortest text that reads back as the value is the 15-digit
    // rounding whenever it has 15 significant digits or fewer (any such
    // decimal survives the trip through a double); only longer ones need the
    // slower rounding.
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    int significant = 0;
    bool leading = true;
    for (const char* p = buffer; p != written.ptr && *p != 'e'; ++p) {
        if (*p >= '1' && *p <= '9') {
            leading = false;
        }
        if (*p >= '0' && *p <= '9' && !leading) {
            ++significant;
        }
    }
    if (significant > 15) {
        written =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    }
    return withoutExponent(QString::fromLatin1(buffer, written.ptr - buffer));
}

QString errorValueText(std::uint8_t code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    default:
        return QStringLiteral("#N/A");
    }
}

QString columnLetters(int column)
{
    QString letters;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        letters.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

} // namespace import
