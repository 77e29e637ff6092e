#pragma once

#include "printers/DevMode.h"
#include "printers/Spooler.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// The rules of the paper lists of the printer windows.
namespace printers::prn1 {

// One paper of the settings window's list, in list order.
struct PaperEntry
{
    QString Name;
    std::int32_t Width = 0;  // tenths of a millimetre
    std::int32_t Height = 0; // tenths of a millimetre
};

// The papers the settings window's list shows; rebuilt by every fill.
QList<PaperEntry>& Papers();
void resetPapers(); // tests

// A measure in tenths of a millimetre as millimetres in the shortest decimal
// form, with one leading blank in the place of the sign: 2100 " 210",
// 2159 " 215.9", -5 "-0.5".
QString millimetreText(std::int32_t tenths);
// "A4 -   210毫米 X  297毫米" for a paper "A4" of 2100 by 2970 tenths.
QString paperItemText(const QString& name, std::int32_t width, std::int32_t height);
// "默认纸张：" + the item's text + "(" + the paper number + ")".
QString defaultPaperLabel(const QString& itemText, std::int16_t number);
// What the form commands take from an item: the text before its first " -"
// (all of it when it has none).
QString paperCommandName(const QString& itemText);

// A spooler form's item of the settings window's second fill: name + " - " +
// width + " mm X " + height + " mm   (" + position + ")", the measures in
// millimetres from thousandths, as plain decimal numbers.
QString formItemText(const QString& name, std::int32_t cx, std::int32_t cy, int position);

// The papers the driver offers for a printer, read as the paper lists read
// them (the printer opened with full access for the settings record's size,
// the settings passed along); every failing step is skipped.
QList<PaperInfo> driverPapers(const QString& printer, const QString& port, const DevMode& settings);
// "打印机" + name + "无有效的打印纸张规格！请检查是否正确安装了该打印机."
QString noPapersMessage(const QString& printer);

// The paper a list selects after its fill, among the paper numbers of its
// items: the chosen paper's row, else the row of the settings' paper size
// (byDefault set); row -1 when neither is there.
struct PaperPick
{
    int row = -1;
    bool byDefault = false;
};
PaperPick pickPaper(const QList<int>& numbers, std::int16_t chosen, std::int16_t paperSize);

// A copy count typed by the operator: the number the text begins with,
// rounded to a whole number with halves to the even number. None for a blank
// text; outOfRange set when the number is not from 1 to 32767, which a copy
// count (a 16-bit number) cannot hold.
struct CopyCountEntry
{
    bool blank = false;
    bool outOfRange = false;
    std::int16_t copies = 0;
};
CopyCountEntry copyCountEntry(const QString& text);
// The message for a copy count that is out of range.
QString copyCountRangeMessage();

} // namespace printers::prn1
