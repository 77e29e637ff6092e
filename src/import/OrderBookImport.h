#pragma once

#include "import/CheckedCells.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace import {

class ImportEditor;
class WorkbookReader;

// One sheet of the order layout, as read: the form's fixed cells, and per
// size (row 45, columns E, G, .. O) the colours of column D from row 49 on,
// every second row, with their quantities in the size's column. Every row
// from the size row down lies two lower when F42 is filled.
struct OrderSheet
{
    struct Size
    {
        QString code;
        QList<QString> colors;     // colour r
        QList<QString> quantities; // of colour r, as the cell reads
    };

    QString sampleNo;  // T6
    QString styleNo;   // E16
    QString price;     // F21
    QString styleName; // E31
    QString quality;   // E36: F36 F38 F40 [F42] CR LF I36: J36 J38 J40 [J42]
    QString origin;    // N69 (N71)
    QList<Size> sizes; // up to the first blank size, at most 6
};

// Reads the active sheet; none, with *cause set, when a cell it needs holds
// an error value.
std::optional<OrderSheet> readOrderSheet(const WorkbookReader& book, QString* cause);

// A quantity cell's text as the grid gets it: the number it begins with,
// rounded half to even, through the allowance, written with one blank in
// front when not negative (" 106").
QString allowedQuantity(const QString& cell, const std::function<int(int)>& allowance);

// Every sheet in turn becomes an order: entered, waited on and saved.
WalkResult importOrderBook(WorkbookReader& book, ImportEditor& editor,
                           const std::function<int(int)>& allowance);

} // namespace import
