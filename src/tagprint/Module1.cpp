#include "tagprint/Module1.h"

namespace tagprint::Module1 {

bool isDesigner(const TopLevelWindow& window)
{
    return window.windowClass.startsWith(QLatin1String("MDIframe"), Qt::CaseSensitive) &&
           window.title.startsWith(QLatin1String("Label Matrix"), Qt::CaseSensitive);
}

WindowHandle findDesigner(WindowFinder& finder)
{
    QList<TopLevelWindow> windows;
    QString error;
    // Without a display to look at there is no designer window to close.
    if (!finder.topLevelWindows(&windows, &error)) {
        return 0;
    }
    for (const TopLevelWindow& window : windows) {
        if (isDesigner(window)) {
            return WindowHandle(window.id);
        }
    }
    return 0;
}

void closeWindow(WindowFinder& finder, WindowHandle window)
{
    // A window that has gone meanwhile, or does not take the request, is
    // left as it is: the run goes on either way.
    QString error;
    finder.closeWindow(WindowId(window), &error);
}

} // namespace tagprint::Module1
