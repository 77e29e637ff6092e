#pragma once

#include <QString>

namespace import {

class WorkbookReader;

// How a walk over a workbook ended.
struct WalkResult
{
    enum class End
    {
        Finished,
        Stopped,   // the editor asked to stop
        Unreadable // a cell that has no text; see cause
    };
    End end = End::Finished;
    QString cause; // in the program's words, without the file's name
};

// The first cell of rows first..last, columns 1..columns of the active
// sheet that holds an error value, as the cause a walk reports; empty when
// every cell reads.
QString firstErrorCell(const WorkbookReader& book, int first, int last, int columns);

// The cause for an error value in a cell.
QString errorCellCause(int sheet, int row, int column, const QString& value);

} // namespace import
