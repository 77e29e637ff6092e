#pragma once

#include "printers/DevMode.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace printers {

class Spooler;

// The program's current printer: the printer the settings routines write,
// its copies, orientation and duplex as it last took them from the
// printer's defaults, and its device settings (the open device context,
// which a form or paper choice resets at once without touching the
// defaults). At start it is the default printer.
class CurrentPrinter
{
public:
    QString DeviceName;
    QString Port;
    QString DriverName;
    std::int16_t Copies = 1;
    std::int16_t Orientation = 1; // 1 portrait, 2 landscape
    std::int16_t Duplex = 1;
    DevMode DeviceSettings; // the device context's settings

    // The installed printers, in the platform's order.
    QStringList installedPrinters() const;

    // Takes the first installed printer whose name equals name exactly, with
    // its present defaults. False, changing nothing, when there is none.
    bool selectByName(const QString& name);
    // The default printer, or no printer (empty name) when there is none.
    void selectDefault();

    // The device context takes a new settings record (ResetDC).
    void resetDeviceContext(const DevMode& settings) { DeviceSettings = settings; }
};

// The one current printer, made the default printer on first use.
CurrentPrinter& currentPrinter();
// Forgets it, so the next use takes the default printer again (tests).
void resetCurrentPrinter();

} // namespace printers
