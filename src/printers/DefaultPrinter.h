#pragma once

#include <QString>

#include <cstdint>

// The default printer, kept in the user's profile entries.
namespace printers::print {

// The n-th field of text between delimiters (n of 1 or less: the first); ""
// when the text has fewer fields.
QString GetField(const QString& text, const QString& delim, std::int16_t n);
// The default printer's name, or "".
QString GetDefaultPrinter();
// Makes name the default printer; false, with nothing changed, when the
// system does not know the printer.
bool SetDefaultPrinter(const QString& name);
// The installed printers' names joined by ";", or "".
QString GetPrinterList();

} // namespace printers::print
