// The workbook import: the 选择文件 button, the two layouts, and how the
// import meets a second click or the window's closing.
#include "windows/frmMain.h"

#include "core/FileDialogService.h"
#include "core/MessageBoxService.h"
#include "core/ProgramState.h"
#include "import/CodeNormaliser.h"
#include "import/FreeXlWorkbook.h"
#include "windows/Dialog.h"
#include "windows/ImportControls.h"
#include "windows/ImportRun.h"
#include "windows/OrderRecordPanel.h"

#include <QFileInfo>
#include <QTimer>

namespace windows {

void frmMain::XPButton13_Click()
{
    if (m_importRun) {
        // One import at a time: the one running waits for this order.
        core::msgBox(QStringLiteral("正在导入订单，请先完成当前订单，导入结束后再选择文件。"),
                     QStringLiteral("提示"), core::MsgButtons::Ok, core::MsgIcon::Information,
                     this);
        return;
    }
    core::init::ProgramState& s = core::init::state();
    const QString folder =
        s.OrderFile.isEmpty() ? QString() : QFileInfo(s.OrderFile).absolutePath();
    const std::optional<QString> file = core::FileDialogService::openFile(
        {QStringLiteral("选择订单文件..."), folder, QStringLiteral("*.xls")}, this);
    if (file) {
        s.OrderFile = *file;
        s.LastOrigin.clear();
        if (m_record->format().contains(QStringLiteral("小吊"))) {
            importSmallTag();
        } else {
            s.LossMode = 0;
            Dialog::run(this); // 取消 too goes on, with no allowance
            importOrderBook();
        }
    }
    m_import->showChooseFile();
}

QString frmMain::sformat(const QString& ss) const
{
    return import::sformat(ss);
}

void frmMain::importSmallTag()
{
    runImport(true);
}

void frmMain::importOrderBook()
{
    runImport(false);
}

void frmMain::runImport(bool smallTag)
{
    if (m_importRun) {
        return;
    }
    std::unique_ptr<import::WorkbookReader> book =
        m_openWorkbook ? m_openWorkbook() : std::make_unique<import::FreeXlWorkbook>();
    m_importRun = std::make_unique<ImportRun>(*this, *m_import, std::move(book));
    m_importRun->run(smallTag ? ImportRun::Layout::SmallTag : ImportRun::Layout::OrderBook,
                     [this](int q) { return jscal(q, core::init::state().LossMode); });
    m_importRun.reset();
    if (m_closeAfterImport) {
        m_closeAfterImport = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void frmMain::importFieldFinished()
{
    if (m_importRun) {
        m_importRun->wake();
    }
}

bool frmMain::isImportWaiting() const
{
    return m_importRun && m_importRun->isWaiting();
}

void frmMain::setWorkbookOpener(WorkbookOpener opener)
{
    m_openWorkbook = std::move(opener);
}

bool frmMain::stopImportForClose()
{
    if (!m_importRun) {
        return false;
    }
    // The window goes once the import has wound down, so that nothing of
    // the import outlives it.
    m_closeAfterImport = true;
    m_importRun->stop();
    return true;
}

} // namespace windows
