#pragma once

namespace init {

// The program's entry routine. Returns true when the program goes on with
// its event loop, false when it ended during start-up.
bool Main();

} // namespace init
