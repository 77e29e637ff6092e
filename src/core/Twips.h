#pragma once

namespace core {

// Window geometry is given in twips, 15 to the pixel.
inline constexpr int TwipsPerPixel = 15;

// The nearest whole pixel (15 is odd, so there is never a tie).
constexpr int twipsToPixels(int twips)
{
    return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel;
}

} // namespace core
