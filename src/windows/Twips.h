/*
 * Scales twips to pixels and creates child controls from places given in twips.
 */
#pragma once

#include "core/Twips.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace windows {

inline int twips(int value)
{
    return core::twipsToPixels(value);
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// A child control with its name, placed from twips.
template <typename T, typename... Args>
T* placeControl(QWidget* parent, const char* name, const QRect& twipsPlace, Args&&... args)
{
    // The parent goes last, so T needs a constructor that ends in a parent pointer. The parent
    // then owns the control.
    auto* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(
        twipsRect(twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height()));
    return control;
}

} // namespace windows
