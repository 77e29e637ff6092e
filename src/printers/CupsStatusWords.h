#pragma once

#include <QByteArrayList>

#include <cstdint>

// How the CUPS states and state reasons show as the status bits the status
// texts read.
namespace printers {

// printer-state (3 idle, 4 processing, 5 stopped) and printer-state-reasons.
std::uint32_t printerStatusWord(int printerState, const QByteArrayList& reasons);
// job-state (3 pending ... 6 stopped) and job-state-reasons.
std::uint32_t jobStatusWord(int jobState, const QByteArrayList& reasons);

} // namespace printers
