#pragma once

#include <QString>
#include <QStringList>

namespace labelprog {

// The print record beside a tag format: print.dbf in the format file's folder.
namespace printrecord {

// The record table's path for a format file (its folder's print.dbf, of
// whatever letter case exists).
QString tablePathFor(const QString& formatPath);

// The 41 values of the table's one record.
bool read(const QString& formatPath, QStringList* values, QString* error);

// Stand-in values for designing without a record: each field's name in braces.
QStringList fieldNames();

} // namespace printrecord
} // namespace labelprog
