#pragma once

#include <QString>

// Gives a file that was built under a temporary name beside its target the
// target's name, in one step, only while nothing has that name: a file that
// exists (an operator's database) is never replaced. The temporary name
// stays for the caller to remove (on a file system without hard links the
// file is moved, and the temporary name is gone).
namespace orders::db {

bool placeNewFile(const QString& made, const QString& target, QString* error);

// Makes a rename or link in the folder last through a power cut.
void syncFolder(const QString& folder);

} // namespace orders::db
