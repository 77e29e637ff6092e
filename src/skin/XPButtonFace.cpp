/*
 * Forwards input events to the owning button, which repaints this widget's pixmap in reply, so no
 * input state is kept here.
 */
#include "skin/XPButtonFace.h"

#include "skin/XPButton.h"

#include <QPainter>

namespace skin {

XPButtonFace::XPButtonFace(XPButton* button) : QWidget(button), m_button(button)
{
    setObjectName(QStringLiteral("Pback"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive just while a button is held, and pointing at the face
    // would not bring up the hover picture.
    setMouseTracking(true);
}

void XPButtonFace::paintEvent(QPaintEvent*)
{
    if (!m_image.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_image);
    }
}

void XPButtonFace::mouseMoveEvent(QMouseEvent* event)
{
    m_button->faceMouseMove(event);
}

void XPButtonFace::mousePressEvent(QMouseEvent* event)
{
    m_button->faceMousePress(event);
}

void XPButtonFace::mouseReleaseEvent(QMouseEvent* event)
{
    m_button->faceMouseRelease(event);
}

void XPButtonFace::leaveEvent(QEvent* event)
{
    m_button->faceLeave();
    QWidget::leaveEvent(event);
}

void XPButtonFace::keyPressEvent(QKeyEvent* event)
{
    if (!m_button->faceKeyPress(event)) {
        QWidget::keyPressEvent(event);
    }
}

} // namespace skin
