#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>

// The registry: keys under predefined roots, each with typed values, reached
// through an 8-bit interface (names, paths and texts in code page 936) that
// answers with the registry's status codes.
namespace sysapi {

using KeyHandle = std::uint32_t;

// The predefined roots.
inline constexpr KeyHandle HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr KeyHandle HKEY_CURRENT_USER = 0x80000001u;
inline constexpr KeyHandle HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr KeyHandle HKEY_USERS = 0x80000003u;

// Value types.
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

// What the routines ask for when they open or make a key.
inline constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003Fu;
inline constexpr std::uint32_t REG_OPTION_NON_VOLATILE = 0;

// Status codes.
namespace regerror {
inline constexpr std::int32_t Success = 0;
inline constexpr std::int32_t FileNotFound = 2; // no such key or value
inline constexpr std::int32_t AccessDenied = 5;
inline constexpr std::int32_t InvalidHandle = 6;
inline constexpr std::int32_t InvalidParameter = 87;
inline constexpr std::int32_t BadPathname = 161;
inline constexpr std::int32_t MoreData = 234; // the buffer is too small
inline constexpr std::int32_t NoMoreItems = 259;
inline constexpr std::int32_t BadDb = 1009; // the store is damaged
inline constexpr std::int32_t CantRead = 1012;
inline constexpr std::int32_t CantWrite = 1013;
inline constexpr std::int32_t KeyDeleted = 1018;
} // namespace regerror

// The 8-bit registry calls. A handle is a predefined root or one that
// createKey or openKey gave; 0 is no key. Every call returns a status code.
class Registry
{
public:
    virtual ~Registry();

    // Makes `subKey` (a path of names separated by "\") under `key`, or
    // opens it when it exists; *result is a new open handle.
    virtual std::int32_t createKey(KeyHandle key, const QByteArray& subKey, KeyHandle* result) = 0;
    // Opens an existing subkey ("" is the key itself).
    virtual std::int32_t openKey(KeyHandle key, const QByteArray& subKey, KeyHandle* result) = 0;
    virtual std::int32_t closeKey(KeyHandle key) = 0;

    // Stores `data` as value `name` ("" is the key's default value) with
    // its type; a REG_SZ text is its bytes and a terminating zero.
    virtual std::int32_t setValue(KeyHandle key, const QByteArray& name, std::uint32_t type,
                                  const QByteArray& data) = 0;
    // Gives the value's type and size in bytes; with `data`, also its bytes,
    // where *size is the room there is on the way in (MoreData and the
    // size needed when it is too small).
    virtual std::int32_t queryValue(KeyHandle key, const QByteArray& name, std::uint32_t* type,
                                    QByteArray* data, std::uint32_t* size) = 0;
    virtual std::int32_t deleteValue(KeyHandle key, const QByteArray& name) = 0;
    // Deletes `subKey` of `key`; a key that has subkeys is refused.
    virtual std::int32_t deleteKey(KeyHandle key, const QByteArray& subKey) = 0;
    // The name of subkey `index` (in the order of their names, letter case
    // aside) into a room of `capacity` bytes with the terminating zero.
    virtual std::int32_t enumKey(KeyHandle key, std::uint32_t index, QByteArray* name,
                                 std::uint32_t capacity) = 0;
};

// The registry every routine uses: the per-user file store unless a test put
// another in place.
Registry& registry();
void setRegistry(std::unique_ptr<Registry> replacement);

} // namespace sysapi
