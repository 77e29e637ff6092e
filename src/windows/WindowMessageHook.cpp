/*
 * Stands in for a window-message hook with a Qt event filter: AddWndMsg checks its input, turns
 * the message number into a mouse button and creates the filter, which calls back on each match.
 */
#include "windows/WindowMessageHook.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

namespace windows {

WindowMessageHook::WindowMessageHook(QWidget* window, Qt::MouseButton button, std::int32_t message,
                                     WndMsgCallback callback)
    : QObject(window), m_button(button), m_message(message), m_callback(callback)
{
    window->installEventFilter(this);
}

bool WindowMessageHook::eventFilter(QObject* watched, QEvent* event)
{
    bool matches = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt reports the second press of a quick pair as a double click, so without this case that
    // press would pass the callback by.
    case QEvent::MouseButtonDblClick:
        matches = static_cast<QMouseEvent*>(event)->button() == m_button;
        break;
    case QEvent::ContextMenu:
        // A menu opened from the keyboard has another reason and is left alone.
        matches = m_button == Qt::RightButton &&
                  static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
        break;
    default:
        break;
    }
    if (!matches) {
        return QObject::eventFilter(watched, event);
    }
    // Only the message number is filled in; the callback gets 0 for the window and both
    // parameters.
    return m_callback(0, m_message, 0, 0) != 0;
}

std::int32_t AddWndMsg(QWidget* window, std::int32_t message, WndMsgCallback callback)
{
    if (!window || !callback) {
        return 0;
    }
    Qt::MouseButton button;
    switch (message) {
    case WM_LBUTTONDOWN:
        button = Qt::LeftButton;
        break;
    case WM_RBUTTONDOWN:
        button = Qt::RightButton;
        break;
    case WM_MBUTTONDOWN:
        button = Qt::MiddleButton;
        break;
    default:
        return 0;
    }
    new WindowMessageHook(window, button, message, callback); // owned by the window
    return 1;
}

std::int32_t init::swallowMsg(std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    return 1;
}

} // namespace windows
