#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QRadioButton;
class QWidget;

namespace windows {

class BarcodeX;
class TextBox;

// The barcode of the chosen cell: the two barcode options (UPC, EAN13, the
// latter chosen), the barcode control with the digits under it, and the
// print quantity.
class BarcodePanel : public QObject
{
    Q_OBJECT

public:
    explicit BarcodePanel(QWidget* window);

    bool ean13() const;
    // Chooses an option; when that changes the choice, optionChosen follows.
    void chooseEan13(bool ean13);

    // Shows `code` in the digits label and as the barcode's data.
    void showCode(const QString& code, bool ean13);
    // The barcode's data back to "nothing built"; the digits stay.
    void blankBars();
    // Whether the barcode's data is still "nothing built".
    bool barsBlank() const;
    // The digits label's text.
    QString code() const;

    QString printQuantity() const;
    void setPrintQuantity(const QString& quantity);

Q_SIGNALS:
    // An option became chosen, by hand or from code.
    void optionChosen(bool ean13);
    void printQuantityChanged();

private:
    QLabel* Label14 = nullptr;
    QRadioButton* Option1 = nullptr; // UPC
    QRadioButton* Option2 = nullptr; // EAN13
    QLabel* Label11 = nullptr;
    BarcodeX* BarcodeX1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label12 = nullptr;
    TextBox* Text20 = nullptr; // print quantity
};

} // namespace windows
