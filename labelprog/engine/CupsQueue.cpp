#include "engine/CupsQueue.h"

#include "printers/CupsPdfJob.h"

#include <QFile>

#include <cups/cups.h>

#include <memory>

namespace labelprog {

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
        return fail(QStringLiteral("The printer %1 refused the tag: %2").arg(printer, why));
    }
    if (job) {
        job->printer = printer;
        job->id = id;
    }
    return true;
}

} // namespace labelprog
