#pragma once

#include <QString>

namespace orders {

// The price as the order stores and shows it: an integer part above 1000 gets
// one thousands comma ("1234.56" gives "1,234.56", "1234567" gives
// "1234,567"); everything else comes back as it is. A text that does not
// begin with the digits of its integer part (a sign, blanks, leading zeros,
// an exponent) or whose integer part does not fit 32 bits is left alone, so a
// price is never cut at a wrong place. A formatted price ("1,234") counts as
// 1 and is therefore kept by every later save.
QString formatPrice(const QString& price);

} // namespace orders
