/*
 * Carries settings between the print dialog and the current printer. printDialogStart combines the
 * current printer's cached values with the paper from its stored record. applyPrintDialogChoice
 * goes the other way and switches printers first, because the setters it then calls write to
 * whichever printer is current.
 */
#include "printers/PrintDialogChoice.h"

#include "printers/CurrentPrinter.h"
#include "printers/DefaultPrinter.h"
#include "printers/PrinterDefaults.h"
#include "printers/Prn1State.h"
#include "printers/Spooler.h"
#include "printers/SpoolerTexts.h"

#include <algorithm>
#include <cstdlib>

namespace printers::prn1 {

namespace {

// Empty when the printer cannot be opened or read, and also when its record holds no settings.
std::optional<DevMode> defaultsOf(const QString& printer)
{
    Spooler& sp = printers::spooler();
    PrinterHandle h(sp, printer, PrinterAccess::Use);
    PrinterInfo2 info;
    if (!h || !sp.getPrinter(h.get(), &info)) {
        return std::nullopt;
    }
    return info.pDevMode;
}

// The printer's paper by name, else the first of the same size within half
// a millimetre (the dialog may round sizes through points).
std::optional<PaperInfo> matchingPaper(const QString& printer, const QString& port,
                                       const core::PrintDialogSettings& chosen)
{
    // The whole list is searched by name before sizes are compared, so an earlier paper of equal
    // size cannot win over the named one. An empty name skips to the sizes.
    const QList<PaperInfo> papers = printers::spooler().papers(printer, port, nullptr);
    for (const PaperInfo& paper : papers) {
        if (!chosen.paper.isEmpty() &&
            PaperFieldToStr(paper.name).compare(chosen.paper, Qt::CaseInsensitive) == 0) {
            return paper;
        }
    }
    for (const PaperInfo& paper : papers) {
        // Sizes are in tenths of a millimetre: a width of 2100 accepts 2095 to 2105. Width and
        // height are not swapped, so a turned sheet does not match.
        if (std::abs(paper.width - chosen.paperWidth) <= 5 &&
            std::abs(paper.height - chosen.paperHeight) <= 5) {
            return paper;
        }
    }
    return std::nullopt;
}

} // namespace

core::PrintDialogSettings printDialogStart()
{
    const CurrentPrinter& current = printers::currentPrinter();
    core::PrintDialogSettings shown;
    shown.printer = current.DeviceName;
    // Values the dialog cannot show are replaced: 0 copies become 1, and an unknown orientation or
    // duplex becomes portrait or simplex.
    shown.copies = std::max<int>(1, current.Copies);
    shown.orientation = current.Orientation == 2 ? 2 : 1;
    shown.duplex = current.Duplex >= 1 && current.Duplex <= 3 ? current.Duplex : 1;
    // Without a record the dialog's paper fields keep their initial values.
    if (const std::optional<DevMode> dm = defaultsOf(current.DeviceName)) {
        shown.paper = dm->formName();
        shown.paperWidth = dm->dmPaperWidth;
        shown.paperHeight = dm->dmPaperLength;
    }
    return shown;
}

void applyPrintDialogChoice(const core::PrintDialogSettings& chosen, QWidget* window)
{
    CurrentPrinter& current = printers::currentPrinter();
    if (!chosen.printer.isEmpty() && chosen.printer != current.DeviceName) {
        printers::print::SetDefaultPrinter(chosen.printer);
        // This result decides whether to go on; the result of SetDefaultPrinter is not used.
        if (!current.selectByName(chosen.printer)) {
            return; // the printer went away meanwhile: nothing to write it to
        }
    }
    if (current.DeviceName.isEmpty()) {
        return;
    }
    // Kept in the shared state because ToggleOrientation starts from it.
    state().CurOrientation = static_cast<std::int16_t>(chosen.orientation == 2 ? 2 : 1);
    SetOrientationDuplex(std::clamp(chosen.duplex, 1, 3), state().CurOrientation, window);
    const auto copies = static_cast<std::int16_t>(std::clamp(chosen.copies, 1, 32767));
    SetDefaultCopies(copies);
    SetPrinterCopies(copies, window);
    // Set after SetPrinterCopies, which selects the printer anew.
    current.Copies = copies;
    if (const std::optional<PaperInfo> paper =
            matchingPaper(current.DeviceName, current.Port, chosen)) {
        // The paper goes last: the record is read again with the earlier changes and then put into
        // the device context.
        SetDefaultPaper(PaperFieldToStr(paper->name), paper->number, paper->width, paper->height,
                        window);
    }
}

} // namespace printers::prn1
