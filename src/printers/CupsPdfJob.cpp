#include "printers/CupsPdfJob.h"

namespace printers::cups {

namespace {

QString lastCupsError()
{
    const QString text = QString::fromUtf8(cupsLastErrorString());
    return text.isEmpty() ? QStringLiteral("CUPS status %1").arg(int(cupsLastError())) : text;
}

} // namespace

int submitPdf(const cups_dest_t& dest, const QByteArray& pdf, const QString& title, QString* why)
{
    const QByteArray name = title.toUtf8();
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, dest.name, name.constData(), dest.num_options,
                                 dest.options);
    if (id <= 0) {
        if (why)
            *why = lastCupsError();
        return 0;
    }
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, dest.name, id, name.constData(),
                                  CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
    QString problem = sent ? QString() : lastCupsError();
    if (sent) {
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), size_t(pdf.size())) !=
            HTTP_STATUS_CONTINUE) {
            sent = false;
            problem = lastCupsError();
        }
        // The document request is ended even after a failed write, so that the
        // connection is left clean for the cancel below.
        const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, dest.name);
        if (sent && finished > IPP_STATUS_OK_CONFLICTING) {
            sent = false;
            problem = lastCupsError();
        }
    }
    if (sent)
        return id;
    // A job begun and not taken whole must not print what it got.
    if (cupsCancelJob2(CUPS_HTTP_DEFAULT, dest.name, id, 0) > IPP_STATUS_OK_CONFLICTING)
        problem +=
            QStringLiteral(" (job %1 could not be cancelled: %2)").arg(id).arg(lastCupsError());
    if (why)
        *why = problem;
    return 0;
}

} // namespace printers::cups
