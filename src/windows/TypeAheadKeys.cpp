/*
 * Filters the key events of a combo box's open list and sends some of them to the box's line edit
 * instead. openList prepares one filter per box and resets its state at each opening; eventFilter
 * then decides key by key, depending on whether the operator has moved in the list.
 */
#include "windows/TypeAheadKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace windows {

namespace {

bool editsText(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    // Tab, Escape and most Ctrl combinations carry control characters or no text, so they fail
    // this test and stay with the list.
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool movesInList(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}

} // namespace

TypeAheadKeys::TypeAheadKeys(QComboBox* box) : QObject(box), m_box(box) {}

void TypeAheadKeys::openList(QComboBox* box)
{
    if (!box || !box->view())
        return;
    auto* keys = box->findChild<TypeAheadKeys*>(QString(), Qt::FindDirectChildrenOnly);
    // The filter is looked up among the box's children, so a second opening reuses it and no key
    // is sent twice.
    if (!keys) {
        keys = new TypeAheadKeys(box);
        box->view()->installEventFilter(keys);
    }
    keys->m_moved = false;
    box->showPopup();
    // Nothing is chosen for the operator: the first Down goes to the top entry.
    box->view()->setCurrentIndex(QModelIndex());
    box->view()->clearSelection();
}

bool TypeAheadKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
        event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QLineEdit* edit = m_box->lineEdit();
    if (!edit)
        return QObject::eventFilter(watched, event);

    // From here until the next openList, Enter falls through to the list's own handling.
    if (event->type() == QEvent::KeyPress && movesInList(key->key()))
        m_moved = true;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && !m_moved) {
        // The list would take Enter as its own before the key press comes.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
        } else if (event->type() == QEvent::KeyPress) {
            // The list closes first, so the edit gets Enter in the same state as with no list
            // open.
            m_box->hidePopup();
            QCoreApplication::sendEvent(edit, event);
        }
        return true;
    }
    if (editsText(key) && event->type() != QEvent::ShortcutOverride) {
        QCoreApplication::sendEvent(edit, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace windows
