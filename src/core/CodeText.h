#pragma once

#include <QString>

// Routines on short code texts (style numbers, colour and size codes).
// Positions count characters from 1; a digit is 0-9 only, a letter A-Z or
// a-z, and every other character is a separator.
namespace core::Load {

// The text is not empty and begins with a digit 0-9 (not a full-width one).
bool isDigitFirst(const QString& text);

// n characters "0"; empty for n <= 0.
QString zeroString(int n);

// A digit or a letter.
bool isAlnum(QChar ch);

// Position of the n-th separator; 0 for n <= 0 or when there are fewer.
int sepPos(int n, const QString& text);

// The text with its digit groups padded with "0" to the group widths of the
// template: "7" with "NN" is "07", "1-2-3" with "NN-NN-NN" is "01-02-03".
// A text holding both a letter and a separator comes back unchanged.
QString fitTemplate(const QString& text, const QString& templ);

// Position of sought in text, letters compared without regard to case;
// 0 when absent or text is empty, 1 for an empty sought text.
int inText(const QString& text, const QString& sought);

} // namespace core::Load
