/*
 * Leaves the prefix search to the key list and narrows its index to int.
 */
#include "orders/TypeAhead.h"

namespace orders {

int findTypeAhead(const KeyList& entries, QStringView typed)
{
    return static_cast<int>(entries.findPrefix(typed));
}

} // namespace orders
