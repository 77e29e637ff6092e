#pragma once

#include "orders/SavePlan.h"

#include <QString>

#include <functional>

namespace orders::db {
class OrderDatabase;
}

namespace orders {

// The order record's texts as the boxes hold them; the price already
// formatted. The database layer trims what it stores (the price excepted).
struct OrderTexts
{
    QString SampleNo;
    QString StyleNo;
    QString StyleName;
    QString Price;
    QString Qua;
    QString PrtStyle;
    QString chandi;
    QString SXT;
};

// Asks a Yes/No question; true for Yes.
using SaveQuestion = std::function<bool(const QString& text)>;

// The question for an existing order and for an existing quantity.
QString mainExistsQuestion(const QString& sampleNo);
QString quantityExistsQuestion(const QString& styleNo, const QString& colorNo,
                               const QString& sizeNo);

// Writes the order and its grid: first every question of the plan (before
// each overwrite, in the plan's order), then all the writes in one
// transaction, so the save is stored whole or not at all. Existing rows are
// found by the trimmed keys, the keys the save stores, so a number typed with
// blanks around it updates its order instead of adding a second one. A
// refused write stops the save and undoes it. False with the operator's
// message in `error`.
bool saveOrderRows(orders::db::OrderDatabase& db, const OrderTexts& order, const GridTexts& grid,
                   const SaveQuestion& ask, QString* error);

// Deletes the first order of the sample, then every colour and quantity of
// the style, whether or not the sample was found, in one transaction: a
// refused delete undoes the others. False with the operator's message in
// `error`.
bool deleteOrderRows(orders::db::OrderDatabase& db, const QString& sampleNo, const QString& styleNo,
                     QString* error);

} // namespace orders
