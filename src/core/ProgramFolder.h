#pragma once

#include <QString>

namespace core {

// The program folder is the executable's folder. Tests point it elsewhere.
QString programFolder();
void setProgramFolder(const QString& folder);

// Resolves a relative path ("Data/bresk.db", "data\\logo.swf") below a base
// folder, matching each existing component without regard to case, so that
// "Data" and "data" name the same folder. Components that do not exist are
// kept as written. "\\" separators are taken as "/".
QString resolvePath(const QString& base, const QString& relative);

// resolvePath against the program folder.
QString programPath(const QString& relative);

} // namespace core
