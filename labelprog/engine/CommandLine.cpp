#include "engine/CommandLine.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace labelprog {

QString formatPathFromArguments(const QStringList& arguments)
{
    const QStringList rest = arguments.mid(1);
    if (rest.isEmpty()) {
        return QString();
    }
    const QString path = rest.join(QLatin1Char(' '));
    if (path.trimmed().isEmpty()) {
        return QString();
    }
    // Names are matched without case where the exact one is missing, as on
    // Windows: the print run names the folder "data", the program has "Data".
    return core::resolvePath(QDir::rootPath(), QFileInfo(path).absoluteFilePath());
}

void chooseHeadlessPlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return;
    }
    // Qt aborts when it cannot open the display; fall back instead.
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen");
}

bool offscreenAskedFor()
{
    return qgetenv("QT_QPA_PLATFORM") == "offscreen";
}

} // namespace labelprog
