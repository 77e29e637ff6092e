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
    return (m_type == Ean13 || m_type == UpcA) && barcode::isValid(typeOf(m_type), m_data);
}

void BarcodeX::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (drawsBars()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        barcode::paint(painter, QRectF(rect()).adjusted(4, 2, -4, -2), typeOf(m_type), m_data);
        return;
    }
    // No bars: the text shows what went wrong (a message from the options).
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_data);
}
