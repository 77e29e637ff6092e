/*
 * Keeps one order and its grid in memory and copies both into saved at each successful
 * waitAndSave. m_sizeMax and m_colorMax are the last shown indexes and not counts, so a new order
 * already shows one column and one row.
 */
#include "FakeEditor.h"

#include <QTest>

// The records saved, messages and progressDone are kept, so a test can look back on a whole
// import.
void FakeEditor::startOrder(const import::ImportedOrder& order)
{
    m_order = order;
    origin.clear();
    m_sizeMax = 0;
    m_colorMax = 0;
    m_sizes = {};
    m_colors = {};
    m_cells = {};
}

QString FakeEditor::size(int column) const
{
    return column >= 0 && column <= m_sizeMax ? m_sizes.at(column) : QString();
}

QString FakeEditor::color(int row) const
{
    return row >= 0 && row <= m_colorMax ? m_colors.at(row) : QString();
}

// Writing outside the shown grid is a fault of the walk.
void FakeEditor::setSize(int column, const QString& text)
{
    // On failure QVERIFY2 marks the test as failed and returns from here, so the array is not
    // indexed out of range.
    QVERIFY2(column >= 0 && column <= m_sizeMax, "size outside the grid");
    m_sizes.at(column) = text;
}

void FakeEditor::setColor(int row, const QString& text)
{
    QVERIFY2(row >= 0 && row <= m_colorMax, "colour outside the grid");
    m_colors.at(row) = text;
}

void FakeEditor::setQuantity(int row, int column, const QString& text)
{
    QVERIFY2(row >= 0 && row <= m_colorMax && column >= 0 && column <= m_sizeMax,
             "quantity outside the grid");
    m_cells.at(row).at(column) = text;
}

void FakeEditor::addSizeColumn()
{
    if (m_sizeMax < 5) {
        ++m_sizeMax;
    } else {
        messages.append(QStringLiteral("超过许可范围"));
    }
}

void FakeEditor::addColorRow()
{
    if (m_colorMax < 6) {
        ++m_colorMax;
    } else {
        messages.append(QStringLiteral("超过许可范围"));
    }
}

bool FakeEditor::waitAndSave()
{
    // With stopAtSave 1 the first save is recorded and the second returns false without a record;
    // -1 matches no count.
    if (saved.size() == stopAtSave) {
        return false;
    }
    saved.append({m_order, origin, grid()});
    return true;
}

bool FakeEditor::progress(int done, int)
{
    progressDone.append(done);
    return true;
}

QStringList FakeEditor::grid() const
{
    QStringList sizes;
    for (int c = 0; c <= m_sizeMax; ++c) {
        sizes.append(m_sizes.at(c));
    }
    QStringList lines{sizes.join(QLatin1Char(' '))};
    for (int r = 0; r <= m_colorMax; ++r) {
        QStringList cells;
        for (int c = 0; c <= m_sizeMax; ++c) {
            cells.append(m_cells.at(r).at(c));
        }
        lines.append(m_colors.at(r) + QStringLiteral(": ") + cells.join(QLatin1Char(' ')));
    }
    return lines;
}
