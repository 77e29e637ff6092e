/*
 * Keeps the one spooler the printer routines share and turns its error codes into short texts.
 * spooler() builds a CupsSpooler whenever the holder is empty, and setSpooler swaps the held
 * object before the current printer is reset.
 */
#include "printers/Spooler.h"

#include "printers/CupsSpooler.h"
#include "printers/CurrentPrinter.h"

namespace printers {

namespace {
std::unique_ptr<Spooler>& holder()
{
    static std::unique_ptr<Spooler> current;
    return current;
}
} // namespace

QString spoolerErrorText(std::int32_t code)
{
    switch (code) {
    case spoolerror::AccessDenied:
        return QStringLiteral("拒绝访问。");
    case spoolerror::InvalidHandle:
        return QStringLiteral("打印机句柄无效。");
    case spoolerror::InvalidParameter:
        return QStringLiteral("参数错误。");
    case spoolerror::DiskFull:
        return QStringLiteral("磁盘空间不足，纸张格式未改动。");
    case spoolerror::InsufficientBuffer:
        return QStringLiteral("缓冲区太小。");
    case spoolerror::ServiceUnavailable:
        return QStringLiteral("打印服务没有响应。");
    case spoolerror::InvalidPrinterName:
        return QStringLiteral("打印机名无效。");
    case spoolerror::InvalidFormName:
        return QStringLiteral("纸张格式名无效。");
    default:
        return QStringLiteral("打印服务出错。");
    }
}

Spooler& spooler()
{
    auto& current = holder();
    if (!current)
        current = std::make_unique<CupsSpooler>();
    return *current;
}

void setSpooler(std::unique_ptr<Spooler> replacement)
{
    // The old spooler is destroyed here, so no reference from spooler(), nor a PrinterHandle
    // holding one, may outlive this call. A null replacement empties the holder, and the next
    // spooler() builds a CupsSpooler.
    holder() = std::move(replacement);
    // The current printer belongs to the spooler it was taken from.
    resetCurrentPrinter();
}

} // namespace printers
