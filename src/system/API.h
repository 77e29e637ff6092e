#pragma once

#include "system/Registry.h"

#include <QString>

#include <cstdint>
#include <variant>

// The registry routines and the volume serial number: small routines over
// the registry() calls, with texts in Unicode here and code page 936 at the
// registry's interface. Characters that code page 936 lacks become "?".
namespace sysapi::API {

// A value as the routines hand it over: nothing, a text or a 32-bit number.
using RegValue = std::variant<std::monostate, QString, std::int32_t>;

// Makes the subkey, or opens it when it exists, and closes it.
void RegMakeKey(KeyHandle key, const QString& subKey);
// Opens the subkey and writes the value with RegWriteTyped. Reports nothing:
// with no such subkey the write goes to no key and fails unseen.
void RegPutValue(KeyHandle key, const QString& subKey, const QString& name, const RegValue& value,
                 std::int32_t type);
// The value read with RegReadTyped; nothing when it could not be read.
RegValue RegGetValue(KeyHandle key, const QString& subKey, const QString& name);
void RegDropValue(KeyHandle key, const QString& subKey, const QString& name);
// Deletes the subkey through `key`; one that has subkeys stays.
void RegDropKey(KeyHandle key, const QString& subKey);

// Writes a value of type REG_SZ (the value as text) or REG_DWORD (the value
// as a number; a text must be a whole number, else InvalidParameter);
// another type writes nothing and gives 0. The write's status otherwise.
std::int32_t RegWriteTyped(KeyHandle key, const QString& name, std::int32_t type,
                           const RegValue& value);
// Reads a REG_SZ value as text or a REG_DWORD value as a number into
// `value`: 0 then. The query's status when the value cannot be found (the
// value unchanged); -1 for another type (unchanged). When a text's second
// read fails the value becomes "" and that read's status is returned; a
// number's failed read leaves the value unchanged.
std::int32_t RegReadTyped(KeyHandle key, const QString& name, RegValue& value);
// The name of the subkey at `index` of the subkey `subKey`: true and `name`
// set, or false with `name` unchanged.
bool RegSubKeyAt(KeyHandle key, const QString& subKey, std::int32_t index, QString& name);

// The 32-bit serial number of the volume that holds `rootPath`; 0 when none
// can be read.
std::uint32_t DriveSerial(const QString& rootPath);

} // namespace sysapi::API
