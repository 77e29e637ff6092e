// The print selection of the main window: the barcode data of the chosen
// cell, the cell click and the two barcode options.
#include "windows/frmMain.h"

#include "core/Blanks.h"
#include "core/MessageBoxService.h"
#include "core/NumberPrefix.h"
#include "core/ProgramState.h"
#include "tagprint/BarcodeData.h"
#include "windows/BarcodePanel.h"
#include "windows/OrderRecordPanel.h"
#include "windows/PanelControls.h"
#include "windows/PrintOptions.h"
#include "windows/QuantityGridPanel.h"

namespace windows {

namespace {

const QString ErrorTitle = QStringLiteral("错误提示");

} // namespace

void frmMain::moveFocus(QWidget* widget)
{
    moveFocusWithin(this, widget);
}

void frmMain::errorTip(const QString& text, QWidget* focus)
{
    moveFocus(focus);
    core::msgBox(text, ErrorTitle, core::MsgButtons::Ok, core::MsgIcon::None, this);
}

QString frmMain::changebarcode()
{
    const core::init::ProgramState& s = core::init::state();
    // A row or column outside the grid reads empty and takes no focus.
    const tagprint::BarcodeResult result =
        tagprint::changebarcode({m_record->styleNo(), m_barcode->ean13(), m_grid->color(s.SelRow),
                                 m_grid->size(s.SelCol), m_record->format()});
    switch (result.field) {
    case tagprint::BarcodeField::StyleNo:
        m_record->focus(orders::OrderField::StyleNo);
        break;
    case tagprint::BarcodeField::Color:
        m_grid->focusColor(s.SelRow);
        break;
    case tagprint::BarcodeField::Size:
        m_grid->focusSize(s.SelCol);
        break;
    case tagprint::BarcodeField::None:
        break;
    }
    return result.text;
}

bool frmMain::selectCell(int col, int row)
{
    core::init::ProgramState& s = core::init::state();
    s.SelRow = row;
    s.SelCol = static_cast<std::int16_t>(col);
    if (!QuantityGridPanel::contains(row, col)) {
        return false; // not a cell of the grid: nothing to select
    }

    QString message;
    QString code;
    if (core::trimBlanks(m_record->styleNo()).isEmpty()) {
        message = QStringLiteral("请输入STYLE NO");
    } else {
        code = changebarcode();
        // A message, or data of zeros only, begins with no number but 0.
        if (core::numberPrefix(code) == 0) {
            message = code;
        }
    }
    if (!message.isEmpty()) {
        m_record->focus(orders::OrderField::StyleNo);
        errorTip(message, nullptr);
        return false;
    }

    m_barcode->showCode(code, m_barcode->ean13());
    s.CurSize = m_grid->size(col);
    s.CurColor = m_grid->color(row);
    s.CurQty = m_grid->cell(row, col);
    m_grid->markChosen(row, col);
    m_barcode->setPrintQuantity(s.CurQty);
    // The quantity's change handler enables printing; the same text raises
    // no change, and the selection must enable it all the same.
    m_print->setConfirmEnabled(true);
    return true;
}

void frmMain::quantityCellClicked(int row, int column)
{
    selectCell(column, row);
    if (row != 0 || !core::trimBlanks(m_grid->cell(0, 0)).isEmpty()) {
        m_print->setConfirmEnabled(true);
    }
}

void frmMain::showBarcodeOption(bool ean13)
{
    m_barcode->showCode(changebarcode(), ean13);
}

} // namespace windows
