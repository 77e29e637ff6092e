/*
 * Restores a minimised window first, since show() alone keeps the minimised state.
 */
#include "windows/BringToFront.h"

#include <QWidget>

namespace windows {

void bringToFront(QWidget* window)
{
    if (window->isMinimized()) {
        window->showNormal();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace windows
