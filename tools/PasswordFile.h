#pragma once

#include <QString>

// Reads the database password setting file (dbpassword beside the program),
// by the same rules as the program's start-up.
// It must be readable by its owner only; a file that group or others may
// read is refused, as is a missing or empty one. One trailing line end is
// not part of the password. Messages name the file, never the password.
bool readPasswordFile(const QString& path, QString* password, QString* error);
