/*
 * Skins a window from outside through an event filter, so the window need not override any handler
 * for it. A change of size, state, title or font runs repaintSkin, which places the caption
 * images, paints frame and caption into m_surface and recuts the mask; a paint event then merely
 * copies m_surface. The same filter turns left-button drags into window moves and swallows Escape.
 * The constructor installs the filter first and builds the first picture last.
 */
#include "skin/SkinnedForm.h"

#include "skin/SkinGeometry.h"
#include "skin/SkinImage.h"
#include "skin/SkinPictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

namespace skin {

namespace {

const QColor CaptionLight(151, 169, 193);
const QColor CaptionDark(31, 96, 169);

} // namespace

SkinnedForm::SkinnedForm(QWidget* window)
    : QObject(window), m_window(window),
      m_immin(new SkinImage(skin::picture(skin::Picture::MiniHover),
                            skin::picture(skin::Picture::MiniDown), window)),
      m_imclose(new SkinImage(skin::picture(skin::Picture::CloseHover),
                              skin::picture(skin::Picture::CloseDown), window)),
      m_command1(new QPushButton(window))
{
    setObjectName(QStringLiteral("SkinnedForm"));
    // Changing window flags hides a visible window, so its visibility is noted here and restored
    // once the filter is in place.
    const bool wasVisible = window->isVisible();
    window->setWindowFlag(Qt::FramelessWindowHint, true);
    // Moves over the body take the hover pictures down, without a button too.
    window->setMouseTracking(true);

    m_immin->setObjectName(QStringLiteral("Immin"));
    m_immin->setToolTip(QStringLiteral("最小化"));
    m_immin->resize(skin::GlyphSize);
    m_imclose->setObjectName(QStringLiteral("Imclose"));
    m_imclose->setToolTip(QStringLiteral("关闭"));
    m_imclose->resize(skin::GlyphSize);
    connect(m_immin, &SkinImage::Click, this, &SkinnedForm::onMiniClick);
    connect(m_imclose, &SkinImage::Click, this, &SkinnedForm::onCloseClick);

    // Kept for the window's cancel button; Escape itself is swallowed below.
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setGeometry(-120, 0, 8, 8);
    m_command1->setFocusPolicy(Qt::NoFocus);
    m_command1->setAutoDefault(false);

    window->installEventFilter(this);
    if (wasVisible) {
        window->show();
    }
    // A window not yet shown has had no resize event, so the first picture is made here.
    repaintSkin();
}

SkinnedForm* SkinnedForm::of(const QWidget* window)
{
    // Finds the skin because the constructor makes the window its parent; looking at direct
    // children alone keeps a skinned window nested inside this one from answering for it.
    return window ? window->findChild<SkinnedForm*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void SkinnedForm::RMe()
{
    m_window->setMask(skin::outlineRegion(m_window->width(), m_window->height()));
}

void SkinnedForm::repaintSkin()
{
    const int w = m_window->width();
    m_immin->move(skin::miniPosition(w));
    m_imclose->move(skin::closePosition(w));
    // Controls the window created later would otherwise lie over the images.
    m_immin->raise();
    m_imclose->raise();
    paintSurface(m_window);
    RMe();
    m_window->update();
}

void SkinnedForm::paintSurface(QWidget* window)
{
    const int w = window->width();
    const int h = window->height();
    // A null surface tells the paint branch of eventFilter to draw nothing.
    if (w <= 0 || h <= 0) {
        m_surface = QPixmap();
        return;
    }
    // At a ratio of 1.5 a 200 x 100 window gets 300 x 150 real pixels; with the ratio set on the
    // pixmap, the code below still works in window coordinates.
    const qreal ratio = window->devicePixelRatioF();
    QPixmap surface(QSize(qRound(w * ratio), qRound(h * ratio)));
    surface.setDevicePixelRatio(ratio);
    surface.fill(window->palette().color(window->backgroundRole()));

    QPainter painter(&surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPixmap atlas = skin::picture(skin::Picture::Atlas);
    if (!atlas.isNull()) {
        for (const skin::Slice& slice : skin::frameSlices(w, h)) {
            if (slice.dest.width() > 0 && slice.dest.height() > 0) {
                painter.drawPixmap(slice.dest, atlas, slice.source);
            }
        }
    }
    QFont font = window->font();
    font.setBold(true);
    painter.setFont(font);
    const QString caption = window->windowTitle();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const QRect room(0, 0, w, h);
    painter.setPen(CaptionLight);
    painter.drawText(room.translated(skin::CaptionLightAt), flags, caption);
    painter.setPen(CaptionDark);
    painter.drawText(room.translated(skin::CaptionDarkAt), flags, caption);
    painter.end();
    m_surface = surface;
}

void SkinnedForm::onMiniClick()
{
    if (m_minimiseOnClick) {
        m_window->showMinimized();
    }
}

void SkinnedForm::onCloseClick()
{
    m_window->close();
}

bool SkinnedForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::WindowTitleChange:
    case QEvent::FontChange:
        repaintSkin();
        break;
    case QEvent::Paint:
        // The window's own paintEvent still runs afterwards, on top.
        if (!m_surface.isNull()) {
            // This painter must be gone before the window's own paintEvent opens one on the same
            // widget, hence the narrow scope.
            QPainter painter(m_window);
            painter.drawPixmap(0, 0, m_surface);
        }
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a free point drags: presses that reach the window from one of
        // its controls (a label, a disabled button) do not.
        if (mouse->button() != Qt::LeftButton || m_window->childAt(mouse->position().toPoint())) {
            break;
        }
        QWindow* handle = m_window->windowHandle();
        if (handle && handle->startSystemMove()) {
            break;
        }
        m_dragging = true;
        // Global coordinates are used because local ones shift as the window moves: pressed at
        // (500, 300) with the window at (100, 50), a pointer at (520, 310) puts the window at
        // (120, 60).
        m_dragStart = mouse->globalPosition().toPoint();
        m_windowStart = m_window->pos();
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The held-button test stops the window from following the pointer if the release never
        // arrived here.
        if (m_dragging && (mouse->buttons() & Qt::LeftButton)) {
            m_window->move(m_windowStart + mouse->globalPosition().toPoint() - m_dragStart);
        }
        m_imclose->clearHover();
        m_immin->clearHover();
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_dragging = false;
        }
        break;
    // Both types are needed: accepting the override keeps Escape from firing a shortcut, and Qt
    // then delivers it as a key press, which is swallowed before a dialog would close on it.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace skin
