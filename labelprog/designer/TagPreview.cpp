/*
 * Draws the tag centred on a grey ground. setFormat() and setValues() each keep a copy and ask for
 * a repaint, and only the ground appears until a format with a usable size arrives.
 */
#include "designer/TagPreview.h"

#include "engine/TagRenderer.h"

#include <QPainter>

namespace labelprog {

TagPreview::TagPreview(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(160, 160);
    setAutoFillBackground(false);
}

void TagPreview::setFormat(const TagFormat& format)
{
    m_format = format;
    m_hasFormat = true;
    update();
}

void TagPreview::setValues(const QStringList& values)
{
    m_values = values;
    update();
}

void TagPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (!m_hasFormat || m_format.drawingSize().isEmpty()) {
        return;
    }
    const QRectF room = QRectF(rect()).adjusted(16, 16, -16, -16);
    const QSizeF area = m_format.drawingSize();
    // The smaller ratio keeps the whole tag visible: a 532 x 482 widget leaves 500 x 450, so a 50
    // x 90 tag gets min(10, 5) = 5 and is drawn 250 x 450.
    const qreal scale = std::min(room.width() / area.width(), room.height() / area.height());
    const QSizeF shown = area * scale;
    const QRectF tag(room.center().x() - shown.width() / 2, room.center().y() - shown.height() / 2,
                     shown.width(), shown.height());
    painter.fillRect(tag.translated(4, 4), QColor(0x50, 0x50, 0x50));
    TagRenderer::render(painter, m_format, m_values, tag, TagRenderer::Mode::Preview);
}

} // namespace labelprog
