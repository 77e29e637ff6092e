// The print run of the main window: the 确认 button, the 打印全部 option and
// the copy count put back when the window closes.
#include "windows/frmMain.h"

#include "core/Blanks.h"
#include "orders/db/OrderDatabase.h"
#include "printers/CurrentPrinter.h"
#include "printers/PrinterDefaults.h"
#include "tagprint/run/PrintRun.h"
#include "windows/BarcodePanel.h"
#include "windows/PrintOptions.h"
#include "windows/PrintRunHost.h"
#include "windows/PrintRunServices.h"
#include "windows/QuantityGridPanel.h"

namespace windows {

void frmMain::makePrintRun()
{
    const PrintRunServices services = printRunServices();
    m_runHost = std::make_unique<PrintRunHost>(*this);
    m_run = std::make_unique<tagprint::run::PrintRun>(*m_runHost, *services.printerWindows,
                                                      *services.launcher, *services.finder);
    connect(m_print.get(), &PrintOptions::confirmClicked, this, &frmMain::XPButton6_Click);
    connect(m_print.get(), &PrintOptions::allChanged, this, &frmMain::Check2_Click);
}

void frmMain::XPButton6_Click()
{
    m_run->run();
    if (m_deleteAfterRun) {
        deleteLater();
    }
}

void frmMain::printOne()
{
    m_run->printOne();
}

bool frmMain::printRunning() const
{
    return m_run->isRunning();
}

void frmMain::Check2_Click()
{
    if (!core::trimBlanks(m_grid->cell(0, 0)).isEmpty()) {
        m_print->setConfirmEnabled(true);
    }
    if (!m_print->all() && m_barcode->barsBlank()) {
        m_print->setConfirmEnabled(false);
    }
    m_print->setEdit(false);
}

orders::db::OrderDatabase* frmMain::printDatabase(QString* error)
{
    return ensureDatabase(error) ? &Adodc0() : nullptr;
}

void frmMain::printRunWindowClosed()
{
    // Whatever fails here is skipped: the window closes all the same.
    printers::prn1::SetDefaultCopies(1);
    printers::prn1::SetPrinterCopies(1, this);
    printers::currentPrinter().Copies = 1;
    // Closed during a wait of the run: the run on the stack still uses this
    // window, so it goes once the run has ended.
    if (m_run->isRunning() && testAttribute(Qt::WA_DeleteOnClose)) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        m_deleteAfterRun = true;
    }
}

} // namespace windows
