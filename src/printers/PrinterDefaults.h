#pragma once

#include "printers/DevMode.h"

#include <QString>

#include <cstdint>

class QWidget;

// Writing copies, orientation and paper into the current printer's
// persistent defaults (every later job on it starts from them), the cached
// settings the paper lists read, and the job count.
namespace printers::prn1 {

// Reads name's settings into buffer unless cacheName already names it.
// Shows a message and returns false when the printer cannot be opened.
bool LoadPrinterDevMode(const QString& name, QString& cacheName, printers::DevMode& buffer);

void SetOrientationDuplex(std::int32_t duplex, std::int16_t orientation, QWidget* window);
void SetPortrait(QWidget* window);
void SetLandscape(QWidget* window);
void ToggleOrientation(QWidget* window);

void SetPrinterCopies(std::int16_t copies, QWidget* window);
// False only when the current printer cannot be opened.
bool SetDefaultCopies(std::int16_t copies);
void SetDefaultPaper(const QString& formName, std::int16_t paperNumber, std::int32_t width,
                     std::int32_t height, QWidget* window);
// "当前默认纸张：" with the default paper's name, size and number; "" when
// the printer cannot be opened.
QString DefaultPaperText();
// Jobs queued on the current printer; 0 when it cannot be opened.
std::int32_t PrinterJobCount();

} // namespace printers::prn1
