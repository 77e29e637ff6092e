/*
 * Turns the grid's texts and a style's stored rows into an ordered list of save steps, without
 * touching the database. planSave first walks rows and columns to emit the add and ask steps,
 * entering what it adds in working copies of the stored lists, then compares those copies with the
 * filled boxes to emit the deletions. That order matters: the colour count needs the additions in
 * the copies, and the size count needs the quantities of deleted colours out of them. The HeldBack
 * functions match, compare and describe the stored rows the grid could not show.
 */
#include "orders/SavePlan.h"
#include "core/Blanks.h"

#include "core/NumberPrefix.h"
#include "orders/QuantityGrid.h"
#include "orders/db/KeyText.h"

#include <algorithm>

namespace orders {

namespace {

bool containsKey(const QStringList& keys, const QString& key)
{
    return std::any_of(keys.cbegin(), keys.cend(),
                       [&](const QString& k) { return orders::db::sameKey(k, key); });
}

// Repeats are kept, so the size of the result is the number of filled boxes, not of distinct keys.
QStringList filled(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts) {
        if (!core::trimBlanks(t).isEmpty())
            out.append(core::trimBlanks(t));
    }
    return out;
}

// The texts once each, first spelling kept.
QStringList distinctKeys(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts) {
        if (!containsKey(out, t))
            out.append(t);
    }
    return out;
}

bool sameQuantity(const StoredQuantity& a, const StoredQuantity& b)
{
    return orders::db::sameKey(a.color, b.color) && orders::db::sameKey(a.size, b.size);
}

QString cellText(const GridTexts& grid, int row, int column)
{
    // A missing row or cell reads as empty text. Negative indexes are not checked; planSave counts
    // both from zero.
    if (row >= grid.cells.size() || column >= grid.cells.at(row).size())
        return {};
    return grid.cells.at(row).at(column);
}

} // namespace

double cellQuantity(const QString& cell)
{
    return core::numberPrefix(core::trimBlanks(cell));
}

QList<SaveStep> planSave(bool mainExists, const GridTexts& grid, const StoredStyle& stored)
{
    QList<SaveStep> steps;
    // The order record comes first whatever the grid holds, so even an empty grid yields this
    // step.
    steps.append({mainExists ? SaveStep::Kind::AskMain : SaveStep::Kind::AddMain});

    QList<StoredColor> colors = stored.colors;
    QList<StoredQuantity> quantities = stored.quantities;

    for (int r = 0; r < grid.colors.size(); ++r) {
        const QString& color = grid.colors.at(r);
        const QString colorKey = core::trimBlanks(color);
        if (colorKey.isEmpty())
            continue;
        const bool colorKnown =
            std::any_of(colors.cbegin(), colors.cend(), [&](const StoredColor& c) {
                return orders::db::sameKey(c.color, colorKey);
            });
        if (!colorKnown) {
            steps.append({SaveStep::Kind::AddColor, r, -1, color});
            // The step keeps the typed text while the working copy takes the trimmed key. The zero
            // recNo never reaches a deletion, because this key is among the filled grid colours.
            colors.append({0, colorKey});
        }
        for (int c = 0; c < grid.sizes.size(); ++c) {
            const QString& size = grid.sizes.at(c);
            const QString sizeKey = core::trimBlanks(size);
            if (sizeKey.isEmpty())
                continue;
            const bool known =
                std::any_of(quantities.cbegin(), quantities.cend(), [&](const StoredQuantity& q) {
                    return orders::db::sameKey(q.color, colorKey) &&
                           orders::db::sameKey(q.size, sizeKey);
                });
            // Each pair of a filled colour and a filled size gets a step, even when its cell is
            // blank.
            SaveStep step{known ? SaveStep::Kind::AskQuantity : SaveStep::Kind::AddQuantity,
                          r,
                          c,
                          color,
                          size,
                          cellQuantity(cellText(grid, r, c))};
            steps.append(step);
            // With colour A in two grid rows and size S new, the first row adds A/S and the second
            // finds it here and asks.
            if (!known)
                quantities.append({colorKey, sizeKey});
        }
    }

    // Held-back rows stay held until the grid names them: a colour when a
    // colour box does, a quantity when its colour and its size are both on
    // the grid (the save has just asked for or added it).
    const QStringList gridColors = filled(grid.colors);
    const QStringList gridSizes = filled(grid.sizes);
    const HeldBack& held = grid.heldBack;
    QStringList heldColors;
    for (const QString& c : held.colors) {
        if (!containsKey(gridColors, c))
            heldColors.append(c);
    }
    // Decides whether a stored quantity is still held back: its colour is held, or it is listed
    // itself and the grid lacks its colour or its size.
    const auto heldRow = [&](const StoredQuantity& q) {
        if (containsKey(heldColors, q.color))
            return true;
        const bool listed =
            std::any_of(held.quantities.cbegin(), held.quantities.cend(),
                        [&](const StoredQuantity& h) { return sameQuantity(h, q); });
        return listed && !(containsKey(gridColors, q.color) && containsKey(gridSizes, q.size));
    };

    // Every filled colour box counts, repeats included.
    colors.removeIf([&](const StoredColor& c) { return containsKey(heldColors, c.color); });
    // Stored A and B against grid A and C gives three colours, C included, for two boxes, so B
    // goes. Against grid A and A it is two for two, and B stays.
    if (colors.size() > gridColors.size()) {
        for (const StoredColor& c : std::as_const(colors)) {
            if (containsKey(gridColors, c.color))
                continue;
            SaveStep step{SaveStep::Kind::DeleteColor};
            step.color = c.color;
            step.recNo = c.recNo;
            steps.append(step);
            // Drops the colour's quantities from the copy, so a size found in no other colour no
            // longer counts below.
            quantities.removeIf(
                [&](const StoredQuantity& q) { return orders::db::sameKey(q.color, c.color); });
        }
    }

    QStringList carried; // sizes of held-back rows
    QStringList storedSizes;
    for (const StoredQuantity& q : std::as_const(quantities)) {
        // A size can land in both lists when a held row and an ordinary row share it; it then
        // counts as stored but is skipped in the deletion loop.
        QStringList& into = heldRow(q) ? carried : storedSizes;
        if (!containsKey(into, q.size))
            into.append(q.size);
    }
    if (storedSizes.size() > gridSizes.size()) {
        for (const QString& size : std::as_const(storedSizes)) {
            if (containsKey(gridSizes, size) || containsKey(carried, size))
                continue;
            // The step names no colour because it removes the size from the whole style. Stored S,
            // M and L against headers S and M gives one such step, for L.
            SaveStep step{SaveStep::Kind::DeleteSize};
            step.size = size;
            steps.append(step);
        }
    }
    return steps;
}

// Compares exact spelling and list order, which is stricter than the sameKey matching used for
// planning.
bool HeldBack::operator==(const HeldBack& other) const
{
    return styleNo == other.styleNo && colors == other.colors &&
           std::equal(quantities.cbegin(), quantities.cend(), other.quantities.cbegin(),
                      other.quantities.cend(),
                      [](const StoredQuantity& a, const StoredQuantity& b) {
                          return a.color == b.color && a.size == b.size;
                      });
}

HeldBack heldBackFor(const HeldBack& held, const QString& styleNo)
{
    // A mismatch returns an empty HeldBack, so rows held for another style cannot influence this
    // save.
    if (!orders::db::sameKey(core::trimBlanks(held.styleNo), core::trimBlanks(styleNo)))
        return {};
    return held;
}

QString heldBackMessage(const HeldBack& held)
{
    // The style number is substituted last, so a percent sign in it is not taken for a
    // placeholder.
    QStringList lines{
        QStringLiteral("表格只能显示%1个颜色、%2个尺码，Style No:%3 有以下记录未显示：")
            .arg(grid::ColorRows)
            .arg(grid::SizeColumns)
            .arg(held.styleNo)};
    const QString listSeparator = QStringLiteral("、");
    if (!held.colors.isEmpty())
        lines << QStringLiteral("Color No:") + distinctKeys(held.colors).join(listSeparator);
    QStringList sizes;
    for (const StoredQuantity& q : held.quantities)
        sizes.append(q.size);
    // The same size may be held in several colours; distinctKeys lists it once, in the spelling
    // met first.
    if (!sizes.isEmpty())
        lines << QStringLiteral("Size:") + distinctKeys(sizes).join(listSeparator);
    lines << QStringLiteral("保存时保留这些记录，不会删除。");
    return lines.join(QLatin1Char('\n'));
}

} // namespace orders
