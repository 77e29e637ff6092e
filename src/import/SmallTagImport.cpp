/*
 * Enters a list into the editor, gathering consecutive rows into samples. The whole range is
 * checked for error cells first, so one bad cell stops the import before the editor is touched. A
 * row with B filled saves the order on screen, except on the first data row, and starts another;
 * the other rows extend the current order, reusing a colour or size already there and adding a new
 * one. No row follows the last order, so it is saved after the loop.
 */
#include "import/SmallTagImport.h"

#include "core/ProgramState.h"
#include "import/CodeNormaliser.h"
#include "import/ImportEditor.h"
#include "import/WorkbookReader.h"

#include <array>

namespace import {

namespace {

constexpr int Columns = 13;
constexpr int FirstRow = 3;

// Columns, from 1.
enum Column
{
    B = 2,
    C,
    D,
    E,
    F,
    G,
    H,
    L = 12
};

using Row = std::array<QString, Columns + 1>; // [1] .. [13]

Row readRow(const WorkbookReader& book, int n)
{
    Row row;
    for (int column = 1; column <= Columns; ++column) {
        row[column] = book.cellText(n, column);
    }
    return row;
}

// The first shown colour row, or size column, holding `code`; -1 when none.
template <typename TextAt> int find(TextAt textAt, int count, const QString& code)
{
    for (int i = 0; i < count; ++i) {
        if (textAt(i) == code) {
            return i;
        }
    }
    return -1;
}

// A further row of the sample on screen. `column` is the size column the
// sample's rows last named: a row with a colour and a quantity but no size
// puts its quantity there.
void addToSample(ImportEditor& editor, const Row& row, int& column)
{
    if (!row[L].isEmpty()) {
        editor.setQuality(editor.quality() + QStringLiteral("\r\n") + row[L]);
    }

    bool refused = false;
    // A row without a colour belongs to the last colour row shown.
    int r = editor.colorMax();
    if (!row[F].isEmpty()) {
        // Normalised before the search, because the grid was given its codes in that form.
        const QString color = sformat(row[F]);
        r = find([&](int i) { return editor.color(i); }, 7, color);
        if (r < 0) {
            const int before = editor.colorMax();
            editor.addColorRow();
            // addColorRow() returns nothing, so an unchanged extent is how a refusal shows.
            refused = editor.colorMax() == before;
            r = editor.colorMax();
            if (!refused) {
                editor.setColor(r, color);
            }
        }
    }

    // A size without a quantity neither adds a column nor changes the remembered one.
    if (!row[G].isEmpty() && !row[H].isEmpty()) {
        const QString size = sformat(row[G]);
        int c = find([&](int i) { return editor.size(i); }, 6, size);
        if (c < 0) {
            const int before = editor.sizeMax();
            editor.addSizeColumn();
            if (editor.sizeMax() == before) {
                refused = true;
            } else {
                c = editor.sizeMax();
                editor.setSize(c, size);
            }
        }
        if (c >= 0) {
            column = c;
        }
    }

    // After a refusal r or column still points at an existing row or column, and writing there
    // would overwrite another entry's quantity. A row with a quantity alone is passed over too.
    if ((!row[F].isEmpty() || !row[G].isEmpty()) && !row[H].isEmpty() && !refused) {
        editor.setQuantity(r, column, row[H]);
    }
}

} // namespace

WalkResult importSmallTag(const WorkbookReader& book, ImportEditor& editor)
{
    // To the last used row, also when the used range begins below row 1.
    const int last = book.firstUsedRow() + book.usedRowCount() - 1;
    if (const QString cause = firstErrorCell(book, FirstRow, last, Columns); !cause.isEmpty()) {
        return {WalkResult::End::Unreadable, cause};
    }

    int column = 0;
    for (int n = FirstRow; n <= last; ++n) {
        const Row row = readRow(book, n);
        if (!row[B].isEmpty()) {
            if (n != FirstRow && !editor.waitAndSave()) {
                return {WalkResult::End::Stopped, {}};
            }
            // The values follow the field order of ImportedOrder. L gives the first quality line;
            // addToSample() appends the later ones.
            editor.startOrder({row[B], row[C], row[D], row[E], row[L]});
            editor.setSize(0, sformat(row[G]));
            editor.setColor(0, sformat(row[F]));
            editor.setQuantity(0, 0, row[H]);
            // The rows read here carry no origin, so the one held in the program state is used.
            editor.setOrigin(core::init::state().LastOrigin);
            // Without this reset, a row that names no size would use the previous sample's column.
            column = 0;
        } else {
            addToSample(editor, row, column);
        }
        // Asked after every row, so a stop can leave the current order partly entered and unsaved.
        if (!editor.progress(n, last)) {
            return {WalkResult::End::Stopped, {}};
        }
    }
    if (!editor.waitAndSave()) {
        return {WalkResult::End::Stopped, {}};
    }
    return {};
}

} // namespace import
