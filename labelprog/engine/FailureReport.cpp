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

void reportFailure(const QString& title, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (canShowWindows()) {
        core::msgBox(text, title, core::MsgButtons::Ok, core::MsgIcon::Critical);
    }
}

} // namespace labelprog
