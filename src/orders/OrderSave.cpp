/*
 * Saves or deletes an order together with its colours and quantities, each in a single
 * transaction. A save reads what is stored under the trimmed keys, has planSave turn the
 * difference into steps, collects the operator's answers and then passes each step to writeStep.
 * The plan rests on rows read before the transaction began, so quantity rows are looked up again
 * at the moment of writing. Any failing call ends in a rollback and a message naming the step or
 * stage that failed.
 */
#include "orders/OrderSave.h"
#include "core/Blanks.h"

#include "orders/SaveFailureText.h"
#include "orders/db/KeyText.h"
#include "orders/db/OrderDatabase.h"

namespace orders {

namespace {

using core::trimBlanks;

// The values are matched to MainRecord's fields by position, so this order must follow that of the
// struct.
orders::db::MainRecord mainRecord(const OrderTexts& o)
{
    return {o.SampleNo, o.StyleNo, o.StyleName, o.Price, o.Qua, o.PrtStyle, o.chandi, o.SXT};
}

// Fills `stored` with what planSave compares the grid against. On false it may be partly filled
// and must not be used.
bool readStoredStyle(orders::db::OrderDatabase& db, const QString& styleKey, StoredStyle* stored,
                     QString* dbError)
{
    orders::db::Rows colors;
    if (!db.colorsOfStyle(styleKey, &colors, dbError))
        return false;
    for (const orders::db::Row& row : std::as_const(colors))
        stored->colors.append({row.recNo(), row.text(2)});

    // Every row of the style, also one whose colour has lost its Color row:
    // it still counts among the style's sizes.
    orders::db::Rows sizes;
    if (!db.sizesOfStyle(styleKey, &sizes, dbError))
        return false;
    for (const orders::db::Row& row : std::as_const(sizes))
        stored->quantities.append({row.text(2), row.text(3)});
    return true;
}

// The first stored row of a (colour, size), or 0.
bool quantityRecNo(orders::db::OrderDatabase& db, const QString& style, const QString& color,
                   const QString& size, qint64* recNo, QString* dbError)
{
    orders::db::Rows rows;
    if (!db.sizeRow(style, color, size, &rows, dbError))
        return false;
    *recNo = rows.isEmpty() ? 0 : rows.first().recNo();
    return true;
}

} // namespace

QString mainExistsQuestion(const QString& sampleNo)
{
    return sampleNo + QStringLiteral("已经存在，是否修改");
}

QString quantityExistsQuestion(const QString& styleNo, const QString& colorNo,
                               const QString& sizeNo)
{
    return styleNo + QLatin1Char('\n') + QStringLiteral("Color No:") + colorNo + QLatin1Char('\n') +
           QStringLiteral("Size:") + sizeNo + QLatin1Char('\n') +
           QStringLiteral("已经存在，是否修改");
}

namespace {

// One write of the plan, after its question (if any) was answered `yes`.
bool writeStep(orders::db::OrderDatabase& db, const SaveStep& step, bool yes,
               const OrderTexts& order, const QString& style, qint64 mainRecNo, QString* dbError)
{
    switch (step.kind) {
    case SaveStep::Kind::AddMain:
        return db.insertMain(mainRecord(order), nullptr, dbError);
    case SaveStep::Kind::AskMain:
        // A No counts as success: the row stays as it is and the remaining steps still run. False
        // would undo the whole save.
        return !yes || db.updateMain(mainRecNo, mainRecord(order), dbError);
    case SaveStep::Kind::AddColor:
        return db.insertColor(style, step.color, nullptr, dbError);
    case SaveStep::Kind::AddQuantity:
        return db.insertSize(style, step.color, step.size, step.quantity, nullptr, dbError);
    case SaveStep::Kind::AskQuantity: {
        if (!yes)
            return true;
        // Found again inside the transaction: an earlier step of this save
        // may have removed it.
        qint64 recNo = 0;
        if (!quantityRecNo(db, style, trimBlanks(step.color), trimBlanks(step.size), &recNo,
                           dbError))
            return false;
        // For example, if the row seen during planning was deleted by an earlier step, the look-up
        // gives 0 and the quantity is inserted, so the operator's Yes still takes effect.
        return recNo != 0
                   ? db.updateSize(recNo, style, step.color, step.size, step.quantity, dbError)
                   : db.insertSize(style, step.color, step.size, step.quantity, nullptr, dbError);
    }
    case SaveStep::Kind::DeleteColor:
        // The colour's sizes go first and its own row second. If the second delete fails, the
        // caller's rollback brings the sizes back.
        return db.deleteSizesOfColor(style, step.color, dbError) &&
               db.deleteColor(step.recNo, dbError);
    case SaveStep::Kind::DeleteSize:
        return db.deleteSizesOfStyleSize(style, step.size, dbError);
    }
    // Reached only by a kind without a case above; it counts as a failure, so the save is rolled
    // back.
    return false;
}

} // namespace

bool saveOrderRows(orders::db::OrderDatabase& db, const OrderTexts& order, const GridTexts& grid,
                   const SaveQuestion& ask, QString* error)
{
    // The trimmed keys serve the look-ups and writes, while questions and messages show the texts
    // as they were typed.
    const QString sample = trimBlanks(order.SampleNo);
    const QString style = trimBlanks(order.StyleNo);
    QString dbError;

    orders::db::Rows mains;
    StoredStyle stored;
    if (!db.mainBySampleNo(sample, &mains, &dbError) ||
        !readStoredStyle(db, style, &stored, &dbError)) {
        if (error)
            *error = saveReadFailureText(order.SampleNo, dbError);
        return false;
    }

    // Every question first, in the plan's order; no write waits on the
    // operator, and the writes then go in one transaction.
    const QList<SaveStep> steps = planSave(!mains.isEmpty(), grid, stored);
    // One answer per step at the same index. They start as true, so a step that asks nothing is
    // simply carried out.
    QList<bool> yes(steps.size(), true);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const SaveStep& step = steps.at(i);
        if (step.kind == SaveStep::Kind::AskMain)
            yes[i] = ask(mainExistsQuestion(order.SampleNo));
        else if (step.kind == SaveStep::Kind::AskQuantity)
            yes[i] = ask(quantityExistsQuestion(order.StyleNo, step.color, step.size));
    }

    if (!db.begin(&dbError)) {
        if (error)
            *error = saveNotStoredText(order.SampleNo, dbError);
        return false;
    }
    // With several orders under the sample number, only the first is updated. The 0 for a new
    // order is not meant as a row number; it accompanies a plan made for a missing order.
    const qint64 mainRecNo = mains.isEmpty() ? 0 : mains.first().recNo();
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (!writeStep(db, steps.at(i), yes.at(i), order, style, mainRecNo, &dbError)) {
            db.rollback();
            if (error)
                *error = saveFailureText(steps.at(i), order.SampleNo, order.StyleNo, dbError);
            return false;
        }
    }
    // A refused commit is undone like a refused write, but no single step is to blame, so the
    // message is the general one.
    if (!db.commit(&dbError)) {
        db.rollback();
        if (error)
            *error = saveNotStoredText(order.SampleNo, dbError);
        return false;
    }
    return true;
}

bool deleteOrderRows(orders::db::OrderDatabase& db, const QString& sampleNo, const QString& styleNo,
                     QString* error)
{
    const QString sample = trimBlanks(sampleNo);
    const QString style = trimBlanks(styleNo);
    QString dbError;
    // The stage is advanced before each delete, so on failure it names the one that was refused:
    // if the colours fail, it is Colors and the quantities are not tried. A failed begin is
    // reported as Main, a failed commit as Quantities.
    DeleteStage stage = DeleteStage::Main;
    bool ok = db.begin(&dbError) && db.deleteMainBySampleNo(sample, nullptr, &dbError);
    if (ok) {
        stage = DeleteStage::Colors;
        ok = db.deleteColorsOfStyle(style, &dbError);
    }
    if (ok) {
        stage = DeleteStage::Quantities;
        ok = db.deleteSizesOfStyle(style, &dbError) && db.commit(&dbError);
    }
    if (!ok) {
        db.rollback();
        if (error)
            *error = deleteFailureText(stage, sampleNo, styleNo, dbError);
    }
    return ok;
}

} // namespace orders
