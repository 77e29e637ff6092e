#pragma once

#include "core/PrintDialogService.h"

class QWidget;

// The print dialog's settings against the printer layer.
namespace printers::prn1 {

// What the dialog opens with: the current printer, its copies, orientation
// and duplex, and its default paper.
core::PrintDialogSettings printDialogStart();

// Writes what the operator confirmed as the defaults of the chosen printer,
// as a properties sheet would: another printer becomes the default printer
// and the current printer first; then orientation with duplex, the copy
// count (kept from 1 to 32767) and the paper (the printer's paper of that
// name, else of that size; none found leaves the paper alone).
void applyPrintDialogChoice(const core::PrintDialogSettings& chosen, QWidget* window);

} // namespace printers::prn1
