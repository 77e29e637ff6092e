#pragma once

#include "printers/Spooler.h"

#include <QString>

#include <cstdint>

namespace printers::prn1 {

// The state line of a printer status word, ending with CR LF.
QString PrinterStatusText(std::uint32_t status);
// The state of one job: its status text when it has one, else the words of
// its status bits.
QString JobStateText(const printers::JobInfo2& job);
// One job's entry of the job text.
QString JobEntryText(const printers::JobInfo2& job);

// Fills the status text (state, name, driver, port) and appends the job
// entries of the current printer to jobText. Returns how far it got:
// "获取打印机信息" when both texts were built, else the failure.
QString GetPrinterStatus(QString& statusText, QString& jobText);

} // namespace printers::prn1
