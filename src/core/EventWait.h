#pragma once

namespace core::Load {

// Processes the program's window events until *flag (when given) differs
// from value, or until limitMs milliseconds have passed. Sleeps between
// events instead of spinning.
void waitFor(int limitMs, const bool* flag = nullptr, bool value = false);

} // namespace core::Load
