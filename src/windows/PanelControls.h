#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// What the main window's panels share when they make their controls and
// move the focus among them.
namespace windows {

QFont boldFont(const QString& family, double points);

// A left-aligned caption label placed from twips, in the window's font or
// its bold.
QLabel* placeCaption(QWidget* parent, const char* name, const QString& text,
                     const QRect& twipsPlace, bool bold = false);

// Moves the focus to `widget` unless it cannot take it: hidden in `window`,
// or disabled. A null widget moves nothing.
void moveFocusWithin(const QWidget* window, QWidget* widget);

} // namespace windows
