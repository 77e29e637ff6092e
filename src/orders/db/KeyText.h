#pragma once

#include <QString>

struct sqlite3;

// How the order database compares and stores key texts. Keys (sample, style,
// colour and size numbers, size codes, phrases) compare without regard to
// letter case for every letter Unicode folds, not only A to Z: "a12" equals
// "A12" and the full-width "Ａ1" equals "ａ1". The database does it through the
// collation KEYFOLD, which every connection registers; the program compares
// keys on screen with stored keys through sameKey(), the same rule.
namespace orders::db {

inline constexpr const char* KeyCollation = "KEYFOLD";

// True when the two keys are equal as the database compares them.
bool sameKey(const QString& a, const QString& b);

// Ordering of two keys as the database orders them (<0, 0, >0).
int compareKeys(const QString& a, const QString& b);

// Texts are stored stripped of leading and trailing spaces
// (core::trimBlanks).

// Registers KEYFOLD on a connection. Needed before any statement that
// compares, sorts or indexes a key column.
bool registerKeyCollation(sqlite3* db);

} // namespace orders::db
