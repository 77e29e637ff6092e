/*
 * Paints a stored list of lines with a black pen of width 1, letting mouse events through to
 * whatever lies beneath.
 */
#include "windows/LineShapes.h"

#include <QPainter>

namespace windows {

LineShapes::LineShapes(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShapes::setLines(const QList<QLine>& lines)
{
    m_lines = lines;
    update();
}

void LineShapes::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLines(m_lines);
}

} // namespace windows
