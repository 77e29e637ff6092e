#pragma once

#include <QString>

#include <cstdint>

namespace import {

// A number as a cell's text reads it: plain decimal form, no grouping, no
// trailing ".0", rounded to 15 significant digits ("0.30000000000000004" is
// "0.3", 1E+20 is "100000000000000000000").
QString numberText(double value);

// A whole number's text, as numberText() writes it.
QString wholeNumberText(long long value);

// The text Excel shows for an error value code of a cell ("#DIV/0!").
QString errorValueText(std::uint8_t code);

// A column by its letters, 1 is "A", 27 "AA".
QString columnLetters(int column);

} // namespace import
