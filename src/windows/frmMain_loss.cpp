// The loss allowance: the rule for one quantity, the grid rewritten by it and
// the loss panel's choice of an order source.
#include "windows/frmMain.h"

#include "core/MessageBoxService.h"
#include "core/NumberPrefix.h"
#include "core/ProgramState.h"
#include "import/LossAllowance.h"
#include "orders/QuantityGrid.h"
#include "windows/LossPanel.h"
#include "windows/QuantityGridPanel.h"

#include <type_traits>

namespace windows {

namespace {

// Applies a loss allowance to the shown quantities once the operator has confirmed an order
// source. The arithmetic sits in the import module; the code here hands it a copy of the grid,
// writes the changed cells back and passes the new total to the loss panel. That hand-over needs
// one cell type on both sides, which this assertion checks at build time.
static_assert(std::is_same_v<import::LossGrid, orders::grid::QuantityTexts>,
              "the allowance walks the grid's own cells");

const QString LossTitle = QStringLiteral("加损选择");

} // namespace

std::int32_t frmMain::jscal(const std::int32_t& oridata, const std::int16_t& jsmode) const
{
    return import::jscal(oridata, jsmode);
}

bool frmMain::jsrep(std::int16_t jsmode, std::int32_t& jsmt)
{
    const orders::grid::Extents e = orders::grid::currentExtents();
    const import::LossGrid before = m_grid->quantities();
    import::LossGrid after = before;
    // Both extents are last indexes, not counts: three colours give a colorMax of 2. Only the copy
    // is worked on, so an empty result leaves the screen as it was.
    const std::optional<std::int32_t> total =
        import::applyLoss(after, e.sizeMax, e.colorMax, jsmode);
    if (!total) {
        core::msgBox(QStringLiteral("数量超过许可范围,未加损！"), LossTitle, core::MsgButtons::Ok,
                     core::MsgIcon::None, this);
        return false;
    }
    // The loop can cover the full grid whatever the extents, because cells the allowance left
    // alone compare equal and are skipped.
    for (int r = 0; r < orders::grid::ColorRows; ++r) {
        for (int c = 0; c < orders::grid::SizeColumns; ++c) {
            if (after[r][c] != before[r][c]) {
                m_grid->setCell(r, c, after[r][c]);
            }
        }
    }
    jsmt = *total;
    return true;
}

void frmMain::lossSourceChosen(std::int16_t mode, const QString& caption)
{
    // The panel is given this 0 on Cancel, on a first cell that counts nothing and on a refused
    // allowance.
    std::int32_t total = 0;
    const core::MsgAnswer answer =
        core::msgBox(QStringLiteral("你选择的是") + caption + QStringLiteral("加损,请确认！"),
                     LossTitle, core::MsgButtons::OkCancel, core::MsgIcon::None, this);
    // A first cell that counts nothing leaves the whole grid as it is.
    if (answer == core::MsgAnswer::Ok && core::numberPrefix(m_grid->cell(0, 0)) != 0) {
        if (jsrep(mode, total)) {
            core::msgBox(caption + QStringLiteral("加损完毕！"), core::init::programTitle(),
                         core::MsgButtons::Ok, core::MsgIcon::None, this);
        } else {
            total = 0;
        }
    }
    m_loss->showTotal(total);
}

} // namespace windows
