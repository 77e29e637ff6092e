// The sample and style number look-ups, their keys, the sort boxes and the
// type-ahead of the two query lists.
#include "windows/frmMain.h"

#include "core/Blanks.h"
#include "core/MessageBoxService.h"
#include "orders/MeasureFlags.h"
#include "orders/OrderLookupText.h"
#include "orders/QuantityGrid.h"
#include "orders/db/OrderDatabase.h"
#include "windows/MeasureFlagsPanel.h"
#include "windows/OrderRecordPanel.h"
#include "windows/QuantityGridPanel.h"

#include <algorithm>
#include <optional>

namespace windows {

namespace {

using LookupBy = OrderRecordPanel::Key;

// Selects the format entries one by one from the top, each with its click
// handling, and stops at the first whose name equals the stored one exactly.
// False when the list has entries and none matches.
bool stepToFormat(frmMain& w, const QString& stored)
{
    const OrderRecordPanel& record = w.record();
    for (int i = 0; i < record.formatCount(); ++i) {
        w.selectFormat(i);
        if (record.formatName(i) == stored) {
            w.selectFormat(i);
            return true;
        }
    }
    return record.formatCount() == 0;
}

// The colours and quantities of the style. A style with more colours than the
// grid's rows or a colour with more sizes than its columns fills what fits;
// the grid holds the rest back from the save, and the operator hears of them
// once. False when the style has no colour row.
bool loadGrid(frmMain& w, LookupBy by)
{
    QuantityGridPanel& grid = w.grid();
    const QString styleNo = w.record().styleNo();
    orders::db::Rows colors;
    QString dbError;
    if (!w.Adodc0().colorsOfStyle(styleNo, &colors, &dbError))
        return true; // unreadable: the grid keeps what it showed
    if (colors.isEmpty())
        return false;

    const int colorCount = std::min<int>(colors.size(), orders::grid::ColorRows);
    orders::HeldBack held{styleNo, {}, {}};
    for (int i = colorCount; i < colors.size(); ++i)
        held.colors.append(colors.at(i).text(2));
    orders::grid::Extents e = orders::grid::currentExtents();
    e.colorMax = colorCount - 1;
    e.colorOld = e.colorMax;
    orders::grid::storeExtents(e);
    w.resizeGrid();

    const orders::db::SizeOrder order = w.lookupLists().sizeOrder();
    for (int i = 0; i < colorCount; ++i) {
        grid.setColor(i, colors.at(i).text(2));
        orders::db::Rows sizes;
        if (!w.Adodc3().sizesOfColor(styleNo, grid.color(i), order, &sizes, &dbError) ||
            sizes.isEmpty())
            continue;
        const int sizeCount = std::min<int>(sizes.size(), orders::grid::SizeColumns);
        e = orders::grid::currentExtents();
        e.sizeMax = sizeCount - 1;
        e.sizeOld = e.sizeMax;
        orders::grid::storeExtents(e);
        w.resizeGrid();
        for (int j = 0; j < sizeCount; ++j) {
            if (i == 0 || by == LookupBy::StyleNo)
                grid.setSize(j, sizes.at(j).text(3));
            grid.setCell(i, j, orders::quantityText(sizes.at(j).number(4)));
        }
        for (int j = sizeCount; j < sizes.size(); ++j)
            held.quantities.append({grid.color(i), sizes.at(j).text(3)});
    }
    if (grid.holdBack(held))
        core::msgBox(orders::heldBackMessage(held), QStringLiteral("提示"), core::MsgButtons::Ok,
                     core::MsgIcon::None, &w);
    return true;
}

// Returns the message to show (empty when none) and the field the focus
// goes to with it.
QString lookup(frmMain& w, LookupBy by, std::optional<orders::OrderField>* focus)
{
    OrderRecordPanel& record = w.record();
    const bool bySample = by == LookupBy::SampleNo;
    const QString key = bySample ? record.sampleNo() : record.styleNo();
    *focus = bySample ? orders::OrderField::SampleNo : orders::OrderField::StyleNo;
    if (w.isQueryMode() && core::trimBlanks(key).isEmpty())
        return bySample ? QStringLiteral("请输入Sample NO") : QStringLiteral("请输入Style NO");

    orders::db::Rows mains;
    QString dbError;
    const bool read = bySample ? w.Adodc0().mainBySampleNo(key, &mains, &dbError)
                               : w.Adodc0().mainByStyleNo(key, &mains, &dbError);
    if (!read)
        return {};
    if (mains.isEmpty())
        return (bySample ? QStringLiteral("Sample No:") : QStringLiteral("Style No:")) + key +
               QStringLiteral("不存在！请重新输入...");
    const orders::db::Row& order = mains.first();

    const QString prtStyle = order.text(6);
    if (!stepToFormat(w, prtStyle)) {
        *focus = orders::OrderField::PrtStyle;
        w.clearOrder();
        return prtStyle + QStringLiteral("-此吊牌格式不存在！请确认。");
    }

    record.fill(order, by);
    // The flags are all decided from the loaded text before any box changes:
    // a box's own click rewrites showsize from all four.
    w.flags().setTicks(orders::flags::ticksFromText(record.flags()));

    focus->reset();
    if (!loadGrid(w, by))
        return QStringLiteral("无Color No记录！请添加...");
    return {};
}

void runLookup(frmMain& w, LookupBy by)
{
    std::optional<orders::OrderField> focus;
    const QString message = lookup(w, by, &focus);
    if (!message.isEmpty()) {
        if (focus)
            w.record().focus(*focus);
        w.errorTip(message, nullptr);
    }
    if (by == LookupBy::SampleNo) {
        w.lookupLists().setShown(LookupLists::List::Styles, false);
    } else {
        w.lookupLists().setShown(LookupLists::List::Samples, false);
        w.record().setSampleNoShown(true);
    }
}

void typeAhead(frmMain& w, LookupLists::List which)
{
    LookupLists& lists = w.lookupLists();
    const int found = lists.findTyped(which);
    w.record().setRecNo(QString::number(found));
    lists.offerList(which, found >= 0);
}

} // namespace

void frmMain::Text1_KeyDown(int key)
{
    if (orders::isEnterKey(key))
        runLookup(*this, LookupBy::SampleNo);
    m_lookup->setShown(LookupLists::List::Styles, false);
}

void frmMain::Text2_KeyDown(int key)
{
    if (orders::isEnterKey(key))
        runLookup(*this, LookupBy::StyleNo);
    m_lookup->setShown(LookupLists::List::Samples, false);
    m_record->setSampleNoShown(true);
}

void frmMain::Combo2_Click()
{
    m_record->setSampleNo(m_lookup->text(LookupLists::List::Samples));
    Text1_KeyDown(Qt::Key_Return);
}

void frmMain::Combo3_Click()
{
    m_record->setStyleNo(m_lookup->text(LookupLists::List::Styles));
    Text2_KeyDown(Qt::Key_Return);
}

void frmMain::Combo2_KeyDown(int key)
{
    if (orders::isEnterKey(key))
        Combo2_Click();
}

void frmMain::Combo3_KeyDown(int key)
{
    if (orders::isEnterKey(key))
        Combo3_Click();
}

void frmMain::Combo2_Change()
{
    typeAhead(*this, LookupLists::List::Samples);
}

void frmMain::Combo3_Change()
{
    typeAhead(*this, LookupLists::List::Styles);
}

void frmMain::Check8_Click()
{
    m_lookup->switchDirectionCaption();
    Text1_KeyDown(Qt::Key_Return);
}

void frmMain::Check10_Click()
{
    m_lookup->switchKindCaption();
    Text1_KeyDown(Qt::Key_Return);
}

} // namespace windows
