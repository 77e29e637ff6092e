#pragma once

#include "skin/SkinImage.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

class QPushButton;
class QWidget;

namespace skin {

// The skin shared by the program's own windows: no system frame; a frame,
// title band and caption painted from the skin atlas at every resize into a
// kept image; the outline cut to rounded corners; dragging by any free
// point of the body with the left button; minimise and close images at the
// top right; Escape does nothing.
//
// A window takes the skin by owning one, made in its constructor before the
// window is first shown, after it set its white back colour:
//
//     m_skin = new SkinnedForm(this);
//
// The caption is the window's title (setWindowTitle), in its font made bold.
// The window's own paintEvent, if any, draws over the skin.
class SkinnedForm : public QObject
{
    Q_OBJECT

public:
    explicit SkinnedForm(QWidget* window);

    // The skin of a skinned window, or nullptr.
    static SkinnedForm* of(const QWidget* window);

    // Cuts the window to the outline for its current size.
    void RMe();

    // The caption images; others may disable Imclose (no hover, no close).
    SkinImage* Immin() const { return m_immin; }
    SkinImage* Imclose() const { return m_imclose; }
    // The off-screen cancel button; it has no handler.
    QPushButton* Command1() const { return m_command1; }

    // Whether a click on Immin minimises the window (default true).
    void setMinimiseOnClick(bool on) { m_minimiseOnClick = on; }
    bool minimiseOnClick() const { return m_minimiseOnClick; }

    // The kept image every repaint of the window is served from.
    const QPixmap& surface() const { return m_surface; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void repaintSkin();
    void paintSurface(QWidget* window);
    void onMiniClick();
    void onCloseClick();

    QWidget* m_window;
    SkinImage* m_immin;
    SkinImage* m_imclose;
    QPushButton* m_command1;
    QPixmap m_surface;
    bool m_minimiseOnClick = true;
    // Dragging by hand, where the window system cannot move the window.
    bool m_dragging = false;
    QPoint m_dragStart;
    QPoint m_windowStart;
};

} // namespace skin
