// The print selection of the main window: the barcode data of the chosen
// cell, the cell click and the two barcode options.
#include "core/Blanks.h"
#include "windows/frmMain.h"

#include "core/MessageBoxService.h"
#include "core/NumberPrefix.h"
#include "core/ProgramState.h"
#include "tagprint/BarcodeData.h"
#include "windows/BarcodePanel.h"
#include "windows/PanelControls.h"
#include "windows/PrintOptions.h"
#include "windows/TextBox.h"

#include <QComboBox>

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
    TextBox* color = s.SelRow >= 0 && s.SelRow < int(Text6.size()) ? Text6[s.SelRow] : nullptr;
    TextBox* size = s.SelCol >= 0 && s.SelCol < int(Text5.size()) ? Text5[s.SelCol] : nullptr;

    const tagprint::BarcodeResult result = tagprint::changebarcode(
        {Text2->text(), m_barcode->ean13(), color ? color->text() : QString(),
         size ? size->text() : QString(), Combo1->currentText()});
    switch (result.field) {
    case tagprint::BarcodeField::StyleNo:
        moveFocus(Text2);
        break;
    case tagprint::BarcodeField::Color:
        moveFocus(color);
        break;
    case tagprint::BarcodeField::Size:
        moveFocus(size);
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
    TextBox* cell = quantityCell(row, col);
    if (!cell) {
        return false; // not a cell of the grid: nothing to select
    }

    QString message;
    QString code;
    if (core::trimBlanks(Text2->text()).isEmpty()) {
        message = QStringLiteral("请输入STYLE NO");
    } else {
        code = changebarcode();
        // A message, or data of zeros only, begins with no number but 0.
        if (core::numberPrefix(code) == 0) {
            message = code;
        }
    }
    if (!message.isEmpty()) {
        errorTip(message, Text2);
        return false;
    }

    m_barcode->showCode(code, m_barcode->ean13());
    s.CurSize = Text5[col]->text();
    s.CurColor = Text6[row]->text();
    s.CurQty = cell->text();
    QPalette red = cell->palette();
    red.setColor(QPalette::Base, QColor(255, 0, 0));
    cell->setPalette(red);
    m_barcode->setPrintQuantity(s.CurQty);
    // The quantity's change handler enables printing; the same text raises
    // no change, and the selection must enable it all the same.
    m_print->setConfirmEnabled(true);
    return true;
}

void frmMain::quantityCellClicked(int row, int column)
{
    selectCell(column, row);
    if (row != 0 || !core::trimBlanks(Text7[0]->text()).isEmpty()) {
        m_print->setConfirmEnabled(true);
    }
}

void frmMain::showBarcodeOption(bool ean13)
{
    const QString code = changebarcode();
    m_barcode->showCode(code, ean13);
}

} // namespace windows
