#pragma once

#include <QPixmap>
#include <QWidget>

namespace skin {

// One of the two caption images of a skinned window (Immin, Imclose). At
// rest it shows nothing, so the glyph painted in the frame shows through;
// the pointer over it puts up the hover picture, any button pressed on it
// the pressed picture, and the release takes every picture down again.
class SkinImage : public QWidget
{
    Q_OBJECT

public:
    enum class Look
    {
        Rest,
        Hover,
        Pressed
    };

    SkinImage(const QPixmap& hover, const QPixmap& pressed, QWidget* parent);

    // The hover mark: empty at rest, "1" once the hover picture went up.
    QString Tag() const { return m_tag; }
    Look look() const { return m_look; }

    // Takes the hover picture down when it is up (the pointer moved onto
    // the window's body).
    void clearHover();

Q_SIGNALS:
    // A left-button press and release on the image.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setLook(Look look);

    QPixmap m_hover;
    QPixmap m_pressed;
    Look m_look = Look::Rest;
    QString m_tag;
    bool m_leftPressed = false;
};

} // namespace skin
