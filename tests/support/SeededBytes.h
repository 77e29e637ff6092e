#pragma once

#include <QByteArray>

#include <cstdint>

namespace testbytes {

// The same pseudo-random bytes for a seed on every run: noise inputs that a
// failure can be reproduced from.
QByteArray seeded(std::uint32_t seed, int size);

// As seeded, but each byte drawn from the given alphabet.
QByteArray seededFrom(std::uint32_t seed, int size, const QByteArray& alphabet);

} // namespace testbytes
