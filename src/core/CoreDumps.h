#pragma once

#include <QString>

namespace core {

// Keeps the database password out of core files: the process becomes
// undumpable (no core file, no ptrace or /proc/PID/mem reading by other
// processes of the same user) and its core size limit drops to zero, the
// hard limit too, so nothing the program starts can raise it again. Called
// first thing at start, before any secret is read. False, with the reason,
// when the system refused either step.
bool disableCoreDumps(QString* why = nullptr);

} // namespace core
