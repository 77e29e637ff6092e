#pragma once

#include <QPixmap>
#include <QWidget>

namespace skin {

class XPButton;

// The face of an XPButton (Pback): the surface the button paints its state
// picture and caption into. It keeps what was painted and serves every
// repaint from it; its mouse and key events go to the button's rules.
class XPButtonFace : public QWidget
{
    Q_OBJECT

public:
    explicit XPButtonFace(XPButton* button);

    QPixmap& image() { return m_image; }
    const QPixmap& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    XPButton* m_button;
    QPixmap m_image;
};

} // namespace skin
