#pragma once

#include "printers/DevMode.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace printers {

// Error codes the spooler leaves behind, with the numbers Windows gives them
// (the status texts show them).
namespace spoolerror {
constexpr std::int32_t AccessDenied = 5;
constexpr std::int32_t InvalidHandle = 6;
constexpr std::int32_t DiskFull = 112;
constexpr std::int32_t InvalidParameter = 87;
constexpr std::int32_t InsufficientBuffer = 122;
constexpr std::int32_t ServiceUnavailable = 1722;
constexpr std::int32_t InvalidPrinterName = 1801;
constexpr std::int32_t InvalidFormName = 1902;
} // namespace spoolerror

enum class PrinterAccess
{
    None,
    Use,
    Full
};

// A text the spooler hands over: bytes of the system code page, or no text at
// all (a null pointer).
using SpoolText = std::optional<QByteArray>;

// The level-2 printer record, as far as the program reads it.
struct PrinterInfo2
{
    SpoolText pPrinterName;
    SpoolText pDriverName;
    SpoolText pPortName;
    std::uint32_t Status = 0; // PRINTER_STATUS bits
    std::uint32_t cJobs = 0;
    std::optional<DevMode> pDevMode; // the printer's default settings
};

struct JobInfo2
{
    std::uint32_t JobId = 0;
    SpoolText pStatus;
    std::uint32_t Status = 0; // JOB_STATUS bits
    std::uint32_t TotalPages = 0;
};

// One paper form; sizes in thousandths of a millimetre.
struct FormInfo1
{
    static constexpr std::uint32_t FormUser = 0;
    static constexpr std::uint32_t FormBuiltin = 1;
    std::uint32_t Flags = FormUser;
    QByteArray pName;
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// One paper the driver offers; name as the 64-byte field holds it, sizes in
// tenths of a millimetre.
struct PaperInfo
{
    QByteArray name;
    std::int16_t number = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The print spooler with the semantics the printer routines rely on: handles
// opened with an access right, the level-2 printer record whose pDevMode is
// the printer's persistent default settings, the driver's settings merge,
// job and form lists, the driver's papers, and the user's profile entries
// that name the default printer. Failing calls return false (or 0) and leave
// their error code for lastError().
class Spooler
{
public:
    using Handle = std::intptr_t; // 0: none

    virtual ~Spooler() = default;

    virtual std::int32_t lastError() const = 0;
    virtual void setLastError(std::int32_t code) = 0;

    // The installed printers, in the platform's order, and a printer's port.
    virtual QStringList printerNames() = 0;
    virtual QString portName(const QString& printer) = 0;

    virtual Handle openPrinter(const QString& name, PrinterAccess access) = 0;
    virtual bool closePrinter(Handle h) = 0;

    // GetPrinter at level 2 without a buffer: the bytes needed, leaving
    // InsufficientBuffer as the error when the record can be read.
    virtual std::uint32_t printerRecordSize(Handle h) = 0;
    virtual bool getPrinter(Handle h, PrinterInfo2* info) = 0;
    // SetPrinter at level 2: stores info.pDevMode as the printer's defaults
    // (a handle opened with full access only).
    virtual bool setPrinter(Handle h, const PrinterInfo2& info) = 0;

    // DocumentProperties: mode 0 (size of the record), mode 2 (driver's
    // current settings) and mode 10 (merge the input's named fields into
    // the driver's settings). The parent window is never used for a dialog.
    virtual std::int32_t documentPropertiesSize(Handle h, const QString& printer) = 0;
    virtual bool documentProperties(Handle h, const QString& printer, DevMode* out,
                                    const DevMode* in, QWidget* parent) = 0;

    // EnumJobs at level 2 over all jobs: the size query (0 for an empty
    // queue) and the records.
    virtual std::uint32_t jobRecordsSize(Handle h) = 0;
    virtual bool enumJobs(Handle h, QList<JobInfo2>* jobs) = 0;

    virtual bool enumForms(Handle h, QList<FormInfo1>* forms) = 0;
    virtual bool addForm(Handle h, const FormInfo1& form) = 0;
    virtual bool deleteForm(Handle h, const QByteArray& name) = 0;

    // DeviceCapabilities with DC_PAPERNAMES, DC_PAPERS and DC_PAPERSIZE in one.
    virtual QList<PaperInfo> papers(const QString& printer, const QString& port,
                                    const DevMode* settings) = 0;

    // The user's profile (win.ini): section "windows" key "Device" is
    // "name,driver,port" of the default printer; section "PrinterPorts" has
    // one key per installed printer, "driver,port,...". Names compare
    // without regard to case. The read gives an empty text when missing.
    virtual QByteArray profileString(const QString& section, const QString& key) = 0;
    virtual QList<QByteArray> profileKeys(const QString& section) = 0;
    virtual bool writeProfileString(const QString& section, const QString& key,
                                    const QByteArray& value) = 0;
    // Every window hears that a profile section changed; returns once handled.
    virtual void broadcastSettingChange(const QString& section) = 0;

    // Prints lines of text, one list per page, on a printer (a test page).
    virtual bool printTextPages(const QString& printer, const QList<QStringList>& pages) = 0;
};

// A short description of a spooler error code, shown after its number.
QString spoolerErrorText(std::int32_t code);

// The spooler every printer routine uses: the CUPS one unless a test put
// another in place.
Spooler& spooler();
void setSpooler(std::unique_ptr<Spooler> replacement);

// Opens on construction, closes on destruction: each routine closes every
// handle it opened, on every path.
class PrinterHandle
{
public:
    PrinterHandle(Spooler& spooler, const QString& name, PrinterAccess access)
        : m_spooler(spooler), m_handle(spooler.openPrinter(name, access))
    {
    }
    ~PrinterHandle()
    {
        if (m_handle)
            m_spooler.closePrinter(m_handle);
    }
    PrinterHandle(const PrinterHandle&) = delete;
    PrinterHandle& operator=(const PrinterHandle&) = delete;

    explicit operator bool() const { return m_handle != 0; }
    Spooler::Handle get() const { return m_handle; }

private:
    Spooler& m_spooler;
    Spooler::Handle m_handle;
};

} // namespace printers
