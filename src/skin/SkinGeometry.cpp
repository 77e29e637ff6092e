#include "skin/SkinGeometry.h"

#include <cmath>

namespace skin {

QPoint miniPosition(int w)
{
    return {w - 54, 8};
}

QPoint closePosition(int w)
{
    return {w - 31, 8};
}

std::array<Slice, 8> frameSlices(int w, int h)
{
    // The bands are W wide from x 28 and run past the right edge on purpose:
    // the window cuts them, and the right-hand pieces cover their ends.
    return {{
        {{28, 0, w, 40}, {28, 0, 8, 40}},             // title band
        {{28, h - 40, w, 40}, {46, 91, 8, 40}},       // bottom band
        {{0, 0, 45, h}, {0, 59, 45, 40}},             // left edge
        {{w - 14, 0, 14, h}, {117, 59, 14, 40}},      // right edge
        {{0, 0, 45, 40}, {0, 0, 45, 40}},             // top-left corner
        {{0, h - 40, 45, 40}, {0, 91, 45, 40}},       // bottom-left corner
        {{w - 80, 0, 80, 29}, {51, 0, 80, 29}},       // top-right, with the glyphs
        {{w - 60, h - 35, 60, 35}, {71, 96, 60, 35}}, // bottom-right, with the grip
    }};
}

std::array<Shape, 8> outlineShapes(int w, int h)
{
    return {{
        {Shape::Rectangle, 0, 26, w, h - 26},
        {Shape::Rectangle, 23, 0, w - 23, h},
        {Shape::Rectangle, 23, 52, w, h - 6},
        {Shape::Rectangle, 52, 52, w - 6, h},
        {Shape::Ellipse, 0, 0, 52, 52},
        // Reaches one pixel past the right edge, so the arc meets the side.
        {Shape::Ellipse, w - 50, 0, w + 1, 52},
        {Shape::Ellipse, 0, h - 52, 52, h},
        {Shape::Ellipse, w - 9, h - 9, w, h},
    }};
}

QRegion shapeRegion(const Shape& shape)
{
    const int width = shape.right - shape.left;
    const int height = shape.bottom - shape.top;
    if (width <= 0 || height <= 0) {
        return {};
    }
    if (shape.kind == Shape::Rectangle) {
        return QRegion(shape.left, shape.top, width, height);
    }
    // Row by row, so the pixel set is exact and the same on every platform.
    const double cx = (shape.left + shape.right) / 2.0;
    const double cy = (shape.top + shape.bottom) / 2.0;
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    QRegion result;
    for (int y = shape.top; y < shape.bottom; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        const double rest = 1.0 - dy * dy;
        if (rest <= 0.0) {
            continue;
        }
        const double half = rx * std::sqrt(rest);
        // Pixels whose centre x + 0.5 lies strictly inside (cx - half, cx + half).
        const int first = static_cast<int>(std::floor(cx - half - 0.5)) + 1;
        const int last = static_cast<int>(std::ceil(cx + half - 0.5)) - 1;
        if (last >= first) {
            result += QRect(first, y, last - first + 1, 1);
        }
    }
    return result;
}

QRegion outlineRegion(int w, int h)
{
    QRegion result;
    for (const Shape& shape : outlineShapes(w, h)) {
        result += shapeRegion(shape);
    }
    return result;
}

} // namespace skin
