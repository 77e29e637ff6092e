#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <array>

// The skinned window's layout for an outer size of W x H pixels: where the
// two caption images go, which pieces of the atlas are stretched where, and
// the outline the window is cut to. Nothing here touches a widget.
namespace skin {

// Size of the skin atlas picture (Image1) and of the four glyph pictures.
inline constexpr int AtlasSize = 131;
inline constexpr QSize GlyphSize{17, 16};

// Top-left corners of the minimise (Immin) and close (Imclose) images.
QPoint miniPosition(int w);
QPoint closePosition(int w);

// One stretched copy: the source rectangle of the atlas drawn onto the
// destination rectangle of the window.
struct Slice
{
    QRect dest;
    QRect source;
};

// The eight slices in painting order; later slices cover earlier ones.
std::array<Slice, 8> frameSlices(int w, int h);

// Top-left points of the caption's two copies: the light one first, then the
// dark one a pixel lower.
inline constexpr QPoint CaptionLightAt{15, 10};
inline constexpr QPoint CaptionDarkAt{15, 11};

// A shape of the outline, as left, top, right, bottom with the right and
// bottom edges left out (rectangles), or the ellipse inscribed in that box.
struct Shape
{
    enum Kind
    {
        Rectangle,
        Ellipse
    };
    Kind kind;
    int left;
    int top;
    int right;
    int bottom;
};

// The eight shapes whose union is the outline, in the order they are added.
std::array<Shape, 8> outlineShapes(int w, int h);

// The pixels of one shape: a pixel belongs to an ellipse when its centre
// lies inside it. Empty for a box without area.
QRegion shapeRegion(const Shape& shape);

// The union of the eight shapes: the window's visible outline.
QRegion outlineRegion(int w, int h);

} // namespace skin
