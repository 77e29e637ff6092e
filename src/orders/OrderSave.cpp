#include "orders/OrderSave.h"
#include "core/Blanks.h"

#include "orders/SaveFailureText.h"
#include "orders/db/KeyText.h"
#include "orders/db/OrderDatabase.h"

namespace orders {

namespace {

using core::trimBlanks;

orders::db::MainRecord mainRecord(const OrderTexts& o)
{
    return {o.SampleNo, o.StyleNo, o.StyleName, o.Price, o.Qua, o.PrtStyle, o.chandi, o.SXT};
}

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

bool saveOrderRows(orders::db::OrderDatabase& db, const OrderTexts& order, const GridTexts& grid,
                   const SaveQuestion& ask, QString* error)
{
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

    const QList<SaveStep> steps = planSave(!mains.isEmpty(), grid, stored);
    for (const SaveStep& step : steps) {
        bool ok = true;
        switch (step.kind) {
        case SaveStep::Kind::AddMain:
            ok = db.insertMain(mainRecord(order), nullptr, &dbError);
            break;
        case SaveStep::Kind::AskMain:
            if (ask(mainExistsQuestion(order.SampleNo)))
                ok = db.updateMain(mains.first().recNo(), mainRecord(order), &dbError);
            break;
        case SaveStep::Kind::AddColor:
            ok = db.insertColor(style, step.color, nullptr, &dbError);
            break;
        case SaveStep::Kind::AddQuantity:
            ok = db.insertSize(style, step.color, step.size, step.quantity, nullptr, &dbError);
            break;
        case SaveStep::Kind::AskQuantity: {
            if (!ask(quantityExistsQuestion(order.StyleNo, step.color, step.size)))
                break;
            qint64 recNo = 0;
            ok = quantityRecNo(db, style, trimBlanks(step.color), trimBlanks(step.size), &recNo,
                               &dbError);
            if (ok && recNo != 0)
                ok = db.updateSize(recNo, style, step.color, step.size, step.quantity, &dbError);
            else if (ok)
                ok = db.insertSize(style, step.color, step.size, step.quantity, nullptr, &dbError);
            break;
        }
        case SaveStep::Kind::DeleteColor:
            ok = db.deleteSizesOfColor(style, step.color, &dbError) &&
                 db.deleteColor(step.recNo, &dbError);
            break;
        case SaveStep::Kind::DeleteSize:
            ok = db.deleteSizesOfStyleSize(style, step.size, &dbError);
            break;
        }
        if (!ok) {
            if (error)
                *error = saveFailureText(step, order.SampleNo, order.StyleNo, dbError);
            return false;
        }
    }
    return true;
}

bool deleteOrderRows(orders::db::OrderDatabase& db, const QString& sampleNo, const QString& styleNo,
                     QString* error)
{
    const QString sample = trimBlanks(sampleNo);
    const QString style = trimBlanks(styleNo);
    QString dbError;
    DeleteStage stage = DeleteStage::Main;
    bool ok = db.deleteMainBySampleNo(sample, nullptr, &dbError);
    if (ok) {
        stage = DeleteStage::Colors;
        ok = db.deleteColorsOfStyle(style, &dbError);
    }
    if (ok) {
        stage = DeleteStage::Quantities;
        ok = db.deleteSizesOfStyle(style, &dbError);
    }
    if (!ok && error)
        *error = deleteFailureText(stage, sampleNo, styleNo, dbError);
    return ok;
}

} // namespace orders
