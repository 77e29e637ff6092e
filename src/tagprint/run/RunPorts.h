#pragma once

#include "tagprint/run/PrintRecord.h"

#include <QString>

#include <functional>

class QWidget;

namespace orders::db {
class OrderDatabase;
}

namespace tagprint::run {

// What the print run needs of the main window.
class RunHost
{
public:
    virtual ~RunHost() = default;

    // The print options.
    virtual bool sampleTicked() const = 0;     // 打印样张
    virtual bool allTicked() const = 0;        // 打印全部
    virtual bool editTicked() const = 0;       // 编辑格式
    virtual bool paperCheckTicked() const = 0; // 纸张确认

    virtual QString printQuantity() const = 0; // Text20
    // The cell selection; true when it took the cell.
    virtual bool selectCell(int col, int row) = 0;
    virtual void setPrintEnabled(bool enabled) = 0;
    // The order on the screen and the current print selection.
    virtual RecordInputs recordInputs() const = 0;
    // The number text of the chosen tag format; "" with none chosen.
    virtual QString formatNumber() const = 0;
    // The connection of the print table and the size measurements; null
    // with *error when the database cannot be opened.
    virtual orders::db::OrderDatabase* database(QString* error) = 0;
    // Whether the label programs must be told to use X11 (the program runs
    // on X11 or XWayland).
    virtual bool onX11() const = 0;

    virtual void minimise() = 0;
    virtual void restore() = 0;
    virtual QWidget* window() = 0;
};

// The printer windows the run waits on: the printer status window and the
// printer settings window.
class PrinterWindows
{
public:
    virtual ~PrinterWindows() = default;

    // The status window's headline; loads the window when it is not loaded.
    virtual void setStatusHeadline(const QString& text) = 0;
    // Shows the status window without blocking (loads it first).
    virtual void showStatus() = 0;
    // Starts the status window's timer again and enables its close image.
    virtual void enableStatusWatch() = 0;
    // Shows the status window modally and returns once it has unloaded.
    virtual void showStatusModal() = 0;
    // True while the status window is loaded.
    virtual bool paperBusy() const = 0;
    // The status window asks this whether the queue still counts as busy
    // when the printer's queue is empty; empty: it does not ask.
    virtual void setPendingJobHook(std::function<bool()> hook) = 0;

    // Shows the printer settings window modally and returns once it has
    // closed.
    virtual void showPrinterSettings() = 0;

    // Handles window events, sleeping between them, until done() holds.
    virtual void waitUntil(const std::function<bool()>& done) = 0;
};

} // namespace tagprint::run
