// The measurement flags: the boxes rewrite showsize, and the pop-up under a
// size header of a children's format.
#include "windows/frmMain.h"

#include "core/Blanks.h"
#include "orders/MeasureFlags.h"
#include "orders/QuantityGrid.h"
#include "tagprint/BarcodeData.h"
#include "windows/MeasureFlagsPanel.h"
#include "windows/OrderRecordPanel.h"
#include "windows/QuantityGridPanel.h"

namespace windows {

QString frmMain::getShowsize()
{
    m_flags->hidePopup();
    return orders::flags::flagText(m_flags->ticks());
}

void frmMain::sizePopup(int column)
{
    if (column < 0 || column >= orders::grid::SizeColumns) {
        return;
    }
    if (!tagprint::isChildrenFormat(m_record->format())) {
        return;
    }
    orders::flags::Measurements found;
    if (!sizeMeasurements(core::trimBlanks(m_grid->size(column)), &found) ||
        m_record->flags() == orders::flags::NoMeasurements) {
        m_flags->hidePopup();
        return;
    }
    m_flags->showPopup(orders::flags::popupText(m_flags->ticks(), found),
                       m_grid->belowSize(column));
}

} // namespace windows
