/*
 * Paints a push button into a pixmap kept by its child face and turns the face's input into
 * signals. PrintB is the centre: the setters that alter the look, resizing, showing, enabling and
 * the mouse handlers call it. It fills the pixmap, lays the state picture on it and has SetText
 * add icon and caption, after which the face shows the result. Three flags carry the mouse state
 * between events: m_hoverFlag, m_leftDownFlag and m_pressedOnFace. Caption layout and reported
 * positions are in twips; drawing divides back to pixels.
 */
#include "skin/XPButton.h"

#include "skin/BalloonTip.h"
#include "skin/FaceGeometry.h"
#include "skin/SkinPictures.h"
#include "skin/XPButtonFace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace skin {

namespace {

const QColor FaceBack(0xD7, 0xD7, 0xD7);

int buttonCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton) {
        code |= 1;
    }
    if (buttons & Qt::RightButton) {
        code |= 2;
    }
    if (buttons & Qt::MiddleButton) {
        code |= 4;
    }
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier) {
        code |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        code |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        code |= 4;
    }
    return code;
}

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

XPButton::XPButton(QWidget* parent) : QWidget(parent), m_face(new XPButtonFace(this))
{
    setObjectName(QStringLiteral("XPButton"));
    // Presses on a disabled face stay with the button: they must not reach
    // the window (which would start dragging it).
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_face);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, FaceBack);
    setPalette(pal);
    m_face->setGeometry(rect());
    PrintB(1);
}

XPButton::XPButton(const QString& caption, QWidget* parent) : XPButton(parent)
{
    setCaption(caption);
}

XPButton::~XPButton() = default;

// The signal goes out before the repaint, and also when the value is unchanged; the other setters
// that alter the look follow the same order.
void XPButton::setPicture(const QPixmap& New_Picture)
{
    m_picture = New_Picture;
    Q_EMIT propertyChanged(QStringLiteral("Picture"));
    PrintB(1);
}

void XPButton::setButtonStyle(int New_style)
{
    m_style = New_style;
    Q_EMIT propertyChanged(QStringLiteral("style"));
    PrintB(1);
}

void XPButton::setForeColor(const QColor& New_ForeColor)
{
    m_foreColor = New_ForeColor;
    Q_EMIT propertyChanged(QStringLiteral("ForeColor"));
    PrintB(1);
}

void XPButton::setCaption(const QString& New_caption)
{
    m_caption = New_caption;
    Q_EMIT propertyChanged(QStringLiteral("caption"));
    PrintB(1);
}

void XPButton::setMyToolTip(const QString& New_MyToolTip)
{
    m_myToolTip = New_MyToolTip;
    Q_EMIT propertyChanged(QStringLiteral("MyToolTip"));
    AssignToolTip(m_face, m_myToolTip);
}

void XPButton::PrintB(int VV)
{
    const int state = VV == 1 ? (isEnabled() ? 1 : 0) : VV;
    m_faceState = state;
    const QSize size = m_face->size();
    QPixmap& image = m_face->image();
    // A null image makes SetText and the face's paintEvent do nothing until a resize brings a real
    // size.
    if (size.isEmpty()) {
        image = QPixmap();
        m_face->update();
        return;
    }
    const qreal ratio = devicePixelRatioF();
    image = QPixmap(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
    image.setDevicePixelRatio(ratio);
    image.fill(FaceBack);
    const QPixmap picture = skin::facePicture(state);
    if (!picture.isNull()) {
        QPainter painter(&image);
        for (const skin::FacePiece& piece : skin::faceSlices(size.width(), size.height())) {
            if (piece.dest.width() > 0 && piece.dest.height() > 0) {
                painter.drawPixmap(piece.dest, picture, piece.source);
            }
        }
    }
    SetText(m_caption);
    m_face->update();
}

// Draws on top of what the image holds and erases nothing, so a call without PrintB before it lays
// the new text over the old.
void XPButton::SetText(const QString& Caption)
{
    QPixmap& image = m_face->image();
    if (image.isNull()) {
        return;
    }
    constexpr qreal twips = core::TwipsPerPixel;
    const QFontMetrics metrics(m_face->font());
    const QSizeF faceTwips(m_face->width() * twips, m_face->height() * twips);
    const QSizeF iconTwips(m_picture.width() * twips, m_picture.height() * twips);
    const skin::CaptionPlacement place = skin::placeCaption(
        faceTwips, skin::measureCaption(metrics, Caption), !m_picture.isNull(), iconTwips, m_style);

    QPainter painter(&image);
    if (place.drawIcon) {
        painter.drawPixmap(place.icon / twips, m_picture);
    }
    if (place.drawText) {
        painter.setFont(m_face->font());
        painter.setPen(m_foreColor.isValid() ? m_foreColor : palette().color(QPalette::ButtonText));
        const QPointF first = place.text / twips;
        const QStringList lines = skin::captionLines(Caption);
        for (int i = 0; i < lines.size(); ++i) {
            // drawText wants the baseline, so the ascent is added to the line's top. With first at
            // (20, 5), a height of 16 and an ascent of 12, line one is drawn from (20, 17) and
            // line two from (0, 33).
            const qreal x = i == 0 ? first.x() : 0.0;
            const qreal top = first.y() + static_cast<qreal>(i) * metrics.height();
            for (const skin::LineRun& run : skin::lineRuns(metrics, lines.at(i))) {
                painter.drawText(QPointF(x + run.x, top + metrics.ascent()), run.text);
            }
        }
    }
}

void XPButton::AssignToolTip(QWidget* hTarget, const QString& sMessage)
{
    // m_balloon is a QPointer: it turns null if the balloon was destroyed elsewhere, so nothing is
    // deleted twice, and with a null hTarget no balloon is left.
    delete m_balloon;
    if (hTarget) {
        m_balloon = new BalloonTip(hTarget, sMessage);
    }
}

// Several fields are set directly, without their signals, and shown together by the closing
// PrintB. setEnabled and setPicture may repaint earlier with a mix of old and new values, which
// that last call covers.
void XPButton::readProperties(const QVariantMap& stored)
{
    const skin::XPButtonProperties p = skin::readStoredProperties(stored, containerFont());
    m_style = p.style;
    setEnabled(p.enabled);
    m_caption = p.caption;
    // The container's font stays inherited, so later changes to it carry over.
    if (p.font != containerFont()) {
        setFont(p.font);
    }
    setPicture(p.picture);
    m_foreColor = p.foreColor;
    m_myToolTip = p.myToolTip;
    PrintB(1);
}

QList<std::pair<QString, QVariant>> XPButton::writeProperties() const
{
    skin::XPButtonProperties p;
    p.style = m_style;
    p.enabled = isEnabled();
    p.caption = m_caption;
    p.font = font();
    p.picture = m_picture;
    p.foreColor = m_foreColor;
    p.myToolTip = m_myToolTip;
    // Passing the same container font as readProperties does lets an inherited font be left out
    // and stay inherited when read back.
    return skin::storedPropertyList(p, containerFont());
}

QFont XPButton::containerFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void XPButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_face->setGeometry(rect());
    PrintB(1);
}

void XPButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    AssignToolTip(m_face, m_myToolTip);
    PrintB(1);
}

void XPButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // Cleared so that the next move over a re-enabled face puts the hover picture up again.
        m_hoverFlag = false;
        Q_EMIT propertyChanged(QStringLiteral("Enabled"));
        PrintB(1);
    } else if (event->type() == QEvent::FontChange) {
        Q_EMIT propertyChanged(QStringLiteral("Font"));
        PrintB(1);
    }
}

void XPButton::keyPressEvent(QKeyEvent* event)
{
    // Only when the control itself, not its face, has the key.
    if (isEnter(event)) {
        Q_EMIT Click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void XPButton::faceMouseMove(QMouseEvent* event)
{
    const QPointF at = event->position() * core::TwipsPerPixel;
    Q_EMIT MouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()),
                     static_cast<float>(at.x()), static_cast<float>(at.y()));
    const qreal w = m_face->width() * core::TwipsPerPixel;
    const qreal h = m_face->height() * core::TwipsPerPixel;
    if (at.x() >= 0 && at.x() <= w && at.y() >= 0 && at.y() <= h) {
        // Paints the hover picture once per entry, not per move. A left press on a hovered face
        // leaves the flag set, so state 3 remains during moves on it; dragging off paints 1 and
        // coming back paints 2, not 3.
        if (!m_hoverFlag) {
            PrintB(2);
            m_hoverFlag = true;
        }
    } else {
        // Seen while a button holds the pointer on the face.
        PrintB(1);
        m_hoverFlag = false;
    }
}

void XPButton::faceLeave()
{
    // The move that leaves the face: Qt reports it as a leave, so no
    // pointer capture is needed (or left dangling when the button hides).
    if (m_hoverFlag || m_faceState != (isEnabled() ? 1 : 0)) {
        PrintB(1);
    }
    m_hoverFlag = false;
}

void XPButton::faceMousePress(QMouseEvent* event)
{
    const QPointF at = event->position() * core::TwipsPerPixel;
    Q_EMIT MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                     static_cast<float>(at.x()), static_cast<float>(at.y()));
    m_pressedOnFace = true;
    if (event->button() == Qt::LeftButton) {
        PrintB(3);
        // Stays set after the release, because faceKeyPress still reads it.
        m_leftDownFlag = true;
    } else {
        m_leftDownFlag = false;
    }
}

void XPButton::faceMouseRelease(QMouseEvent* event)
{
    const QPointF at = event->position() * core::TwipsPerPixel;
    Q_EMIT MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()),
                   static_cast<float>(at.x()), static_cast<float>(at.y()));
    m_hoverFlag = false;
    PrintB(1);
    const bool onFace = m_face->rect().contains(event->position().toPoint());
    // Only the release that leaves no button held can click, and the last press decides: left then
    // right gives no Click, right then left gives one if the last button comes up over the face.
    const bool click = m_pressedOnFace && onFace && event->buttons() == Qt::NoButton;
    // Reset before Click goes out, so a handler that runs its own event loop finds the state
    // settled.
    if (event->buttons() == Qt::NoButton) {
        m_pressedOnFace = false;
    }
    if (click && m_leftDownFlag) {
        Q_EMIT Click();
    }
}

bool XPButton::faceKeyPress(QKeyEvent* event)
{
    if (!isEnter(event)) {
        return false;
    }
    if (m_leftDownFlag) {
        Q_EMIT Click();
    }
    // Enter is consumed even without a Click, so it does not travel on to the button's
    // keyPressEvent and click there.
    event->accept();
    return true;
}

} // namespace skin
