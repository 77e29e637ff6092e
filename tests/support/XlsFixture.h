#pragma once

#include <QByteArray>
#include <QString>

// Workbooks made at test time with python3-xlwt (Debian's /usr/bin/python3),
// numbers written as numbers and texts as texts.
namespace xlsfixture {

// Whether python3-xlwt is there to write them.
bool available();

// Runs `body` as Python with `xlwt` imported and `wb` a new workbook, then
// saves `wb` to `path`; false (with the writer's complaint in *error) when
// it fails.
bool write(const QString& path, const QString& body, QString* error);

// Overwrites in place the first record of the workbook stream whose header
// is `type`, `size` (both little-endian 16-bit) with `replacement`, which
// must be as long as header and body together; the file stays a valid
// compound file. False when there is no such record.
bool patchRecord(const QString& path, quint16 type, quint16 size, const QByteArray& replacement);

} // namespace xlsfixture
