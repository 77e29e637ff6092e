// The sample and style number look-ups, their keys, the sort boxes and the
// type-ahead of the two query lists.
#include "core/Blanks.h"
#include "windows/frmMain.h"

#include "orders/MeasureFlags.h"
#include "orders/OrderLookupText.h"
#include "orders/QuantityGrid.h"
#include "orders/TypeAhead.h"
#include "orders/db/KeyText.h"
#include "orders/db/OrderDatabase.h"
#include "windows/MeasureFlagsPanel.h"
#include "windows/QuantityGridPanel.h"
#include "windows/TextBox.h"
#include "windows/TypeAheadKeys.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

namespace windows {

namespace {

enum class LookupBy
{
    Sample,
    Style
};

// Record boxes take a column only when it holds a value.
void setFromColumn(QLineEdit* box, const orders::db::Row& row, int column)
{
    if (!row.isNull(column))
        box->setText(row.text(column));
}

// Selects the format entries one by one from the top, each with its click
// handling, and stops at the first whose name equals the stored one exactly.
// False when the list has entries and none matches.
bool stepToFormat(frmMain& w, const QString& stored)
{
    for (int i = 0; i < w.Combo1->count(); ++i) {
        w.selectFormat(i);
        if (w.Combo1->itemText(i) == stored) {
            w.selectFormat(i);
            return true;
        }
    }
    return w.Combo1->count() == 0;
}

// The colours and quantities of the style. A style with more colours than the
// grid's rows or a colour with more sizes than its columns fills what fits.
// False when the style has no colour row.
bool loadGrid(frmMain& w, LookupBy by)
{
    orders::db::Rows colors;
    QString dbError;
    if (!w.Adodc0().colorsOfStyle(w.Text2->text(), &colors, &dbError))
        return true; // unreadable: the grid keeps what it showed
    if (colors.isEmpty())
        return false;

    const int colorCount = std::min<int>(colors.size(), orders::grid::ColorRows);
    orders::grid::Extents e = orders::grid::currentExtents();
    e.colorMax = colorCount - 1;
    e.colorOld = e.colorMax;
    orders::grid::storeExtents(e);
    w.resizeGrid();

    const orders::db::SizeOrder order = w.lookupLists().sizeOrder();
    for (int i = 0; i < colorCount; ++i) {
        w.grid().setColor(i, colors.at(i).text(2));
        orders::db::Rows sizes;
        if (!w.Adodc3().sizesOfColor(w.Text2->text(), w.grid().color(i), order, &sizes, &dbError) ||
            sizes.isEmpty())
            continue;
        const int sizeCount = std::min<int>(sizes.size(), orders::grid::SizeColumns);
        e = orders::grid::currentExtents();
        e.sizeMax = sizeCount - 1;
        e.sizeOld = e.sizeMax;
        orders::grid::storeExtents(e);
        w.resizeGrid();
        for (int j = 0; j < sizeCount; ++j) {
            if (i == 0 || by == LookupBy::Style)
                w.grid().setSize(j, sizes.at(j).text(3));
            w.grid().setCell(i, j, orders::quantityText(sizes.at(j).number(4)));
        }
    }
    return true;
}

// Returns the message to show (empty when none) and where the focus goes.
QString lookup(frmMain& w, LookupBy by, QWidget** focus)
{
    TextBox* keyBox = by == LookupBy::Sample ? w.Text1 : w.Text2;
    *focus = keyBox;
    if (w.isQueryMode() && core::trimBlanks(keyBox->text()).isEmpty())
        return by == LookupBy::Sample ? QStringLiteral("请输入Sample NO")
                                      : QStringLiteral("请输入Style NO");

    orders::db::Rows mains;
    QString dbError;
    const bool read = by == LookupBy::Sample
                          ? w.Adodc0().mainBySampleNo(keyBox->text(), &mains, &dbError)
                          : w.Adodc0().mainByStyleNo(keyBox->text(), &mains, &dbError);
    if (!read)
        return {};
    if (mains.isEmpty())
        return (by == LookupBy::Sample ? QStringLiteral("Sample No:")
                                       : QStringLiteral("Style No:")) +
               keyBox->text() + QStringLiteral("不存在！请重新输入...");
    const orders::db::Row& order = mains.first();

    const QString prtStyle = order.text(6);
    if (!stepToFormat(w, prtStyle)) {
        *focus = w.Combo1;
        w.clearOrder();
        return prtStyle + QStringLiteral("-此吊牌格式不存在！请确认。");
    }

    if (by == LookupBy::Sample) {
        w.ID->setText(QString::number(order.recNo()));
    } else {
        setFromColumn(w.Text1, order, 1);
    }
    setFromColumn(w.Text2, order, 2);
    setFromColumn(w.Text4, order, 3);
    setFromColumn(w.Text3, order, 4);
    if (!order.isNull(5))
        w.Text14->setPlainText(orders::quaForBox(order.text(5)));
    setFromColumn(w.Text16, order, 7);

    w.showsize->setText(order.text(8));
    // The flags are all decided from the loaded text before any box changes:
    // a box's own click rewrites showsize from all four.
    w.flags().setTicks(orders::flags::ticksFromText(w.showsize->text()));

    *focus = nullptr;
    if (!loadGrid(w, by))
        return QStringLiteral("无Color No记录！请添加...");
    return {};
}

void runLookup(frmMain& w, LookupBy by)
{
    QWidget* focus = nullptr;
    const QString message = lookup(w, by, &focus);
    if (!message.isEmpty())
        w.errorTip(message, focus);
    if (by == LookupBy::Sample) {
        w.lookupLists().setShown(LookupLists::List::Styles, false);
    } else {
        w.lookupLists().setShown(LookupLists::List::Samples, false);
        w.Text1->show();
    }
}

void typeAhead(frmMain& w, LookupLists::List which)
{
    LookupLists& lists = w.lookupLists();
    const int found = orders::findTypeAhead(lists.entries(which), lists.text(which));
    w.ID->setText(QString::number(found));
    lists.offerList(which, found >= 0);
}

} // namespace

void frmMain::Text1_KeyDown(int key)
{
    if (orders::isEnterKey(key))
        runLookup(*this, LookupBy::Sample);
    m_lookup->setShown(LookupLists::List::Styles, false);
}

void frmMain::Text2_KeyDown(int key)
{
    if (orders::isEnterKey(key))
        runLookup(*this, LookupBy::Style);
    m_lookup->setShown(LookupLists::List::Samples, false);
    Text1->show();
}

void frmMain::Combo2_Click()
{
    Text1->setText(m_lookup->text(LookupLists::List::Samples));
    Text1_KeyDown(Qt::Key_Return);
}

void frmMain::Combo3_Click()
{
    Text2->setText(m_lookup->text(LookupLists::List::Styles));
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
