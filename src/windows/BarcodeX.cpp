#include "windows/BarcodeX.h"

#include "tagprint/BarcodePainter.h"

#include <QPainter>

namespace windows {

namespace {

tagprint::barcode::Type typeOf(int type)
{
    return type == BarcodeX::UpcA ? tagprint::barcode::Type::UpcA : tagprint::barcode::Type::Ean13;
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

void BarcodeX::setDataText(const QString& text)
{
    if (m_data != text) {
        m_data = text;
        update();
    }
}

bool BarcodeX::drawsBars() const
{
    return (m_type == Ean13 || m_type == UpcA) &&
           tagprint::barcode::isValid(typeOf(m_type), m_data);
}

void BarcodeX::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (drawsBars()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        tagprint::barcode::paint(painter, QRectF(rect()).adjusted(4, 2, -4, -2), typeOf(m_type),
                                 m_data);
        return;
    }
    // No bars: the text shows what went wrong (a message from the options).
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_data);
}

} // namespace windows
