#pragma once

#include <QStringList>

class QWidget;

namespace windows {

// The installed printers for a printer list, and the row to select: the
// current printer's, else the first. With no printer installed the operator
// is told, and the row is -1.
struct PrinterChoice
{
    QStringList names;
    int row = -1;
};

PrinterChoice installedPrinterChoice(QWidget* parent);

} // namespace windows
