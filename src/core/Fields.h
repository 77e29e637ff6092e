#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Routines on separated texts ("a,b,c"): fields counted from 0, separators
// matched exactly. An empty text has no fields; an empty separator leaves
// the text one field.
namespace core::Load {

// Index of the last field equal to sought; -1 when none or separator empty.
int fieldIndex(const QString& text, const QString& separator, const QString& sought);

// With a negative index the number of fields (int); otherwise the field
// (QString, empty when there is none), or its number prefix (double) when
// asNumber is set. An empty QString when text or separator is empty.
QVariant fieldAt(const QString& text, const QString& separator, int index, bool asNumber);

// The fields from start on, joined with the separator: all of them without a
// count; with one, at most count fields and fewer than the field count.
QString joinFields(const QString& text, const QString& separator, int start,
                   std::optional<int> count = std::nullopt);

} // namespace core::Load
