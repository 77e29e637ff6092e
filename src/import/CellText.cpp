#include "import/CellText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace import {

namespace {

// A short text of ASCII characters (digits, sign, point) as a QString, made
// in place: this is the one allocation a number's text needs.
QString asciiText(const char* begin, const char* end)
{
    QString text(end - begin, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char* p = begin; p != end; ++p) {
        *out++ = char16_t(static_cast<unsigned char>(*p));
    }
    return text;
}

// Room for the longest plain decimal a double can need: a sign, "0.", the
// 323 zeros of the smallest subnormal and 17 digits.
constexpr std::size_t PlainRoom = 400;

// `text` as to_chars writes it ("1.23456789012346e+17", "-1e-05") moved into
// plain decimal in `out` ("123456789012346000", "-0.00001"); returns the end.
char* withoutExponent(const char* text, const char* end, char* out)
{
    const char* e = static_cast<const char*>(std::memchr(text, 'e', std::size_t(end - text)));
    if (!e) {
        std::memcpy(out, text, std::size_t(end - text));
        return out + (end - text);
    }
    int exponent = 0;
    const char* p = e + 1;
    const bool negativeExponent = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) {
        ++p;
    }
    std::from_chars(p, end, exponent);
    if (negativeExponent) {
        exponent = -exponent;
    }
    if (text != e && *text == '-') {
        *out++ = '-';
        ++text;
    }
    // The mantissa's digits without its point, and where the point was.
    char digits[32];
    std::ptrdiff_t count = 0;
    std::ptrdiff_t point = -1;
    for (const char* d = text; d != e && count < std::ptrdiff_t(sizeof digits); ++d) {
        if (*d == '.') {
            point = count;
        } else {
            digits[count++] = *d;
        }
    }
    if (point < 0) {
        point = count;
    }
    const std::ptrdiff_t newPoint = point + exponent;
    if (newPoint <= 0) {
        *out++ = '0';
        *out++ = '.';
        std::memset(out, '0', std::size_t(-newPoint));
        out += -newPoint;
        std::memcpy(out, digits, std::size_t(count));
        out += count;
    } else if (newPoint >= count) {
        std::memcpy(out, digits, std::size_t(count));
        out += count;
        std::memset(out, '0', std::size_t(newPoint - count));
        out += newPoint - count;
    } else {
        std::memcpy(out, digits, std::size_t(newPoint));
        out += newPoint;
        *out++ = '.';
        std::memcpy(out, digits + newPoint, std::size_t(count - newPoint));
        out += count - newPoint;
    }
    return out;
}

constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Most fractions in a workbook are short decimals (prices, weights). When
// |value| is the double nearest m / 10^k, for a whole m below 10^15 and k as
// small as can be, that decimal is the only one of 15 significant digits or
// fewer that reads back as the value, so it is the text; it is found with a
// few multiplications instead of a general conversion. Writes it to `out`
// and returns the end, or nullptr when there is no such decimal.
char* shortDecimal(double value, char* out)
{
    const double magnitude = std::fabs(value);
    for (int k = 1; k < int(std::size(PowersOfTen)); ++k) {
        const double scaled = magnitude * PowersOfTen[k];
        if (scaled >= 1e15) {
            return nullptr;
        }
        const double whole = std::nearbyint(scaled);
        if (whole / PowersOfTen[k] != magnitude) {
            continue;
        }
        auto m = static_cast<unsigned long long>(whole);
        unsigned long long divisor = 1;
        for (int i = 0; i < k; ++i) {
            divisor *= 10;
        }
        if (std::signbit(value)) {
            *out++ = '-';
        }
        out = std::to_chars(out, out + 20, m / divisor).ptr;
        *out++ = '.';
        m %= divisor;
        for (int i = k - 1; i >= 0; --i) {
            out[i] = char('0' + m % 10);
            m /= 10;
        }
        out += k;
        while (out[-1] == '0') {
            --out;
        }
        return out;
    }
    return nullptr;
}

} // namespace

QString numberText(double value)
{
    if (!std::isfinite(value)) {
        return QString();
    }
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        return wholeNumberText(static_cast<long long>(value));
    }
    char buffer[64];
    if (const char* end = shortDecimal(value, buffer)) {
        return asciiText(buffer, end);
    }
    // The shortest text that reads back as the value is the 15-digit
    // rounding whenever it has 15 significant digits or fewer (any such
    // decimal survives the trip through a double); only longer ones need the
    // slower rounding.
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
    char plain[PlainRoom];
    const char* end = withoutExponent(buffer, written.ptr, plain);
    return asciiText(plain, end);
}

QString wholeNumberText(long long value)
{
    // Sizes, colours and quantities are mostly small whole numbers: their
    // texts are made once, in storage that lives as long as the program, so
    // handing one out copies no data and counts no reference.
    constexpr int Shared = 1000;
    struct Table
    {
        char16_t digits[Shared][3];
        QString texts[Shared];
        Table()
        {
            for (int i = 0; i < Shared; ++i) {
                int length = 0;
                if (i >= 100) {
                    digits[i][length++] = char16_t(u'0' + i / 100);
                }
                if (i >= 10) {
                    digits[i][length++] = char16_t(u'0' + i / 10 % 10);
                }
                digits[i][length++] = char16_t(u'0' + i % 10);
                texts[i] = QString::fromRawData(reinterpret_cast<const QChar*>(digits[i]), length);
            }
        }
    };
    static const Table table;
    if (value >= 0 && value < Shared) {
        return table.texts[value];
    }
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return asciiText(buffer, written.ptr);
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
