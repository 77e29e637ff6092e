#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QListWidget;

// Shared by the printer window tests.
namespace printerwindows {

// The window's one child of type T named name; fails the test when missing.
template <typename T> T* child(const QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found) {
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    }
    return found;
}

// A double-click on a list's row as the operator makes it (press, release,
// double-click); a row of -1 clicks the list's empty space.
void doubleClick(QListWidget* list, int row);
// Runs act once the window that find gives is shown modally (from inside
// that window's modal wait), polling between events.
void whenModal(std::function<QWidget*()> find, std::function<void()> act);
// The texts of a list's rows.
QStringList rows(const QListWidget* list);
// Closes the printer windows that are loaded and lets them go.
void closeAll();

} // namespace printerwindows
