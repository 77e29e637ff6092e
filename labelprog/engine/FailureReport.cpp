/*
 * Writes a titled message to standard error and then, where a window can be shown, repeats it in a
 * message box whose icon gives the severity.
 */
#include "engine/FailureReport.h"

#include "core/MessageBoxService.h"

#include <QGuiApplication>

#include <cstdio>

namespace labelprog {

bool canShowWindows()
{
    if (qEnvironmentVariableIsSet("TOLVANE_LABELPROG_NO_WINDOW")) {
        return false;
    }
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

namespace {

void report(const QString& title, const QString& text, core::MsgIcon icon)
{
    // Written and flushed before a box is opened, so standard error has the message whatever
    // happens to the box.
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (canShowWindows()) {
        core::msgBox(text, title, core::MsgButtons::Ok, icon);
    }
}

} // namespace

void reportFailure(const QString& title, const QString& text)
{
    report(title, text, core::MsgIcon::Critical);
}

void reportWarning(const QString& title, const QString& text)
{
    report(title, text, core::MsgIcon::Warning);
}

} // namespace labelprog
