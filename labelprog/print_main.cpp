// LMWPRINT.EXE FORMATFILE: prints one tag of the format with the print record
// beside it on the CUPS default printer, which the default copy count repeats.

#include "desktop/Dialogs.h"
#include "desktop/FontSubstitution.h"
#include "engine/CommandLine.h"
#include "engine/FailureReport.h"
#include "engine/PrintJob.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    labelprog::chooseHeadlessPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LMWPRINT"));
    desktop::installDialogs();
    desktop::substituteFonts();
    const QString title = QStringLiteral("LMWPRINT");

    const QString formatPath = labelprog::formatPathFromArguments(QApplication::arguments());
    if (formatPath.isEmpty()) {
        labelprog::reportFailure(title, QStringLiteral("Usage: LMWPRINT.EXE FORMATFILE"));
        return 2;
    }
    labelprog::PrintJob::Outcome outcome;
    QString error;
    if (!labelprog::PrintJob::run(formatPath, true, &outcome, &error)) {
        labelprog::reportFailure(title, error);
        return 1;
    }
    std::printf("%s-%d queued; tag in %s\n", qPrintable(outcome.printer), outcome.jobId,
                outcome.pdfPath.toLocal8Bit().constData());
    std::fflush(stdout);
    // The job is queued (status 0), but the operator must know why nothing
    // comes out yet.
    if (!outcome.waiting.isEmpty()) {
        labelprog::reportWarning(title, outcome.waiting);
    }
    return 0;
}
