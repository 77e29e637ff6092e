#include "printers/CupsSpooler.h"

#include "printers/CupsStatusWords.h"
#include "printers/PaperNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include <cups/cups.h>
#include <cups/pwg.h>

#include <pwd.h>
#include <unistd.h>

using namespace printers;

namespace {

// One destination as CUPS reports it now, with the user's options merged in.
class Dest
{
public:
    explicit Dest(const QString& name)
    {
        if (!name.isEmpty())
            m_dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
    }
    ~Dest()
    {
        if (m_info)
            cupsFreeDestInfo(m_info);
        if (m_dest)
            cupsFreeDests(1, m_dest);
    }
    Dest(const Dest&) = delete;
    Dest& operator=(const Dest&) = delete;

    explicit operator bool() const { return m_dest != nullptr; }
    cups_dest_t* get() const { return m_dest; }
    QByteArray option(const char* name) const
    {
        return m_dest ? QByteArray(cupsGetOption(name, m_dest->num_options, m_dest->options))
                      : QByteArray();
    }
    cups_dinfo_t* info()
    {
        if (!m_info && m_dest)
            m_info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, m_dest);
        return m_info;
    }

private:
    cups_dest_t* m_dest = nullptr;
    cups_dinfo_t* m_info = nullptr;
};

struct Media
{
    QByteArray keyword; // what the "media" option takes
    PaperInfo paper;
};

// CUPS gives sizes in hundredths of a millimetre.
std::int32_t tenths(int hundredths)
{
    return (hundredths + 5) / 10;
}

QByteArray cutUtf8(QByteArray bytes, qsizetype max)
{
    if (bytes.size() <= max)
        return bytes;
    qsizetype cut = max;
    while (cut > 0 && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

QList<Media> mediaOf(Dest& dest)
{
    QList<Media> list;
    cups_dinfo_t* info = dest.info();
    if (!info)
        return list;
    const int count =
        cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest.get(), info, CUPS_MEDIA_FLAGS_DEFAULT);
    std::int16_t nextCustom = FirstCustomPaperNumber;
    for (int i = 0; i < count; ++i) {
        cups_size_t size{};
        if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest.get(), info, i,
                                     CUPS_MEDIA_FLAGS_DEFAULT, &size))
            continue;
        const QByteArray keyword(size.media);
        // Borderless and other variants of one size come as separate entries.
        bool seen = false;
        for (const Media& m : std::as_const(list))
            seen = seen || m.keyword == keyword;
        if (seen)
            continue;
        Media m;
        m.keyword = keyword;
        const StandardPaper standard = standardPaper(keyword);
        QByteArray name;
        if (standard.number != 0) {
            m.paper.number = standard.number;
            name = standard.name.toUtf8();
        } else {
            m.paper.number = nextCustom++;
            const char* localized = cupsLocalizeDestMedia(CUPS_HTTP_DEFAULT, dest.get(), info,
                                                          CUPS_MEDIA_FLAGS_DEFAULT, &size);
            name = localized && *localized ? QByteArray(localized) : keyword;
        }
        m.paper.name = cutUtf8(name, 64);
        // A driver's sizes are rounded to points; a named size is exact.
        const pwg_media_t* nominal = pwgMediaForPWG(size.media);
        m.paper.width = tenths(nominal ? nominal->width : size.width);
        m.paper.height = tenths(nominal ? nominal->length : size.length);
        list.append(m);
    }
    return list;
}

const Media* findMedia(const QList<Media>& list, const QByteArray& nameOrKeyword)
{
    for (const Media& m : list) {
        if (m.keyword == nameOrKeyword ||
            QString::fromUtf8(m.paper.name)
                    .compare(QString::fromUtf8(nameOrKeyword), Qt::CaseInsensitive) == 0)
            return &m;
    }
    return nullptr;
}

const Media* findMedia(const QList<Media>& list, std::int16_t number)
{
    for (const Media& m : list) {
        if (m.paper.number == number)
            return &m;
    }
    return nullptr;
}

void setPaper(DevMode& dm, const Media& m)
{
    dm.dmPaperSize = m.paper.number;
    dm.dmPaperWidth = static_cast<std::int16_t>(m.paper.width);
    dm.dmPaperLength = static_cast<std::int16_t>(m.paper.height);
    dm.setFormName(m.paper.name);
}

DevMode settingsOf(Dest& dest, const QString& name)
{
    DevMode dm;
    dm.dmFields = DevMode::AllFields;
    const QByteArray device = cutUtf8(name.toUtf8(), 31);
    std::copy(device.begin(), device.end(), dm.dmDeviceName.begin());

    const int copies = dest.option("copies").toInt();
    dm.dmCopies = static_cast<std::int16_t>(copies > 0 ? std::min(copies, 32767) : 1);
    const QByteArray orientation = dest.option("orientation-requested");
    dm.dmOrientation = (orientation == "4" || orientation == "5") ? 2 : 1;
    const QByteArray sides = dest.option("sides");
    dm.dmDuplex = sides == "two-sided-long-edge" ? 2 : sides == "two-sided-short-edge" ? 3 : 1;

    const QList<Media> media = mediaOf(dest);
    QByteArray keyword = dest.option("media");
    if (keyword.isEmpty() && dest.info()) {
        cups_size_t size{};
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest.get(), dest.info(),
                                    CUPS_MEDIA_FLAGS_DEFAULT, &size))
            keyword = size.media;
    }
    if (const Media* m = findMedia(media, keyword))
        setPaper(dm, *m);
    return dm;
}

QByteArray portOf(const Dest& dest)
{
    QByteArray port = dest.option("device-uri");
    if (port.isEmpty())
        port = dest.option("printer-uri-supported");
    return port;
}

QByteArray driverOf(const Dest& dest)
{
    return dest.option("printer-make-and-model");
}

// The destinations without their instances, in CUPS's order.
QStringList destinationNames()
{
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < n; ++i) {
        if (!dests[i].instance)
            names.append(QString::fromUtf8(dests[i].name));
    }
    cupsFreeDests(n, dests);
    return names;
}

// The active jobs of a printer, or false when CUPS cannot be asked.
bool activeJobs(Dest& dest, QList<JobInfo2>* jobs)
{
    QByteArray uri = dest.option("printer-uri-supported");
    if (uri.isEmpty()) {
        char assembled[1024];
        httpAssembleURIf(HTTP_URI_CODING_ALL, assembled, sizeof assembled, "ipp", nullptr,
                         "localhost", ippPort(), "/printers/%s", dest.get()->name);
        uri = assembled;
    }
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr,
                 "not-completed");
    static const char* const wanted[] = {"job-id", "job-state", "job-state-reasons",
                                         "job-impressions", "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        if (response)
            ippDelete(response);
        return false;
    }
    JobInfo2 job;
    int state = 0;
    QByteArrayList reasons;
    bool inJob = false;
    auto finish = [&] {
        if (inJob && job.JobId != 0) {
            job.Status = jobStatusWord(state, reasons);
            jobs->append(job);
        }
        job = JobInfo2();
        state = 0;
        reasons.clear();
        inJob = false;
    };
    for (ipp_attribute_t* attr = ippFirstAttribute(response); attr;
         attr = ippNextAttribute(response)) {
        if (ippGetGroupTag(attr) != IPP_TAG_JOB) {
            finish();
            continue;
        }
        inJob = true;
        const char* name = ippGetName(attr);
        if (!name)
            continue;
        const QByteArray key(name);
        if (key == "job-id")
            job.JobId = static_cast<std::uint32_t>(ippGetInteger(attr, 0));
        else if (key == "job-state")
            state = ippGetInteger(attr, 0);
        else if (key == "job-impressions")
            job.TotalPages = static_cast<std::uint32_t>(std::max(0, ippGetInteger(attr, 0)));
        else if (key == "job-state-reasons") {
            for (int i = 0; i < ippGetCount(attr); ++i)
                reasons.append(QByteArray(ippGetString(attr, i, nullptr)));
        } else if (key == "job-printer-state-message") {
            const char* text = ippGetString(attr, 0, nullptr);
            if (text && *text)
                job.pStatus = QByteArray(text);
        }
    }
    finish();
    ippDelete(response);
    return true;
}

// Stores options of one destination in the user's option file. Options
// equal to the printer's own defaults are left out of the file by CUPS.
bool storeUserOptions(const QString& name, const QList<QPair<QByteArray, QByteArray>>& options)
{
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cups_dest_t* dest = cupsGetDest(name.toUtf8().constData(), nullptr, n, dests);
    if (!dest) {
        cupsFreeDests(n, dests);
        return false;
    }
    for (const auto& [key, value] : options)
        dest->num_options =
            cupsAddOption(key.constData(), value.constData(), dest->num_options, &dest->options);
    const bool ok = cupsSetDests2(CUPS_HTTP_DEFAULT, n, dests) == 0;
    cupsFreeDests(n, dests);
    return ok;
}

} // namespace

CupsSpooler::CupsSpooler(QString formsFile) : m_formsFile(std::move(formsFile))
{
    if (m_formsFile.isEmpty())
        m_formsFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/tolvane/forms.txt");
}

bool CupsSpooler::fail(std::int32_t code)
{
    m_error = code;
    return false;
}

const CupsSpooler::Open* CupsSpooler::handleInfo(Handle h)
{
    const auto it = m_open.constFind(h);
    if (it == m_open.constEnd()) {
        m_error = spoolerror::InvalidHandle;
        return nullptr;
    }
    return &it.value();
}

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

CupsSpooler::Handle CupsSpooler::openPrinter(const QString& name, PrinterAccess access)
{
    Dest dest(name);
    if (!dest) {
        m_error = spoolerror::InvalidPrinterName;
        return 0;
    }
    if (access == PrinterAccess::Full && !userOptionsWritable()) {
        m_error = spoolerror::AccessDenied;
        return 0;
    }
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

std::uint32_t CupsSpooler::printerRecordSize(Handle h)
{
    if (!handleInfo(h))
        return 0;
    m_error = spoolerror::InsufficientBuffer;
    return 1;
}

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
    info->Status = printerStatusWord(dest.option("printer-state").toInt(), reasons);
    QList<JobInfo2> jobs;
    if (activeJobs(dest, &jobs))
        info->cJobs = static_cast<std::uint32_t>(jobs.size());
    info->pDevMode = settingsOf(dest, open->name);
    return true;
}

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
    QList<QPair<QByteArray, QByteArray>> options;
    if (dm.dmFields & DevMode::DM_COPIES)
        options.append({"copies", QByteArray::number(std::max<int>(1, dm.dmCopies))});
    if (dm.dmFields & DevMode::DM_ORIENTATION)
        options.append({"orientation-requested", QByteArray(dm.dmOrientation == 2 ? "4" : "3")});
    if (dm.dmFields & DevMode::DM_DUPLEX)
        options.append({"sides", QByteArray(dm.dmDuplex == 2   ? "two-sided-long-edge"
                                            : dm.dmDuplex == 3 ? "two-sided-short-edge"
                                                               : "one-sided")});
    if (dm.dmFields & (DevMode::DM_FORMNAME | DevMode::DM_PAPERSIZE)) {
        Dest dest(open->name);
        const QList<Media> media = mediaOf(dest);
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
    return true;
}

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
    if (!activeJobs(dest, jobs))
        return fail(static_cast<std::int32_t>(cupsLastError()));
    return true;
}

QList<FormInfo1> CupsSpooler::userForms() const
{
    QList<FormInfo1> forms;
    QFile file(m_formsFile);
    if (!file.open(QIODevice::ReadOnly))
        return forms;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
        if (fields.size() != 3 || fields[0].isEmpty())
            continue;
        FormInfo1 form;
        form.pName = fields[0];
        form.cx = fields[1].toInt();
        form.cy = fields[2].toInt();
        form.right = form.cx;
        form.bottom = form.cy;
        forms.append(form);
    }
    return forms;
}

bool CupsSpooler::saveUserForms(const QList<FormInfo1>& forms)
{
    QDir().mkpath(QFileInfo(m_formsFile).path());
    QSaveFile file(m_formsFile);
    if (!file.open(QIODevice::WriteOnly))
        return fail(spoolerror::AccessDenied);
    for (const FormInfo1& form : forms)
        file.write(form.pName + '\t' + QByteArray::number(form.cx) + '\t' +
                   QByteArray::number(form.cy) + '\n');
    if (!file.commit())
        return fail(spoolerror::AccessDenied);
    return true;
}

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
        form.cx = m.paper.width * 100;
        form.cy = m.paper.height * 100;
        form.right = form.cx;
        form.bottom = form.cy;
        forms->append(form);
    }
    forms->append(userForms());
    return true;
}

bool CupsSpooler::addForm(Handle h, const FormInfo1& form)
{
    QList<FormInfo1> all;
    if (!enumForms(h, &all))
        return false;
    // A tab or line break would break the file's lines.
    if (form.pName.isEmpty() || form.pName.contains('\t') || form.pName.contains('\n') ||
        form.pName.contains('\r') || form.cx <= 0 || form.cy <= 0)
        return fail(spoolerror::InvalidParameter);
    for (const FormInfo1& existing : std::as_const(all)) {
        if (QString::fromUtf8(existing.pName)
                .compare(QString::fromUtf8(form.pName), Qt::CaseInsensitive) == 0)
            return fail(80); // the form exists
    }
    QList<FormInfo1> mine = userForms();
    FormInfo1 added = form;
    added.Flags = FormInfo1::FormUser;
    mine.append(added);
    return saveUserForms(mine);
}

bool CupsSpooler::deleteForm(Handle h, const QByteArray& name)
{
    QList<FormInfo1> all;
    if (!enumForms(h, &all))
        return false;
    QList<FormInfo1> mine = userForms();
    for (qsizetype i = 0; i < mine.size(); ++i) {
        if (QString::fromUtf8(mine[i].pName)
                .compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0) {
            mine.removeAt(i);
            return saveUserForms(mine);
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

QByteArray CupsSpooler::profileString(const QString& section, const QString& key)
{
    if (section.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0 &&
        key.compare(QLatin1String("Device"), Qt::CaseInsensitive) == 0) {
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
        if (!dest)
            return {};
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
    // The entry's first field names the printer; the user's default
    // destination is what lpoptions -d sets.
    const QByteArray name = value.split(',').value(0);
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cups_dest_t* chosen = cupsGetDest(name.constData(), nullptr, n, dests);
    bool ok = false;
    if (chosen) {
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

bool CupsSpooler::printTextPages(const QString& printer, const QList<QStringList>& pages)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || pages.isEmpty())
        return false;
    QPrinter device(QPrinter::HighResolution);
    device.setPrinterName(printer);
    if (!device.isValid() || device.printerName() != printer)
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int lineHeight = painter.fontMetrics().height();
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0 && !device.newPage())
            return false;
        int y = lineHeight;
        for (const QString& line : pages[p]) {
            painter.drawText(0, y, line);
            y += lineHeight;
        }
    }
    return painter.end();
}
