/*
 * Copies the settings onto a QPrinter, lets the dialog edit that printer and reads the outcome
 * back from it. Duplex and orientation travel as small numbers and paper sizes as tenths of a
 * millimetre, so both directions must keep the same mapping.
 */
#include "desktop/PrintDialog.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace desktop {

namespace {

QPrinter::DuplexMode duplexMode(int duplex)
{
    switch (duplex) {
    case 2:
        return QPrinter::DuplexLongSide;
    case 3:
        return QPrinter::DuplexShortSide;
    default:
        return QPrinter::DuplexNone;
    }
}

// The reverse of duplexMode(), except that a mode outside the two named ones also comes back as 1.
int duplexNumber(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexLongSide:
        return 2;
    case QPrinter::DuplexShortSide:
        return 3;
    default:
        return 1;
    }
}

// Rounds instead of truncating: 209.97 mm gives 2100, not 2099.
int tenths(qreal millimetres)
{
    return int(std::lround(millimetres * 10));
}

} // namespace

std::optional<core::PrintDialogSettings> showPrintDialog(const core::PrintDialogSettings& shown,
                                                         QWidget* parent)
{
    QPrinter printer;
    if (!shown.printer.isEmpty()) {
        printer.setPrinterName(shown.printer);
    }
    printer.setCopyCount(shown.copies);
    printer.setPageOrientation(shown.orientation == 2 ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
    printer.setDuplex(duplexMode(shown.duplex));
    // Without both dimensions the printer keeps its own paper. 2100 by 2970 becomes 210 by 297 mm,
    // and the fuzzy match lets a slightly different size count as the standard one.
    if (shown.paperWidth > 0 && shown.paperHeight > 0) {
        printer.setPageSize(QPageSize(QSizeF(shown.paperWidth / 10.0, shown.paperHeight / 10.0),
                                      QPageSize::Millimeter, shown.paper, QPageSize::FuzzyMatch));
    }

    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    core::PrintDialogSettings chosen;
    chosen.printer = printer.printerName();
    chosen.copies = printer.copyCount();
    chosen.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    chosen.duplex = duplexNumber(printer.duplex());
    const QPageSize page = printer.pageLayout().pageSize();
    chosen.paper = page.name();
    const QSizeF size = page.size(QPageSize::Millimeter);
    chosen.paperWidth = tenths(size.width());
    chosen.paperHeight = tenths(size.height());
    return chosen;
}

} // namespace desktop
