#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace labelprog {

// A text with record fields in braces, "款号 {PSTYLENO}": fixed pieces and
// field positions, checked once when the format is read.
class FieldTemplate
{
public:
    // False with the fault when a brace is left open or a field is unknown.
    // "{{" and "}}" stand for literal braces.
    static bool parse(const QString& text, FieldTemplate* out, QString* fault);

    // The text with every field replaced by its value (values by position).
    // A value missing from a short list counts as empty.
    QString expand(const QStringList& values) const;

    bool usesFields() const;

private:
    struct Piece
    {
        QString text; // fixed text, when field is -1
        int field = -1;
    };
    std::vector<Piece> m_pieces;
};

} // namespace labelprog
