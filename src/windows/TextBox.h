#pragma once

#include <QLineEdit>

namespace windows {

// A one-line text box with the events the main window handles: the key
// pressed and released, the click (on release inside the box) and the focus
// coming in. With selectAllOnFocus the whole text is selected when the focus
// comes in, also when a mouse click brought it.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    void setSelectAllOnFocus(bool on) { m_selectAllOnFocus = on; }

Q_SIGNALS:
    void keyPressed(int key);
    void keyReleased(int key);
    void clicked();
    void focusEntered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_selectAllOnFocus = false;
    bool m_keepSelectionOnPress = false;
};

} // namespace windows
