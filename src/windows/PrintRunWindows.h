#pragma once

#include "tagprint/run/RunPorts.h"

namespace windows {

// The print run's printer windows: the status window frmPaper and the
// printer settings window frmPrn.
class PrintRunWindows : public tagprint::run::PrinterWindows
{
public:
    void setStatusHeadline(const QString& text) override;
    void showStatus() override;
    void enableStatusWatch() override;
    void showStatusModal() override;
    bool paperBusy() const override;
    void setPendingJobHook(std::function<bool()> hook) override;
    void showPrinterSettings() override;
    // A nested event loop that sleeps until the next event.
    void waitUntil(const std::function<bool()>& done) override;
};

} // namespace windows
