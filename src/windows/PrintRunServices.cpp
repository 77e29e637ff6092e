#include "windows/PrintRunServices.h"

#include "tagprint/ProcessLauncher.h"
#include "tagprint/X11WindowFinder.h"
#include "windows/PrintRunWindows.h"

namespace windows {

namespace {

PrintRunServices& overrides()
{
    static PrintRunServices services;
    return services;
}

// Never destroyed on purpose: destroying the launcher would kill the label
// programs it started, and a designer left open after the run, or a print
// program still queueing its job, must outlive this program as they would
// any other.
tagprint::ProgramLauncher& programLauncher()
{
    static auto* launcher = new tagprint::ProcessLauncher;
    return *launcher;
}

} // namespace

PrintRunServices printRunServices()
{
    static tagprint::X11WindowFinder finder;
    static PrintRunWindows printerWindows;
    PrintRunServices s = overrides();
    if (!s.launcher) {
        s.launcher = &programLauncher();
    }
    if (!s.finder) {
        s.finder = &finder;
    }
    if (!s.printerWindows) {
        s.printerWindows = &printerWindows;
    }
    return s;
}

void setPrintRunServices(const PrintRunServices& services)
{
    overrides() = services;
}

} // namespace windows
