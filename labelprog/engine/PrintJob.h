#pragma once

#include <QString>

namespace labelprog {

// What LMWPRINT.EXE does with a format file: reads the format and the print
// record beside it, draws the tag into print.pdf beside the record, and
// queues that PDF on the CUPS default printer.
class PrintJob
{
public:
    struct Outcome
    {
        QString pdfPath;
        QString printer;
        int jobId = 0;
        QString waiting; // queued on a stopped printer: what to tell the operator
    };

    // With submit false the PDF is made and nothing is queued.
    static bool run(const QString& formatPath, bool submit, Outcome* outcome, QString* error);

    // The PDF of the last tag: print.pdf beside print.dbf.
    static QString pdfPathFor(const QString& formatPath);
};

} // namespace labelprog
