#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orders {

struct StoredQuantity
{
    QString color;
    QString size;
};

// The stored rows of a style that a look-up could not put on the grid: the
// colours past its last row, and the sizes past its last column in a colour
// it shows. The save leaves them alone until the grid shows them.
struct HeldBack
{
    QString styleNo; // the style they belong to
    QStringList colors;
    QList<StoredQuantity> quantities;

    bool isEmpty() const { return colors.isEmpty() && quantities.isEmpty(); }
    bool operator==(const HeldBack& other) const;
};

// The quantity grid as the save reads it: the texts of size headers
// 0..SizeMax, colour boxes 0..ColorMax and cells[row][column], as typed,
// and the stored rows it holds back.
struct GridTexts
{
    QStringList sizes;
    QStringList colors;
    QList<QStringList> cells;
    HeldBack heldBack;
};

// What the order database holds for the style before the save.
struct StoredColor
{
    qint64 recNo = 0;
    QString color;
};

struct StoredStyle
{
    QList<StoredColor> colors;        // in the database's order
    QList<StoredQuantity> quantities; // every StySize row of the style
};

// One write of the save, in the order the save makes them. Texts are as
// typed (the questions show them so); the writer stores them trimmed.
struct SaveStep
{
    enum class Kind
    {
        AddMain,     // no order of this sample yet
        AskMain,     // the order exists: ask, update on Yes
        AddColor,    // colour of grid row `row` is new to the style
        AddQuantity, // cell (row, column) is new
        AskQuantity, // cell (row, column) exists: ask, update on Yes
        DeleteColor, // stored colour no longer on the grid, with its quantities
        DeleteSize,  // stored size no longer on the grid, in every colour
    };
    Kind kind;
    int row = -1;
    int column = -1;
    QString color;
    QString size;
    double quantity = 0;
    qint64 recNo = 0; // the Color row of DeleteColor
};

// The whole save of one order, computed from the grid and the stored rows so
// that its rules hold without a window: rows added earlier in the same save
// count as stored for the later rows (two grid rows of one colour add it
// once and ask for the second), colours are removed only when the style then
// holds more colours than the grid has filled colour boxes, sizes only when it
// holds more distinct sizes than the grid has filled headers. Rows the grid
// holds back neither count nor go: a size is not removed while a held-back
// row carries it, since its removal takes it from every colour.
QList<SaveStep> planSave(bool mainExists, const GridTexts& grid, const StoredStyle& stored);

// The held-back rows when they belong to the style being saved; none else.
HeldBack heldBackFor(const HeldBack& held, const QString& styleNo);

// The look-up's word to the operator on what it could not show and that the
// save keeps it.
QString heldBackMessage(const HeldBack& held);

// The value a quantity cell stores: the number its trimmed text begins with.
double cellQuantity(const QString& cell);

} // namespace orders
