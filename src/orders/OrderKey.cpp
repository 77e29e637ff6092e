/*
 * Compares two keys unit by unit after lowering A-Z, so "Ab1" equals "aB1" while "É" and "é"
 * differ.
 */
#include "orders/OrderKey.h"

namespace orders {

namespace {

char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

} // namespace

bool sameOrderKey(const QString& a, const QString& b)
{
    // Equal lengths also keep b.at(i) within bounds below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(a.at(i).unicode()) != foldAscii(b.at(i).unicode()))
            return false;
    }
    return true;
}

} // namespace orders
