#pragma once

#include <QList>
#include <QString>

namespace tagprint {

using WindowId = quint64;

struct TopLevelWindow
{
    WindowId id = 0;
    QString windowClass; // the class part of WM_CLASS
    QString title;
};

// The desktop's top-level windows, as the print run looks for the label
// designer among them and asks it to close.
class WindowFinder
{
public:
    virtual ~WindowFinder() = default;

    // The top-level client windows that are viewable and have a window class,
    // from the top of the stacking order down. False, with *error and an
    // empty list, when there is no display to look at.
    virtual bool topLevelWindows(QList<TopLevelWindow>* windows, QString* error) = 0;

    // Asks the window to close as its close box would (WM_DELETE_WINDOW).
    // True once asked: the program may still ask its operator or refuse.
    // False with *error when the window is gone, does not take the request,
    // or there is no display.
    virtual bool closeWindow(WindowId id, QString* error) = 0;
};

} // namespace tagprint
