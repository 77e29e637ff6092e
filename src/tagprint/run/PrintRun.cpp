/*
 * Runs the print job for the chosen cell, or one for each cell of the colour and size grid, and
 * can open the designer instead of printing. run numbers the jobs, calls printOne for them and
 * resets the copies at the end. printOne writes the record tables, sets the printer's copies and
 * only then starts the label program, since all jobs share both. m_printing counts the print
 * programs still running; the waits and the pending-job hook read it to keep jobs from getting in
 * each other's way.
 */
#include "tagprint/run/PrintRun.h"

#include "core/Blanks.h"
#include "core/MessageBoxService.h"
#include "core/NumberPrefix.h"
#include "core/ProgramState.h"
#include "orders/db/OrderDatabase.h"
#include "printers/CurrentPrinter.h"
#include "printers/PrinterDefaults.h"
#include "tagprint/Module1.h"
#include "tagprint/run/JobTexts.h"
#include "tagprint/run/PrintTables.h"

#include <optional>
#include <utility>

namespace tagprint::run {

namespace {

const QString QueueBusy = QStringLiteral("目前有打印任务...");
const QString RunDone = QStringLiteral("打印完毕!");

void copiesToPrinter(int copies, QWidget* window)
{
    printers::prn1::SetDefaultCopies(std::int16_t(copies));
    printers::prn1::SetPrinterCopies(std::int16_t(copies), window);
}

void resetCopies(QWidget* window)
{
    copiesToPrinter(1, window);
    printers::currentPrinter().Copies = 1;
}

void warn(const QString& text, QWidget* parent)
{
    core::msgBox(text, core::init::programTitle(), core::MsgButtons::Ok, core::MsgIcon::Warning,
                 parent);
}

// The size's measurement row; false with *cause when it cannot be read.
bool sizeRow(orders::db::OrderDatabase& db, const QString& size,
             std::optional<orders::flags::Measurements>* row, QString* cause)
{
    orders::db::Rows rows;
    if (!db.measurementsOf(size, &rows, cause)) {
        return false;
    }
    // No row is not an error: *row stays empty, and so does the size block built from it.
    if (!rows.isEmpty()) {
        const orders::db::Row& r = rows.first();
        *row = orders::flags::Measurements{
            r.text(QStringLiteral("BodyLength")), r.text(QStringLiteral("Chest")),
            r.text(QStringLiteral("Hip")), r.text(QStringLiteral("Weight"))};
    }
    return true;
}

} // namespace

PrintRun::PrintRun(RunHost& host, PrinterWindows& windows, ProgramLauncher& launcher,
                   WindowFinder& finder)
    : m_host(host), m_windows(windows), m_launcher(launcher), m_finder(finder)
{
    // The hook holds its own copy of the m_printing pointer and not this; the destructor takes the
    // hook away again.
    m_windows.setPendingJobHook([printing = m_printing] { return *printing > 0; });
}

PrintRun::~PrintRun()
{
    m_windows.setPendingJobHook({});
}

QString PrintRun::cellName() const
{
    const core::init::ProgramState& s = core::init::state();
    return QStringLiteral("颜色 %1 / 尺码 %2").arg(s.CurColor, s.CurSize);
}

void PrintRun::refuse(const QString& cause) const
{
    warn(cellName() + QStringLiteral("：此吊牌未打印。\n") + cause, m_host.window());
}

void PrintRun::waitWhileQueued(bool alsoPrinting)
{
    m_windows.showStatus();
    m_windows.setStatusHeadline(QueueBusy);
    // A print program still running holds the record and the copy count
    // even when the status window has been closed by hand.
    m_windows.waitUntil([this, alsoPrinting] {
        return !m_windows.paperBusy() && (!alsoPrinting || *m_printing == 0);
    });
}

void PrintRun::run()
{
    // The waits in printOne need the event loop, from which a program's end is reported, so a
    // second run could otherwise begin in the middle of this one.
    if (m_inRun) {
        return;
    }
    m_inRun = true;
    core::init::ProgramState& s = core::init::state();
    // ColorMax and SizeMax are the highest indexes: 2 and 3 give (2 + 1) * (3 + 1) = 12 jobs.
    s.JobTotal = (s.ColorMax + 1) * (s.SizeMax + 1);
    s.JobNo = 0;
    s.CurQty = QString::number(core::numberPrefix(m_host.printQuantity()), 'g', 15);

    if (m_host.allTicked()) {
        // Taken once, so the loop keeps its bounds whatever happens to the state during the waits.
        const int sizeMax = s.SizeMax;
        const int colorMax = s.ColorMax;
        for (int c = 0; c <= sizeMax; ++c) {
            for (int r = 0; r <= colorMax; ++r) {
                const bool taken = m_host.selectCell(c, r);
                // Counts cells that are not taken as well, so the number follows the grid: if the
                // second of 12 cells is passed over, the third still shows 3/12.
                ++s.JobNo;
                if (taken) {
                    printOne();
                }
            }
        }
    } else {
        s.JobTotal = 1;
        s.JobNo = 1;
        printOne();
    }

    m_windows.setStatusHeadline(RunDone);
    m_windows.enableStatusWatch();
    if (!m_host.editTicked()) {
        m_windows.showStatusModal();
    }
    // Puts the printer back to one copy, so the last job's count does not carry over.
    resetCopies(m_host.window());
    m_host.restore();
    m_inRun = false;
}

void PrintRun::printOne()
{
    core::init::ProgramState& s = core::init::state();
    const bool sample = m_host.sampleTicked();
    const bool edit = m_host.editTicked();
    QWidget* window = m_host.window();

    const QString number = m_host.formatNumber();
    const ProgramStart printStart = printCmd(s.LmwPath, number, m_host.onX11());
    const ProgramStart editStart = editCmd(s.LmwPath, number, m_host.onX11());
    m_host.setPrintEnabled(false);

    RecordInputs in = m_host.recordInputs();
    in.sample = sample;
    s.PrintFlags = in.flags;
    int copies = 1;
    if (!sample) {
        // QTY is filled from the same number, so record and copies agree up to rounding: "2.5" is
        // stored as 2.5 and prints 2 copies.
        const std::optional<int> n = copyCount(recordQuantity(in));
        if (!n) {
            refuse(QStringLiteral("数量 %1 超出可打印的份数（0 至 32767）。")
                       .arg(core::trimBlanks(in.quantity)));
            return;
        }
        copies = *n;
        // CUPS prints no zero copies, and one tag would be wrong.
        if (copies == 0 && !edit) {
            return;
        }
    }
    // Has to come before writePrintTables, because a running print program still holds the record.
    if (!edit && *m_printing > 0) {
        waitWhileQueued(true);
    }

    QString cause;
    orders::db::OrderDatabase* db = m_host.database(&cause);
    std::optional<orders::flags::Measurements> row;
    if (!db || !sizeRow(*db, in.size, &row, &cause)) {
        refuse(QStringLiteral("打印记录无法写入：") + cause);
        return;
    }
    const PrintRecord record = buildPrintRecord(in, row);
    if (!record.overflow.isEmpty()) {
        refuse(record.overflow);
        return;
    }
    if (!writePrintTables(*db, printTablePath(), record.values, &cause)) {
        refuse(QStringLiteral("打印记录无法写入：") + cause);
        return;
    }

    // The record is written by now; this wait is for the paper alone, before the printer's copy
    // count changes.
    if (!edit && (printers::prn1::PrinterJobCount() != 0 || *m_printing > 0)) {
        waitWhileQueued(false);
    }

    if (sample) {
        resetCopies(window);
    } else {
        copiesToPrinter(copies, window);
    }
    const QString progress =
        progressText({printers::currentPrinter().DeviceName, s.JobNo, s.JobTotal, in.styleNo,
                      in.styleName, s.CurColor, s.CurSize, s.CurQty, sample});

    m_host.minimise();
    if (m_host.paperCheckTicked()) {
        m_windows.showPrinterSettings();
    }
    // An open designer is asked to close before either program starts. It may refuse, and the job
    // goes on regardless.
    if (const Module1::WindowHandle designer = Module1::findDesigner(m_finder)) {
        Module1::closeWindow(m_finder, designer);
    }

    if (edit) {
        // The designer stays open after the run; only a failed start is told.
        m_launcher.start(editStart, [program = editStart.program](const ProgramEnd& end) {
            if (end.how == ProgramEnd::How::NotStarted) {
                warn(QStringLiteral("标签设计程序无法启动：%1\n%2").arg(program, end.error),
                     nullptr);
            }
        });
        return;
    }

    // Shared with the handler, which may run after this method has returned: the wait below can
    // end while the program is still running.
    auto ended = std::make_shared<std::optional<ProgramEnd>>();
    // Raised before the start. The launcher calls the handler once for each start, a failed one
    // included, so the count comes down again.
    ++*m_printing;
    m_launcher.start(printStart, [printing = m_printing, ended](const ProgramEnd& end) {
        --*printing;
        *ended = end;
    });
    m_windows.showStatus();
    m_windows.setStatusHeadline(progress);
    m_windows.waitUntil([this, ended] {
        return !m_windows.paperBusy() || (*ended && (*ended)->how == ProgramEnd::How::NotStarted);
    });
    // Still running: how it ends is not reported, but the handler lowers m_printing later, and the
    // next print job waits for that.
    if (!*ended) {
        return;
    }
    if ((*ended)->how == ProgramEnd::How::NotStarted) {
        warn(
            QStringLiteral("标签打印程序无法启动：%1\n%2").arg(printStart.program, (*ended)->error),
            window);
    } else if ((*ended)->how == ProgramEnd::How::Crashed) {
        warn(QStringLiteral("标签打印程序 %1 异常结束（信号 %2），%3 的吊牌可能没有打印。")
                 .arg(printStart.program)
                 .arg((*ended)->exitCode)
                 .arg(cellName()),
             window);
    }
}

} // namespace tagprint::run
