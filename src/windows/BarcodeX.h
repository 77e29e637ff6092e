#pragma once

#include <QWidget>

namespace windows {

// The main window's barcode control: draws the barcode of its type (0 EAN-13,
// 4 UPC-A) and data text; the check digit is the drawing's. Data that cannot
// be drawn (letters, a wrong length, a message text) draws no bars and never
// fails: the control shows the text itself, so a message is seen. The data
// text reads back exactly as it was set.
class BarcodeX : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Ean13 = 0;
    static constexpr int UpcA = 4;

    explicit BarcodeX(QWidget* parent = nullptr);

    int barcodeType() const { return m_type; }
    void setBarcodeType(int type);

    QString dataText() const { return m_data; }
    void setDataText(const QString& data);

    // True when the current type and data give bars.
    bool drawsBars() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_type = Ean13;
    QString m_data;
};

} // namespace windows
