#pragma once

#include <functional>

namespace windows {
class frmMain;
}

namespace app::init {

// What the start-up does through a person or a real wait, replaceable so
// that tests drive the start-up without either.
struct StartupHooks
{
    // Shows frmSplash modally, running `whileShown` (the early open of the
    // order database) while it shows.
    std::function<void(const std::function<void()>& whileShown)> showSplash;
    std::function<windows::frmMain*()> createMainForm; // the one main window
};
void setStartupHooks(StartupHooks hooks);
void resetStartupHooks();

// The program's entry routine: single instance, settings, connection
// string, splash (the order database opened meanwhile), label program
// check, main window. Returns true when the
// program goes on with its event loop, false when it ended during start-up.
bool Main();

// Drops the single-instance lock (tests; the system drops it at exit).
void releaseInstanceLock();

} // namespace app::init
