/*
 * Keeps track of how far the size and colour grid extends, derives each cell's layout from that,
 * and adds up the quantities. The extents are 0-based last indexes: the "max" pair bounds the
 * grid, and the "old" pair bounds the part that existed before the latest addition. Functions work
 * on an Extents value, and a change reaches the program state only through storeExtents.
 */
#include "orders/QuantityGrid.h"

#include "core/NumberPrefix.h"
#include "core/ProgramState.h"

#include <algorithm>
#include <limits>

namespace orders::grid {

Extents currentExtents()
{
    const core::init::ProgramState& s = core::init::state();
    return {s.SizeMax, s.ColorMax, s.SizeOld, s.ColorOld};
}

void storeExtents(const Extents& e)
{
    core::init::ProgramState& s = core::init::state();
    s.SizeMax = e.sizeMax;
    s.ColorMax = e.colorMax;
    // The old bounds are held in 16 bits in the state; -1 survives the narrowing.
    s.SizeOld = static_cast<std::int16_t>(e.sizeOld);
    s.ColorOld = static_cast<std::int16_t>(e.colorOld);
}

CellLayout headerLayout(const Extents& e, int column)
{
    if (column > e.sizeMax) {
        return {};
    }
    // With sizeMax 3 and sizeOld 2, column 2 gives {true, true}, column 3 {true, false}, and
    // column 4 the default layout.
    return {true, column <= e.sizeOld};
}

CellLayout colorLayout(const Extents& e, int row)
{
    if (row > e.colorMax) {
        return {};
    }
    return {true, row <= e.colorOld};
}

CellLayout quantityLayout(const Extents& e, int row, int column)
{
    if (row > e.colorMax || column > e.sizeMax) {
        return {};
    }
    return {true, row <= e.colorOld && column <= e.sizeOld};
}

bool addSizeColumn(Extents& e)
{
    // Set before the limit is tested, so all present rows count as old even when no column can be
    // added.
    e.colorOld = e.colorMax;
    if (e.sizeMax >= SizeColumns - 1) {
        return false;
    }
    e.sizeOld = e.sizeMax;
    ++e.sizeMax;
    return true;
}

bool addColorRow(Extents& e)
{
    e.sizeOld = e.sizeMax;
    if (e.colorMax >= ColorRows - 1) {
        return false;
    }
    e.colorOld = e.colorMax;
    ++e.colorMax;
    return true;
}

Extents saveAsExtents(Extents e, bool childrenFormat)
{
    if (!childrenFormat) {
        e.sizeMax = 0;
        // -1 lies below every index, so no column counts as old.
        e.sizeOld = -1;
    } else {
        e.sizeOld = e.sizeMax;
    }
    e.colorMax = 0;
    e.colorOld = -1;
    return e;
}

std::int32_t total(const Extents& e, const QuantityTexts& cells)
{
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    const int lastColumn = std::min(e.sizeMax, SizeColumns - 1);
    const int lastRow = std::min(e.colorMax, ColorRows - 1);
    double sum = 0;
    for (int c = 0; c <= lastColumn; ++c) {
        for (int r = 0; r <= lastRow; ++r) {
            // Clamping after each cell keeps the final cast in range and makes the order matter:
            // 2147483647, 5, -5 gives 2147483642.
            sum = std::clamp(core::roundHalfEven(sum + core::numberPrefix(cells[r][c])), low, high);
        }
    }
    return static_cast<std::int32_t>(sum);
}

} // namespace orders::grid
