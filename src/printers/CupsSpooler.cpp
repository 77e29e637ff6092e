/*
 * Answers a Windows-style spooler interface from CUPS. openPrinter hands out a number that stands
 * for a printer name and an access level, and the calls that take a handle look it up first, then
 * ask CUPS afresh through a short-lived Dest, so no printer state is cached between calls. Changed
 * defaults go to the user's CUPS options, and the user's own forms go to a separate file that is
 * loaded and saved whole. Failures mostly leave a code in m_error, which a later success does not
 * clear, so it should be read only straight after a failed call.
 */
#include "printers/CupsSpooler.h"

#include "printers/CupsDestination.h"
#include "printers/CupsPdfJob.h"
#include "printers/CupsStatusWords.h"
#include "printers/TextPagesPdf.h"
#include "printers/UserForms.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QStandardPaths>

#include <cups/cups.h>

#include <pwd.h>
#include <unistd.h>

namespace printers {

using namespace printers::cups;

// The member is tested below, not the parameter, because the parameter has already been moved
// from.
CupsSpooler::CupsSpooler(QString formsFile) : m_formsFile(std::move(formsFile))
{
    if (m_formsFile.isEmpty())
        m_formsFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/tolvane/forms.txt");
}

// Returns false in every case, so that a caller can record the code and leave in one statement.
bool CupsSpooler::fail(std::int32_t code)
{
    m_error = code;
    return false;
}

// The pointer leads into m_open, so it must not be kept across an openPrinter or closePrinter,
// which may move or remove the entry. On null the last error is already set, and callers just
// return.
const CupsSpooler::Open* CupsSpooler::handleInfo(Handle h)
{
    const auto it = m_open.constFind(h);
    if (it == m_open.constEnd()) {
        m_error = spoolerror::InvalidHandle;
        return nullptr;
    }
    return &it.value();
}

// HOME goes first and the password database is asked only when it is unset or empty. The path is
// built even when the file does not exist yet.
QString CupsSpooler::userOptionsFile()
{
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        if (const passwd* pw = getpwuid(getuid()))
            home = pw->pw_dir;
    }
    return QFile::decodeName(home) + QStringLiteral("/.cups/lpoptions");
}

bool CupsSpooler::userOptionsWritable()
{
    // The file, or else the nearest folder that exists on its way, must be
    // writable by this user.
    QString path = userOptionsFile();
    // Climbs until something exists: with no .cups folder in /home/u, the test falls on /home/u
    // itself, where the folder would have to be created. The comparison with the parent ends the
    // climb when the path can get no shorter.
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    return !path.isEmpty() && access(QFile::encodeName(path).constData(), W_OK) == 0;
}

QStringList CupsSpooler::printerNames()
{
    return destinationNames();
}

QString CupsSpooler::portName(const QString& printer)
{
    Dest dest(printer);
    return QString::fromUtf8(portOf(dest));
}

// The Dest here only proves that the printer exists; the table keeps the name, and later calls
// look the printer up again. They can therefore still fail with InvalidPrinterName on a valid
// handle if the queue has gone since.
CupsSpooler::Handle CupsSpooler::openPrinter(const QString& name, PrinterAccess access)
{
    Dest dest(name);
    if (!dest) {
        // A scheduler that does not answer is not an unknown printer.
        m_error =
            schedulerAnswers() ? spoolerror::InvalidPrinterName : spoolerror::ServiceUnavailable;
        return 0;
    }
    if (access == PrinterAccess::Full && !userOptionsWritable()) {
        m_error = spoolerror::AccessDenied;
        return 0;
    }
    // Handles count up from 1 and closing one does not free its number for reuse, so 0 can mean
    // failure and a closed handle is not mistaken for a newer one.
    const Handle h = m_nextHandle++;
    m_open.insert(h, Open{name, access});
    return h;
}

bool CupsSpooler::closePrinter(Handle h)
{
    if (!m_open.remove(h))
        return fail(spoolerror::InvalidHandle);
    return true;
}

// Mimics the Windows size query, which fails for want of a buffer: a good handle gives a non-zero
// size and leaves InsufficientBuffer as the last error. A bad handle gives 0 and InvalidHandle.
std::uint32_t CupsSpooler::printerRecordSize(Handle h)
{
    if (!handleInfo(h))
        return 0;
    m_error = spoolerror::InsufficientBuffer;
    return 1;
}

// Nothing is written to *info until the printer has been found. After that, what CUPS does not
// tell is left at the record's initial value: an empty driver or port is not set, and cJobs stays
// as it was when the jobs cannot be read.
bool CupsSpooler::getPrinter(Handle h, PrinterInfo2* info)
{
    const Open* open = handleInfo(h);
    if (!open)
        return false;
    Dest dest(open->name);
    if (!dest)
        return fail(spoolerror::InvalidPrinterName);
    *info = PrinterInfo2();
    info->pPrinterName = QByteArray(dest.get()->name);
    const QByteArray driver = driverOf(dest);
    if (!driver.isEmpty())
        info->pDriverName = driver;
    const QByteArray port = portOf(dest);
    if (!port.isEmpty())
        info->pPortName = port;
    const QByteArrayList reasons = dest.option("printer-state-reasons").split(',');
    // A missing printer-state reads as 0, which adds no state bit, and an empty reasons option
    // splits into one empty word that matches no keyword.
    info->Status = printerStatusWord(dest.option("printer-state").toInt(), reasons);
    QList<JobInfo2> jobs;
    if (activeJobs(dest, &jobs))
        info->cJobs = static_cast<std::uint32_t>(jobs.size());
    info->pDevMode = settingsOf(dest, open->name);
    return true;
}

// Stores the changed fields of info.pDevMode as this user's options for the printer; the other
// members of info are not looked at. A record without settings, or one that changes nothing,
// succeeds without writing.
bool CupsSpooler::setPrinter(Handle h, const PrinterInfo2& info)
{
    const Open* open = handleInfo(h);
    if (!open)
        return false;
    if (open->access != PrinterAccess::Full)
        return fail(spoolerror::AccessDenied);
    if (!info.pDevMode)
        return true;
    const DevMode& dm = *info.pDevMode;
    Dest dest(open->name);
    if (!dest)
        return fail(spoolerror::InvalidPrinterName);
    // Only what changes is stored, so the settings nobody touched keep
    // following the printer's own defaults.
    const DevMode now = settingsOf(dest, open->name);
    // A field counts only when its flag is set in dmFields and its value differs from the present
    // one. With DM_COPIES set, 2 copies against a present 1 stores copies=2, while 1 against 1
    // stores nothing.
    const auto changed = [&](std::uint32_t field, auto DevMode::*member) {
        return (dm.dmFields & field) && dm.*member != now.*member;
    };
    QList<QPair<QByteArray, QByteArray>> options;
    if (changed(DevMode::DM_COPIES, &DevMode::dmCopies))
        options.append({"copies", QByteArray::number(std::max<int>(1, dm.dmCopies))});
    // IPP numbers orientations differently from the settings record: landscape is 2 there and 4
    // here, portrait 1 there and 3 here.
    if (changed(DevMode::DM_ORIENTATION, &DevMode::dmOrientation))
        options.append({"orientation-requested", QByteArray(dm.dmOrientation == 2 ? "4" : "3")});
    if (changed(DevMode::DM_DUPLEX, &DevMode::dmDuplex))
        options.append({"sides", QByteArray(dm.dmDuplex == 2   ? "two-sided-long-edge"
                                            : dm.dmDuplex == 3 ? "two-sided-short-edge"
                                                               : "one-sided")});
    if (changed(DevMode::DM_FORMNAME, &DevMode::dmFormName) ||
        changed(DevMode::DM_PAPERSIZE, &DevMode::dmPaperSize)) {
        const QList<Media> media = mediaOf(dest);
        // The form name decides when both name and number are flagged. A paper the printer does
        // not list adds no option, so the stored one stays.
        const Media* m = (dm.dmFields & DevMode::DM_FORMNAME) ? findMedia(media, dm.formNameBytes())
                                                              : findMedia(media, dm.dmPaperSize);
        if (m)
            options.append({"media", m->keyword});
    }
    if (options.isEmpty())
        return true;
    if (!storeUserOptions(open->name, options))
        return fail(spoolerror::AccessDenied);
    return true;
}

std::int32_t CupsSpooler::documentPropertiesSize(Handle h, const QString& /*printer*/)
{
    if (!handleInfo(h))
        return -1;
    return 124; // the public part; there are no driver-private bytes here
}

// The handle is only checked for being open; the settings come from the printer named in the call.
// Without in, the result is that printer's defaults; with it, the defaults and in are merged and
// then fitted to the printer's media.
bool CupsSpooler::documentProperties(Handle h, const QString& printer, DevMode* out,
                                     const DevMode* in, QWidget* /*parent*/)
{
    if (!handleInfo(h) || !out)
        return false;
    Dest dest(printer);
    if (!dest)
        return fail(spoolerror::InvalidPrinterName);
    const DevMode driver = settingsOf(dest, printer);
    if (!in) {
        *out = driver;
        return true;
    }
    DevMode merged = DevMode::merged(driver, *in);
    // Like a driver, take a named form or paper only when the printer has it,
    // and keep the copy count within what a job may ask for.
    const QList<Media> media = mediaOf(dest);
    // As in setPrinter, a flagged name goes before a number. A match goes through setPaper, which
    // works from the whole media entry; without one, the driver's own value is put back.
    if (in->dmFields & DevMode::DM_FORMNAME) {
        if (const Media* m = findMedia(media, in->formNameBytes()))
            setPaper(merged, *m);
        else
            merged.dmFormName = driver.dmFormName;
    } else if (in->dmFields & DevMode::DM_PAPERSIZE) {
        if (const Media* m = findMedia(media, in->dmPaperSize))
            setPaper(merged, *m);
        else
            merged.dmPaperSize = driver.dmPaperSize;
    }
    if (merged.dmCopies < 1)
        merged.dmCopies = 1;
    *out = merged;
    // The result is written only after the last read of in, so both pointers may refer to the same
    // record.
    return true;
}

// Counts 104 for each active job, so 3 jobs give 312. A result of 0 stands for an empty queue as
// well as for a failure.
std::uint32_t CupsSpooler::jobRecordsSize(Handle h)
{
    const Open* open = handleInfo(h);
    if (!open)
        return 0;
    Dest dest(open->name);
    QList<JobInfo2> jobs;
    if (!dest || !activeJobs(dest, &jobs))
        return 0;
    return static_cast<std::uint32_t>(jobs.size()) * 104;
}

bool CupsSpooler::enumJobs(Handle h, QList<JobInfo2>* jobs)
{
    const Open* open = handleInfo(h);
    if (!open)
        return false;
    Dest dest(open->name);
    if (!dest)
        return fail(spoolerror::InvalidPrinterName);
    jobs->clear();
    // Here the last error is the CUPS status itself, not one of the spoolerror codes.
    if (!activeJobs(dest, jobs))
        return fail(static_cast<std::int32_t>(cupsLastError()));
    return true;
}

// Lists the printer's papers first, flagged as built in, then the user's forms from the file.
// addForm and deleteForm use this list both to check the handle and to see which names are taken.
bool CupsSpooler::enumForms(Handle h, QList<FormInfo1>* forms)
{
    const Open* open = handleInfo(h);
    if (!open)
        return false;
    Dest dest(open->name);
    forms->clear();
    for (const Media& m : mediaOf(dest)) {
        FormInfo1 form;
        form.Flags = FormInfo1::FormBuiltin;
        form.pName = m.paper.name;
        // Form sizes are in units a hundred times finer than paper sizes: a width of 2100 becomes
        // 210000. Right and bottom repeat the size, so the form's area reaches the sheet's far
        // edges.
        form.cx = m.paper.width * 100;
        form.cy = m.paper.height * 100;
        form.right = form.cx;
        form.bottom = form.cy;
        forms->append(form);
    }
    forms->append(loadUserForms(m_formsFile));
    return true;
}

bool CupsSpooler::saveForms(const QList<FormInfo1>& mine)
{
    bool diskFull = false;
    if (saveUserForms(m_formsFile, mine, &diskFull))
        return true;
    // The file keeps the forms it held either way.
    return fail(diskFull ? spoolerror::DiskFull : spoolerror::AccessDenied);
}

bool CupsSpooler::addForm(Handle h, const FormInfo1& form)
{
    QList<FormInfo1> all;
    if (!enumForms(h, &all))
        return false;
    if (!validUserFormName(form.pName) || form.cx <= 0 || form.cy <= 0)
        return fail(spoolerror::InvalidParameter);
    // The name must be new among the printer's papers and the user's forms alike, letter case
    // aside, since both are later found by name.
    for (const FormInfo1& existing : std::as_const(all)) {
        if (QString::fromUtf8(existing.pName)
                .compare(QString::fromUtf8(form.pName), Qt::CaseInsensitive) == 0)
            return fail(80); // the form exists
    }
    // The user's forms are loaded again by themselves, because saving the combined list would copy
    // the printer's papers into the user's file.
    QList<FormInfo1> mine = loadUserForms(m_formsFile);
    FormInfo1 added = form;
    added.Flags = FormInfo1::FormUser;
    mine.append(added);
    return saveForms(mine);
}

bool CupsSpooler::deleteForm(Handle h, const QByteArray& name)
{
    QList<FormInfo1> all;
    if (!enumForms(h, &all))
        return false;
    QList<FormInfo1> mine = loadUserForms(m_formsFile);
    // The user's forms are searched first; the full list serves only to pick the error,
    // AccessDenied for a paper of the printer and InvalidFormName for a name nobody has.
    for (qsizetype i = 0; i < mine.size(); ++i) {
        if (QString::fromUtf8(mine[i].pName)
                .compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0) {
            mine.removeAt(i);
            return saveForms(mine);
        }
    }
    // The printer's own papers are never removed.
    for (const FormInfo1& form : std::as_const(all)) {
        if (QString::fromUtf8(form.pName).compare(QString::fromUtf8(name), Qt::CaseInsensitive) ==
            0)
            return fail(spoolerror::AccessDenied);
    }
    return fail(spoolerror::InvalidFormName);
}

QList<PaperInfo> CupsSpooler::papers(const QString& printer, const QString& /*port*/,
                                     const DevMode* /*settings*/)
{
    Dest dest(printer);
    QList<PaperInfo> list;
    if (!dest)
        return list;
    for (const Media& m : mediaOf(dest))
        list.append(m.paper);
    return list;
}

// Imitates two sections of the Windows profile: windows/Device gives "name,driver,port" for the
// default destination, and PrinterPorts gives "driver,port,15,45" for the printer named by the
// key. Anything else is empty, which callers read as no entry.
QByteArray CupsSpooler::profileString(const QString& section, const QString& key)
{
    if (section.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0 &&
        key.compare(QLatin1String("Device"), Qt::CaseInsensitive) == 0) {
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
        if (!dest)
            return {};
        // The name is copied before the destination is freed. The second lookup, by name, is there
        // because driverOf and portOf take a Dest.
        const QByteArray name(dest->name);
        cupsFreeDests(1, dest);
        Dest full(QString::fromUtf8(name));
        return name + ',' + driverOf(full) + ',' + portOf(full);
    }
    if (section.compare(QLatin1String("PrinterPorts"), Qt::CaseInsensitive) == 0) {
        for (const QString& name : destinationNames()) {
            if (name.compare(key, Qt::CaseInsensitive) == 0) {
                Dest dest(name);
                return driverOf(dest) + ',' + portOf(dest) + ",15,45";
            }
        }
    }
    return {};
}

QList<QByteArray> CupsSpooler::profileKeys(const QString& section)
{
    QList<QByteArray> keys;
    if (section.compare(QLatin1String("PrinterPorts"), Qt::CaseInsensitive) == 0) {
        for (const QString& name : destinationNames())
            keys.append(name.toUtf8());
    }
    return keys;
}

bool CupsSpooler::writeProfileString(const QString& section, const QString& key,
                                     const QByteArray& value)
{
    if (section.compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0 ||
        key.compare(QLatin1String("Device"), Qt::CaseInsensitive) != 0)
        return fail(spoolerror::InvalidParameter);
    // The entry begins with the printer's name; the user's default
    // destination is what lpoptions -d sets. CUPS allows a comma in a queue
    // name, so the longest name the entry begins with (up to a comma) is the
    // one meant: "a,b,driver,port" names "a,b", not a printer "a".
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cups_dest_t* chosen = nullptr;
    qsizetype chosenLength = -1;
    for (int i = 0; i < n; ++i) {
        const QByteArray name(dests[i].name);
        // Instances are passed over, and a name no longer than the best match so far cannot
        // improve on it.
        if (dests[i].instance || name.size() <= chosenLength)
            continue;
        // Queue names compare as CUPS compares them, ASCII letter case aside.
        const bool begins = value.left(name.size()).toLower() == name.toLower() &&
                            (value.size() == name.size() || value.at(name.size()) == ',');
        if (begins) {
            chosen = &dests[i];
            chosenLength = name.size();
        }
    }
    bool ok = false;
    if (chosen) {
        // The mark is cleared on every other entry, instances included, so that exactly one
        // default remains. The whole list is handed back because CUPS saves the user's
        // destinations and options from it.
        for (int i = 0; i < n; ++i)
            dests[i].is_default = &dests[i] == chosen;
        ok = cupsSetDests2(CUPS_HTTP_DEFAULT, n, dests) == 0;
    }
    cupsFreeDests(n, dests);
    return ok || fail(chosen ? spoolerror::AccessDenied : spoolerror::InvalidPrinterName);
}

void CupsSpooler::broadcastSettingChange(const QString& /*section*/)
{
    // Nothing to tell: every read asks CUPS afresh, and the current printer
    // keeps its choice, as a window's printer does when the default moves.
}

// Lays the pages out as a PDF on the printer's default page and queues it with the destination's
// own options. True means that CUPS took the whole document, not that it has been printed.
// Failures do not set the last error; a refused job is logged with its reason.
bool CupsSpooler::printTextPages(const QString& printer, const QList<QStringList>& pages)
{
    Dest dest(printer);
    if (!dest)
        return false;
    const QByteArray pdf = textPagesPdf(pages, defaultPageLayout(dest));
    if (pdf.isEmpty())
        return false;
    QString why;
    if (submitPdf(*dest.get(), pdf, QStringLiteral("Test pages"), &why) <= 0) {
        qWarning("The test pages did not reach %s: %s", qPrintable(printer), qPrintable(why));
        return false;
    }
    return true;
}

} // namespace printers
