#pragma once

namespace desktop {

// Makes the message box, file dialog and print dialog services show their
// dialogs to the operator, with Qt's standard buttons and menus in Chinese.
// Called once by a program's main, before its first window; tests install
// their own answerers instead.
void installDialogs();

} // namespace desktop
