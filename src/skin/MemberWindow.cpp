/*
 * Prepares a window's background and position through its palette and its current size, so
 * centring must follow any resizing.
 */
#include "skin/MemberWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace skin {

void setWhiteBack(QWidget* window)
{
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, Qt::white);
    window->setPalette(pal);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->geometry();
    // The screen's own offset counts: a 400 wide window on a 1280 wide screen starting at 1920
    // lands at 2360.
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

} // namespace skin
