/*
 * Raises quantities by a percentage picked by mode, rounding the share up and adding one. The
 * formula works in 64 bits, and the functions around it differ in how they meet the 32-bit limits:
 * one clamps, while the cell and grid versions return nothing. The grid version builds its values
 * in a copy, so a failure leaves the caller's cells as they were.
 */
#include "import/LossAllowance.h"

#include "core/NumberPrefix.h"

#include <algorithm>
#include <limits>

namespace import {

namespace {

constexpr std::int64_t Low = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t High = std::numeric_limits<std::int32_t>::max();

int percentOf(std::int16_t mode)
{
    switch (mode) {
    case LossFactory:
        return 5;
    case LossKeyanfang:
        return 1;
    case LossLuotang:
        return 6;
    default:
        return 0;
    }
}

} // namespace

std::int64_t lossAllowance(std::int32_t q, std::int16_t mode)
{
    const int p = percentOf(mode);
    if (p == 0 || q == 0) {
        return q;
    }
    // Widened before multiplying, since q * 6 leaves 32 bits from about 358 million.
    const std::int64_t share = std::int64_t{q} * p;
    // Division truncates towards zero, which is already the ceiling of a
    // negative share.
    const std::int64_t up = share / 100 + (share % 100 > 0 ? 1 : 0);
    // q = 50 at 5 %: share 250, up 3, result 54. q = -50: share -250, up -2, result -51.
    return q + up + 1;
}

std::int32_t jscal(std::int32_t q, std::int16_t mode)
{
    return static_cast<std::int32_t>(std::clamp(lossAllowance(q, mode), Low, High));
}

std::optional<std::int32_t> lossCellValue(const QString& text, std::int16_t mode)
{
    const double v = core::roundHalfEven(core::numberPrefix(text));
    // Negated so that a NaN fails as well; the cast below is only defined inside this range.
    if (!(v >= double(Low) && v <= double(High))) {
        return std::nullopt;
    }
    const std::int64_t result = lossAllowance(static_cast<std::int32_t>(v), mode);
    if (result < Low || result > High) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(result);
}

std::optional<std::int32_t> applyLoss(LossGrid& cells, int sizeMax, int colorMax, std::int16_t mode)
{
    const int lastColumn = std::min(sizeMax, int(cells[0].size()) - 1);
    const int lastRow = std::min(colorMax, int(cells.size()) - 1);
    LossGrid result = cells;
    std::int64_t total = 0;
    for (int c = 0; c <= lastColumn; ++c) {
        for (int r = 0; r <= lastRow; ++r) {
            const std::optional<std::int32_t> value = lossCellValue(cells[r][c], mode);
            if (!value) {
                return std::nullopt;
            }
            total += *value;
            result[r][c] = QString::number(*value);
        }
    }
    // Checking after the loop is enough: 42 values of 32 bits cannot overflow the 64-bit sum.
    if (total < Low || total > High) {
        return std::nullopt;
    }
    cells = result;
    return static_cast<std::int32_t>(total);
}

} // namespace import
