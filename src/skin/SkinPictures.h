#pragma once

#include <QPixmap>

// The pictures the skinned windows and the XPButton faces are drawn from,
// carried as resources of this library.
namespace skin {

enum class Picture
{
    Atlas,      // Image1: the whole frame, 131 x 131
    MiniHover,  // ImMin1
    MiniDown,   // ImMin2
    CloseHover, // ImClose1
    CloseDown,  // ImClose2
};

// A null pixmap when the picture cannot be read; the callers then simply
// draw nothing from it.
QPixmap picture(Picture which);

// Face pictures by state: 0 disabled, 1 normal, 2 hover, 3 pressed. Any
// other state gives a null pixmap.
QPixmap facePicture(int state);

} // namespace skin
