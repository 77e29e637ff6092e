#include "engine/CupsQueue.h"

#include "printers/CupsPdfJob.h"

#include <QFile>

#include <cups/cups.h>

#include <memory>

namespace labelprog {

namespace {

QString unreachable()
{
    return QStringLiteral("The print server (CUPS, %1) cannot be reached, so no tag was printed. "
                          "Start the print service, then print again.")
        .arg(CupsQueue::serverName());
}

// CUPS keeps a stopped printer's jobs ("cupsdisable", or paused at the
// printer) until it is started again.
bool isStopped(const cups_dest_t& dest)
{
    const char* state = cupsGetOption("printer-state", dest.num_options, dest.options);
    return state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED;
}

} // namespace

QString CupsQueue::serverName()
{
    return QString::fromUtf8(cupsServer());
}

bool CupsQueue::serverReachable()
{
    // A refused or missing socket fails at once; the timeout only covers a
    // remote server that does not answer.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                10000, nullptr);
    if (!http) {
        return false;
    }
    httpClose(http);
    return true;
}

bool CupsQueue::submitToDefault(const QString& file, const QString& title, Job* job, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error) {
            *error = text;
        }
        return false;
    };
    // The default destination with the user's and the server's defaults merged.
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr),
        [](cups_dest_t* d) { cupsFreeDests(1, d); });
    if (!dest) {
        // CUPS says "no default destination" also when it reached no server.
        if (!serverReachable()) {
            return fail(unreachable());
        }
        const QString why = QString::fromUtf8(cupsLastErrorString());
        return fail(why.isEmpty() || cupsLastError() == IPP_STATUS_OK
                        ? QStringLiteral("There is no default printer.")
                        : QStringLiteral("There is no default printer (%1).").arg(why));
    }
    const QString printer = QString::fromUtf8(dest->name);
    QFile pdf(file);
    const QByteArray bytes = pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
    if (pdf.error() != QFileDevice::NoError) {
        return fail(
            QStringLiteral("The tag's PDF %1 cannot be read (%2).").arg(file, pdf.errorString()));
    }
    // An instance's saved copy count goes with the job among its options.
    QString why;
    const int id = printers::cups::submitPdf(*dest, bytes, title, &why);
    if (id <= 0) {
        if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE && !serverReachable()) {
            return fail(unreachable());
        }
        return fail(QStringLiteral("The printer %1 refused the tag: %2").arg(printer, why));
    }
    if (job) {
        job->printer = printer;
        job->id = id;
        job->waiting.clear();
        if (isStopped(*dest)) {
            job->waiting =
                QStringLiteral("The printer %1 is stopped or paused: the tags wait in its queue "
                               "(job %2) and print once the printer is started again.")
                    .arg(printer)
                    .arg(id);
        }
    }
    return true;
}

} // namespace labelprog
