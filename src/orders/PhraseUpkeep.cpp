/*
 * Adds a phrase to one of two lists or removes one, and reports the result with the list freshly
 * read. add and remove share a path: lookUp trims the entry and fetches its rows, their number
 * decides whether to write, and settled or failed completes the outcome. The Found object carries
 * phrase, rows and outcome through these steps. A failed re-reading does not change the outcome's
 * kind, since the write has already happened.
 */
#include "orders/PhraseUpkeep.h"

#include "core/Blanks.h"
#include "orders/db/OrderDatabase.h"

namespace orders::phrases {

namespace {

using db::PhraseList;

QString listName(PhraseList which)
{
    return which == PhraseList::Quality ? QStringLiteral("质量短语") : QStringLiteral("产地");
}

QString withReason(const QString& what, const QString& dbError)
{
    QString text = what;
    if (!dbError.isEmpty()) {
        text += QStringLiteral("\n数据库错误：") + dbError;
    }
    return text;
}

// After a write that took effect: the list again, or why it could not be read.
void refill(db::OrderDatabase& db, PhraseList which, const QString& done, Outcome* out)
{
    QString error;
    out->listRead = readList(db, which, &out->list, &error);
    if (!out->listRead) {
        // The list is emptied so that a caller cannot take it for the table's content; `listRead`
        // tells this apart from a list that really is empty.
        out->list.clear();
        out->message = withReason(
            done +
                QStringLiteral("但%1列表未能重新读取，列表仍是原来的内容。").arg(listName(which)),
            error);
    }
}

using FailureText = QString (*)(PhraseList, const QString&, const QString&);

// A trimmed entry and the rows that hold it.
struct Found
{
    QString phrase;
    db::Rows rows;
    Outcome out;
};

// Writes into `found` as well as returning a copy, because lookUp ignores the return value and its
// callers read found->out.
Outcome failed(PhraseList which, const QString& error, FailureText failureText, Found* found)
{
    found->out.kind = Outcome::Kind::Failed;
    found->out.message = failureText(which, found->phrase, error);
    return found->out;
}

// Trims the entry and looks it up; false, with the outcome set, when there is
// nothing more to do (a blank entry or a failed look-up).
bool lookUp(db::OrderDatabase& db, PhraseList which, const QString& entry, FailureText failureText,
            Found* found)
{
    found->phrase = core::trimBlanks(entry);
    if (found->phrase.isEmpty()) {
        // The outcome is left as constructed, with kind Blank and no message.
        return false;
    }
    QString error;
    if (!db.phrasesEqual(which, found->phrase, &found->rows, &error)) {
        failed(which, error, failureText, found);
        return false;
    }
    return true;
}

// The outcome of a look-up or write that took effect, with the list again.
Outcome settled(db::OrderDatabase& db, PhraseList which, Outcome::Kind kind, const QString& done,
                Found* found)
{
    found->out.kind = kind;
    refill(db, which, done, &found->out);
    return found->out;
}

} // namespace

bool readList(db::OrderDatabase& db, PhraseList which, QStringList* phrases, QString* error)
{
    // Cleared before the query, so a failed read leaves an empty list and not the previous
    // phrases.
    phrases->clear();
    db::Rows rows;
    if (!db.phrases(which, &rows, error)) {
        return false;
    }
    phrases->reserve(rows.size());
    for (const db::Row& row : rows) {
        phrases->append(row.text(1));
    }
    return true;
}

Outcome add(db::OrderDatabase& db, PhraseList which, const QString& entry)
{
    Found found;
    if (!lookUp(db, which, entry, addFailureText, &found)) {
        return found.out;
    }
    // One match is enough to refuse the insert, which keeps add from creating duplicates. The list
    // is still read again, so the caller can show the stored phrase.
    if (!found.rows.isEmpty()) {
        return settled(db, which, Outcome::Kind::AlreadyStored, QString(), &found);
    }
    QString error;
    if (!db.insertPhrase(which, found.phrase, nullptr, &error)) {
        return failed(which, error, addFailureText, &found);
    }
    return settled(db, which, Outcome::Kind::Added,
                   QStringLiteral("“%1”已经存入，").arg(found.phrase), &found);
}

Outcome remove(db::OrderDatabase& db, PhraseList which, const QString& removal)
{
    Found found;
    if (!lookUp(db, which, removal, removeFailureText, &found)) {
        return found.out;
    }
    // With no match there is nothing to delete; with two or more it would be unclear which row was
    // meant, so the table is left alone.
    if (found.rows.size() != 1) {
        return settled(db, which, Outcome::Kind::NotRemoved, QString(), &found);
    }
    QString error;
    // Deleted by the row number from the look-up, so exactly the row that was found is addressed.
    if (!db.deletePhrase(which, found.rows.first().recNo(), &error)) {
        return failed(which, error, removeFailureText, &found);
    }
    return settled(db, which, Outcome::Kind::Removed,
                   QStringLiteral("“%1”已经删除，").arg(found.phrase), &found);
}

QString addFailureText(PhraseList which, const QString& phrase, const QString& dbError)
{
    // Trimmed here too, because these functions are also called from outside with an entry that
    // has not passed through lookUp.
    return withReason(
        QStringLiteral("“%1”没有存入%2列表。").arg(core::trimBlanks(phrase), listName(which)),
        dbError);
}

QString removeFailureText(PhraseList which, const QString& phrase, const QString& dbError)
{
    return withReason(
        QStringLiteral("“%1”没有从%2列表中删除。").arg(core::trimBlanks(phrase), listName(which)),
        dbError);
}

QString blankEntryText()
{
    return QStringLiteral("请在左边文本框中输入要增加的内容！");
}

QString blankEntryTitle()
{
    return QStringLiteral("提示...");
}

} // namespace orders::phrases
