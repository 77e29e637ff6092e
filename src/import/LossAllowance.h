#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The loss allowance: a few more tags per quantity, by a rule chosen by the
// order source.
namespace import {

// The loss modes; any other number leaves a quantity as it is.
enum LossModes : std::int16_t
{
    LossNone = 0,
    LossFactory = 1,   // 工厂, 外发: 5 %
    LossKeyanfang = 3, // 柯岩坊: 1 %
    LossLuotang = 4,   // 洛棠: 6 %
};

// The quantity with the allowance, exact in whole numbers: q unchanged for
// mode 0 (and any unknown mode), 0 for q = 0, else q + ceil(q * p / 100) + 1.
// Wide enough for every 32-bit quantity.
std::int64_t lossAllowance(std::int32_t q, std::int16_t mode);

// The same, stopping at the 32-bit limits where the result goes beyond them.
std::int32_t jscal(std::int32_t q, std::int16_t mode);

// One quantity cell: the number its text begins with, rounded to a whole
// number with halves to the even neighbour, passed through the allowance.
// Empty when the cell's number or its result lies beyond 32 bits.
std::optional<std::int32_t> lossCellValue(const QString& text, std::int16_t mode);

// The quantity cells, row by row, as the main window's grid holds them.
using LossGrid = std::array<std::array<QString, 6>, 7>;

// The allowance over the shown part of the grid: columns 0..sizeMax, within
// each the rows 0..colorMax, clipped to the grid. Each walked cell's text
// becomes its new value in plain decimal ("2.5" becomes "4" in mode 1, a
// blank cell "0"); the result is the sum of the new values. When a cell or
// the total would go beyond 32 bits nothing is rewritten and the result is
// empty.
std::optional<std::int32_t> applyLoss(LossGrid& cells, int sizeMax, int colorMax,
                                      std::int16_t mode);

} // namespace import
