#pragma once

#include <QByteArray>
#include <QString>

// Small file helpers shared by the start-up tests.
namespace fixture {

// Code page 936 bytes of a text (settings files are stored so).
QByteArray gbk(const QString& text);

// Writes bytes to a file with the given permission bits; true on success.
bool writeFile(const QString& path, const QByteArray& bytes, unsigned mode = 0644);

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Permission bits of a file (e.g. 0600).
unsigned fileMode(const QString& path);

} // namespace fixture
