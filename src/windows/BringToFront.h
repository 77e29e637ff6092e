#pragma once

class QWidget;

namespace windows {

// Shows a window restored from a minimized state, above the others and
// active.
void bringToFront(QWidget* window);

} // namespace windows
