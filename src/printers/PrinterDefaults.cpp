/*
 * Changes the current printer's stored settings and reports on them. A setter passes a small edit
 * to writeInPlace or writeSeparate, which opens the printer, reads its record, applies the edit,
 * lets the driver merge it and stores the result. The edit must set dmFields, since that mask
 * tells the driver which values to take. writeInPlace also selects the printer anew afterwards,
 * while writeSeparate can hand back the record it stored. The current printer and state() are
 * shared with other code.
 */
#include "printers/PrinterDefaults.h"

#include "core/MessageBoxService.h"
#include "printers/CurrentPrinter.h"
#include "printers/Prn1State.h"
#include "printers/Spooler.h"
#include "printers/SpoolerTexts.h"

#include <optional>

using printers::DevMode;
using printers::PrinterAccess;
using printers::PrinterHandle;
using printers::PrinterInfo2;
using printers::Spooler;

namespace printers::prn1 {

namespace {

// Asks for the record's size before the record itself; success depends on the second call alone.
bool readLevel2(Spooler& sp, const PrinterHandle& h, PrinterInfo2* info)
{
    sp.printerRecordSize(h.get());
    return sp.getPrinter(h.get(), info);
}

// Edits the printer's own record in place and stores it; the current
// printer then takes the new defaults. A record that cannot be read is not
// written at all, so nothing half built reaches the printer.
template <typename Edit> bool writeInPlace(QWidget* window, Edit edit)
{
    const QString name = printers::currentPrinter().DeviceName;
    if (name.isEmpty())
        return false;
    Spooler& sp = printers::spooler();
    {
        // The enclosing block ends the handle's life before the printer is selected anew below.
        PrinterHandle h(sp, name, PrinterAccess::Full);
        if (!h)
            return false;
        PrinterInfo2 info;
        if (!readLevel2(sp, h, &info))
            return false;
        DevMode record;
        // The printer's own settings come first. A record without them is filled from the driver,
        // and if that fails too, nothing is stored.
        if (info.pDevMode)
            record = *info.pDevMode;
        else if (!sp.documentProperties(h.get(), name, &record, nullptr, window))
            return false;
        edit(record);
        // The driver works on a copy, so if it refuses, record still holds the edited settings and
        // these are stored instead.
        DevMode merged = record;
        if (sp.documentProperties(h.get(), name, &merged, &record, window))
            record = merged;
        info.pDevMode = record;
        sp.setPrinter(h.get(), info);
    }
    printers::currentPrinter().selectByName(name);
    return true;
}

// Builds a separate record from the printer's current one, merges it and
// stores it. False only when the printer cannot be opened. When neither the
// printer record nor the driver gives the present settings, nothing is
// written: a record of zeros would wipe every other default of the printer.
template <typename Edit> bool writeSeparate(Edit edit, std::optional<DevMode>* written = nullptr)
{
    const QString name = printers::currentPrinter().DeviceName;
    Spooler& sp = printers::spooler();
    PrinterHandle h(sp, name, PrinterAccess::Full);
    if (!h)
        return false;
    PrinterInfo2 info;
    // The result is not tested here; the branch below looks at pDevMode and turns to the driver
    // when it is unset.
    readLevel2(sp, h, &info);
    sp.documentPropertiesSize(h.get(), name);
    DevMode buffer;
    if (info.pDevMode)
        buffer = *info.pDevMode;
    else if (!sp.documentProperties(h.get(), name, &buffer, nullptr, nullptr))
        return true;
    edit(buffer);
    DevMode merged = buffer;
    if (sp.documentProperties(h.get(), name, &merged, &buffer, nullptr))
        buffer = merged;
    // Filled just before the store, so it stays empty on both early returns and the caller can
    // tell that nothing was written.
    if (written)
        *written = buffer;
    info.pDevMode = buffer;
    sp.setPrinter(h.get(), info);
    return true;
}

// Twelve significant digits hide binary rounding and drop needless zeros: 2100 gives "210", 2159
// gives "215.9".
QString tenthsAsMillimetres(std::int16_t tenths)
{
    return QString::number(tenths / 10.0, 'g', 12);
}

} // namespace

// The caller owns cacheName and buffer and must keep them together, as buffer counts as valid for
// the printer that cacheName names. A cached printer is still opened and asked for its record
// size, so PrinterOK stays current and a printer that has gone is noticed. A failure leaves both
// cache arguments unchanged.
bool LoadPrinterDevMode(const QString& name, QString& cacheName, DevMode& buffer)
{
    Spooler& sp = printers::spooler();
    PrinterHandle h(sp, name, PrinterAccess::Full);
    if (!h) {
        state().PrinterOK = false;
        core::msgBox(QStringLiteral("打印机") + name +
                         QStringLiteral("不可用！请检查是否正确安装了该打印机。"),
                     QStringLiteral("打印机设置"), core::MsgButtons::Ok,
                     core::MsgIcon::Information);
        return false;
    }
    state().PrinterOK = true;
    bool ok = sp.documentPropertiesSize(h.get(), name) > 0;
    // A matching name skips the read and keeps buffer as it is, including changes made to the
    // printer since it was filled.
    if (ok && cacheName != name) {
        DevMode fresh;
        ok = sp.documentProperties(h.get(), name, &fresh, nullptr, nullptr);
        // The cache names the printer only once its settings are really in it.
        if (ok) {
            buffer = fresh;
            cacheName = name;
        }
    }
    if (!ok) {
        // Reached when either the size query or the read failed; the code is fetched before the
        // message box opens.
        const std::int32_t code = sp.lastError();
        core::msgBox(QString::number(code) + printers::spoolerErrorText(code),
                     QStringLiteral("打印机设置"), core::MsgButtons::Ok,
                     core::MsgIcon::Information);
    }
    return ok;
}

void SetOrientationDuplex(std::int32_t duplex, std::int16_t orientation, QWidget* window)
{
    const bool written = writeInPlace(window, [&](DevMode& dm) {
        dm.dmDuplex = static_cast<std::int16_t>(duplex);
        // The mask names both fields because the two are changed together; the driver is asked to
        // leave the rest alone.
        dm.dmFields = DevMode::DM_ORIENTATION | DevMode::DM_DUPLEX;
        dm.dmOrientation = orientation;
    });
    // Set after writeInPlace, which has just selected the printer anew. A write that was given up
    // leaves the old value.
    if (written)
        printers::currentPrinter().Duplex = static_cast<std::int16_t>(duplex);
}

// Passes duplex 1, so choosing an orientation this way also switches to simplex; SetLandscape and
// ToggleOrientation do the same.
void SetPortrait(QWidget* window)
{
    state().CurOrientation = 1;
    SetOrientationDuplex(1, state().CurOrientation, window);
}

void SetLandscape(QWidget* window)
{
    state().CurOrientation = 2;
    SetOrientationDuplex(1, state().CurOrientation, window);
}

void ToggleOrientation(QWidget* window)
{
    // Values other than 1 turn into 1, so an unset 0 becomes portrait and not landscape.
    state().CurOrientation = state().CurOrientation == 1 ? 2 : 1;
    SetOrientationDuplex(1, state().CurOrientation, window);
}

// Goes through writeInPlace, so the current printer is selected anew and takes up the count;
// SetDefaultCopies stores the same field without that step.
void SetPrinterCopies(std::int16_t copies, QWidget* window)
{
    writeInPlace(window, [&](DevMode& dm) {
        dm.dmFields = DevMode::DM_COPIES;
        dm.dmCopies = copies;
    });
}

bool SetDefaultCopies(std::int16_t copies)
{
    return writeSeparate([&](DevMode& dm) {
        dm.dmCopies = copies;
        dm.dmFields = DevMode::DM_COPIES;
    });
}

void SetDefaultPaper(const QString& formName, std::int16_t paperNumber, std::int32_t width,
                     std::int32_t height, QWidget* /*window*/)
{
    std::optional<DevMode> written;
    writeSeparate(
        [&](DevMode& dm) {
            dm.setFormName(formName.toLocal8Bit());
            dm.dmPaperSize = paperNumber;
            // Tenths of a millimetre must fit 16 bits, so 32767, or 3276.7 mm, is the longest side
            // the record can hold.
            dm.dmPaperLength = static_cast<std::int16_t>(height);
            dm.dmPaperWidth = static_cast<std::int16_t>(width);
            dm.dmFields = DevMode::DM_FORMNAME;
        },
        &written);
    // The open device context takes the paper at once.
    if (written)
        printers::currentPrinter().resetDeviceContext(*written);
}

// A form "A4" of 2100 by 2970 with number 9 reads "当前默认纸张：A4 - 210 mm X 297 mm   (9)". The text is
// also empty when neither the record nor the driver gives settings.
QString DefaultPaperText()
{
    const QString name = printers::currentPrinter().DeviceName;
    Spooler& sp = printers::spooler();
    PrinterHandle h(sp, name, PrinterAccess::Full);
    if (!h)
        return {};
    PrinterInfo2 info;
    readLevel2(sp, h, &info);
    DevMode dm;
    if (info.pDevMode)
        dm = *info.pDevMode;
    else if (!sp.documentProperties(h.get(), name, &dm, nullptr, nullptr))
        return {};
    QString form = dm.formName();
    return QStringLiteral("当前默认纸张：") + TrimNull(form) + QStringLiteral(" - ") +
           tenthsAsMillimetres(dm.dmPaperWidth) + QStringLiteral(" mm X ") +
           tenthsAsMillimetres(dm.dmPaperLength) + QStringLiteral(" mm   (") +
           QString::number(dm.dmPaperSize) + QStringLiteral(")");
}

std::int32_t PrinterJobCount()
{
    Spooler& sp = printers::spooler();
    PrinterHandle h(sp, printers::currentPrinter().DeviceName, PrinterAccess::Full);
    if (!h)
        return 0;
    PrinterInfo2 info;
    // A record that cannot be read also counts as 0, so 0 does not prove that the queue is empty.
    if (!readLevel2(sp, h, &info))
        return 0;
    return static_cast<std::int32_t>(info.cJobs);
}

} // namespace printers::prn1
