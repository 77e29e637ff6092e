#include "orders/TypeAhead.h"

namespace orders {

int findTypeAhead(const QStringList& entries, const QString& typed)
{
    if (typed.isEmpty())
        return -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).startsWith(typed, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace orders
