#pragma once

#include "orders/OrderSave.h"

#include <QString>

#include <optional>

namespace orders {

// The record fields a save requires.
enum class OrderField
{
    SampleNo,
    PrtStyle,
    StyleNo,
    StyleName,
    Price,
    chandi
};

struct MissingField
{
    OrderField field;
    QString message;
};

// The first required field holding blanks only, in the order the save tests
// them (sample number, tag format, style number, style name, price,
// origin), with its message; none when all six are filled.
std::optional<MissingField> firstMissingField(const OrderTexts& order);

} // namespace orders
