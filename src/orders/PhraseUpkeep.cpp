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
        out->list.clear();
        out->message = withReason(
            done +
                QStringLiteral("但%1列表未能重新读取，列表仍是原来的内容。").arg(listName(which)),
            error);
    }
}

} // namespace

bool readList(db::OrderDatabase& db, PhraseList which, QStringList* phrases, QString* error)
{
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
    Outcome out;
    const QString phrase = core::trimBlanks(entry);
    if (phrase.isEmpty()) {
        return out;
    }
    db::Rows found;
    QString error;
    if (!db.phrasesEqual(which, phrase, &found, &error)) {
        out.kind = Outcome::Kind::Failed;
        out.message = addFailureText(which, phrase, error);
        return out;
    }
    if (!found.isEmpty()) {
        out.kind = Outcome::Kind::AlreadyStored;
        refill(db, which, QString(), &out);
        return out;
    }
    if (!db.insertPhrase(which, phrase, nullptr, &error)) {
        out.kind = Outcome::Kind::Failed;
        out.message = addFailureText(which, phrase, error);
        return out;
    }
    out.kind = Outcome::Kind::Added;
    refill(db, which, QStringLiteral("“%1”已经存入，").arg(phrase), &out);
    return out;
}

Outcome remove(db::OrderDatabase& db, PhraseList which, const QString& removal)
{
    Outcome out;
    const QString phrase = core::trimBlanks(removal);
    if (phrase.isEmpty()) {
        return out;
    }
    db::Rows found;
    QString error;
    if (!db.phrasesEqual(which, phrase, &found, &error)) {
        out.kind = Outcome::Kind::Failed;
        out.message = removeFailureText(which, phrase, error);
        return out;
    }
    if (found.size() != 1) {
        out.kind = Outcome::Kind::NotRemoved;
        refill(db, which, QString(), &out);
        return out;
    }
    if (!db.deletePhrase(which, found.first().recNo(), &error)) {
        out.kind = Outcome::Kind::Failed;
        out.message = removeFailureText(which, phrase, error);
        return out;
    }
    out.kind = Outcome::Kind::Removed;
    refill(db, which, QStringLiteral("“%1”已经删除，").arg(phrase), &out);
    return out;
}

QString addFailureText(PhraseList which, const QString& phrase, const QString& dbError)
{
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
