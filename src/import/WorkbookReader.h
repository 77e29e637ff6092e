#pragma once

#include <QString>

namespace import {

// What the workbook imports read from an .xls file. Sheets, rows and columns
// count from 1. Before open() and after close() there are no sheets, no
// active sheet (0), no used rows (0) and every cell is empty.
class WorkbookReader
{
public:
    virtual ~WorkbookReader();

    // Opens the workbook, closing any open before; false with *error (in the
    // program's words, naming the file) when it cannot be read as one.
    virtual bool open(const QString& path, QString* error) = 0;
    virtual void close() = 0;

    virtual int sheetCount() const = 0;
    // Makes sheet `index` the active one; false, with the active sheet
    // unchanged, when there is no such sheet.
    virtual bool selectSheet(int index) = 0;
    // After open() the sheet that was active when the workbook was saved;
    // 0 when none is open.
    virtual int activeSheet() const = 0;

    // The active sheet's used range's row count as Excel counts it: from the
    // first used row to the last, so a range that starts at row 3 and ends at
    // row 10 counts 8. An empty sheet counts 1 (its used range is A1).
    virtual int usedRowCount() const = 0;
    // The used range's first row (1 for an empty sheet, 0 when none is open).
    virtual int firstUsedRow() const = 0;

    // The text of a cell of the active sheet, by its place on the sheet (not
    // in the used range): a text as it is, a number in
    // plain decimal form (no grouping, no trailing ".0", at most 15
    // significant digits), an empty or missing cell "", all cut of the
    // spaces at both ends as Trim does.
    virtual QString cellText(int row, int column) const = 0;

    // When a cell of the active sheet holds an error value, its text
    // ("#DIV/0!"): such a cell has no text to import. Empty otherwise.
    virtual QString cellError(int row, int column) const;
};

} // namespace import
