#pragma once

#include "tagprint/WindowFinder.h"

#include <QtGlobal>

// The label designer's main window among the desktop's top-level windows.
namespace tagprint::Module1 {

// A window handle: the 32-bit X window id.
using WindowHandle = quint32;

// Whether a window's class and title are the designer's: the class begins
// "MDIframe" and the title "Label Matrix", both compared exactly.
bool isDesigner(const TopLevelWindow& window);

// The first designer window from the top of the stacking order down; 0 when
// there is none, or no display to look at.
WindowHandle findDesigner(WindowFinder& finder);

// Asks the window to close, politely (the designer may ask to save first),
// and returns at once; the answer is not waited for.
void closeWindow(WindowFinder& finder, WindowHandle window);

} // namespace tagprint::Module1
