#include "orders/SavePlan.h"
#include "core/Blanks.h"

#include "core/NumberPrefix.h"
#include "orders/db/KeyText.h"

#include <algorithm>

namespace orders {

namespace {

bool containsKey(const QStringList& keys, const QString& key)
{
    return std::any_of(keys.cbegin(), keys.cend(),
                       [&](const QString& k) { return orders::db::sameKey(k, key); });
}

QStringList filled(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts) {
        if (!core::trimBlanks(t).isEmpty())
            out.append(core::trimBlanks(t));
    }
    return out;
}

QString cellText(const GridTexts& grid, int row, int column)
{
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
            SaveStep step{known ? SaveStep::Kind::AskQuantity : SaveStep::Kind::AddQuantity,
                          r,
                          c,
                          color,
                          size,
                          cellQuantity(cellText(grid, r, c))};
            steps.append(step);
            if (!known)
                quantities.append({colorKey, sizeKey});
        }
    }

    // Every filled colour box counts, repeats included.
    const QStringList gridColors = filled(grid.colors);
    if (colors.size() > gridColors.size()) {
        for (const StoredColor& c : std::as_const(colors)) {
            if (containsKey(gridColors, c.color))
                continue;
            SaveStep step{SaveStep::Kind::DeleteColor};
            step.color = c.color;
            step.recNo = c.recNo;
            steps.append(step);
            quantities.removeIf(
                [&](const StoredQuantity& q) { return orders::db::sameKey(q.color, c.color); });
        }
    }

    const QStringList gridSizes = filled(grid.sizes);
    QStringList storedSizes;
    for (const StoredQuantity& q : std::as_const(quantities)) {
        if (!containsKey(storedSizes, q.size))
            storedSizes.append(q.size);
    }
    if (storedSizes.size() > gridSizes.size()) {
        for (const QString& size : std::as_const(storedSizes)) {
            if (containsKey(gridSizes, size))
                continue;
            SaveStep step{SaveStep::Kind::DeleteSize};
            step.size = size;
            steps.append(step);
        }
    }
    return steps;
}

} // namespace orders
