#pragma once

#include <QString>

namespace core {

// The number a text begins with: leading blanks skipped, then an optional
// sign, digits with at most one decimal point and an optional exponent
// (e or E); blanks inside the number are skipped; the first other character
// ends it. A text without such a prefix counts 0. "12 pcs" is 12, "1 200" is
// 1200, "1,200" is 1. An exponent beyond the double range gives the largest
// finite value of that sign, never infinity.
double numberPrefix(const QString& text);

// Rounds to a whole number with halves to the even neighbour (2.5 gives 2,
// 3.5 gives 4), whatever rounding mode is in force: the rule of the grid's
// totals, the copy counts and the loss allowance.
double roundHalfEven(double value);

} // namespace core
