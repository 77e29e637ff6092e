#pragma once

#include <QString>

namespace labelprog {

// How the label programs tell their operator that something failed: always
// on standard error, and in a small message window of their own when there
// is a screen to show it on.
void reportFailure(const QString& title, const QString& text);
// The same for something the operator must know although the job went on
// (the tags wait in a stopped printer's queue).
void reportWarning(const QString& title, const QString& text);

// False on the offscreen and minimal platforms, or with
// TOLVANE_LABELPROG_NO_WINDOW set: nobody could click such a window away.
bool canShowWindows();

} // namespace labelprog
