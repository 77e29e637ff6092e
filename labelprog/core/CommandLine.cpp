/*
 * Joins the arguments into one absolute format path, and picks Qt's offscreen platform when no
 * display is set, which must happen before the application object is constructed.
 */
#include "core/CommandLine.h"

#include <QFileInfo>

namespace labelprog {

QString formatPathFromArguments(const QStringList& arguments)
{
    const QStringList rest = arguments.mid(1);
    if (rest.isEmpty()) {
        return QString();
    }
    // An unquoted path with single spaces survives: "My" and "tag.fmt" become "My tag.fmt".
    const QString path = rest.join(QLatin1Char(' '));
    return path.trimmed().isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

void chooseHeadlessPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace labelprog
