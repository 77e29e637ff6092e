#include "windows/PrintRunWindows.h"

#include "core/ProgramState.h"
#include "windows/frmPaper.h"
#include "windows/frmPrn.h"

#include <QCoreApplication>

namespace windows {

void PrintRunWindows::setStatusHeadline(const QString& text)
{
    frmPaper::setHeadline(text);
}

void PrintRunWindows::showStatus()
{
    frmPaper::load();
}

void PrintRunWindows::enableStatusWatch()
{
    frmPaper::loadHidden().enableWatch();
}

void PrintRunWindows::showStatusModal()
{
    frmPaper::loadHidden().showModalUntilUnloaded();
}

bool PrintRunWindows::paperBusy() const
{
    return core::init::state().PaperBusy;
}

void PrintRunWindows::setPendingJobHook(std::function<bool()> hook)
{
    frmPaper::setPendingJobHook(std::move(hook));
}

void PrintRunWindows::showPrinterSettings()
{
    // Open from the menu already, the same window turns modal.
    frmPrn::instance().showModalUntilUnloaded();
}

void PrintRunWindows::waitUntil(const std::function<bool()>& done)
{
    // Whatever ends the wait (the status window's unload, a label program's
    // end) arrives as an event; between events the thread sleeps.
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace windows
