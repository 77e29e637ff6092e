/*
 * Puts the required order texts in a table whose order decides which message comes first, and
 * stops at the first text that is empty once its blanks are trimmed.
 */
#include "orders/RequiredFields.h"

#include "core/Blanks.h"

namespace orders {

std::optional<MissingField> firstMissingField(const OrderTexts& order)
{
    struct Required
    {
        OrderField field;
        // Refers to the caller's order without copying, so the table must not outlive this call.
        const QString& text;
        const char* message;
    };
    const Required required[] = {
        {OrderField::SampleNo, order.SampleNo, "请输入Sample NO"},
        {OrderField::PrtStyle, order.PrtStyle, "请选择吊牌格式"},
        {OrderField::StyleNo, order.StyleNo, "请输入Style NO"},
        {OrderField::StyleName, order.StyleName, "请输入Style Name"},
        {OrderField::Price, order.Price, "请输入Price"},
        {OrderField::chandi, order.chandi, "请输入产地"},
    };
    for (const Required& r : required) {
        if (core::trimBlanks(r.text).isEmpty()) {
            return MissingField{r.field, QString::fromUtf8(r.message)};
        }
    }
    return std::nullopt;
}

} // namespace orders
