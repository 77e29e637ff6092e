#include "skin/SkinImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace skin {

SkinImage::SkinImage(const QPixmap& hover, const QPixmap& pressed, QWidget* parent)
    : QWidget(parent), m_hover(hover), m_pressed(pressed)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void SkinImage::clearHover()
{
    if (!m_tag.isEmpty()) {
        m_tag.clear();
        setLook(Look::Rest);
    }
}

void SkinImage::setLook(Look look)
{
    if (m_look != look) {
        m_look = look;
        update();
    }
}

void SkinImage::paintEvent(QPaintEvent*)
{
    // A disabled image shows no picture of its own.
    if (!isEnabled() || m_look == Look::Rest) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_look == Look::Hover ? m_hover : m_pressed);
}

void SkinImage::mouseMoveEvent(QMouseEvent* event)
{
    // Once marked, moves change nothing: a pressed picture stays up.
    if (m_tag.isEmpty()) {
        setLook(Look::Hover);
        m_tag = QStringLiteral("1");
    }
    event->accept();
}

void SkinImage::mousePressEvent(QMouseEvent* event)
{
    setLook(Look::Pressed);
    m_leftPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void SkinImage::mouseReleaseEvent(QMouseEvent* event)
{
    setLook(Look::Rest);
    m_tag.clear();
    event->accept();
    const bool click = m_leftPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_leftPressed = false;
    if (click) {
        Q_EMIT Click();
    }
}

void SkinImage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A disabled image shows nothing, so it rests; otherwise a stale
        // hover picture would come up again when it is enabled.
        if (!isEnabled()) {
            m_tag.clear();
            m_look = Look::Rest;
            m_leftPressed = false;
        }
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace skin
