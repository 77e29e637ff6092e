/*
 * Keeps a list of windows and stands in for the display when code lists or closes them. While
 * displayError is set, both calls fail with it; otherwise closing takes the window off the list
 * unless ignoreClose() named its id.
 */
#include "support/FakeWindowFinder.h"

#include <algorithm>

using tagprint::TopLevelWindow;
using tagprint::WindowId;

WindowId FakeWindowFinder::addWindow(const QString& windowClass, const QString& title)
{
    const WindowId id = m_next++;
    windows.prepend({id, windowClass, title});
    return id;
}

bool FakeWindowFinder::topLevelWindows(QList<TopLevelWindow>* out, QString* error)
{
    out->clear();
    if (!displayError.isEmpty()) {
        *error = displayError;
        return false;
    }
    *out = windows;
    return true;
}

bool FakeWindowFinder::closeWindow(WindowId id, QString* error)
{
    // Recorded before any check, so requests that fail are kept too.
    closeRequests.append(id);
    if (!displayError.isEmpty()) {
        *error = displayError;
        return false;
    }
    const auto it = std::find_if(windows.begin(), windows.end(),
                                 [id](const TopLevelWindow& w) { return w.id == id; });
    if (it == windows.end()) {
        *error = QStringLiteral("The window 0x%1 no longer exists.").arg(QString::number(id, 16));
        return false;
    }
    // A stubborn window still gives true: the result says the request was delivered, not that the
    // window is gone.
    if (!m_stubborn.contains(id)) {
        windows.erase(it);
    }
    return true;
}
