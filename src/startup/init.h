#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class frmMain;

namespace init {

// What the start-up does through a person or a real wait, replaceable so
// that tests drive the start-up without either.
struct StartupHooks
{
    std::function<void()> showSplash;         // shows frmSplash modally
    std::function<frmMain*()> createMainForm; // the one main window
};
void setStartupHooks(StartupHooks hooks);
void resetStartupHooks();

// The program's entry routine: single instance, settings, connection
// string, splash, label program check, main window. Returns true when the
// program goes on with its event loop, false when it ended during start-up.
bool Main();

// The program's title, used as the title of its message boxes.
QString programTitle();

// The revision written into the settings file: the last part of the version.
QString programRevision();

// Drops the single-instance lock (tests; the system drops it at exit).
void releaseInstanceLock();

// The window-message callback handed to platform::AddWndMsg: claims the
// message (result 1), so that it goes no further.
std::int32_t swallowMsg(std::int32_t window, std::int32_t message, std::int32_t wParam,
                        std::int32_t lParam);

} // namespace init
