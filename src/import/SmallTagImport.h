#pragma once

#include "import/CheckedCells.h"

namespace import {

class ImportEditor;
class WorkbookReader;

// The small-tag layout, on the workbook's active sheet: rows 1 and 2 are
// headings; from row 3 to the last used row, one row per sample, colour and
// size. Column B starts a sample (C style number, D style name, E price),
// F is the colour, G the size, H the quantity, L a line of the quality text.
// Each sample is entered into the editor, waited on and saved before the
// next starts, and the last one after the last row. A workbook with a cell
// that cannot be read enters nothing.
WalkResult importSmallTag(const WorkbookReader& book, ImportEditor& editor);

} // namespace import
