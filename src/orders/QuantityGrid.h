#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The rules of the size x colour quantity grid, apart from its text boxes.
namespace orders::grid {

constexpr int SizeColumns = 6;
constexpr int ColorRows = 7;

inline const QString TooManyMessage = QStringLiteral("超过许可范围");

// The four extents. Columns 0..sizeMax and rows 0..colorMax are shown;
// columns 0..sizeOld and rows 0..colorOld keep their texts at the next layout.
struct Extents
{
    int sizeMax = 0;
    int colorMax = 0;
    int sizeOld = -1;
    int colorOld = -1;
};

// The extents as the program-wide state holds them, and back.
Extents currentExtents();
void storeExtents(const Extents& extents);

// What the layout does to one cell: a shown cell is visible and framed and,
// unless it keeps its text, blanked; a cell not shown is hidden, blanked and
// unframed.
struct CellLayout
{
    bool shown = false;
    bool keepsText = false;
};

CellLayout headerLayout(const Extents& e, int column);
CellLayout colorLayout(const Extents& e, int row);
CellLayout quantityLayout(const Extents& e, int row, int column);

// One more size column, or false at six (colorOld follows colorMax either way).
bool addSizeColumn(Extents& e);
// One more colour row, or false at seven (sizeOld follows sizeMax either way).
bool addColorRow(Extents& e);

// The extents a save-as leaves: one colour row and no text kept in it; a
// children's format keeps every shown size header (also one just added),
// any other goes back to one empty column.
Extents saveAsExtents(Extents e, bool childrenFormat);

// The texts of the quantity cells, row by row.
using QuantityTexts = std::array<std::array<QString, SizeColumns>, ColorRows>;

// The total of the shown cells, column by column, each sum rounded to a whole
// number with halves to the even neighbour; only cells inside the grid count,
// and a total beyond 32 bits stops at the largest value of its sign.
std::int32_t total(const Extents& e, const QuantityTexts& cells);

} // namespace orders::grid
