/*
 * Keeps one shared current printer, created on first use from the spooler's default. Choosing a
 * printer copies its name, port, driver and defaults into the object, so later changes in the
 * spooler show only after another selection.
 */
#include "printers/CurrentPrinter.h"

#include "printers/DefaultPrinter.h"
#include "printers/Spooler.h"

#include <memory>

namespace printers {

QStringList CurrentPrinter::installedPrinters() const
{
    return spooler().printerNames();
}

bool CurrentPrinter::selectByName(const QString& name)
{
    Spooler& sp = spooler();
    if (!sp.printerNames().contains(name))
        return false;
    DeviceName = name;
    Port = sp.portName(name);
    // Cleared first, so that the former printer's driver does not remain when the new one reports
    // none or cannot be opened.
    DriverName.clear();
    PrinterHandle h(sp, name, PrinterAccess::Use);
    PrinterInfo2 info;
    if (h && sp.getPrinter(h.get(), &info)) {
        if (info.pDriverName)
            DriverName = QString::fromLocal8Bit(*info.pDriverName);
        if (info.pDevMode) {
            const DevMode& dm = *info.pDevMode;
            Copies = dm.dmCopies;
            Orientation = dm.dmOrientation;
            Duplex = dm.dmDuplex;
            DeviceSettings = dm;
        }
    }
    return true;
}

void CurrentPrinter::selectDefault()
{
    *this = CurrentPrinter();
    const QString name = printers::print::GetDefaultPrinter();
    if (!name.isEmpty())
        selectByName(name);
}

namespace {
// Holds the single instance that currentPrinter fills and resetCurrentPrinter empties.
std::unique_ptr<CurrentPrinter>& holder()
{
    static std::unique_ptr<CurrentPrinter> current;
    return current;
}
} // namespace

CurrentPrinter& currentPrinter()
{
    auto& current = holder();
    if (!current) {
        current = std::make_unique<CurrentPrinter>();
        current->selectDefault();
    }
    return *current;
}

// Destroys the object, so references obtained from currentPrinter before this must not be used
// afterwards.
void resetCurrentPrinter()
{
    holder().reset();
}

} // namespace printers
