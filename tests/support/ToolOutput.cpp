/*
 * Takes a tool's output as UTF-8 whatever its exit code; one still running after a minute is
 * killed and reaped.
 */
#include "ToolOutput.h"

#include <QProcess>

QString toolOutput(const QString& tool, const QStringList& args)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool, args);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
