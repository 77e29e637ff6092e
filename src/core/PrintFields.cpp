/*
 * Finds a field's position by scanning the table: "qty" gives 6. name must not be null.
 */
#include "core/PrintFields.h"

#include <strings.h>

namespace core::printfields {

int positionOf(const char* name)
{
    for (int i = 0; i < Count; ++i) {
        if (strcasecmp(fields[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace core::printfields
