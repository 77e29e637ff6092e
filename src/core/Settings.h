#pragma once

#include <QString>

namespace core::Load {

class ProfileFile;

// One value of the settings file as text: the value (or, when the file,
// section or key is missing, the default), blanks at both ends removed.
// Reports nothing.
QString readIni(const QString& file, const QString& section, const QString& key,
                const QString& defaultValue = QString());

// The same value read as a number: the number its text begins with, 0 when
// it begins with none.
double readIniNumber(const QString& file, const QString& section, const QString& key,
                     const QString& defaultValue = QString());

// readIni on a file already loaded, for reading many keys at once.
QString readIni(const ProfileFile& profile, const QString& section, const QString& key,
                const QString& defaultValue = QString());

// Writes one value, creating the file, section and key as needed. Callers of
// the start-up ignore a failure (a read-only folder); the result says it.
bool writeIni(const QString& file, const QString& section, const QString& key, const QString& value,
              QString* error = nullptr);

} // namespace core::Load
