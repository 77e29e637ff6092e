/*
 * Walks a workbook sheet by sheet, reads each into an OrderSheet and enters it into the editor. A
 * sheet is read completely before the editor is touched, so an error cell ends the walk with
 * nothing of that sheet entered, while the orders of earlier sheets are already saved. Reads go
 * through one checking object, whose first error decides the outcome when the read is done.
 * Quantities pass through the caller's allowance on their way to the grid.
 */
#include "import/OrderBookImport.h"

#include "core/NumberPrefix.h"
#include "import/CodeNormaliser.h"
#include "import/ImportEditor.h"
#include "import/WorkbookReader.h"

#include <limits>

namespace import {

namespace {

// Columns, from 1.
constexpr int D = 4, E = 5, F = 6, I = 9, J = 10, N = 14, T = 20;
constexpr int SizeColumns = 6;
constexpr int ColorRows = 7;

// Reads cells and remembers the first one that holds an error value.
class Cells
{
public:
    explicit Cells(const WorkbookReader& book) : m_book(book) {}

    // Once a cause is set no further cell is checked, so it names the first error met in reading.
    // The text is returned in any case; the caller has to look at cause() when done.
    QString operator()(int row, int column)
    {
        if (m_cause.isEmpty()) {
            if (const QString value = m_book.cellError(row, column); !value.isEmpty()) {
                m_cause = errorCellCause(m_book.activeSheet(), row, column, value);
            }
        }
        return m_book.cellText(row, column);
    }
    const QString& cause() const { return m_cause; }

private:
    const WorkbookReader& m_book;
    QString m_cause;
};

} // namespace

std::optional<OrderSheet> readOrderSheet(const WorkbookReader& book, QString* cause)
{
    Cells cell(book);
    OrderSheet sheet;
    sheet.sampleNo = cell(6, T);
    sheet.styleNo = cell(16, E);
    sheet.price = cell(21, F);
    sheet.styleName = cell(31, E);

    const QString f42 = cell(42, F);
    // The row shift: with 2 the sizes are read from row 47, the colours from row 51 and the origin
    // from N71.
    const int b = f42.isEmpty() ? 0 : 2;
    QString quality;
    if (const QString key = cell(36, E); !key.isEmpty()) {
        quality = key + QLatin1Char(':');
    }
    quality += cell(36, F) + cell(38, F) + cell(40, F) + f42;
    if (const QString key = cell(36, I); !key.isEmpty()) {
        quality += QStringLiteral("\r\n") + key + QLatin1Char(':');
    }
    quality += cell(36, J) + cell(38, J) + cell(40, J);
    // Without the shift J42 is not read at all, so even an error value there does not matter.
    if (b == 2) {
        quality += cell(42, J);
    }
    sheet.quality = quality;
    sheet.origin = cell(69 + b, N);

    for (int c = 0; c < SizeColumns; ++c) {
        const int column = E + 2 * c;
        OrderSheet::Size size;
        size.code = cell(45 + b, column);
        if (size.code.isEmpty()) {
            break;
        }
        for (int r = 0; r < ColorRows; ++r) {
            const int row = 49 + b + 2 * r;
            const QString color = cell(row, D);
            const QString quantity = cell(row, column);
            // The first gap ends the list for this size only; another size may run further down.
            // Both cells are read before the test, so an error in either one counts.
            if (color.isEmpty() || quantity.isEmpty()) {
                break;
            }
            size.colors.append(color);
            size.quantities.append(quantity);
        }
        sheet.sizes.append(size);
    }

    // Tested once after all reads; a sheet with an error is dropped whole, however much was filled
    // in.
    if (!cell.cause().isEmpty()) {
        if (cause) {
            *cause = cell.cause();
        }
        return std::nullopt;
    }
    return sheet;
}

QString allowedQuantity(const QString& cell, const std::function<int(int)>& allowance)
{
    // Beyond the 32-bit range the quantity stops at its end.
    const double rounded = core::roundHalfEven(core::numberPrefix(cell));
    const double low = std::numeric_limits<int>::min();
    const double high = std::numeric_limits<int>::max();
    // Limited before the conversion, because casting a double outside the range of int is
    // undefined.
    const int v = rounded <= low    ? std::numeric_limits<int>::min()
                  : rounded >= high ? std::numeric_limits<int>::max()
                                    : int(rounded);
    const int q = allowance(v);
    // The blank stands where a minus sign would: "100" with an allowance that returns 106 gives "
    // 106", and -3 gives "-3".
    return q >= 0 ? QLatin1Char(' ') + QString::number(q) : QString::number(q);
}

WalkResult importOrderBook(WorkbookReader& book, ImportEditor& editor,
                           const std::function<int(int)>& allowance)
{
    const int count = book.sheetCount();
    for (int i = 1; i <= count; ++i) {
        QString cause;
        std::optional<OrderSheet> sheet;
        if (book.selectSheet(i)) {
            sheet = readOrderSheet(book, &cause);
        } else {
            cause = QStringLiteral("第 %1 个工作表无法读取").arg(i);
        }
        if (!sheet) {
            return {WalkResult::End::Unreadable, cause};
        }

        editor.startOrder(
            {sheet->sampleNo, sheet->styleNo, sheet->styleName, sheet->price, sheet->quality});
        editor.setOrigin(sheet->origin);
        for (int c = 0; c < sheet->sizes.size(); ++c) {
            const OrderSheet::Size& size = sheet->sizes.at(c);
            // c rises by one each pass, so a single added column is enough to keep up; the rows
            // below work alike.
            if (c > editor.sizeMax()) {
                editor.addSizeColumn();
            }
            editor.setSize(c, sformat(size.code));
            for (int r = 0; r < size.colors.size(); ++r) {
                if (r > editor.colorMax()) {
                    editor.addColorRow();
                }
                // The sizes share column D, so a later size writes the same colour into row r
                // again.
                editor.setColor(r, sformat(size.colors.at(r)));
                editor.setQuantity(r, c, allowedQuantity(size.quantities.at(r), allowance));
            }
        }
        // Progress is asked first: when it says stop, the order just entered is neither waited on
        // nor saved.
        if (!editor.progress(i, count) || !editor.waitAndSave()) {
            return {WalkResult::End::Stopped, {}};
        }
    }
    return {};
}

} // namespace import
