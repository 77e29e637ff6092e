// The quantity grid: its cells, the layout from the four extents, the two
// "+" buttons, the total and the frame lines.
#include "windows/frmMain.h"

#include "orders/QuantityGrid.h"
#include "windows/LineShapes.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QLabel>

namespace windows {

namespace {

TextBox* gridCell(QWidget* parent, const QString& name, const QRect& place)
{
    auto* cell = placeControl<TextBox>(parent, "", place);
    cell->setObjectName(name);
    cell->setAlignment(Qt::AlignCenter);
    cell->setFrame(false);
    cell->setSelectAllOnFocus(true);
    return cell;
}

void applyLayout(TextBox* cell, orders::grid::CellLayout layout)
{
    if (layout.shown) {
        cell->setVisible(true);
        cell->setFrame(true);
        if (!layout.keepsText) {
            cell->setText(QString());
        }
    } else {
        cell->setVisible(false);
        cell->setText(QString());
        cell->setFrame(false);
    }
}

} // namespace

TextBox* frmMain::quantityCell(int row, int column) const
{
    if (row < 0 || row >= orders::grid::ColorRows || column < 0 ||
        column >= orders::grid::SizeColumns) {
        return nullptr;
    }
    const std::array<const std::array<TextBox*, 6>*, orders::grid::ColorRows> rows{
        &Text7, &Text8, &Text9, &Text10, &Text11, &Text12, &Text13};
    return (*rows[row])[column];
}

void frmMain::createGrid()
{
    // Under every control of the window.
    auto* lines = new LineShapes(this);
    lines->setObjectName(QStringLiteral("GridLines"));
    lines->setGeometry(rect());
    lines->setLines({
        QLine(twips(960), twips(3240), twips(7560), twips(3240)),  // Line2
        QLine(twips(2400), twips(2520), twips(2400), twips(6000)), // Line3
        QLine(twips(2400), twips(3240), twips(960), twips(2520)),  // Line4
        QLine(twips(7560), twips(2880), twips(7560), twips(6000)), // Line5
    });
    lines->lower();

    Label6 = placeControl<QLabel>(this, "Label6", {1680, 2640, 735, 255}, QStringLiteral("Size"));
    Label7 =
        placeControl<QLabel>(this, "Label7", {960, 3000, 1095, 255}, QStringLiteral("Color No"));
    Label6->setAlignment(Qt::AlignCenter);
    Label7->setAlignment(Qt::AlignCenter);

    for (int c = 0; c < orders::grid::SizeColumns; ++c) {
        Text5[c] =
            gridCell(this, QStringLiteral("Text5(%1)").arg(c), {2520 + 840 * c, 2880, 735, 255});
    }
    std::array<std::array<TextBox*, 6>*, orders::grid::ColorRows> rows{
        &Text7, &Text8, &Text9, &Text10, &Text11, &Text12, &Text13};
    for (int r = 0; r < orders::grid::ColorRows; ++r) {
        Text6[r] =
            gridCell(this, QStringLiteral("Text6(%1)").arg(r), {1560, 3360 + 360 * r, 735, 270});
        for (int c = 0; c < orders::grid::SizeColumns; ++c) {
            (*rows[r])[c] = gridCell(this, QStringLiteral("Text%1(%2)").arg(7 + r).arg(c),
                                     {2520 + 840 * c, 3360 + 360 * r, 735, 270});
        }
    }

    XPButton3 =
        placeControl<CommandButton>(this, "XPButton3", {2520, 2400, 375, 375}, QStringLiteral("+"));
    XPButton4 =
        placeControl<CommandButton>(this, "XPButton4", {1080, 3360, 375, 375}, QStringLiteral("+"));
    connect(XPButton3, &CommandButton::Click, this, &frmMain::addSizeColumn);
    connect(XPButton4, &CommandButton::Click, this, &frmMain::addColorRow);

    Label17 = placeControl<QLabel>(this, "Label17", {5880, 5760, 1575, 375});
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(15.75);
    font.setBold(true);
    Label17->setFont(font);
    Label17->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label17->setAutoFillBackground(true);
    Label17->setBackgroundRole(QPalette::Button);

    for (int c = 0; c < orders::grid::SizeColumns; ++c) {
        connect(Text5[c], &TextBox::textChanged, this, [this, c] { sizePopup(c); });
        connect(Text5[c], &TextBox::focusEntered, this, [this, c] { sizePopup(c); });
        for (int r = 0; r < orders::grid::ColorRows; ++r) {
            TextBox* cell = quantityCell(r, c);
            connect(cell, &TextBox::keyReleased, this, [this] {
                Label17->setText(QString::number(testadd()));
                Label17->setVisible(true);
            });
            connect(cell, &TextBox::clicked, this, [this, r, c] { quantityCellClicked(r, c); });
        }
    }
}

void frmMain::resizeGrid()
{
    const orders::grid::Extents e = orders::grid::currentExtents();
    for (int c = 0; c < orders::grid::SizeColumns; ++c) {
        applyLayout(Text5[c], orders::grid::headerLayout(e, c));
    }
    for (int r = 0; r < orders::grid::ColorRows; ++r) {
        applyLayout(Text6[r], orders::grid::colorLayout(e, r));
        for (int c = 0; c < orders::grid::SizeColumns; ++c) {
            applyLayout(quantityCell(r, c), orders::grid::quantityLayout(e, r, c));
        }
    }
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
    orders::grid::QuantityTexts texts;
    for (int r = 0; r < orders::grid::ColorRows; ++r) {
        for (int c = 0; c < orders::grid::SizeColumns; ++c) {
            texts[r][c] = quantityCell(r, c)->text();
        }
    }
    return orders::grid::total(orders::grid::currentExtents(), texts);
}

} // namespace windows
