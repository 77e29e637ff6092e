#include "orders/db/KeyText.h"

#include <sqlite3.h>

namespace orders::db {

bool sameKey(const QString& a, const QString& b)
{
    return compareKeys(a, b) == 0;
}

int compareKeys(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

namespace {

unsigned char lowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Must order exactly as compareKeys(). While both texts are ASCII the folded
// bytes decide as QString would; at the first other byte the whole
// comparison goes through QString, so the two paths never disagree.
int keyFold(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    const int common = lengthA < lengthB ? lengthA : lengthB;
    for (int i = 0; i < common; ++i) {
        if (pa[i] >= 0x80 || pb[i] >= 0x80) {
            return compareKeys(QString::fromUtf8(reinterpret_cast<const char*>(pa), lengthA),
                               QString::fromUtf8(reinterpret_cast<const char*>(pb), lengthB));
        }
        const int diff = lowerAscii(pa[i]) - lowerAscii(pb[i]);
        if (diff != 0)
            return diff;
    }
    return lengthA - lengthB;
}

} // namespace

bool registerKeyCollation(sqlite3* db)
{
    return sqlite3_create_collation_v2(db, KeyCollation, SQLITE_UTF8, nullptr, keyFold, nullptr) ==
           SQLITE_OK;
}

} // namespace orders::db
