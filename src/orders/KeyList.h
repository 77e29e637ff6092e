#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace orders {

// A long list of short key texts (the query mode's sample and style
// numbers), held in one buffer rather than one string each, with a
// case-folded copy beside it so that a prefix search runs over the entries
// in place, without folding or copying them at every key.
class KeyList
{
public:
    void clear();
    void reserve(qsizetype entries, qsizetype characters);
    void append(QStringView text);
    // Gives back the room that appending left over.
    void squeeze();

    qsizetype size() const { return qsizetype(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }
    QStringView at(qsizetype i) const;
    QStringList toStringList() const;

    // Index of the first entry that begins with `typed`, letter case ignored
    // (Unicode simple case folding, as QString's case-insensitive compare);
    // -1 when none does. The empty text begins every entry.
    qsizetype findPrefix(QStringView typed) const;

private:
    qsizetype start(qsizetype i) const { return i == 0 ? 0 : m_ends[std::size_t(i - 1)]; }

    QString m_text;
    QString m_folded;
    std::vector<qsizetype> m_ends;
};

// `text` folded code point by code point, the length kept.
QString foldedKey(QStringView text);

} // namespace orders
