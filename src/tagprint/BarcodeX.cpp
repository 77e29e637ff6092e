#include "tagprint/BarcodeX.h"

#include "tagprint/BarcodePainter.h"

#include <QPainter>

namespace {

barcode::Type typeOf(int type)
{
    return type == BarcodeX::UpcA ? barcode::Type::UpcA : barcode::Type::Ean13;
}

} // namespace

BarcodeX::BarcodeX(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void BarcodeX::setBarcodeType(int type)
{
    // Types other than the two the program uses draw nothing.
    if (m_type != type) {
        m_type = type;
        update();
    }
}

void BarcodeX::setDataText(const QString& data)
{
    if (m_data != data) {
        m_data = data;
        update();
    }
}

bool BarcodeX::drawsBars() const
{
    return false; // drawn once the painter is in
    (void)typeOf;
}

void BarcodeX::paintEvent(QPaintEvent* /*event*/)
{
    if (!drawsBars()) {
        return;
    }
    QPainter painter(this);
}
