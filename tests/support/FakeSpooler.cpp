/*
 * Answers the spooler calls from public fields that the test fills in and reads back.
 * openPrinter() checks the name and the access and hands out a handle; the calls that take a
 * handle look it up through printerOf(), which goes back to the printer's entry by name, so
 * changes made after opening are seen at once. A call that logs does so before its checks, so
 * refused attempts are recorded too. Scripted and handle errors leave their code in m_error for
 * lastError().
 */
#include "support/FakeSpooler.h"

#include "core/ProgramState.h"
#include "printers/PaperList.h"
#include "printers/Prn1State.h"

using namespace printers;

FakeSpooler& FakeSpooler::install()
{
    auto fake = std::make_unique<FakeSpooler>();
    FakeSpooler& ref = *fake;
    setSpooler(std::move(fake));
    // Printer and program state live outside the spooler, so swapping the spooler alone would let
    // values from an earlier test carry over. Values a test puts in core::init::state() belong
    // after install().
    printers::prn1::resetState();
    printers::prn1::resetPapers();
    core::init::resetState();
    return ref;
}

FakeSpooler::Printer& FakeSpooler::addPrinter(const QString& name)
{
    // A name added twice is listed twice in order, while both calls return the same map entry.
    order.append(name);
    return printers[name];
}

QStringList FakeSpooler::callNames() const
{
    QStringList names;
    for (const Call& call : calls)
        names.append(call.what);
    return names;
}

QString FakeSpooler::portName(const QString& printer)
{
    // An unknown name yields a default Printer, so its port is file:/dev/null and not an empty
    // string.
    return QString::fromUtf8(printers.value(printer).port);
}

FakeSpooler::Printer* FakeSpooler::printerOf(Handle h, PrinterAccess* access)
{
    const auto it = m_open.constFind(h);
    if (it == m_open.constEnd()) {
        m_error = spoolerror::InvalidHandle;
        return nullptr;
    }
    if (access)
        *access = it->second;
    // The pointer leads into the map itself, so setPrinter() changes the stored printer and not a
    // copy.
    return &printers[it->first];
}

Spooler::Handle FakeSpooler::openPrinter(const QString& name, PrinterAccess access)
{
    log(access == PrinterAccess::Full ? QStringLiteral("open full") : QStringLiteral("open use"),
        name);
    const auto it = printers.constFind(name);
    if (name.isEmpty() || it == printers.constEnd()) {
        m_error = spoolerror::InvalidPrinterName;
        return 0;
    }
    // Compares access levels as numbers, which relies on the enumerators rising towards Full.
    if (int(access) > int(it->maxAccess)) {
        m_error = spoolerror::AccessDenied;
        return 0;
    }
    // Handles count up from 100 and are not reused, so a closed handle stays invalid and 0 is left
    // to mean failure.
    const Handle h = m_next++;
    m_open.insert(h, {name, access});
    return h;
}

bool FakeSpooler::closePrinter(Handle h)
{
    log(QStringLiteral("close"));
    // remove() returns the number of entries removed, so closing a handle a second time gives
    // false.
    return m_open.remove(h) == 1;
}

std::uint32_t FakeSpooler::printerRecordSize(Handle h)
{
    log(QStringLiteral("record size"));
    Printer* p = printerOf(h);
    if (!p)
        return 0;
    // This query succeeds by failing: a size comes back only together with InsufficientBuffer in
    // m_error. Any other sizeQueryError, 0 included, gives size 0.
    m_error = p->sizeQueryError;
    return p->sizeQueryError == spoolerror::InsufficientBuffer ? 200 : 0;
}

bool FakeSpooler::getPrinter(Handle h, PrinterInfo2* info)
{
    log(QStringLiteral("get printer"));
    Printer* p = printerOf(h);
    if (!p)
        return false;
    if (p->getPrinterError) {
        m_error = p->getPrinterError;
        return false;
    }
    const QString name = m_open.value(h).first;
    *info = PrinterInfo2();
    // With nullName the field keeps what PrinterInfo2() gave it, which lets a test cover a record
    // without a name.
    if (!p->nullName)
        info->pPrinterName = name.toUtf8();
    info->pDriverName = p->driver;
    info->pPortName = p->port;
    info->Status = p->status;
    info->cJobs = std::uint32_t(p->jobs.size());
    info->pDevMode = p->defaults;
    return true;
}

bool FakeSpooler::setPrinter(Handle h, const PrinterInfo2& info)
{
    log(QStringLiteral("set printer"));
    PrinterAccess access = PrinterAccess::None;
    Printer* p = printerOf(h, &access);
    if (!p)
        return false;
    // Access was fixed when the handle was opened, so a handle opened for use is refused here even
    // if the printer's maxAccess is Full.
    if (access != PrinterAccess::Full) {
        m_error = spoolerror::AccessDenied;
        return false;
    }
    // Recorded only after both checks pass. A record without pDevMode is kept too, but leaves the
    // printer's defaults as they were.
    setPrinterRecords.append(info);
    if (info.pDevMode)
        p->defaults = info.pDevMode;
    return true;
}

std::int32_t FakeSpooler::documentPropertiesSize(Handle h, const QString& printer)
{
    log(QStringLiteral("settings size"), printer);
    Printer* p = printerOf(h);
    if (!p || p->documentPropertiesFails) {
        m_error = spoolerror::InvalidParameter;
        return -1;
    }
    return 124;
}

bool FakeSpooler::documentProperties(Handle h, const QString& printer, DevMode* out,
                                     const DevMode* in, QWidget*)
{
    log(in ? QStringLiteral("merge settings") : QStringLiteral("read settings"), printer);
    Printer* p = printerOf(h);
    if (!p || p->documentPropertiesFails) {
        m_error = spoolerror::InvalidParameter;
        return false;
    }
    // A printer without defaults falls back to an empty DevMode, so the call still succeeds.
    const DevMode driver = p->defaults.value_or(DevMode{});
    if (in) {
        // The input is copied before *out is written, so a caller may pass the same record as
        // both.
        mergeInputs.append(*in);
        *out = DevMode::merged(driver, *in);
    } else {
        ++settingsReads;
        *out = driver;
    }
    return true;
}

std::uint32_t FakeSpooler::jobRecordsSize(Handle h)
{
    log(QStringLiteral("jobs size"));
    Printer* p = printerOf(h);
    // Three jobs give 312 bytes. No jobs and an unknown handle both give 0, but only the unknown
    // handle sets m_error.
    return p ? std::uint32_t(p->jobs.size()) * 104 : 0;
}

bool FakeSpooler::enumJobs(Handle h, QList<JobInfo2>* jobs)
{
    log(QStringLiteral("enum jobs"));
    Printer* p = printerOf(h);
    if (!p)
        return false;
    if (p->enumJobsError) {
        m_error = p->enumJobsError;
        return false;
    }
    *jobs = p->jobs;
    return true;
}

bool FakeSpooler::enumForms(Handle h, QList<FormInfo1>* out)
{
    log(QStringLiteral("enum forms"));
    // Forms belong to the spooler as a whole; the handle only has to be open, whichever printer it
    // is for.
    if (!printerOf(h))
        return false;
    *out = forms;
    return true;
}

bool FakeSpooler::addForm(Handle h, const FormInfo1& form)
{
    log(QStringLiteral("add form"));
    if (!printerOf(h))
        return false;
    if (addFormError) {
        m_error = addFormError;
        return false;
    }
    forms.append(form);
    return true;
}

bool FakeSpooler::deleteForm(Handle h, const QByteArray& name)
{
    log(QStringLiteral("delete form"));
    if (!printerOf(h))
        return false;
    // Removes the first form of that name only, which matters because addForm() accepts
    // duplicates.
    for (qsizetype i = 0; i < forms.size(); ++i) {
        if (forms[i].pName == name) {
            forms.removeAt(i);
            return true;
        }
    }
    m_error = spoolerror::InvalidFormName;
    return false;
}

QList<PaperInfo> FakeSpooler::papers(const QString& printer, const QString&, const DevMode*)
{
    log(QStringLiteral("papers"), printer);
    return printers.value(printer).papers;
}

QByteArray FakeSpooler::profileString(const QString& section, const QString& key)
{
    log(QStringLiteral("profile read"), section + QLatin1Char('/') + key);
    // Sections and keys match in any case, as in Windows profile files. The answer is name, driver
    // and port: "Office,Fake Driver,file:/dev/null" for an Office printer with the preset fields.
    if (section.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0 &&
        key.compare(QLatin1String("Device"), Qt::CaseInsensitive) == 0) {
        if (defaultPrinter.isEmpty())
            return {};
        const Printer p = printers.value(defaultPrinter);
        return defaultPrinter.toUtf8() + ',' + p.driver + ',' + p.port;
    }
    // Here the key is the printer name, so the answer leaves it out: "Fake
    // Driver,file:/dev/null,15,45".
    if (section.compare(QLatin1String("PrinterPorts"), Qt::CaseInsensitive) == 0) {
        for (const QString& name : std::as_const(order)) {
            if (name.compare(key, Qt::CaseInsensitive) == 0) {
                const Printer p = printers.value(name);
                return p.driver + ',' + p.port + ",15,45";
            }
        }
    }
    return {};
}

QList<QByteArray> FakeSpooler::profileKeys(const QString& section)
{
    QList<QByteArray> keys;
    if (section.compare(QLatin1String("PrinterPorts"), Qt::CaseInsensitive) == 0) {
        for (const QString& name : std::as_const(order))
            keys.append(name.toUtf8());
    }
    return keys;
}

bool FakeSpooler::writeProfileString(const QString& section, const QString& key,
                                     const QByteArray& value)
{
    log(QStringLiteral("profile write"),
        section + QLatin1Char('/') + key + QLatin1Char('=') + QString::fromUtf8(value));
    // The part before the first comma becomes the default printer, so "Label,Fake
    // Driver,file:/dev/null" selects Label. Section and key are logged but not checked.
    defaultPrinter = QString::fromUtf8(value.split(',').value(0));
    return true;
}

void FakeSpooler::broadcastSettingChange(const QString& section)
{
    log(QStringLiteral("broadcast"), section);
}

bool FakeSpooler::printTextPages(const QString& printer, const QList<QStringList>& pages)
{
    log(QStringLiteral("print text"), printer);
    // Replaces the pages of the job before, so a test sees the last one only.
    printedPages = pages;
    return true;
}
