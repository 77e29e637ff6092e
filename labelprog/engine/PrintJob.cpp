/*
 * Prints one tag: loads the format, reads the record's values, writes the PDF and, if asked,
 * queues it. The first step that fails ends the run, and the outcome is filled only when every
 * requested step succeeded.
 */
#include "engine/PrintJob.h"

#include "core/PrintFields.h"
#include "engine/CupsQueue.h"
#include "engine/FormatParser.h"
#include "engine/PrintRecordSource.h"
#include "engine/TagPdf.h"
#include "engine/TagRenderer.h"

#include <QFileInfo>

namespace labelprog {

QString PrintJob::pdfPathFor(const QString& formatPath)
{
    // The name is fixed, so formats whose tables share a folder also share this one PDF path.
    return QFileInfo(labelprog::printrecord::tablePathFor(formatPath)).absolutePath() +
           QStringLiteral("/print.pdf");
}

bool PrintJob::run(const QString& formatPath, bool submit, Outcome* outcome, QString* error)
{
    TagFormat format;
    if (!FormatParser::loadFile(formatPath, &format, error)) {
        return false;
    }
    QStringList values;
    if (!labelprog::printrecord::read(formatPath, &values, error)) {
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
    // value() gives an empty text for a position the list lacks, and simplified() removes the
    // spare blanks this leaves.
    const QString title =
        QStringLiteral("%1 %2 %3")
            .arg(QFileInfo(formatPath).fileName(), values.value(core::printfields::PSTYLENO),
                 values.value(core::printfields::BARCODE))
            .simplified();
    Outcome result;
    result.pdfPath = pdfPathFor(formatPath);
    if (!writeTagPdf(result.pdfPath, format, values, title, error)) {
        return false;
    }
    if (submit) {
        CupsQueue::Job job;
        // When queueing fails, the PDF already written stays on disk.
        if (!CupsQueue::submitToDefault(result.pdfPath, title, &job, error)) {
            return false;
        }
        result.printer = job.printer;
        result.jobId = job.id;
        result.waiting = job.waiting;
    }
    if (outcome) {
        *outcome = result;
    }
    return true;
}

} // namespace labelprog
