#pragma once

#include "printers/Spooler.h"

// The user's own paper forms, one a line in a small text file:
// name, width and height (thousandths of a millimetre), tab-separated.
namespace printers {

QList<FormInfo1> loadUserForms(const QString& path);
// False, with the file as it was, when the new one cannot be written whole;
// then *diskFull says whether there was no room for it.
bool saveUserForms(const QString& path, const QList<FormInfo1>& forms, bool* diskFull = nullptr);
// A name the file can hold: not empty, no tab or line break.
bool validUserFormName(const QByteArray& name);

} // namespace printers
