// The print selection of the main window: the barcode panel, the barcode data
// of the chosen cell, the cell click, the two barcode options and the print
// quantity.
#include "core/Blanks.h"
#include "windows/frmMain.h"

#include "core/MessageBoxService.h"
#include "core/NumberPrefix.h"
#include "core/ProgramState.h"
#include "tagprint/BarcodeData.h"
#include "windows/BarcodeX.h"
#include "windows/PrintOptions.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace windows {

namespace {

const QString ErrorTitle = QStringLiteral("错误提示");

} // namespace

void frmMain::createBarcodePanel()
{
    Label14 =
        placeControl<QLabel>(this, "Label14", {7800, 2880, 495, 375}, QStringLiteral("条码类型"));
    Label14->setWordWrap(true);
    Option1 =
        placeControl<QRadioButton>(this, "Option1", {8280, 2850, 975, 225}, QStringLiteral("UPC"));
    Option2 = placeControl<QRadioButton>(this, "Option2", {8280, 3075, 975, 225},
                                         QStringLiteral("EAN13"));
    Option2->setChecked(true);
    // An option's click runs when it becomes chosen, by hand or from code.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            showBarcodeOption(false);
        }
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            showBarcodeOption(true);
        }
    });

    Label11 = placeControl<QLabel>(this, "Label11", {7800, 3360, 1455, 255},
                                   QStringLiteral("当前打印条码"));
    QFont bold(QStringLiteral("宋体"));
    bold.setPointSizeF(10.5);
    bold.setBold(true);
    Label11->setFont(bold);

    BarcodeX1 = placeControl<BarcodeX>(this, "BarcodeX1", {7800, 3600, 3495, 975});
    Label8 = placeControl<QLabel>(this, "Label8", {8640, 3720, 2655, 735});
    QFont digits(QStringLiteral("Arial"));
    digits.setPointSizeF(15.75);
    digits.setBold(true);
    Label8->setFont(digits);
    Label8->setAlignment(Qt::AlignCenter);
    // A label lies under the controls it shares its place with: the barcode
    // control shows the digits itself.
    Label8->stackUnder(BarcodeX1);

    Label12 = placeControl<QLabel>(this, "Label12", {7800, 4680, 1455, 255},
                                   QStringLiteral("当前打印数量："));
    Text20 = placeControl<TextBox>(this, "Text20", {9600, 4680, 1695, 270});
    Text20->setAlignment(Qt::AlignCenter);
    Text20->setSelectAllOnFocus(true);
    connect(Text20, &TextBox::textChanged, this, [this] { m_print->setConfirmEnabled(true); });
}

void frmMain::moveFocus(QWidget* widget)
{
    if (widget && widget->isVisibleTo(this) && widget->isEnabled()) {
        widget->setFocus(Qt::OtherFocusReason);
    }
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
        {Text2->text(), Option2->isChecked(), color ? color->text() : QString(),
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

    Label8->setText(code);
    BarcodeX1->setBarcodeType(Option2->isChecked() ? BarcodeX::Ean13 : BarcodeX::UpcA);
    BarcodeX1->setDataText(Label8->text());
    s.CurSize = Text5[col]->text();
    s.CurColor = Text6[row]->text();
    s.CurQty = cell->text();
    QPalette red = cell->palette();
    red.setColor(QPalette::Base, QColor(255, 0, 0));
    cell->setPalette(red);
    Text20->setText(s.CurQty);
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
    Label8->setText(code);
    BarcodeX1->setBarcodeType(ean13 ? BarcodeX::Ean13 : BarcodeX::UpcA);
    BarcodeX1->setDataText(code);
}

} // namespace windows
