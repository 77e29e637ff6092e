#pragma once

#include "tagprint/ProgramLauncher.h"

#include <QString>

#include <optional>

// The plain rules of one label job: its copy count, its progress text and
// the two label program starts.
namespace tagprint::run {

// The copy count of a quantity: its number rounded, halves to the even
// number. None when it does not fit the 16-bit copy count (0 ... 32767).
std::optional<int> copyCount(double quantity);

struct ProgressInputs
{
    QString printer; // the current printer's device name
    int jobNo = 0;
    int jobTotal = 0;
    QString styleNo;
    QString styleName;
    QString color;    // CurColor
    QString size;     // CurSize
    QString quantity; // CurQty
    bool sample = false;
};

// The status window's headline while a job prints, lines joined by CR LF.
QString progressText(const ProgressInputs& in);

// The label program starts for a format number ("" with no format chosen):
// program from the label program's folder, the format file from the
// program folder's data folder, both matched without regard to case. The
// format file is one argument, whatever blanks or quotes its path holds.
// onX11: the label program is told to use the X11 platform, so that its
// window is found among the desktop's windows.
ProgramStart printCmd(const QString& lmwPath, const QString& formatNumber, bool onX11);
ProgramStart editCmd(const QString& lmwPath, const QString& formatNumber, bool onX11);

// The format file of a format number.
QString formatFile(const QString& formatNumber);

} // namespace tagprint::run
