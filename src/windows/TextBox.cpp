/*
 * Lets QLineEdit handle each key, mouse or focus event first and then emits the matching signal,
 * so a listener to keyPressed already reads the text as the key left it.
 */
#include "windows/TextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace windows {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    Q_EMIT keyPressed(event->key());
}

void TextBox::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    Q_EMIT keyReleased(event->key());
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // The press that brought the focus would otherwise drop the selection.
    if (m_keepSelectionOnPress) {
        m_keepSelectionOnPress = false;
        selectAll();
    }
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_selectAllOnFocus) {
        selectAll();
        // Qt gives the focus before it delivers the press, so this flag carries the selection over
        // to mousePressEvent, which uses it once. Focus that comes by Tab clears it.
        m_keepSelectionOnPress = event->reason() == Qt::MouseFocusReason;
    }
    Q_EMIT focusEntered();
}

} // namespace windows
