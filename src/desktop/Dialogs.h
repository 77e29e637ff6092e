#pragma once

namespace desktop {

// Makes the message box service show its boxes to the operator. Called once
// by a program's main, before its first window; tests install their own
// answerer instead.
void installDialogs();

} // namespace desktop
