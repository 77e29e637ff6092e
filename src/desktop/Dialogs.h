#pragma once

namespace desktop {

// Makes the message box and file dialog services show their dialogs to the
// operator. Called once by a program's main, before its first window; tests
// install their own answerers instead.
void installDialogs();

} // namespace desktop
