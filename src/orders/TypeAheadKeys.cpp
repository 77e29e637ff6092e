/*
 * Filters the events of a combo box's open list and passes text-editing keys to the box's line
 * edit.
 */
#include "orders/TypeAheadKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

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
    // Enter and Escape carry control characters, which are not printable, so they stay with the
    // list.
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

TypeAheadKeys::TypeAheadKeys(QComboBox* box) : QObject(box), m_box(box) {}

void TypeAheadKeys::attach(QComboBox* box)
{
    // The filter is a direct child of the box, so finding one there means it is already attached.
    if (!box || !box->view() ||
        box->findChild<TypeAheadKeys*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    box->view()->installEventFilter(new TypeAheadKeys(box));
}

bool TypeAheadKeys::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        m_box->lineEdit() && editsText(static_cast<QKeyEvent*>(event))) {
        QCoreApplication::sendEvent(m_box->lineEdit(), event);
        // Returning true keeps the list from handling the same key as well.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
