#pragma once

#include "orders/db/OrderDatabase.h"

#include <QString>

#include <memory>

namespace orders::db {

// A connection opened before the window that uses it exists: the start-up
// opens the order database while its splash shows anyway, so that the key
// derivation does not hold up the main window. One is kept at a time.
//
//   openAhead(connStr);                    // during the splash
//   QString error;
//   if (auto db = takeOpenedAhead(&error)) // the main window's load
//       db->isOpen() ? use it : tell error;
void openAhead(const QString& connStr);

// The connection opened ahead, open or not (then `error` holds the
// operator's message of the failed open), or null when none was opened
// ahead. Taking it empties the slot.
std::unique_ptr<OrderDatabase> takeOpenedAhead(QString* error);

// Closes a connection opened ahead that no window will take.
void dropOpenedAhead();

} // namespace orders::db
