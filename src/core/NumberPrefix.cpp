/*
 * Reads a leading number out of free text and rounds doubles to whole numbers. numberPrefix first
 * gathers the accepted characters, without blanks, into a plain ASCII string and then converts
 * that in one go. Only when the conversion reports a number out of range does isTiny decide
 * between zero and the largest double.
 */
#include "core/NumberPrefix.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace core {

namespace {

bool isBlank(QChar c)
{
    // Other spacing, such as a carriage return or a no-break space, ends the number.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept digits of other scripts, which do not fit the ASCII string
    // being built.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// For a number a double cannot hold: whether it is too small rather than too
// large, from the decimal place of its first significant digit.
bool isTiny(const std::string& number)
{
    const std::size_t e = number.find('e');
    const std::string mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) {
        // A mantissa of zeros is zero whatever its exponent.
        return true;
    }
    // The power of ten of the first significant digit: "250" gives 2, "0.004" gives -3.
    long long place = first < point ? (long long)(point - first - 1) : -(long long)(first - point);
    long long exponent = 0;
    bool negative = false;
    if (e != std::string::npos) {
        for (std::size_t k = e + 1; k < number.size(); ++k) {
            if (number[k] == '-') {
                negative = true;
            } else if (number[k] >= '0' && number[k] <= '9') {
                // Capped so that a long row of exponent digits cannot overflow; the cap still
                // outweighs the place.
                exponent = std::min(exponent * 10 + (number[k] - '0'), 1000000000000LL);
            }
        }
    }
    // "1e-400" gives -400 and is tiny; "0.001e400" gives 397 and is too large.
    return place + (negative ? -exponent : exponent) < 0;
}

} // namespace

double numberPrefix(const QString& text)
{
    std::string number;
    bool seenDigit = false;
    bool seenPoint = false;
    int i = 0;
    const int n = int(text.size());

    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i])) {
            ++i;
        }
    };

    skipBlanks();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        number += char(text[i].unicode());
        ++i;
    }
    for (;; ++i) {
        skipBlanks();
        if (i >= n) {
            break;
        }
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            number += char(c.unicode());
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            number += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    // A lone sign or point is no number.
    if (!seenDigit) {
        return 0.0;
    }

    // Exponent: only taken when at least one digit follows.
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        // Looks ahead with its own index and string, so "5 eggs" stays 5 when no digit follows the
        // "e".
        int j = i + 1;
        std::string exponent = "e";
        auto skip = [&] {
            while (j < n && isBlank(text[j])) {
                ++j;
            }
        };
        skip();
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            exponent += char(text[j].unicode());
            ++j;
        }
        bool expDigit = false;
        for (;; ++j) {
            skip();
            if (j >= n || !isAsciiDigit(text[j])) {
                break;
            }
            exponent += char(text[j].unicode());
            expDigit = true;
        }
        if (expDigit) {
            number += exponent;
        }
    }

    // from_chars: independent of the locale's decimal point.
    const bool negative = number[0] == '-';
    // from_chars accepts no leading plus, so the sign is left out here and a minus is put back at
    // the end.
    const std::size_t start = (number[0] == '-' || number[0] == '+') ? 1 : 0;
    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(number.data() + start, number.data() + number.size(), value);
    (void)ptr;
    // from_chars leaves value unchanged in this case, so the result must be set here.
    if (ec == std::errc::result_out_of_range) {
        value = isTiny(number.substr(start)) ? 0.0 : DBL_MAX;
    }
    return negative ? -value : value;
}

double roundHalfEven(double value)
{
    // floor goes downwards for negative values too, so rest is never negative: -2.5 gives -3 and
    // 0.5, and as -3 is odd the result is -2.
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest != 0.5) {
        return rest < 0.5 ? floor : floor + 1;
    }
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

} // namespace core
