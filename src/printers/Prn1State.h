#pragma once

#include "printers/DevMode.h"

#include <QString>

#include <cstdint>

namespace printers::prn1 {

// The printer layer's own run-long state.
struct Prn1State
{
    // The cached default settings of the printer DevModePrinter names; an
    // empty name means nothing is cached (callers empty it to force a read).
    printers::DevMode DevModeBuf;
    QString DevModePrinter;
    bool PrinterOK = false;          // the last LoadPrinterDevMode could open its printer
    std::int16_t CurOrientation = 0; // last asked for: 1 portrait, 2 landscape
    std::int16_t ChosenPaper = 0;    // paper number last chosen in the chooser
};

Prn1State& state();
void resetState(); // tests

} // namespace printers::prn1
