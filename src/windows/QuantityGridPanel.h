#pragma once

#include "orders/QuantityGrid.h"
#include "orders/SavePlan.h"
#include "windows/CommandButton.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <array>

class QLabel;
class QWidget;

namespace windows {

class TextBox;

// The size x colour quantity grid: the size headers over six columns, the
// colour boxes down seven rows, the quantity cells, the two "+" buttons, the
// total under the grid and the frame lines. Which cells show is the
// extents' (orders::grid); the grid keeps no extents of its own. Cells
// outside the grid read empty and take nothing.
class QuantityGridPanel : public QObject
{
    Q_OBJECT

public:
    explicit QuantityGridPanel(QWidget* window);

    static bool contains(int row, int column);

    // Shows, frames and blanks the cells as the extents lay them out. A
    // layout that blanks every colour row forgets the held-back rows.
    void layOut(const orders::grid::Extents& extents);

    // The stored rows of the style shown that the grid could not show. True
    // when they are rows to tell the operator of: some, and not those
    // already held.
    bool holdBack(const orders::HeldBack& rows);
    const orders::HeldBack& heldBack() const { return m_heldBack; }

    QString size(int column) const;
    void setSize(int column, const QString& text);
    QString color(int row) const;
    void setColor(int row, const QString& text);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    // The shown part as typed; extents beyond the grid read only what fits.
    orders::GridTexts texts(const orders::grid::Extents& extents) const;
    // Every quantity cell, shown or not.
    orders::grid::QuantityTexts quantities() const;

    // The total under the grid, shown from the first key released in a cell.
    void showTotal(int total);
    // Marks the cell chosen for printing: red, and it stays red.
    void markChosen(int row, int column);

    // The boxes in the order Tab walks them: the size headers, then row by
    // row the colour and its cells.
    QList<QWidget*> tabOrder() const;

    void focusSize(int column);
    void focusColor(int row);
    // The bottom-left corner of a size header, where its pop-up goes.
    QPoint belowSize(int column) const;

Q_SIGNALS:
    void addSizeClicked();
    void addColorClicked();
    void sizeChanged(int column);
    void sizeFocused(int column);
    void quantityKeyReleased();
    void cellClicked(int row, int column);

private:
    using QuantityRow = std::array<TextBox*, orders::grid::SizeColumns>;

    TextBox* sizeBox(int column) const;
    TextBox* colorBox(int row) const;
    TextBox* quantityBox(int row, int column) const;
    std::array<const QuantityRow*, orders::grid::ColorRows> quantityRows() const;

    QWidget* m_window;
    orders::HeldBack m_heldBack;
    QLabel* Label6 = nullptr;                                // Size
    QLabel* Label7 = nullptr;                                // Color No
    std::array<TextBox*, orders::grid::SizeColumns> Text5{}; // size header
    std::array<TextBox*, orders::grid::ColorRows> Text6{};   // colour column
    // Quantity rows Text7 (row 0) .. Text13 (row 6).
    QuantityRow Text7{}, Text8{}, Text9{}, Text10{}, Text11{}, Text12{}, Text13{};
    CommandButton* XPButton3 = nullptr; // + size
    CommandButton* XPButton4 = nullptr; // + colour
    QLabel* Label17 = nullptr;          // total
};

} // namespace windows
