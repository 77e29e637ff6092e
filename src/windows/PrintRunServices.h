#pragma once

namespace tagprint {
class ProgramLauncher;
class WindowFinder;
} // namespace tagprint
namespace tagprint::run {
class PrinterWindows;
}

namespace windows {

// What a main window's print run works with: the label program launcher,
// the desktop's window finder and the printer windows. A null member means
// the program's own: a launcher over QProcess, the X11 window finder, and
// frmPaper with frmPrn.
struct PrintRunServices
{
    tagprint::ProgramLauncher* launcher = nullptr;
    tagprint::WindowFinder* finder = nullptr;
    tagprint::run::PrinterWindows* printerWindows = nullptr;
};

// The services with every null member filled with the program's own.
PrintRunServices printRunServices();
// Puts others in place for the main windows made from now on (tests); the
// caller keeps them alive as long as those windows live.
void setPrintRunServices(const PrintRunServices& services);

} // namespace windows
