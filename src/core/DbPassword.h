#pragma once

#include <QString>

namespace core::init {

// The order database password from its own setting file. The file must be a
// regular file that only its owner may read; one trailing line end is not
// part of the password. On failure *error says what is wrong and how to fix
// it, naming the file but never its content.
bool readDbPassword(const QString& path, QString* password, QString* error);

} // namespace core::init
