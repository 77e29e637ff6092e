/*
 * Holds one connection and its open error in a function-local static, filled by openAhead() and
 * emptied by taking or dropping it.
 */
#include "orders/db/OpenedAhead.h"

namespace orders::db {

namespace {

struct Ahead
{
    std::unique_ptr<OrderDatabase> db;
    QString error;
};

Ahead& slot()
{
    static Ahead ahead;
    return ahead;
}

} // namespace

void openAhead(const QString& connStr)
{
    Ahead& ahead = slot();
    ahead.db = std::make_unique<OrderDatabase>();
    ahead.error.clear();
    // The result is not tested: a failed connection is kept too, and isOpen() tells the taker.
    ahead.db->open(connStr, &ahead.error);
}

std::unique_ptr<OrderDatabase> takeOpenedAhead(QString* error)
{
    Ahead& ahead = slot();
    if (error)
        *error = ahead.error;
    ahead.error.clear();
    // Moving out leaves the slot null, so a second take returns null.
    return std::move(ahead.db);
}

void dropOpenedAhead()
{
    slot().db.reset();
    slot().error.clear();
}

} // namespace orders::db
