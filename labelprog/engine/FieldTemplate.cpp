/*
 * Splits a text with fields in braces into an ordered list of pieces, each either fixed text or a
 * field position, and later joins them again with a record's values. Names are resolved while
 * parsing, so expanding needs no lookup by name. The caller's template is replaced only after the
 * whole text has parsed.
 */
#include "engine/FieldTemplate.h"

#include "core/PrintFields.h"

namespace labelprog {

bool FieldTemplate::parse(const QString& text, FieldTemplate* out, QString* fault)
{
    FieldTemplate result;
    QString fixed;
    // Fixed text gathers across escaped braces and becomes one piece just before a field or at the
    // end; an empty run adds none.
    auto flushFixed = [&] {
        if (!fixed.isEmpty()) {
            result.m_pieces.push_back({fixed, -1});
            fixed.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('}')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('}')) {
                ++i;
            }
            // A lone "}" is harmless and kept as written.
            fixed += c;
            continue;
        }
        if (c != QLatin1Char('{')) {
            fixed += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('{')) {
            fixed += c;
            ++i;
            continue;
        }
        // The name ends at the first closing brace: "A{{B {PSTYLENO}" gives the fixed piece "A{B "
        // and then one field piece.
        const qsizetype close = text.indexOf(QLatin1Char('}'), i + 1);
        if (close < 0) {
            if (fault) {
                *fault = QStringLiteral("the brace at \"%1\" is not closed (write {{ for a brace)")
                             .arg(text.mid(i, 12));
            }
            return false;
        }
        const QString name = text.mid(i + 1, close - i - 1).trimmed();
        bool ascii = true;
        for (QChar n : name) {
            ascii = ascii && n.unicode() < 0x80;
        }
        // toLatin1() cannot keep every character, so a name outside ASCII counts as unknown
        // without a lookup.
        const int position =
            ascii ? core::printfields::positionOf(name.toLatin1().constData()) : -1;
        if (position < 0) {
            if (fault) {
                *fault = QStringLiteral("unknown field {%1}").arg(name);
            }
            return false;
        }
        flushFixed();
        result.m_pieces.push_back({QString(), position});
        i = close;
    }
    flushFixed();
    if (out) {
        *out = std::move(result);
    }
    return true;
}

QString FieldTemplate::expand(const QStringList& values) const
{
    QString out;
    for (const Piece& piece : m_pieces) {
        if (piece.field < 0) {
            out += piece.text;
        } else if (piece.field < values.size()) {
            out += values[piece.field];
        }
    }
    return out;
}

bool FieldTemplate::usesFields() const
{
    for (const Piece& piece : m_pieces) {
        if (piece.field >= 0) {
            return true;
        }
    }
    return false;
}

} // namespace labelprog
