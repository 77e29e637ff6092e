/*
 * Fills byte arrays from a generator made afresh from the seed in each call, so earlier calls do
 * not change the result.
 */
#include "support/SeededBytes.h"

#include <QRandomGenerator>

namespace testbytes {

QByteArray seeded(std::uint32_t seed, int size)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) {
        c = char(random.bounded(256));
    }
    return bytes;
}

QByteArray seededFrom(std::uint32_t seed, int size, const QByteArray& alphabet)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) {
        // bounded() excludes its limit: an alphabet of 3 gives indexes 0 to 2.
        c = alphabet[int(random.bounded(quint32(alphabet.size())))];
    }
    return bytes;
}

} // namespace testbytes
