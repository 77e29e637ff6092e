/*
 * Serves cell texts from sheets held in memory. open() picks the active sheet and the reading
 * calls answer from it; while the book is closed sheetCount() is 0, so they fall back to 0 or
 * empty text. Sheets, rows and columns count from 1. The free functions at the end lay out a
 * small-tag sheet for the import tests.
 */
#include "support/FakeWorkbook.h"

#include "core/Blanks.h"

#include <algorithm>

bool FakeWorkbook::open(const QString& path, QString* error)
{
    // Reopening an open book thus counts in closes, and a failed open leaves the book closed.
    close();
    openedPaths.append(path);
    if (!openError.isEmpty()) {
        if (error) {
            *error = openError;
        }
        return false;
    }
    m_open = true;
    // With two sheets, a savedActiveSheet of 5 selects 2 and one of 0 selects 1. A book without
    // sheets is handled apart, because std::clamp needs its lower bound not above its upper one.
    m_active = sheets.isEmpty() ? 0 : std::clamp(savedActiveSheet, 1, int(sheets.size()));
    return true;
}

void FakeWorkbook::close()
{
    if (m_open) {
        ++closes;
    }
    m_open = false;
    m_active = 0;
}

int FakeWorkbook::sheetCount() const
{
    return m_open ? int(sheets.size()) : 0;
}

bool FakeWorkbook::selectSheet(int index)
{
    if (index < 1 || index > sheetCount()) {
        return false;
    }
    m_active = index;
    return true;
}

int FakeWorkbook::activeSheet() const
{
    return m_active;
}

int FakeWorkbook::usedRowCount() const
{
    if (m_active < 1 || m_active > sheetCount()) {
        return 0;
    }
    // An empty sheet still reports one used row, in line with firstUsedRow() giving 1 for it.
    return std::max(int(sheets.at(m_active - 1).rows.size()), 1);
}

int FakeWorkbook::firstUsedRow() const
{
    if (m_active < 1 || m_active > sheetCount()) {
        return 0;
    }
    const Sheet& sheet = sheets.at(m_active - 1);
    return sheet.rows.isEmpty() ? 1 : sheet.firstRow;
}

QString FakeWorkbook::cellError(int row, int column) const
{
    if (m_active < 1 || m_active > sheetCount()) {
        return QString();
    }
    return sheets.at(m_active - 1).errors.value({row, column});
}

QString FakeWorkbook::cellText(int row, int column) const
{
    if (m_active < 1 || m_active > sheetCount() || column < 1) {
        return QString();
    }
    const Sheet& sheet = sheets.at(m_active - 1);
    // Row numbers are those of the sheet, not of the used range: with firstRow 3, row 3 is index 0
    // and row 2 gives -1, so empty text. Rows may differ in length, so the column is checked
    // against this row.
    const int index = row - sheet.firstRow;
    if (index < 0 || index >= sheet.rows.size() || column > sheet.rows.at(index).size()) {
        return QString();
    }
    return core::trimBlanks(sheet.rows.at(index).at(column - 1));
}

QStringList tagRow(const QString& sample, const QString& color, const QString& size,
                   const QString& quantity, const QString& quality)
{
    // Thirteen cells stand for columns A to M, so index 1 is B and index 11 is L.
    QStringList row(13);
    row[1] = sample;
    if (!sample.isEmpty()) {
        row[2] = QStringLiteral("ST-") + sample;
        row[3] = QStringLiteral("衬衫");
        row[4] = QStringLiteral("99");
    }
    row[5] = color;
    row[6] = size;
    row[7] = quantity;
    row[11] = quality;
    return row;
}

FakeWorkbook smallTagBook(const QList<QStringList>& rows)
{
    FakeWorkbook book;
    QList<QStringList> all{{QStringLiteral("小吊牌")}, {QStringLiteral("Sample No")}};
    // After the two headings the first given row is sheet row 3.
    all.append(rows);
    book.sheets = {{1, all}};
    return book;
}
