/*
 * Walks a block of cells row by row and words the first error value found as a cause naming sheet,
 * cell and value.
 */
#include "import/CheckedCells.h"

#include "import/CellText.h"
#include "import/WorkbookReader.h"

namespace import {

QString errorCellCause(int sheet, int row, int column, const QString& value)
{
    // Column 28 and row 5 read "AB5".
    return QStringLiteral("第 %1 个工作表的单元格 %2%3 是错误值 %4，请在 Excel 中改正后再导入")
        .arg(sheet)
        .arg(columnLetters(column))
        .arg(row)
        .arg(value);
}

QString firstErrorCell(const WorkbookReader& book, int first, int last, int columns)
{
    // An empty range of rows or columns visits no cell and so reports no error.
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= columns; ++column) {
            if (const QString value = book.cellError(row, column); !value.isEmpty()) {
                return errorCellCause(book.activeSheet(), row, column, value);
            }
        }
    }
    return QString();
}

} // namespace import
