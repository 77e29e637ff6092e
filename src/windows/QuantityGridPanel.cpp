/*
 * Builds the controls of the quantity grid directly on the window and turns their events into
 * signals that carry row and column numbers. The window owns the controls as their Qt parent,
 * while the panel keeps plain pointers to them. Reads and writes by index go through sizeBox,
 * colorBox and quantityBox, which give nullptr outside the grid, so that textOf and setTextOf turn
 * a bad index into an empty text or no action. The caller hands the extents to layOut and texts on
 * each call; between calls the panel itself remembers just the held-back rows.
 */
#include "windows/QuantityGridPanel.h"

#include "windows/LineShapes.h"
#include "windows/PanelControls.h"
#include "windows/TextBox.h"
#include "windows/Twips.h"

#include <QLabel>

#include <algorithm>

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

// Blanking goes through setText, so a size header that held text emits textChanged, and with it
// sizeChanged, although nobody typed. A box that was already empty emits nothing.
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

QString textOf(const TextBox* box)
{
    return box ? box->text() : QString();
}

void setTextOf(TextBox* box, const QString& text)
{
    if (box) {
        box->setText(text);
    }
}

} // namespace

QuantityGridPanel::QuantityGridPanel(QWidget* window) : m_window(window)
{
    // Under every control of the window.
    auto* lines = new LineShapes(window);
    lines->setObjectName(QStringLiteral("GridLines"));
    // The window's size is read once here, so the window must have its final size before the panel
    // is built.
    lines->setGeometry(window->rect());
    lines->setLines({
        QLine(twips(960), twips(3240), twips(7560), twips(3240)),  // Line2
        QLine(twips(2400), twips(2520), twips(2400), twips(6000)), // Line3
        QLine(twips(2400), twips(3240), twips(960), twips(2520)),  // Line4
        QLine(twips(7560), twips(2880), twips(7560), twips(6000)), // Line5
    });
    lines->lower();

    Label6 = placeControl<QLabel>(window, "Label6", {1680, 2640, 735, 255}, QStringLiteral("Size"));
    Label7 =
        placeControl<QLabel>(window, "Label7", {960, 3000, 1095, 255}, QStringLiteral("Color No"));
    Label6->setAlignment(Qt::AlignCenter);
    Label7->setAlignment(Qt::AlignCenter);

    // Column c starts at 2520 + 840 * c twips, so column 2 starts at 4200. Each box is 735 wide,
    // which leaves a gap of 105 before the next.
    for (int c = 0; c < orders::grid::SizeColumns; ++c) {
        Text5[c] =
            gridCell(window, QStringLiteral("Text5(%1)").arg(c), {2520 + 840 * c, 2880, 735, 255});
    }
    // Maps a row index to its member array, so one loop can fill them all. The object names use
    // the same offset: row 0 is Text7 and row 6 is Text13.
    const std::array<QuantityRow*, orders::grid::ColorRows> rows{&Text7,  &Text8,  &Text9, &Text10,
                                                                 &Text11, &Text12, &Text13};
    for (int r = 0; r < orders::grid::ColorRows; ++r) {
        Text6[r] =
            gridCell(window, QStringLiteral("Text6(%1)").arg(r), {1560, 3360 + 360 * r, 735, 270});
        for (int c = 0; c < orders::grid::SizeColumns; ++c) {
            (*rows[r])[c] = gridCell(window, QStringLiteral("Text%1(%2)").arg(7 + r).arg(c),
                                     {2520 + 840 * c, 3360 + 360 * r, 735, 270});
        }
    }

    XPButton3 = placeControl<CommandButton>(window, "XPButton3", {2520, 2400, 375, 375},
                                            QStringLiteral("+"));
    XPButton4 = placeControl<CommandButton>(window, "XPButton4", {1080, 3360, 375, 375},
                                            QStringLiteral("+"));
    connect(XPButton3, &CommandButton::Click, this, &QuantityGridPanel::addSizeClicked);
    connect(XPButton4, &CommandButton::Click, this, &QuantityGridPanel::addColorClicked);

    // Row 6 starts at 3360 + 360 * 6 = 5520 and ends at 5790, while this label starts at 5760:
    // they share 30 twips under columns 4 and 5. Text5[0] is the first text box created, so
    // stacking the label under it puts the label under the later ones too.
    Label17 = placeControl<QLabel>(window, "Label17", {5880, 5760, 1575, 375});
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(15.75);
    font.setBold(true);
    Label17->setFont(font);
    Label17->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label17->setAutoFillBackground(true);
    Label17->setBackgroundRole(QPalette::Button);
    // A label lies under the text boxes: the last row's cells overlap it.
    Label17->stackUnder(Text5[0]);

    for (int c = 0; c < orders::grid::SizeColumns; ++c) {
        // textChanged also fires when code sets the text, so setSize and a blanking layOut raise
        // this signal as well as typing does.
        connect(Text5[c], &TextBox::textChanged, this, [this, c] { Q_EMIT sizeChanged(c); });
        connect(Text5[c], &TextBox::focusEntered, this, [this, c] { Q_EMIT sizeFocused(c); });
        for (int r = 0; r < orders::grid::ColorRows; ++r) {
            TextBox* cell = quantityBox(r, c);
            // The signal takes no argument, so Qt drops the key code: a listener learns that some
            // key was released, not which one or in which cell.
            connect(cell, &TextBox::keyReleased, this, &QuantityGridPanel::quantityKeyReleased);
            connect(cell, &TextBox::clicked, this, [this, r, c] { Q_EMIT cellClicked(r, c); });
        }
    }

    // As the load leaves it.
    Label17->hide();
}

bool QuantityGridPanel::contains(int row, int column)
{
    return row >= 0 && row < orders::grid::ColorRows && column >= 0 &&
           column < orders::grid::SizeColumns;
}

TextBox* QuantityGridPanel::sizeBox(int column) const
{
    return contains(0, column) ? Text5[column] : nullptr;
}

TextBox* QuantityGridPanel::colorBox(int row) const
{
    return contains(row, 0) ? Text6[row] : nullptr;
}

// The const applies to the arrays of pointers, not to the boxes, so const methods can still hand
// out a TextBox that callers may change. The index must have passed contains first.
std::array<const QuantityGridPanel::QuantityRow*, orders::grid::ColorRows>
QuantityGridPanel::quantityRows() const
{
    return {&Text7, &Text8, &Text9, &Text10, &Text11, &Text12, &Text13};
}

TextBox* QuantityGridPanel::quantityBox(int row, int column) const
{
    return contains(row, column) ? (*quantityRows()[row])[column] : nullptr;
}

// Forgetting the held-back rows also makes the same rows count as news again at the next holdBack.
void QuantityGridPanel::layOut(const orders::grid::Extents& e)
{
    if (e.colorOld < 0) {
        m_heldBack = {};
    }
    for (int c = 0; c < orders::grid::SizeColumns; ++c) {
        applyLayout(Text5[c], orders::grid::headerLayout(e, c));
    }
    for (int r = 0; r < orders::grid::ColorRows; ++r) {
        applyLayout(Text6[r], orders::grid::colorLayout(e, r));
        for (int c = 0; c < orders::grid::SizeColumns; ++c) {
            applyLayout(quantityBox(r, c), orders::grid::quantityLayout(e, r, c));
        }
    }
}

bool QuantityGridPanel::holdBack(const orders::HeldBack& rows)
{
    // Compared before the assignment below, which would otherwise make the two sides equal. The
    // same rows given twice return true, then false; an empty set returns false but still replaces
    // the stored one.
    const bool news = !rows.isEmpty() && !(rows == m_heldBack);
    m_heldBack = rows;
    return news;
}

QString QuantityGridPanel::size(int column) const
{
    return textOf(sizeBox(column));
}

void QuantityGridPanel::setSize(int column, const QString& text)
{
    setTextOf(sizeBox(column), text);
}

QString QuantityGridPanel::color(int row) const
{
    return textOf(colorBox(row));
}

void QuantityGridPanel::setColor(int row, const QString& text)
{
    setTextOf(colorBox(row), text);
}

QString QuantityGridPanel::cell(int row, int column) const
{
    return textOf(quantityBox(row, column));
}

void QuantityGridPanel::setCell(int row, int column, const QString& text)
{
    setTextOf(quantityBox(row, column), text);
}

// The maxima are last indexes, not counts: sizeMax 2 and colorMax 1 give three sizes, two colours
// and two rows of three cells. A sizeMax of 8 is cut to 5, and a maximum of -1 leaves its loop
// without a pass.
orders::GridTexts QuantityGridPanel::texts(const orders::grid::Extents& e) const
{
    const int lastColumn = std::min(e.sizeMax, orders::grid::SizeColumns - 1);
    const int lastRow = std::min(e.colorMax, orders::grid::ColorRows - 1);
    orders::GridTexts g;
    for (int c = 0; c <= lastColumn; ++c) {
        g.sizes.append(size(c));
    }
    for (int r = 0; r <= lastRow; ++r) {
        g.colors.append(color(r));
        QStringList row;
        for (int c = 0; c <= lastColumn; ++c) {
            row.append(cell(r, c));
        }
        g.cells.append(row);
    }
    return g;
}

orders::grid::QuantityTexts QuantityGridPanel::quantities() const
{
    orders::grid::QuantityTexts texts;
    for (int r = 0; r < orders::grid::ColorRows; ++r) {
        for (int c = 0; c < orders::grid::SizeColumns; ++c) {
            texts[r][c] = cell(r, c);
        }
    }
    return texts;
}

void QuantityGridPanel::showTotal(int total)
{
    Label17->setText(QString::number(total));
    Label17->setVisible(true);
}

// Changes only the Base role in a copy of the cell's own palette, so its other colours stay. An
// index outside the grid is ignored.
void QuantityGridPanel::markChosen(int row, int column)
{
    TextBox* chosen = quantityBox(row, column);
    if (!chosen) {
        return;
    }
    QPalette red = chosen->palette();
    red.setColor(QPalette::Base, QColor(255, 0, 0));
    chosen->setPalette(red);
}

// Gives 6 headers and 7 rows of 1 + 6 boxes, 55 in all. Hidden boxes are listed too, so the order
// still holds when layOut shows more of them; Qt passes over hidden widgets when Tab is pressed.
QList<QWidget*> QuantityGridPanel::tabOrder() const
{
    QList<QWidget*> order(Text5.cbegin(), Text5.cend());
    for (int r = 0; r < orders::grid::ColorRows; ++r) {
        order.append(Text6[r]);
        for (int c = 0; c < orders::grid::SizeColumns; ++c) {
            order.append(quantityBox(r, c));
        }
    }
    return order;
}

void QuantityGridPanel::focusSize(int column)
{
    moveFocusWithin(m_window, sizeBox(column));
}

void QuantityGridPanel::focusColor(int row)
{
    moveFocusWithin(m_window, colorBox(row));
}

QPoint QuantityGridPanel::belowSize(int column) const
{
    const TextBox* header = sizeBox(column);
    // Uses y + height, the first pixel row below the header, in the window's coordinates. A column
    // outside the grid gives the point (0, 0).
    return header ? QPoint(header->x(), header->y() + header->height()) : QPoint();
}

} // namespace windows
