/*
 * Converts four measurement ticks to and from a text of digits, and joins the ticked measurements
 * into one pop-up text.
 */
#include "orders/MeasureFlags.h"

namespace orders::flags {

namespace {

QChar digit(bool ticked)
{
    return ticked ? QLatin1Char('1') : QLatin1Char('0');
}

bool ticked(const QString& stored, int index)
{
    // The bounds test makes a short or empty text read as unticked: "01" ticks the chest alone.
    return index < stored.size() && stored.at(index) == QLatin1Char('1');
}

} // namespace

// Chest and weight ticked, for example, give "0101".
QString flagText(const Ticks& t)
{
    const QChar digits[] = {digit(t.bodyLength), digit(t.chest), digit(t.hip), digit(t.weight)};
    return QString(digits, 4);
}

Ticks ticksFromText(const QString& stored)
{
    return {ticked(stored, 0), ticked(stored, 1), ticked(stored, 2), ticked(stored, 3)};
}

// With chest "90" and weight "55" ticked the result is "90", LF CR, "55". A ticked but empty
// measurement still adds its separator.
QString popupText(const Ticks& t, const Measurements& m)
{
    static const QString separator = QStringLiteral("\n\r");
    QString text;
    if (t.bodyLength) {
        text += m.bodyLength + separator;
    }
    if (t.chest) {
        text += m.chest + separator;
    }
    if (t.hip) {
        text += m.hip + separator;
    }
    if (t.weight) {
        text += m.weight;
    }
    return text;
}

} // namespace orders::flags
