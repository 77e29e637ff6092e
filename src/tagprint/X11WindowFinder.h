#pragma once

#include "tagprint/WindowFinder.h"

namespace tagprint {

// The windows of an X display, through Xlib. Under a window manager the
// client windows are the children with WM_STATE of its frames; without one,
// the root's own children. Each call opens its own connection, so a display
// that comes or goes later is seen as it is then. Xlib's error handler is
// the process's: call it from one thread.
class X11WindowFinder : public WindowFinder
{
public:
    // displayName as DISPLAY holds it; empty: the DISPLAY of the environment
    // at each call.
    explicit X11WindowFinder(QString displayName = QString());

    bool topLevelWindows(QList<TopLevelWindow>* windows, QString* error) override;
    bool closeWindow(WindowId id, QString* error) override;

private:
    QString m_displayName;
};

} // namespace tagprint
