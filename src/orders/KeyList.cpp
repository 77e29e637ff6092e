/*
 * Stores many short texts end to end in one string, with a folded twin of equal length, and finds
 * the first entry with a given beginning. append grows both strings and records where the entry
 * ends; at and findPrefix derive each entry's range from those ends. One set of offsets serves
 * both strings only because foldedKey never changes the length.
 */
#include "orders/KeyList.h"

#include <QChar>

#include <cstring>

namespace orders {

QString foldedKey(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // A surrogate pair is folded as one code point, since its halves have no case of their
            // own.
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text.at(i + 1)));
            if (QChar::requiresSurrogates(folded)) {
                out.append(QChar(QChar::highSurrogate(folded)));
                out.append(QChar(QChar::lowSurrogate(folded)));
            } else {
                out.append(text.mid(i, 2)); // a fold would change the length
            }
            i += 2;
            continue;
        }
        const char32_t folded = QChar::toCaseFolded(char32_t(c.unicode()));
        // A fold that would need two units is dropped and the character kept, so one unit in gives
        // one unit out.
        out.append(QChar::requiresSurrogates(folded) ? c : QChar(char16_t(folded)));
        ++i;
    }
    return out;
}

void KeyList::clear()
{
    m_text.clear();
    m_folded.clear();
    m_ends.clear();
}

void KeyList::reserve(qsizetype entries, qsizetype characters)
{
    m_text.reserve(characters);
    m_folded.reserve(characters);
    m_ends.reserve(std::size_t(entries));
}

void KeyList::append(QStringView text)
{
    m_text.append(text);
    m_folded.append(foldedKey(text));
    // The end is the running total: after "AB" and "cde" the ends are 2 and 5, so entry 1 starts
    // at 2 and is 3 long.
    m_ends.push_back(m_text.size());
}

void KeyList::squeeze()
{
    m_text.squeeze();
    m_folded.squeeze();
    m_ends.shrink_to_fit();
}

// The view points into m_text, so it must not be used after the list is changed or destroyed. `i`
// must lie in 0 to size() - 1.
QStringView KeyList::at(qsizetype i) const
{
    const qsizetype from = start(i);
    return QStringView(m_text).mid(from, m_ends[std::size_t(i)] - from);
}

QStringList KeyList::toStringList() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i).toString());
    return out;
}

qsizetype KeyList::findPrefix(QStringView typed) const
{
    const QString key = foldedKey(typed);
    const qsizetype length = key.size();
    const QChar* folded = m_folded.constData();
    const std::size_t bytes = std::size_t(length) * sizeof(char16_t);
    qsizetype from = 0;
    for (std::size_t i = 0; i < m_ends.size(); ++i) {
        const qsizetype end = m_ends[i];
        // The length test comes first, so a match cannot run on into the next entry: with "ab" and
        // "cd" stored, "abc" is not found.
        if (end - from >= length && std::memcmp(folded + from, key.constData(), bytes) == 0)
            return qsizetype(i);
        from = end;
    }
    return -1;
}

} // namespace orders
