#pragma once

#include <QObject>

#include <cstdint>

class QWidget;

namespace windows {

// A window-message callback: window, message, two parameters; a non-zero
// result means the message was handled and goes no further.
using WndMsgCallback = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t);

// Mouse-button-down message numbers a hook understands.
inline constexpr std::int32_t WM_LBUTTONDOWN = 513;
inline constexpr std::int32_t WM_RBUTTONDOWN = 516;
inline constexpr std::int32_t WM_MBUTTONDOWN = 519;

// Hands the button-down events of one window to a callback; the events it
// claims (non-zero result) never reach the window. For the right button that
// includes the context menu the press would open. Owned by the window.
class WindowMessageHook : public QObject
{
    Q_OBJECT

public:
    WindowMessageHook(QWidget* window, Qt::MouseButton button, std::int32_t message,
                      WndMsgCallback callback);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::MouseButton m_button;
    std::int32_t m_message;
    WndMsgCallback m_callback;
};

// The maker's hook call: for a window (none: nullptr), a button-down message
// number and a callback. Returns 1 when a hook was set, 0 when there was
// nothing to hook (no window, no callback, a message it does not know).
std::int32_t AddWndMsg(QWidget* window, std::int32_t message, WndMsgCallback callback);

namespace init {

// The window-message callback handed to AddWndMsg: claims the message
// (result 1), so that it goes no further.
std::int32_t swallowMsg(std::int32_t window, std::int32_t message, std::int32_t wParam,
                        std::int32_t lParam);

} // namespace init

} // namespace windows
