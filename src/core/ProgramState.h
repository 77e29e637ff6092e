#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

namespace core::init {

// One row of the tag format table: the format number ("1", "2", ...) that
// names its .qdf file, and the display name an order stores.
struct TagFormat
{
    QString number;
    QString name;
};

// The values the whole program shares. Filled by the start-up and by the
// windows as their behaviour says; nothing else keeps program-wide state.
struct ProgramState
{
    // Filled once by the start-up.
    QString IniPath;
    QString LmwPath;
    std::int16_t TagFormatCount = 0;
    QList<TagFormat> TagFormats; // rows 0..TagFormatCount; row 0 stays empty
    QString DbPath;
    QString ConnStr;
    QPointer<QObject> MainForm; // the main window (a windows::frmMain)

    // Quantity grid extents.
    int SizeMax = 0;
    int ColorMax = 0;
    std::int16_t SizeOld = 0;
    std::int16_t ColorOld = 0;

    // Print selection and run counters.
    int SelRow = 0;
    std::int16_t SelCol = 0;
    QString CurSize;
    QString CurColor;
    QString CurQty; // the chosen cell's text, or the print quantity as text
    int JobTotal = 0;
    std::int32_t JobNo = 0;
    QString PrintFlags; // the print run's working copy of the measurement flags

    bool PaperBusy = false;

    // Import.
    std::int16_t LossMode = 0;
    QString OrderFile;
    QString LastOrigin;

    // A paper form the printer layer would add before selecting it.
    QString CustomFormName;
    std::int32_t CustomFormWidth = 0;  // thousandths of a millimetre
    std::int32_t CustomFormHeight = 0; // thousandths of a millimetre
};

ProgramState& state();

// The program's title, used as the title of its message boxes and windows.
QString programTitle();

// The revision written into the settings file: the last part of the version.
QString programRevision();

// Back to the starting values (tests).
void resetState();

} // namespace core::init
