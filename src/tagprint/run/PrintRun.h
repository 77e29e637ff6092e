#pragma once

#include "tagprint/ProgramLauncher.h"
#include "tagprint/WindowFinder.h"
#include "tagprint/run/RunPorts.h"

#include <memory>

namespace tagprint::run {

// The print run of the 确认 button: one label job per cell (the chosen one,
// or every cell with 打印全部), each writing the print record, setting the
// copy count and starting the label program, with the waits on the printer
// status window between them.
//
// A print program this run started counts as a queued job until it ends:
// the status window asks through the pending-job hook, and no job writes
// the record or the copy count while one still runs.
class PrintRun
{
public:
    PrintRun(RunHost& host, PrinterWindows& windows, ProgramLauncher& launcher,
             WindowFinder& finder);
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    // The click of 确认. A click while a run is under way (the button comes
    // back with a cell click during a wait) is not taken.
    void run();
    // One label job for the current print selection.
    void printOne();

    bool isRunning() const { return m_inRun; }
    // Print programs started by the run that have not ended yet.
    int printProgramsRunning() const { return *m_printing; }

private:
    void waitWhileQueued(bool alsoPrinting);
    void refuse(const QString& cause) const;
    QString cellName() const;

    RunHost& m_host;
    PrinterWindows& m_windows;
    ProgramLauncher& m_launcher;
    WindowFinder& m_finder;
    // Shared with the end handlers, which may come after the run is gone.
    std::shared_ptr<int> m_printing = std::make_shared<int>(0);
    bool m_inRun = false;
};

} // namespace tagprint::run
