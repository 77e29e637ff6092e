/*
 * Formats paper and form measures for the list windows and reads back what the operator picks or
 * types. The item texts put the name in front of " -", and paperCommandName cuts at that mark, so
 * the formats and the cut must change together. driverPapers supplies the papers to show, and
 * pickPaper finds the row to select afterwards. Papers() hands out one list shared by its callers,
 * which resetPapers empties.
 */
#include "printers/PaperList.h"

#include "core/NumberPrefix.h"
#include "printers/SpoolerTexts.h"

#include <cstdlib>

namespace printers::prn1 {

QList<PaperEntry>& Papers()
{
    static QList<PaperEntry> papers;
    return papers;
}

void resetPapers()
{
    Papers().clear();
}

QString millimetreText(std::int32_t tenths)
{
    // Whole tenths divide exactly: no floating point, no rounding surprises.
    const std::int64_t value = tenths;
    // Taken in 64 bits, because the lowest 32-bit value has no positive counterpart in 32 bits.
    const std::int64_t magnitude = std::llabs(value);
    QString text = QString::number(magnitude / 10);
    if (magnitude % 10 != 0) {
        text += QLatin1Char('.') + QString::number(magnitude % 10);
    }
    // The sign comes last from the original value: -5 has the whole part 0, which cannot carry a
    // minus.
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + text;
}

QString paperItemText(const QString& name, std::int32_t width, std::int32_t height)
{
    return name + QStringLiteral(" -  ") + millimetreText(width) + QStringLiteral("毫米 X ") +
           millimetreText(height) + QStringLiteral("毫米");
}

QString defaultPaperLabel(const QString& itemText, std::int16_t number)
{
    return QStringLiteral("默认纸张：") + itemText + QLatin1Char('(') + QString::number(number) +
           QLatin1Char(')');
}

QString paperCommandName(const QString& itemText)
{
    // Both paperItemText and formItemText match this mark: "A4 -   210毫米 X  297毫米" gives "A4". A
    // name that holds " -" itself ends there.
    const qsizetype cut = itemText.indexOf(QStringLiteral(" -"));
    return cut < 0 ? itemText : itemText.left(cut);
}

QString formItemText(const QString& name, std::int32_t cx, std::int32_t cy, int position)
{
    const auto millimetres = [](std::int32_t thousandths) {
        const std::int64_t value = thousandths;
        QString text = QString::number(std::llabs(value) / 1000);
        if (const std::int64_t rest = std::llabs(value) % 1000; rest != 0) {
            // Padding keeps the leading zeros: 50 becomes "050" and then ".05", not ".5". Since
            // rest is not 0, the loop below stops at a digit other than 0.
            QString decimals = QString::number(rest).rightJustified(3, QLatin1Char('0'));
            while (decimals.endsWith(QLatin1Char('0'))) {
                decimals.chop(1);
            }
            text += QLatin1Char('.') + decimals;
        }
        return value < 0 ? QLatin1Char('-') + text : text;
    };
    return name + QStringLiteral(" - ") + millimetres(cx) + QStringLiteral(" mm X ") +
           millimetres(cy) + QStringLiteral(" mm   (") + QString::number(position) +
           QLatin1Char(')');
}

QList<PaperInfo> driverPapers(const QString& printer, const QString& port, const DevMode& settings)
{
    Spooler& sp = printers::spooler();
    PrinterHandle h(sp, printer, PrinterAccess::Full);
    // The spooler gets a copy, so the caller's settings stay as they were.
    DevMode working = settings;
    if (h) {
        sp.documentPropertiesSize(h.get(), printer);
    }
    // This call goes by printer and port name, so it is made even when the printer could not be
    // opened.
    return sp.papers(printer, port, &working);
}

QString noPapersMessage(const QString& printer)
{
    return QStringLiteral("打印机") + printer +
           QStringLiteral("无有效的打印纸张规格！请检查是否正确安装了该打印机.");
}

PaperPick pickPaper(const QList<int>& numbers, std::int16_t chosen, std::int16_t paperSize)
{
    // With numbers 1, 9, 11, a chosen 9 gives row 1; a chosen 0 with paperSize 1 gives row 0 and
    // byDefault. Repeated numbers give the first row.
    if (const qsizetype row = numbers.indexOf(chosen); row >= 0) {
        return {int(row), false};
    }
    if (const qsizetype row = numbers.indexOf(paperSize); row >= 0) {
        return {int(row), true};
    }
    return {};
}

CopyCountEntry copyCountEntry(const QString& text)
{
    CopyCountEntry entry;
    if (text.trimmed().isEmpty()) {
        entry.blank = true;
        return entry;
    }
    const double rounded = core::roundHalfEven(core::numberPrefix(text));
    // The range is checked after rounding: 0.5 rounds to 0 and is refused, while 32767.4 rounds to
    // 32767 and passes. The negated form also refuses a NaN, and the cast below needs a value in
    // this range.
    if (!(rounded >= 1 && rounded <= 32767)) {
        entry.outOfRange = true;
        return entry;
    }
    entry.copies = static_cast<std::int16_t>(rounded);
    return entry;
}

QString copyCountRangeMessage()
{
    return QStringLiteral("打印份数须是1到32767之间的整数。");
}

} // namespace printers::prn1
