#pragma once

#include <QString>
#include <QStringList>

namespace labelprog {

// The format file named on a label program's command line. The path is one
// argument; a path with blanks that a caller split into several arguments is
// joined back with single blanks. Empty when none was given.
QString formatPathFromArguments(const QStringList& arguments);

// Call before the application object. A start without a display (none
// set, or one that cannot be opened) falls back to the offscreen platform, so
// a print job still runs and its faults still reach standard error.
void chooseHeadlessPlatform();

// True when the caller itself asked for the offscreen platform (tests do).
bool offscreenAskedFor();

} // namespace labelprog
