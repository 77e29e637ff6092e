#pragma once

#include <QString>
#include <QStringList>

// The dBase III print table (print.dbf): the 41 fields of printfields,
// texts in code page 936, one record that every label job overwrites.
namespace tagprint::printdbf {

// Makes an empty table with the 41 fields, marked as code page 936.
// An existing file is replaced, only by a whole new one.
bool create(const QString& path, QString* error);

// Writes the 41 values by position (QTY as its number text): edits the first
// record, or adds one when the table has none. Texts longer than their field
// are cut at a character boundary. The table is replaced whole and read back;
// on any failure (full disk, I/O error, a read-only table) it keeps its last
// record and the message says why.
bool writeRecord(const QString& path, const QStringList& values, QString* error);

// Reads the first record's 41 values by position (QTY as number text).
// False with a message when the file cannot be read or holds no record.
bool readRecord(const QString& path, QStringList* values, QString* error);

} // namespace tagprint::printdbf
