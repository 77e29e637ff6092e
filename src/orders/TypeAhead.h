#pragma once

#include <QString>
#include <QStringList>

namespace orders {

// Index of the first entry that begins with the typed text, letter case
// ignored; -1 when none does. An empty text finds nothing, so clearing a box
// does not open its list.
int findTypeAhead(const QStringList& entries, const QString& typed);

} // namespace orders
