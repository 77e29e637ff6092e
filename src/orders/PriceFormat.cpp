#include "orders/PriceFormat.h"

#include "core/NumberPrefix.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace orders {

QString formatPrice(const QString& price)
{
    const double whole = std::trunc(core::numberPrefix(price));
    if (!(whole >= double(std::numeric_limits<std::int32_t>::min()) &&
          whole <= double(std::numeric_limits<std::int32_t>::max())))
        return price;
    const auto n = static_cast<std::int32_t>(whole);
    if (n <= 1000)
        return price;

    const QString digits = QString::number(n);
    if (!price.startsWith(digits))
        return price;

    const QString head = QString::number(n / 1000) + QLatin1Char(',') +
                         QStringLiteral("%1").arg(n % 1000, 3, 10, QLatin1Char('0'));
    // The rest is kept whatever its length: dropping a short rest ("1234.5")
    // would change the price.
    return head + price.mid(digits.size());
}

} // namespace orders
