/*
 * Places the barcode controls on the given window and passes their changes on as signals. The
 * controls hold the state: the chosen option, the digits and the quantity are read back from them,
 * with no copies beside them. Choosing an option only emits optionChosen; the bars and digits
 * change when showCode() is called.
 */
#include "windows/BarcodePanel.h"

#include "tagprint/BarcodeData.h"
#include "windows/BarcodeX.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QLabel>
#include <QRadioButton>

namespace windows {

BarcodePanel::BarcodePanel(QWidget* window)
{
    Label14 =
        placeControl<QLabel>(window, "Label14", {7800, 2880, 495, 375}, QStringLiteral("条码类型"));
    Label14->setWordWrap(true);
    Option1 = placeControl<QRadioButton>(window, "Option1", {8280, 2850, 975, 225},
                                         QStringLiteral("UPC"));
    Option2 = placeControl<QRadioButton>(window, "Option2", {8280, 3075, 975, 225},
                                         QStringLiteral("EAN13"));
    // Checked before the handlers are connected, so building the panel emits no optionChosen.
    Option2->setChecked(true);
    // A change of choice toggles both buttons, one off and one on. Only the one going on reports,
    // so each change gives one signal.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Q_EMIT optionChosen(false);
        }
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            Q_EMIT optionChosen(true);
        }
    });

    Label11 = placeControl<QLabel>(window, "Label11", {7800, 3360, 1455, 255},
                                   QStringLiteral("当前打印条码"));
    QFont bold(QStringLiteral("宋体"));
    bold.setPointSizeF(10.5);
    bold.setBold(true);
    Label11->setFont(bold);

    BarcodeX1 = placeControl<BarcodeX>(window, "BarcodeX1", {7800, 3600, 3495, 975});
    Label8 = placeControl<QLabel>(window, "Label8", {8640, 3720, 2655, 735});
    QFont digits(QStringLiteral("Arial"));
    digits.setPointSizeF(15.75);
    digits.setBold(true);
    Label8->setFont(digits);
    Label8->setAlignment(Qt::AlignCenter);
    // A label lies under the controls it shares its place with: the barcode
    // control shows the digits itself.
    Label8->stackUnder(BarcodeX1);

    Label12 = placeControl<QLabel>(window, "Label12", {7800, 4680, 1455, 255},
                                   QStringLiteral("当前打印数量："));
    Text20 = placeControl<TextBox>(window, "Text20", {9600, 4680, 1695, 270});
    Text20->setAlignment(Qt::AlignCenter);
    Text20->setSelectAllOnFocus(true);
    connect(Text20, &TextBox::textChanged, this, &BarcodePanel::printQuantityChanged);
}

// The options exclude each other, so the state of one answers for both.
bool BarcodePanel::ean13() const
{
    return Option2->isChecked();
}

// Checking the option that is already chosen toggles nothing and emits nothing.
void BarcodePanel::chooseEan13(bool ean13)
{
    (ean13 ? Option2 : Option1)->setChecked(true);
}

void BarcodePanel::showCode(const QString& code, bool ean13)
{
    // The bars take their data from the label, which keeps both on the same text. The barcode
    // setters only schedule a repaint, so the new type and data appear together.
    Label8->setText(code);
    BarcodeX1->setBarcodeType(ean13 ? BarcodeX::Ean13 : BarcodeX::UpcA);
    BarcodeX1->setDataText(Label8->text());
}

void BarcodePanel::blankBars()
{
    // Label8 is left alone, so code() goes on returning the last code while barsBlank() is true.
    BarcodeX1->setDataText(tagprint::EmptyBarcode);
}

bool BarcodePanel::barsBlank() const
{
    // The test compares text and keeps no flag: showCode() with this same text would count as
    // blank too.
    return BarcodeX1->dataText() == tagprint::EmptyBarcode;
}

QString BarcodePanel::code() const
{
    return Label8->text();
}

QString BarcodePanel::printQuantity() const
{
    return Text20->text();
}

void BarcodePanel::setPrintQuantity(const QString& quantity)
{
    Text20->setText(quantity);
}

} // namespace windows
