/*
 * Turns a format file and its print record into a PDF and, on request, a job on the default CUPS
 * queue. run() goes through loading, the barcode check, writing and submitting in that order and
 * stops at the first failure, so nothing is queued without a written PDF. The caller's outcome is
 * touched only on full success.
 */
#include "core/PrintJob.h"

#include "core/CupsQueue.h"
#include "core/FormatParser.h"
#include "core/PrintRecordSource.h"
#include "core/TagPdf.h"
#include "core/TagRenderer.h"
#include "tagprint/PrintFields.h"

#include <QFileInfo>

namespace labelprog {

QString PrintJob::pdfPathFor(const QString& formatPath)
{
    return QFileInfo(printrecord::tablePathFor(formatPath)).absolutePath() +
           QStringLiteral("/print.pdf");
}

bool PrintJob::run(const QString& formatPath, bool submit, Outcome* outcome, QString* error)
{
    TagFormat format;
    if (!FormatParser::loadFile(formatPath, &format, error)) {
        return false;
    }
    QStringList values;
    if (!printrecord::read(formatPath, &values, error)) {
        return false;
    }
    // A tag without its barcode is worse than no tag: refuse it.
    const QString problem = TagRenderer::barcodeProblem(format, values);
    if (!problem.isEmpty()) {
        if (error) {
            *error = problem + QStringLiteral(" No tag was printed.");
        }
        return false;
    }
    // Empty values leave double spaces that simplified() closes up: "a.fmt", no style number and
    // "690" give "a.fmt 690".
    const QString title =
        QStringLiteral("%1 %2 %3")
            .arg(QFileInfo(formatPath).fileName(), values.value(printfields::PSTYLENO),
                 values.value(printfields::BARCODE))
            .simplified();
    Outcome result;
    result.pdfPath = pdfPathFor(formatPath);
    if (!writeTagPdf(result.pdfPath, format, values, title, error)) {
        return false;
    }
    if (submit) {
        CupsQueue::Job job;
        if (!CupsQueue::submitToDefault(result.pdfPath, title, &job, error)) {
            return false;
        }
        result.printer = job.printer;
        result.jobId = job.id;
    }
    if (outcome) {
        *outcome = result;
    }
    return true;
}

} // namespace labelprog
