#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Texts as the spooler hands them over (a pointer to bytes of the system code
// page, or a fixed name field) turned into program texts.
namespace printers::prn1 {

// A null pointer gives " "; otherwise at most 256 bytes up to the first NUL,
// trimmed of blanks.
QString PtrToFixedStr(const char* text);
// The text up to its first NUL, untrimmed; one of 512 bytes or more gives "".
QString PtrToStr(const char* text);
// Cuts text before its first NUL (written back) and returns it trimmed of
// blanks; the argument keeps its blanks.
QString TrimNull(QString& text);
// Bytes 1 to 32 of a name field, each taken as one character on its own.
QString ByteNameToStr(const std::array<char, 32>& bytes);

// A paper name field of the driver: up to its first NUL, all 64 bytes when
// it has none.
QString PaperFieldToStr(const QByteArray& field);

} // namespace printers::prn1
