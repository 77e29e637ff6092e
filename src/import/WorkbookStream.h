#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

namespace import {

// What FreeXL does not tell about a workbook, read from its workbook stream:
// whether it is encrypted, the tab that was active when it was saved, and
// for each worksheet the rows its cells span and the cells whose value is
// not a number or a text (error values, truth values).
struct WorkbookLayout
{
    struct Worksheet
    {
        int firstRow = -1; // 0-based; -1 when the sheet has no cell
        int lastRow = -1;
        // Key (row << 16 | column), both 0-based.
        QHash<std::uint32_t, QString> errors;   // the error value's text
        QHash<std::uint32_t, bool> truthValues; // TRUE / FALSE
    };

    bool encrypted = false;
    int activeWorksheet = 0; // 0-based among the worksheets
    QList<Worksheet> worksheets;

    static std::uint32_t key(int row, int column)
    {
        return (std::uint32_t(row) << 16) | std::uint32_t(column);
    }
};

enum class StreamProblem
{
    None,
    NotCompoundFile, // not an OLE2 compound file at all
    NoWorkbook,      // a compound file without a workbook stream
    Damaged
};

// Reads the workbook stream of the compound file at `path` through libgsf.
StreamProblem scanWorkbookStream(const QString& path, WorkbookLayout* layout);

} // namespace import
