// The quantity grid: its layout from the four extents, the two "+" buttons
// and the total.
#include "windows/frmMain.h"

#include "orders/QuantityGrid.h"
#include "windows/QuantityGridPanel.h"

namespace windows {

void frmMain::resizeGrid()
{
    m_grid->layOut(orders::grid::currentExtents());
}

void frmMain::addSizeColumn()
{
    growGrid(orders::grid::addSizeColumn);
}

void frmMain::addColorRow()
{
    growGrid(orders::grid::addColorRow);
}

void frmMain::growGrid(bool (*grow)(orders::grid::Extents&))
{
    orders::grid::Extents e = orders::grid::currentExtents();
    const bool added = grow(e);
    orders::grid::storeExtents(e); // the kept extent changes also when refused
    if (added) {
        resizeGrid();
    } else {
        errorTip(orders::grid::TooManyMessage, nullptr);
    }
}

int frmMain::testadd() const
{
    return orders::grid::total(orders::grid::currentExtents(), m_grid->quantities());
}

} // namespace windows
