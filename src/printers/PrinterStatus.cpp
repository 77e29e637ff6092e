/*
 * Describes the current printer and its queued jobs as text built from status bits.
 * GetPrinterStatus leads: it opens the printer, checks that a record is to be had, fills
 * statusText through PrinterStatusText, and then adds one JobEntryText per job to jobText. Its
 * return value is a line saying how far it got, with the error code for most failures. An early
 * return leaves the texts it has not reached unchanged.
 */
#include "printers/PrinterStatus.h"

#include "printers/CurrentPrinter.h"
#include "printers/SpoolerTexts.h"

#include <array>

using printers::JobInfo2;
using printers::PrinterAccess;
using printers::PrinterHandle;
using printers::PrinterInfo2;

namespace printers::prn1 {

namespace {

const QString crlf = QStringLiteral("\r\n");

// Pairs one status bit with its text; a plain UTF-16 pointer lets the tables be compile-time
// constants.
struct BitWord
{
    std::uint32_t bit;
    const char16_t* word;
};

// Tested in this order; the words carry their own separating blanks.
constexpr std::array<BitWord, 23> printerWords{{
    {0x200, u"忙"},
    {0x400000, u"打印机未关好"},
    {0x2, u"打印机错误"},
    {0x8000, u"打印机初始化"},
    {0x100, u"I/O Active  "},
    {0x20, u"Manual Feed  "},
    {0x40000, u"没有硒鼓"},
    {0x1000, u"不可用 "},
    {0x80, u"脱机"},
    {0x200000, u"内存不足"},
    {0x800, u"Output Bin Full  "},
    {0x80000, u"Page Punt  "},
    {0x8, u"夹纸"},
    {0x10, u"Paper Out  "},
    {0x40, u"Page Problem  "},
    {0x1, u"暂停"},
    {0x4, u"Pending Deletion  "},
    {0x400, u"Printing  "},
    {0x4000, u"Processing  "},
    {0x20000, u"Toner Low  "},
    {0x100000, u"User Intervention  "},
    {0x2000, u"Waiting  "},
    {0x10000, u"Warming Up  "},
}};

// Job bits have meanings of their own: 0x20 is offline here but manual feed in printerWords, so
// the tables cannot be exchanged.
constexpr std::array<BitWord, 7> jobWords{{
    {0x8, u"Spooling  "},
    {0x20, u"脱机  "},
    {0x1, u"暂停 "},
    {0x2, u"错误  "},
    {0x40, u"缺纸  "},
    {0x10, u"打印进行中"},
    {0x400, u"User Intervention Needed  "},
}};

// The words follow table order, not bit order: printer status 0x81 gives "脱机暂停", because 0x80 is
// listed before 0x1. Bits without an entry add nothing.
template <size_t N> QString wordsOf(std::uint32_t status, const std::array<BitWord, N>& table)
{
    QString words;
    for (const BitWord& entry : table) {
        if (status & entry.bit)
            words += QString::fromUtf16(entry.word);
    }
    return words;
}

// Numbers in these texts are signed 32-bit decimals.
QString decimal(std::uint32_t value)
{
    // The cast makes values from 0x80000000 up negative: 0xFFFFFFFF reads "-1".
    return QString::number(static_cast<std::int32_t>(value));
}

} // namespace

QString PrinterStatusText(std::uint32_t status)
{
    // Zero means ready and is handled first; otherwise its empty word list would be reported as
    // unknown.
    if (status == 0)
        return QStringLiteral("打印机状况= 准备就绪") + crlf;
    QString words = wordsOf(status, printerWords);
    // Reached when no set bit is in the table: 0x1000000 reads "Unknown Status of 16777216". An
    // unknown bit beside a known one is not mentioned.
    if (words.isEmpty())
        words = QStringLiteral("Unknown Status of ") + decimal(status);
    return QStringLiteral("打印机状况= ") + words + crlf;
}

QString JobStateText(const JobInfo2& job)
{
    // A status text supplied with the job wins over the bits, even if that text is empty.
    if (job.pStatus)
        return PtrToStr(job.pStatus->constData());
    if (job.Status == 0)
        return QStringLiteral("准备就绪!  ") + crlf;
    const QString words = wordsOf(job.Status, jobWords);
    if (words.isEmpty())
        return QStringLiteral("未知状况 ") + decimal(job.Status);
    return words;
}

QString JobEntryText(const JobInfo2& job)
{
    return QStringLiteral("任务序号 = ") + decimal(job.JobId) + crlf + QStringLiteral("总页数 = ") +
           decimal(job.TotalPages) + crlf + JobStateText(job) + crlf;
}

QString GetPrinterStatus(QString& statusText, QString& jobText)
{
    printers::Spooler& sp = printers::spooler();
    const QString device = printers::currentPrinter().DeviceName;
    PrinterHandle h(sp, device, PrinterAccess::Use);
    if (!h)
        return QStringLiteral("不能打开打印机： ") + device + QStringLiteral(", Error: ") +
               QString::number(sp.lastError());

    // Cleared so that an error left by an earlier call cannot be taken for the answer of the size
    // query.
    sp.setLastError(0);
    sp.printerRecordSize(h.get());
    // A size query is expected to end with this error, as it offers no buffer; another code means
    // the record cannot be fetched.
    if (sp.lastError() != printers::spoolerror::InsufficientBuffer)
        return QStringLiteral(" >初始化打印机失败! <");

    PrinterInfo2 info;
    if (!sp.getPrinter(h.get(), &info))
        return QStringLiteral("不能获取打印机状态!  错误 = ") + QString::number(sp.lastError());

    // Turns an unset text into a null pointer for PtrToFixedStr. The pointers lead into info,
    // which outlives their use here.
    auto ptr = [](const printers::SpoolText& text) { return text ? text->constData() : nullptr; };
    statusText = PrinterStatusText(info.Status) + QStringLiteral("打印机名称 = ") +
                 PtrToFixedStr(ptr(info.pPrinterName)) + crlf + QStringLiteral("打印驱动 = ") +
                 PtrToFixedStr(ptr(info.pDriverName)) + crlf + QStringLiteral("打印端口 = ") +
                 PtrToFixedStr(ptr(info.pPortName)) + crlf;

    // A size of 0 means an empty queue, which still returns the normal closing line.
    if (sp.jobRecordsSize(h.get()) == 0) {
        jobText = QStringLiteral("无打印任务!");
        return QStringLiteral("获取打印机信息");
    }
    QList<JobInfo2> jobs;
    if (!sp.enumJobs(h.get(), &jobs))
        return QStringLiteral(" > 获取打印任务失败! <  错误 = ") + QString::number(sp.lastError());
    // Entries are appended, so text already in jobText stays in front, whereas the empty-queue
    // branch replaces it.
    for (const JobInfo2& job : std::as_const(jobs))
        jobText += JobEntryText(job);
    return QStringLiteral("获取打印机信息");
}

} // namespace printers::prn1
