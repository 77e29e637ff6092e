#pragma once

#include <QString>
#include <QStringList>

namespace orders::db {
class OrderDatabase;
enum class PhraseList;
} // namespace orders::db

// The upkeep of the two phrase lists (Quastr, origin): adding a typed phrase,
// removing the chosen one, and reading the list again. A phrase is trimmed
// for the look-up and for the stored row, and found without regard to case.
namespace orders::phrases {

struct Outcome
{
    enum class Kind
    {
        Blank,         // nothing to add or remove
        Added,         // a row was stored
        AlreadyStored, // the phrase was there: nothing added
        Removed,       // its one row was deleted
        NotRemoved,    // no row, or more than one: nothing deleted
        Failed         // the database refused the look-up or the write
    };
    Kind kind = Kind::Blank;
    // Read again after every outcome but Blank and Failed (whose table is as
    // it was): the list as the table now holds it.
    bool listRead = false;
    QStringList list;
    // The operator's message when something failed, the refill included;
    // empty otherwise. One message, whichever step failed.
    QString message;
};

// Column 1 of every row, in table order.
bool readList(db::OrderDatabase& db, db::PhraseList which, QStringList* phrases, QString* error);

Outcome add(db::OrderDatabase& db, db::PhraseList which, const QString& entry);
Outcome remove(db::OrderDatabase& db, db::PhraseList which, const QString& removal);

// The messages, also for a database that could not be opened at all.
QString addFailureText(db::PhraseList which, const QString& phrase, const QString& dbError);
QString removeFailureText(db::PhraseList which, const QString& phrase, const QString& dbError);

// The "+" refusal of a blank entry and its title.
QString blankEntryText();
QString blankEntryTitle();

} // namespace orders::phrases
