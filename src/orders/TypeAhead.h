#pragma once

#include "orders/KeyList.h"

#include <QStringView>

namespace orders {

// The type-ahead of a look-up list: index of the first entry that begins
// with the typed text, letter case ignored; -1 when none does. The empty
// text begins every entry, so it finds entry 0 of a list that has one.
int findTypeAhead(const KeyList& entries, QStringView typed);

} // namespace orders
