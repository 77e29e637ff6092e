/*
 * Pairs the installed printers' names with the row to select, telling the operator when there are
 * none.
 */
#include "windows/PrinterChoice.h"

#include "core/MessageBoxService.h"
#include "printers/CurrentPrinter.h"

namespace windows {

PrinterChoice installedPrinterChoice(QWidget* parent)
{
    PrinterChoice choice;
    choice.names = printers::currentPrinter().installedPrinters();
    if (choice.names.isEmpty()) {
        core::msgBox(QStringLiteral("没有可用的打印机！"), QString(), core::MsgButtons::Ok,
                     core::MsgIcon::Information, parent);
        return choice;
    }
    const qsizetype current = choice.names.indexOf(printers::currentPrinter().DeviceName);
    // indexOf gives -1 when the current printer is not among the names; row 0 exists here because
    // an empty list has already returned.
    choice.row = current < 0 ? 0 : int(current);
    return choice;
}

} // namespace windows
