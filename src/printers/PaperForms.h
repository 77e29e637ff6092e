#pragma once

#include "printers/Spooler.h"

#include <QString>

#include <cstdint>

class QWidget;

// Paper forms of the spooler and the current printer's paper.
namespace printers::prn1 {

struct SizeL
{
    std::int32_t cx = 0; // thousandths of a millimetre
    std::int32_t cy = 0;
};

// Puts the form into the current printer's device context (not its
// defaults). 0: the printer cannot be opened; 1: done; 2: a custom form was
// added first and its name written into formName.
std::int16_t SelectForm(QString& formName, QWidget* window);
// 1-based position of the first form of exactly that size (its name into
// name), or 0.
std::int16_t FindFormBySize(printers::Spooler::Handle handle, SizeL size, QString& name);
// The name when the form was added, "none" (after a message) when not.
QString AddCustomForm(printers::Spooler::Handle handle, SizeL size, const QString& name);
// The driver's number of the paper named so (letter case ignored; the last
// match), or -1.
std::int16_t PaperNumberByName(const QString& printer, const QString& port,
                               const QString& paperName);
void PrintTestPages();

} // namespace printers::prn1
