#pragma once

#include <QString>

namespace orders {

// Keys (sample, style, colour and size numbers) compare as the order
// database compares them: A-Z equal to a-z, every other character exact.
bool sameOrderKey(const QString& a, const QString& b);

} // namespace orders
